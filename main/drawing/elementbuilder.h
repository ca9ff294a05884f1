// What the element builders share while one joint is turned into elements: the list,
// the slot's highlight rule and the dimensions of the joint as the drawing uses them.
// Private to the element list and its builders.
#pragma once

#include "elementlist.h"

class TJointData;
class TMember;

/// A member's section as drawn [mm, rad].
struct TDrawnSection {
    double h = 0, b1 = 0, t1 = 0, tw = 0;
    double r = 0;      //!< root radius, 0 for a welded section
    double a1 = 0;     //!< web-to-flange weld throat of a welded section
    double alpha = 0;  //!< inclination
    int kind = 0;      //!< section kind

    static TDrawnSection Of(const TMember& m);
};

/// The notch type that is drawn: 1..6, or 0 for none (no notch, an unknown type, or a
/// notch without length or depth).
int DrawnNotch(const TMember& beam);

struct TElementBuilder {
    TElementBuilder(const TJointData& joint, TElementList& list);

    const TJointData& j;
    TElementList& list;
    bool highlight = false;  //!< the slot shows `HighlightedComponent`
    bool meta = false;       //!< the slot draws a metafile (shorter members)
    int cfg = 0;             //!< configuration code
    int sides = 0;           //!< 0 nothing mirrored, 1 one side, 2 both
    bool strong = false;     //!< strong axis of the supporting member, not beam to beam
    TDrawnSection b, c;      //!< the supported beam and the supporting member
    double a = 0;            //!< beam inclination [rad]
    double u = 1;            //!< 1 / cos a
    double hv = 0;           //!< beam depth measured vertically [mm]
    double gap = 0;          //!< distance from the supporting member's face to the beam's end [mm]
    double x_f = 0;          //!< the face the connection bears on [mm]
    int epCode = 0;          //!< end-plate code
    double t_ep = 0, b_ep = 0, h_ep = 0, e_ep = 0;  //!< end plate [mm]

    /// Colour class `own`, or 5 when the slot highlights `component`.
    int Colour(int own, int component) const;
    static double Sign(int side) { return side == 0 ? 1.0 : -1.0; }
    /// The section code of the first side, 0 on the second.
    static int OnFirstSide(int side, int code) { return side == 0 ? code : 0; }

    StBeschR* Add(const char* kind, const std::string& name) { return list.Add(kind, name); }

    // Builders of the connection (welds, cleats, fin plate).
    void ConnectionWelds();
    void Cleats(int kind);
    void FinPlate();
};
