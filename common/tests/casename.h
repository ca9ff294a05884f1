// A case's description as a GoogleTest name, for the suites whose cases are rows of a
// table: its words run together, each capitalised ("edited, Close" gives "EditedClose";
// an apostrophe stays inside its word: "the beam's end" gives "TheBeamsEnd").
#pragma once

#include <cctype>
#include <string>
#include <string_view>

namespace zubtest {

inline std::string caseTestName(std::string_view description)
{
    std::string name;
    bool wordStart = true;
    for (const char ch : description) {
        const auto u = static_cast<unsigned char>(ch);
        if (std::isalnum(u)) {
            name += wordStart ? static_cast<char>(std::toupper(u)) : ch;
            wordStart = false;
        } else if (ch != '\'') {
            wordStart = true;
        }
    }
    return name;
}

}  // namespace zubtest
