// Joins the fragments of a language file into one file.
//
// Each part of the system keeps its texts in a fragment of its own; several fragments
// may add entries to the same section. The language-file readers take the first
// occurrence of a section only, so the joined file holds each section once, in the
// order sections first appear, with every fragment's lines in fragment order. Lines
// are copied byte for byte (Windows-1252 stays as it is, blanks after "=" too).
//
// The readers disagree on which copy of a key wins (the moment library keeps the last,
// the INI module the first), so a key given twice in one section would show different
// texts in different places: the join refuses it and names both fragments.
//
// usage: langjoin OUT FRAGMENT...
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <map>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::cerr << "usage: langjoin OUT FRAGMENT...\n";
        return 2;
    }
    std::vector<std::string> head;  // lines before any section
    std::vector<std::pair<std::string, std::vector<std::string>>> sections;
    // (section, key in lower case) -> the fragment that gave it first
    std::map<std::pair<std::string, std::string>, std::string> given;
    for (int i = 2; i < argc; ++i) {
        std::ifstream in(argv[i], std::ios::binary);
        if (!in) {
            std::cerr << "langjoin: cannot read " << argv[i] << "\n";
            return 1;
        }
        std::vector<std::string>* target = &head;
        std::string section;
        std::string line;
        while (std::getline(in, line)) {
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            if (!line.empty() && line.front() == '[') {
                section = line;
                target = nullptr;
                for (auto& s : sections)
                    if (s.first == line)
                        target = &s.second;
                if (!target) {
                    sections.emplace_back(line, std::vector<std::string>{});
                    target = &sections.back().second;
                }
                continue;
            }
            const auto eq = line.find('=');
            if (target != &head && eq != std::string::npos && line.front() != ';') {
                std::string key = line.substr(0, eq);
                key.erase(key.find_last_not_of(" \t") + 1);
                key.erase(0, key.find_first_not_of(" \t"));
                std::transform(key.begin(), key.end(), key.begin(),
                               [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
                const auto [at, fresh] = given.try_emplace({section, key}, argv[i]);
                if (!fresh) {
                    std::cerr << "langjoin: " << section << " " << key << " is given in "
                              << at->second << " and again in " << argv[i] << "\n";
                    return 1;
                }
            }
            // A comment heading a fragment that has sections of its own stays in the head.
            target->push_back(line);
        }
    }
    const std::string tmp = std::string(argv[1]) + ".tmp";
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        for (const auto& l : head)
            out << l << '\n';
        for (const auto& s : sections) {
            out << s.first << '\n';
            for (const auto& l : s.second)
                out << l << '\n';
        }
        if (!out) {
            std::cerr << "langjoin: cannot write " << tmp << "\n";
            return 1;
        }
    }
    if (std::rename(tmp.c_str(), argv[1]) != 0) {
        std::cerr << "langjoin: cannot rename " << tmp << "\n";
        return 1;
    }
    return 0;
}
