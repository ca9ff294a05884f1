// Why the joint input form greys a control for the joint at hand, decided without a
// widget: for each control the form may grey, the language key of the reason it gives
// (section and key), or none where the control is offered. The form shows the reason
// beside the greyed control and in its tooltip.
#pragma once

#include "jointkindrules.h"

#include <string>

/// One reason: a key of the program language file; empty where none is given.
struct TGreyedText {
    std::string section, key;
    bool empty() const { return key.empty(); }
    bool operator==(const TGreyedText&) const = default;
};

struct TGreyedReasons {
    TGreyedText position;       //!< the supporting member's position ec (General data)
    TGreyedText stiffeners;     //!< the column web stiffeners switch (Connection)
    TGreyedText webPlates;      //!< the supplementary web plates switch
    TGreyedText backingPlates;  //!< the backing plates switch
    TGreyedText flangeWelds;    //!< the flange welds af, sf (Welds)
    TGreyedText webWelds;       //!< the web welds aw, sw
};

/// The reasons for a joint of `kind` whose welds are designed by the calculation
/// (`weldOptim`) and which has the weld flags `weldFlags` (4 upper flange, 16 lower
/// flange). A reason is given exactly where the kind rules and the weld rules grey the
/// control.
TGreyedReasons GreyedReasons(const TJointKind& kind, bool weldOptim, int weldFlags);
