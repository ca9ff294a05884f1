// Values of the simple interface file as the joint's parts take them back: each key is
// taken only when the file holds it (a part keeps what it had for a key the file
// lacks), and a value that is there but cannot be used stops the import with a message
// that names its section and key, before anything reaches the joint table.
#pragma once

#include <array>
#include <optional>
#include <stdexcept>
#include <string>

namespace zub { class IniFile; }

/// A value of the simple interface file that cannot be taken; the message is the one
/// shown to the user.
class EInterfaceReadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Raises EInterfaceReadError for the key of the section: "[section] key=value: why".
[[noreturn]] void InterfaceValueError(const zub::IniFile& ini, const std::string& section,
                                      const std::string& key, const std::string& why);

/// The text of a key without its "!" comment and the blanks around it; none when the
/// section or key is missing.
std::optional<std::string> IniText(const zub::IniFile& ini, const std::string& section,
                                   const std::string& key);
/// A real ("," or "." as separator); none when the key is missing or empty. Not a
/// number, or not a finite one, is an error; so is a negative one where `notNegative`.
std::optional<double> IniNumber(const zub::IniFile& ini, const std::string& section,
                                const std::string& key, bool notNegative = true);
/// A whole number within lowest .. highest; none when the key is missing or empty.
std::optional<int> IniInteger(const zub::IniFile& ini, const std::string& section,
                              const std::string& key, int lowest, int highest);

/// A bolt count and its spacing list as the writer gives them: the count, then the
/// list of the first max(count, 1) distances and the rest to the far edge (reversed
/// where `reversed`). `n` and `distances` take them when the file holds the count; the
/// list must then hold max(count, 1) + 1 numbers. The distance after the last bolt is
/// the rest.
void IniSpacing(const zub::IniFile& ini, const std::string& section, const std::string& countKey,
                const std::string& listKey, bool reversed, int& n, std::array<double, 12>& distances);
