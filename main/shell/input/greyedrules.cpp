#include "greyedrules.h"

#include "weldrules.h"

TGreyedReasons GreyedReasons(const TJointKind& kind, bool weldOptim, int weldFlags)
{
    const TJointKindRules rules = JointKindRules(kind);
    TGreyedReasons r;
    if (!rules.positionEnabled) {
        // The position measures the beam from the end of the member it meets: a column
        // that runs on past the beam has no end there, and a splice has no such member.
        if (kind.splice())
            r.position = {"MainInput", "PositionNoSupport"};
        else if (kind.codCfg == 1 || kind.codCfg == 2)
            r.position = {"MainInput", "PositionContinuous"};
        else
            r.position = {"MainInput", "PositionNoConfig"};
    }
    // The additional components belong to the column of a moment joint; the form shows
    // their switches for moment joints only.
    if (kind.moment()) {
        const TGreyedText noColumn{"MainInput", "SpliceNoColumn"};
        if (!rules.stiffenerEnabled)
            r.stiffeners = noColumn;
        if (!rules.webPlateEnabled)
            r.webPlates = noColumn;
        if (!rules.backingPlateEnabled)
            r.backingPlates = kind.splice() ? noColumn : TGreyedText{"MainInput", "WeldedNoBackingPlates"};
    }
    if (rules.welds) {
        const TWeldEnabling welds = WeldEnabling(kind.codConn, weldOptim, weldFlags);
        const TGreyedText designed{"Welds", "WeldsDesigned"};
        if (!welds.flange) {
            if (kind.codConn == 13)
                r.flangeWelds = {"Welds", "FinPlateNoFlangeWelds"};
            else if (kind.codConn == 11)
                r.flangeWelds = {"Welds", "HeaderPlateWebOnly"};
            else
                r.flangeWelds = designed;
        }
        if (!welds.web)
            r.webWelds = designed;
    }
    return r;
}
