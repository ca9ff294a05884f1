// The joint as a shop builds it, checked before any formula takes a part: the plate or
// cleat stands on the web that the beam's flanges, roots and notches leave, each bolt
// keeps its distances from the cuts, the beam's end and the edges of its own part, two
// bolts keep the code's least pitch, a header plate's holes keep clear of the welds on
// the beam's web and of the supporting column's root, the beam's end keeps its gap from
// the supporting member, and a joint with a beam on each side is checked from the side
// with the larger shear. The rules are those the input checks use
// (common/simpledetailing.h). A joint that breaks one is refused naming the keys of the
// data file that give it, with their values, and the bound that clears it: without the
// refusal a formula would take a part that is not there and give a resistance of
// nothing, or one that no joint has.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace simple {

struct TJoint;

/// The keys of the data file whose values give a refusal, each "[section] key = value"
/// with the value as the library read it (a figure with the screen's decimal sign, a
/// list of distances as the file writes lists).
class TKeys {
public:
    TKeys& number(std::string_view section, std::string_view key, double value);
    TKeys& list(std::string_view section, std::string_view key, const std::vector<double>& values);
    /// An entry of a line of names and numbers, as written ("Fin,1,40,0,-16.3").
    TKeys& line(std::string_view section, std::string_view key, std::string_view text);
    TKeys& add(const TKeys& other);
    /// The keys, one after the other.
    std::string text() const;

private:
    std::vector<std::string> items_;
};

/// A refusal in the screen's language: the keys that give it, why (a reason of its own),
/// and the bound that clears it (empty where none is told).
std::string KeyedRefusal(const TKeys& keys, const std::string& why, const std::string& bound = {});
/// The bound of a refusal: `what` at least (or at most) `mm`, rounded the safe way.
std::string AtLeastBound(const std::string& what, double mm);
std::string AtMostBound(const std::string& what, double mm);

/// Why the joint cannot be built as its data file gives it, in the screen's language;
/// empty when it can. A joint whose connecting element is not the one its kind needs is
/// left to the checks that report it.
std::string GeometryRefusal(const TJoint& joint);

}  // namespace simple
