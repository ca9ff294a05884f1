// "MN.OUT" read back by its columns, strictly: a line out of its layout is reported,
// not guessed at.
#pragma once

#include "momentfiles.h"

#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace zub::moment::test {

struct MnPoint {
    int tag = 0;
    double x = 0.0, y = 0.0;
    std::string text;  // the line as written
};

struct MnFile {
    std::map<std::string, double> resistances;  // key without "=", value as written
    std::vector<std::string> keyOrder;
    int numberLCCs = -1;
    std::vector<std::vector<double>> loadCases;  // values of LCC01, LCC02, ...
    std::vector<MnPoint> points;
    std::vector<std::string> errors;  // lines that keep no layout of the file

    std::vector<MnPoint> tagged(int tag) const
    {
        std::vector<MnPoint> out;
        for (const auto& p : points)
            if (p.tag == tag)
                out.push_back(p);
        return out;
    }
};

// A number right-aligned in its field: blanks, then the number, nothing after it.
inline bool readField(const std::string& field, double& value)
{
    const auto first = field.find_first_not_of(' ');
    if (first == std::string::npos)
        return false;
    char* end = nullptr;
    value = std::strtod(field.c_str() + first, &end);
    return end == field.c_str() + field.size() && end != field.c_str() + first;
}

inline MnFile readMnFile(const std::string& path)
{
    MnFile f;
    const auto lines = readLinesOf(path);
    std::size_t i = 0;
    auto fail = [&](const std::string& why) { f.errors.push_back("line " + std::to_string(i + 1) + ": " + why + ": '" + lines[i] + "'"); };
    if (lines.empty() || lines[0] != "[Results]") {
        f.errors.push_back("no [Results] first");
        return f;
    }
    for (i = 1; i < lines.size(); ++i) {
        const std::string& l = lines[i];
        if (l.size() == 22 && l.substr(11, 2) == "  " && l[10] == '=') {
            // resistance: key right-aligned in columns 1-11, value in columns 14-22
            const auto key = l.substr(0, 10).substr(l.find_first_not_of(' '));
            double v = 0.0;
            if (!readField(l.substr(13, 9), v))
                fail("resistance value");
            f.resistances[key] = v;
            f.keyOrder.push_back(key);
        } else if (l.starts_with("NumberLCCs=")) {
            f.numberLCCs = std::atoi(l.c_str() + 11);
        } else if (l.starts_with("LCC")) {
            if (l.size() < 6 || l[5] != '=' || std::atoi(l.substr(3, 2).c_str()) != int(f.loadCases.size()) + 1) {
                fail("load-case head");
                continue;
            }
            // values of 9 columns: the first right after "=", each further one after a TAB
            std::vector<double> values;
            std::size_t pos = 6;
            while (true) {
                double v = 0.0;
                if (pos + 9 > l.size() || !readField(l.substr(pos, 9), v)) {
                    fail("load-case value");
                    break;
                }
                values.push_back(v);
                pos += 9;
                if (pos == l.size())
                    break;
                if (l[pos] != '\t') {
                    fail("no TAB between values");
                    break;
                }
                ++pos;
            }
            f.loadCases.push_back(values);
        } else if (l.size() == 23 && (l[0] == '1' || l[0] == '2') && l[1] == '\t' && l[12] == '\t') {
            MnPoint p;
            p.tag = l[0] - '0';
            p.text = l;
            if (!readField(l.substr(2, 10), p.x) || !readField(l.substr(13, 10), p.y))
                fail("point value");
            f.points.push_back(p);
        } else {
            fail("unknown line");
        }
    }
    return f;
}

}  // namespace zub::moment::test
