#include "reasons.h"

#include "common/simplefile.h"

#include <iterator>

namespace simple {

std::string_view EnglishReason(int text)
{
    // As the language file "UK" words them ([SimpleProtocol]); a test holds the two alike.
    static constexpr std::string_view texts[] = {
        "Joint %s (%s) was not calculated: %s",
        "Data error: joint %s (%s): %s",
        "Joint %s (%s): check %s could not be calculated: %s",
        "Joint %s (%s): check %s could not be calculated",
        "The data file %s was not calculated",
        "the design code is not Eurocode 3, DIN 18800 or BS 5950-1",
        "connection type %s is not a header plate, double web cleats or a fin plate",
        "a part has no BS 5950-1 strength",
        "its BS 5950-1 elements cannot be built: %s",
        "no BS 5950-1 check applies to it",
        "it has no connecting element",
        "its connecting element is not a plate",
        "its connecting element is not a cleat",
        "its connecting element has no bolt row or no bolt column",
        "a fin plate in a beam splice is not checked",
        "steel grade \"%s\" of %s has no BS 5950-1 design strength (S 275 or S 355 only)",
        "%s is thicker than the BS 5950-1 design strength table (150 mm)",
        "bolt grade \"%s\" of %s has no BS 5950-1 shear strength (4.6, 8.8 or 10.9 only)",
        {},
        {},
        "the supporting member's top flange",
        "the supporting member's web",
        "the supporting member's bottom flange",
        "the supported beam's top flange",
        "the supported beam's web",
        "the supported beam's bottom flange",
        "the connecting element",
        "the end plate's bolts",
        "the bolts in the supported beam's web",
        "the bolts in the supporting member",
        "the fin plate's bolts",
    };
    static_assert(std::size(texts) == reason::Last - reason::First + 1);
    if (text >= reason::First && text <= reason::Last)
        return texts[text - reason::First];
    return zub::simplefile::EnglishText(text);
}

}  // namespace simple
