// The BS 5950-1 checks of one joint (design code 3).
//
// The joint loop creates one container per joint after the joint's first-results file
// is open, calls Run once, writes the note's head and calls WriteCalcNote, then frees
// the container. It reads ShearFail and TieFail afterwards; a ShearFail without a key
// means that no check applied, and the joint is reported as not calculated.
#pragma once

#include "variables.h"

namespace simple {

class TBStContainer {
public:
    explicit TBStContainer(const TJoint& Data);
    TBStContainer(const TBStContainer&) = delete;
    TBStContainer& operator=(const TBStContainer&) = delete;
    ~TBStContainer();

    /// Runs the checks, keeps the governing shear and tying results and copies the
    /// shear result into `governing`.
    void Run(RResFail& governing);
    /// Appends the joint's note to the open note file; after Run.
    void WriteCalcNote();

    RResFail ShearFail;  //!< governing shear check
    RResFail TieFail;    //!< governing tying check

private:
    TJoint Data_;
};

}  // namespace simple
