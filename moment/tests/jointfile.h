// A moment joint as a data file, built from a plain extended end-plate joint
// (IPE 360 to HEB 300, S235, M20 10.9) with the records and star keys a test changes.
#pragma once

#include "momentfiles.h"

#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace zub::moment::test {

struct JointFile {
    std::map<int, double> records{
        {2, 1},      {3, 1},      {4, 1},      {5, 1},      {6, 0},      {7, 0},
        {8, 1},      {9, 0},      {10, 0},     {11, 0},     {12, 1},     {13, 0},
        {14, 0},     {15, 0},     {16, 0},     {19, 6000},  {20, 360},   {21, 170},
        {22, 12.7},  {23, 8},     {24, 18},    {30, 235},   {31, 360},   {32, 235},
        {33, 360},   {34, 300},   {35, 300},   {36, 19},    {37, 11},    {38, 27},
        {44, 235},   {45, 360},   {46, 235},   {47, 360},   {48, 0},     {49, 490},
        {50, 200},   {51, 20},    {52, 100},   {53, 235},   {54, 360},   {55, 50},
        {56, 0},     {57, 50},    {58, 100},   {59, 90},    {120, 8},    {121, 5},
        {209, 8},    {131, 245},  {132, 22},   {133, 20},   {134, 16},   {135, 33.53},
        {136, 12.5}, {140, 6},    {141, 37},   {142, 900},  {143, 1000}, {156, 150},
        {157, 100},  {158, 0},    {171, 1.1},  {172, 1.25}, {173, 1.25}, {269, 1.1},
        {220, 1},    {270, 360},  {271, 2},    {177, 1},
    };
    std::vector<std::pair<std::string, std::string>> keys{
        {"*MODEL=", "EC3"},     {"*DESIGNPROC=", "1"}, {"*WELDDESIGN=", "1"},
        {"*MOMENTSIGN=", "1"},  {"*MNINTER=", "0"},
    };

    JointFile& set(int record, double value)
    {
        records[record] = value;
        return *this;
    }
    JointFile& key(const std::string& k, const std::string& value)
    {
        for (auto& kv : keys)
            if (kv.first == k) {
                kv.second = value;
                return *this;
            }
        keys.emplace_back(k, value);
        return *this;
    }

    /// Writes the file as "Input.dat" into `work`, with the program directory as the
    /// application directory; returns its path.
    std::string write(const ScratchDir& work) const
    {
        std::vector<std::string> lines{"*Zub Interface1", "*SCREENLANGUAGE=UK", "*OUTPUTLANGUAGE=UK",
                                       std::string("*APPDIR=") + ZUB_PROGRAM_DIR + "/",
                                       "*WORKDIR=" + work.dir()};
        for (const auto& [k, v] : keys)
            lines.push_back(k + v);
        for (const auto& [n, v] : records) {
            // Record number in columns 1-4, the value in columns 6-14 with as many
            // digits as it needs.
            char buf[40];
            std::snprintf(buf, sizeof buf, "%4d %9.6g", n, v);
            lines.push_back(buf);
        }
        const std::string path = work.file("Input.dat");
        writeLines(path, lines);
        return path;
    }
};

}  // namespace zub::moment::test
