// The section routine as the driver and the components call it: the thirteen values one
// by one, the moment resistance, I and A by reference (common/sectionbending.h).
#include "engine/section.h"

#include "engine/protocol.h"
#include "engine/steps.h"

#include <string>


namespace zub::moment {

namespace {

// A call asks the same section many times (the column's at each bolt row and for each
// component): the last section computed is kept with what it gave.
struct LastSection {
    bool kept = false;
    ISection s;
    double gammaM0 = 0.0;
    SectionBending bending;
};
LastSection lastSection;

}  // namespace

// MRd, I and A of a section, by reference as the callers pass them. A section that
// cannot be computed sets the caller's flag and says why in the protocol; a plastic
// neutral axis in a flange still leaves the gross A and I.
void profil(double& h, double& b1, double& b2, double& t1, double& t2, double& tw, double& fy1,
            double& fy2, double& fyw, double& r, double& a1, double& a2, std::int32_t& code,
            double& gammaM0, std::int32_t& flag, double& MRd, double& I, double& A)
{
    MRd = I = A = 0.0;
    const ISection s{h, b1, b2, t1, t2, tw, fy1, fy2, fyw, r, a1, a2, code};
    if (lastSection.kept && lastSection.s == s && lastSection.gammaM0 == gammaM0) {
        I = lastSection.bending.I;
        A = lastSection.bending.A;
        MRd = lastSection.bending.MRd;
        return;
    }
    SectionBending bending;
    std::string why;
    const bool ok = sectionBending(s, gammaM0, bending, &why);
    // Only a section that could be computed: one that cannot says so at every call.
    lastSection = {ok, s, gammaM0, bending};
    I = bending.I;
    A = bending.A;
    if (!ok) {
        // A value named in words is named in the screen language; a plate's symbol
        // ("tw = 0.00") stands as it is.
        for (const SectionValueName& name : kSectionValueNames)
            if (why.starts_with(std::string(name.english) + " = ")) {
                why = protocol::filled({name.text}) + why.substr(name.english.size());
                break;
            }
        // Its figure as the screen writes figures.
        if (const auto at = why.rfind(" = "); at != std::string::npos)
            why = why.substr(0, at + 3) + protocol::onScreen(why.substr(at + 3));
        protocol::lineFilled(kLevelError, {protocol::text::kSection}, {why});
        flag = 1;
        return;
    }
    MRd = bending.MRd;
}

}  // namespace zub::moment
