// The moment data file's one reader: the lines of a file as every reader of the format
// splits them, and the directory lines that the program and the command-line tools
// point at the folders of a calculation.
#include "common/momentfile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mf = zub::momentfile;

namespace {

// CR LF, LF and a CR alone each end a line, mixed in any order (a file of LF ends with
// a CR alone in it read that CR into its line, and a file of CR ends with one CR LF in it
// was one line); a UTF-8 byte order mark is no part of the first line; a last line keeps
// the end it has, or none.
TEST(MomentFile, LinesEndAsTheFileEndsThem)
{
    using Ends = std::vector<std::pair<std::string, std::string>>;
    const struct {
        const char* name;
        std::string bytes;
        std::string mark;
        Ends lines;
    } cases[] = {
        {"LF", "*A\n  20    360.00\n", "", {{"*A", "\n"}, {"  20    360.00", "\n"}}},
        {"CR LF, the last without", "*A\r\n  20    360.00", "", {{"*A", "\r\n"}, {"  20    360.00", ""}}},
        {"mixed", "*A\n*B\r\n\n", "", {{"*A", "\n"}, {"*B", "\r\n"}, {"", "\n"}}},
        {"CR alone", "*A\r  20    360.00\r\r", "", {{"*A", "\r"}, {"  20    360.00", "\r"}, {"", "\r"}}},
        {"a CR alone among LF ends", "*A\rB\n", "", {{"*A", "\r"}, {"B", "\n"}}},
        {"LF, CR LF and CR in turn", "*A\n*B\r\n*C\r*D\n", "",
         {{"*A", "\n"}, {"*B", "\r\n"}, {"*C", "\r"}, {"*D", "\n"}}},
        {"CR alone but one CR LF", "*A\r*B\r\n*C\r", "", {{"*A", "\r"}, {"*B", "\r\n"}, {"*C", "\r"}}},
        {"a CR before a CR LF", "*A\r\r\n", "", {{"*A", "\r"}, {"", "\r\n"}}},
        {"a byte order mark", "\xEF\xBB\xBF*Zub Interface1\r\n", "\xEF\xBB\xBF", {{"*Zub Interface1", "\r\n"}}},
        {"nothing but the mark", "\xEF\xBB\xBF", "\xEF\xBB\xBF", {}},
        // Lines longer than a search looks at in one step, the end of each kind at either
        // side of such a step; CR ends alone before an LF some lines on; a NUL is a byte
        // of its line.
        {"long lines", std::string(31, 'a') + "\r" + std::string(32, 'b') + "\r\n" + std::string(64, 'c') + "\n" +
                           std::string(70, 'd'),
         "", {{std::string(31, 'a'), "\r"}, {std::string(32, 'b'), "\r\n"}, {std::string(64, 'c'), "\n"},
              {std::string(70, 'd'), ""}}},
        {"CR ends alone, then an LF", "*A\r*B\r*C\r\n*D\r", "",
         {{"*A", "\r"}, {"*B", "\r"}, {"*C", "\r\n"}, {"*D", "\r"}}},
        {"a NUL in a line", std::string("*A\0B\n*C", 7), "", {{std::string("*A\0B", 4), "\n"}, {"*C", ""}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const mf::Lines ls = mf::linesOf(c.bytes);
        EXPECT_EQ(ls.mark, c.mark);
        Ends got;
        std::string again = ls.mark;
        for (const mf::Line& l : ls.lines) {
            got.emplace_back(l.text, l.end);
            again += l.text + l.end;
        }
        EXPECT_EQ(got, c.lines);
        EXPECT_EQ(again, c.bytes);  // nothing of the file is lost
    }
    EXPECT_TRUE(mf::namesFormat("\xEF\xBB\xBF*zub interface1 Version 5\r"));
    EXPECT_FALSE(mf::namesFormat(" *Zub Interface1\n"));
}

// The directory lines name the folders of the calculation: every line of a key says
// it, in the key's own spelling and with the line's own end; a file without one gets it
// after its first line, with that line's end; a folder whose name has a letter of the
// file's code page is written in it; a folder not given leaves its lines alone.
TEST(MomentFile, DirectoryLinesNameTheFoldersOfTheCalculation)
{
    const std::string app = "/opt/zub/", work = "/home/eng/Pr\xc3\xbc" "fhalle/";  // "Prüfhalle"
    const std::string workText = "/home/eng/Pr\xfc" "fhalle/";                       // in Windows-1252
    const struct {
        const char* name;
        std::string bytes;
        bool app;
        std::string expected;
    } cases[] = {
        {"lines of both keys", "*Zub Interface1\r\n*AppDir=C:\\Zub\\\r\n*WORKDIR=C:\\W\\\n   2      1.00", true,
         "*Zub Interface1\r\n*AppDir=/opt/zub/\r\n*WORKDIR=" + workText + "\n   2      1.00"},
        {"a key given twice", "*Zub Interface1\n*WORKDIR=A\n*workdir=B\n", false,
         "*Zub Interface1\n*WORKDIR=" + workText + "\n*workdir=" + workText + "\n"},
        {"no directory line", "\xEF\xBB\xBF*Zub Interface1\r   2      1.00\r", true,
         "\xEF\xBB\xBF*Zub Interface1\r*APPDIR=/opt/zub/\r*WORKDIR=" + workText + "\r   2      1.00\r"},
        {"one line without its end", "*Zub Interface1", false, "*Zub Interface1\n*WORKDIR=" + workText + "\n"},
        {"the program folder not given", "*Zub Interface1\n*APPDIR=C:\\Zub\\\n", false,
         "*Zub Interface1\n*WORKDIR=" + workText + "\n*APPDIR=C:\\Zub\\\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string out = mf::withFolders(c.bytes, c.app ? std::optional<std::string>(app) : std::nullopt, work);
        EXPECT_EQ(out, c.expected);
        // The reader finds the folders again as the file system spells them.
        EXPECT_EQ(mf::DataFile(out).FolderOf(mf::Folder::Work), work);
    }
}

// A number is read whole in its field's columns or not at all: one longer than its field
// (1-4: 4 characters, 6-14 and 16-24: 9) is named with its length and columns, and the
// reader stops at its line, naming the record. Before, "  51 " and 9 998 zeros then "20"
// read as 51 = 0, and 10 000 ones as 111111111. A number that fits its field but stands
// a column out is read as before (named elsewhere), and digits after the fields are a
// comment's.
TEST(MomentFile, ANumberLongerThanItsFieldIsNotReadCut)
{
    const std::string zeros = "  51 " + std::string(9998, '0') + "20";
    const std::string ones = "  51 " + std::string(10000, '1');
    const struct {
        std::string line;
        std::size_t length;  //!< of the number too long; 0: none
        int first, last;     //!< its field
        int record;          //!< the record named
    } cases[] = {
        {"  51     20.00           end plate thickness", 0, 0, 0, 0},
        {"   19   6000.00           beam length", 0, 0, 0, 0},
        {"  52    100.00     80.0005", 0, 0, 0, 0},
        {"  51     20.00           1234567890123 written in a comment", 0, 0, 0, 0},
        {zeros, 10000, 6, 14, 51},
        {ones, 10000, 6, 14, 51},
        {"  51 1234567891234567890", 19, 6, 14, 51},
        {"  52    100.00     80.00000001", 11, 16, 24, 52},
        {"00000051     20.00", 8, 1, 4, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line.substr(0, 40));
        const auto tooLong = mf::numberTooLong(c.line);
        const mf::DataFile file("*Zub Interface1\n  3      1.00\n" + c.line + "\n  4      1.00\n");
        if (c.length == 0) {
            EXPECT_FALSE(tooLong);
            EXPECT_FALSE(file.StoppedAt());
            EXPECT_TRUE(file.Has(4));
            continue;
        }
        ASSERT_TRUE(tooLong);
        EXPECT_EQ(tooLong->length, c.length);
        EXPECT_EQ(tooLong->first, c.first);
        EXPECT_EQ(tooLong->last, c.last);
        ASSERT_TRUE(file.StoppedAt());
        EXPECT_EQ(file.StoppedAt()->line, 3);
        ASSERT_TRUE(file.StoppedAt()->tooLong);
        EXPECT_EQ(file.StoppedAt()->tooLong->length, c.length);
        EXPECT_EQ(file.StoppedAt()->record, c.record);
        EXPECT_FALSE(file.Has(4));
    }
}

// Records typed into a caller's file: a record's value in its columns, the second value
// (which would count instead) blank, its comment kept; a record the file lacks after its
// last line, with the file's line end; every other byte as it was.
TEST(MomentFile, RecordsTypedKeepTheRestOfTheFile)
{
    const std::string file = "*Zub Interface1\r\n*MODEL=EC3\r\n"
                             " 120      3.00      4.00 weld throat flange 1\r\n"
                             "  44    160.00           column web fy";
    const std::string typed = mf::withRecordValues(file, {{120, 6.9}, {209, 6.9}});
    EXPECT_EQ(typed, "*Zub Interface1\r\n*MODEL=EC3\r\n"
                     " 120      6.90           weld throat flange 1\r\n"
                     "  44    160.00           column web fy\r\n"
                     " 209      6.90\r\n");
    const mf::DataFile read(typed);
    EXPECT_DOUBLE_EQ(read.value(120), 6.9);
    EXPECT_DOUBLE_EQ(read.value(209), 6.9);
    EXPECT_DOUBLE_EQ(read.value(44), 160.0);
    EXPECT_EQ(mf::withRecordValues(file, {}), file);
}

}  // namespace
