// Which plate values make an I section that the section routines can compute.
#include "engine/section.h"

namespace zub::moment {

// Every value below reaches a division or a root: a section with a zero or negative
// plate, strength or clear web depth has no properties, and the caller reports it.
bool sectionIsComputable(const ISection& s, const char** why)
{
    auto fail = [why](const char* what) {
        if (why) *why = what;
        return false;
    };
    if (s.code != kRolledSection && s.code != kWeldedSection) return fail("section code");
    if (!(s.h > 0.0)) return fail("h");
    if (!(s.b1 > 0.0)) return fail("b1");
    if (!(s.b2 > 0.0)) return fail("b2");
    if (!(s.t1 > 0.0)) return fail("t1");
    if (!(s.t2 > 0.0)) return fail("t2");
    if (!(s.tw > 0.0)) return fail("tw");
    if (!(s.fy1 > 0.0)) return fail("fy1");
    if (!(s.fy2 > 0.0)) return fail("fy2");
    if (!(s.fyw > 0.0)) return fail("fyw");
    if (s.code == kRolledSection && !(s.r >= 0.0)) return fail("r");
    if (s.code == kWeldedSection && !(s.a1 >= 0.0)) return fail("a1");
    if (s.code == kWeldedSection && !(s.a2 >= 0.0)) return fail("a2");
    SectionParts parts;
    dimpro(s, parts);
    if (!(parts.d > 0.0)) return fail("d");
    return true;
}

}  // namespace zub::moment
