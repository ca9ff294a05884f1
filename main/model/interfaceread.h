// Values of the simple interface file as the joint's parts take them back: each key is
// taken only when the file holds it (a part keeps what it had for a key the file
// lacks), and a value that is there but cannot be used stops the import with a message
// that names its section and key, before anything reaches the joint table.
#pragma once

#include <array>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace zub { class IniFile; }
class TMetal;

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

/// A part of a component's material as the file gives it: its section, and the
/// thickness of the part whose strengths the file gives (-1 for a bolt grade: the
/// grade's own).
struct TFileGrade {
    int part = 0;
    std::string section;
    double t = -1.0;
};
/// The parts take the grades and strengths of their sections as the library reads them:
/// the table's grade where the file names one whose strengths for the part's thickness
/// agree with the file's (at the precision the file writes them in), else a user grade
/// of the file's name with the file's strengths, the same for every part.
void TakeFileGrades(const zub::IniFile& ini, TMetal& material, const std::vector<TFileGrade>& parts);
