// Shared set-up of the interface-file and calculation tests: the program directory of
// the build (libraries, language files, library tables), a scratch working directory
// with a joint table, a project, and the sample joints stored as the input form
// stores them.
#pragma once

#include "calcio/interfacefile.h"
#include "calcio/interfacewriter.h"
#include "model/project.h"
#include "model/tests/jointsamples.h"
#include "model/tests/testsupport.h"

#include "model/jointtable.h"

#include "common/fileread.h"
#include "common/files.h"
#include "common/filewrite.h"
#include "common/momentfile.h"
#include "common/numtext.h"
#include "common/textlines.h"
#include "moment/tests/sweepvariants.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace calciotest {

/// A record line as the moment format lays it out: number in columns 1-4, a blank, the
/// value with two decimals in columns 6-14, eleven blanks, the comment.
inline std::string rec(int record, double value, const std::string& comment)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, "%4d %9.2f", record, value);
    return std::string(buf) + std::string(11, ' ') + comment;
}

/// A title line: `prefix`, then a date and a time separated by two blanks.
inline bool stampedTitle(const std::string& line, const std::string& prefix)
{
    if (line.rfind(prefix, 0) != 0)
        return false;
    const std::string stamp = line.substr(prefix.size());
    const auto gap = stamp.find("  ");
    return gap != std::string::npos && gap > 0 && stamp.size() > gap + 2 && stamp[0] != ' ' &&
           stamp[gap + 2] != ' ';
}

inline std::vector<std::string> fileLines(const std::string& path)
{
    std::string bytes;
    zub::readFileBytes(path, bytes);
    return zub::splitLines(bytes);
}

/// Program and working directories, languages, library tables, project and an open
/// joint table; restored afterwards.
class CalcEnv {
public:
    TempDir work;
    TTable table;
    modeltest::MessageRecorder messages;

    CalcEnv()
    {
        modeltest::OpenDeliveredTables();
        AppDir = std::string(ZUB_PROGRAM_DIR) + "/";
        WorkDir = work.path() + "/";
        SetProgramLanguage("UK");
        SetOutputLanguage("UK");
        modeltest::OpenNewJointTable(table, work);
        TProject& p = Project();
        p.SetTitle1("Hall");
        p.SetTitle2("Frame B");
        p.SetClient("Client");
        p.SetEngineer("Eng");
        p.SetDate("13.12.2026");
        p.SetDesignCode(1);
        p.SetGammaM0(1.0);
        p.SetGammaM1(1.1);
        p.SetGammaM2(1.25);
        p.SetGammaMb(1.25);
        p.SetGammaMw(1.3);
        InterfaceFileName = "Input.dat";
        CallerName.clear();
    }
    ~CalcEnv()
    {
        table.Close();
        AppDir = savedAppDir_;
        WorkDir = savedWorkDir_;
        InterfaceFileName = "Input.dat";
        CallerName.clear();
    }

    /// Appends the joint as a new record the way the input form commits it: the joint,
    /// the input form's own columns, and the flags of given forces and corrosion.
    void store(TJointData& joint, bool forcesGiven = true, bool corrosive = false)
    {
        table.Append();
        joint.SaveToTable(table);
        joint.SaveInputColumns(table);
        table.FieldByName("flag_force").SetAsBoolean(forcesGiven);
        table.FieldByName("corrosive").SetAsBoolean(corrosive);
        table.Post();
        table.Last();
    }

    /// Writes the current record's joint into the working directory's "Input.dat".
    std::vector<std::string> write(TJointData& joint)
    {
        WriteInterfaceFile(table, joint, path());
        return fileLines(path());
    }

    std::string path() const { return work.file("Input.dat"); }

private:
    std::string savedAppDir_ = AppDir;
    std::string savedWorkDir_ = WorkDir;
};

/// The text of the shipped moment `example` with the first values of some records
/// typed anew.
inline std::string MomentExampleWith(const std::string& example, const std::map<int, double>& typed)
{
    std::string text;
    EXPECT_TRUE(zub::readFileBytes(std::string(ZUB_SOURCE_DIR "/data/examples/moment/") + example, text));
    std::string variant;
    for (const std::string& line : zub::splitLines(text)) {
        const auto read = line.empty() || line[0] == '*' ? std::nullopt : zub::momentfile::valueLine(line);
        const auto it = read ? typed.find(static_cast<int>(read->number)) : typed.end();
        variant += (it != typed.end() ? zub::moment::test::withValue(line, 0, it->second) : line) + "\n";
    }
    return variant;
}

/// The shipped moment `example` with the first values of some records typed anew,
/// taken in as the program takes a caller's file into a project of `designCode` (1 EC3,
/// 2 DIN), into `joint` as the form reads it from the table.
inline void TakeInMomentVariant(CalcEnv& env, const std::string& example, const std::map<int, double>& typed,
                                TJointData& joint, int designCode = 1)
{
    const std::string variant = MomentExampleWith(example, typed);
    const std::string caller = env.work.file("caller.dat");
    ASSERT_TRUE(zub::writeOwnFile(caller, variant));
    Project().SetDesignCode(designCode);
    TJointData taken;
    taken.SetFraming(2);
    env.table.Append();
    ASSERT_TRUE(ImportMomentInterfaceFile(caller, taken, env.table));
    env.table.Post();
    LoadJointFromTable(env.table, joint);
}

}  // namespace calciotest
