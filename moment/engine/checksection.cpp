// Which plate values make an I section that the section routines can compute.
#include "engine/section.h"

#include "common/numtext.h"

#include <string>

using zub::formatFixed;

namespace zub::moment {

// Every value below reaches a division or a root: a section with a zero or negative
// plate, strength or clear web depth has no properties, and the caller reports it.
bool sectionIsComputable(const ISection& s, std::string* why)
{
    auto fail = [why](std::string_view name, double value) {
        if (why) *why = std::string(name) + " = " + formatFixed(value, 2);
        return false;
    };
    if (s.code != kRolledSection && s.code != kWeldedSection) {
        if (why) *why = std::string(kSectionCodeName.english) + " = " + std::to_string(s.code);
        return false;
    }
    if (!(s.h > 0.0)) return fail("h", s.h);
    if (!(s.b1 > 0.0)) return fail("b1", s.b1);
    if (!(s.b2 > 0.0)) return fail("b2", s.b2);
    if (!(s.t1 > 0.0)) return fail("t1", s.t1);
    if (!(s.t2 > 0.0)) return fail("t2", s.t2);
    if (!(s.tw > 0.0)) return fail("tw", s.tw);
    if (!(s.fy1 > 0.0)) return fail("fy1", s.fy1);
    if (!(s.fy2 > 0.0)) return fail("fy2", s.fy2);
    if (!(s.fyw > 0.0)) return fail("fyw", s.fyw);
    if (s.code == kRolledSection && !(s.r >= 0.0)) return fail("r", s.r);
    if (s.code == kWeldedSection && !(s.a1 >= 0.0)) return fail("a1", s.a1);
    if (s.code == kWeldedSection && !(s.a2 >= 0.0)) return fail("a2", s.a2);
    SectionParts parts;
    dimpro(s, parts);
    if (!(parts.d > 0.0)) return fail(kClearWebDepthName.english, parts.d);
    return true;
}

}  // namespace zub::moment
