#include "bs5950/bstcontainer.h"

namespace simple {

// The container holds no check yet: the BS 5950-1 failure modes are built separately.

TBStContainer::TBStContainer(const TJoint& Data) : Data_(Data) {}

TBStContainer::~TBStContainer() = default;

void TBStContainer::Run(RResFail& governing)
{
    ShearFail.Value = 1e20;
    TieFail.Value = 1e20;
    governing = ShearFail;
}

void TBStContainer::WriteCalcNote() {}

}  // namespace simple
