// What the run command prints on a machine without a display: every example joint
// calculated by the command-line tools, and for each what an engineer reads (the joint,
// M_j,Rd, V_j,Rd, S_j,ini, the classes and the failure mode, for simple joints V_j,Rd
// and the governing check) with the note as text, all decoded and without markup. The
// expectations are read from the modules' own result files and the language file in
// the test, not from the summary.
#include "calcio/print/jointsummary.h"
#include "calcio/print/plainreport.h"

#include "common/files.h"
#include "common/ini.h"
#include "common/numtext.h"
#include "model/mylib.h"
#include "model/wintext.h"

#include "printusertest.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTextDocument>

#include "rtfreader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <utility>

using namespace printtest;

namespace {

/// The summary printed by the run command's example script, run into `out`.
QString runExamples(const Folder& out)
{
    QProcess script;
    script.start(QStringLiteral("bash"),
                 {QStringLiteral(ZUB_SOURCE_DIR "/scripts/examples.sh"), QStringLiteral(ZUB_PROGRAM_DIR),
                  QString::fromStdString(out.file("runs"))});
    if (!script.waitForFinished(600000))
        return {};
    return QString::fromUtf8(script.readAllStandardOutput());
}

/// The block of the summary that begins with the line naming `dataFile`.
QStringList blockOf(const QString& summary, const QString& dataFile)
{
    QStringList block;
    bool in = false;
    for (const QString& line : summary.split(QLatin1Char('\n'))) {
        if (!line.startsWith(QLatin1Char(' ')))
            in = line.endsWith(QStringLiteral("(") + dataFile + QStringLiteral(")"));
        if (in)
            block << line;
    }
    return block;
}

/// Runs of blanks as one, as a reader of the line sees it.
QString single(QString text)
{
    return text.replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" ")).trimmed();
}

/// A text of the program's English language file, decoded.
QString uk(const char* section, const std::string& key)
{
    return FromWin1252(LangText(section, key));
}

/// The moment module's result lines of one file: tag -> value after it.
std::map<char, std::string> resultRecords(const std::string& path)
{
    std::string bytes;
    zub::readFileBytes(path, bytes);
    std::map<char, std::string> records;
    for (const std::string& line : zub::splitLines(bytes))
        if (line.size() > 1 && std::string_view("5667ABCDP").find(line[0]) != std::string_view::npos)
            records[line[0]] = std::string(zub::trim(std::string_view(line).substr(1)));
    return records;
}

/// "120.5 kNm <  150.0 kNm $501" as read, the design value named by `acting`:
/// "120.5 kNm < M_j,Sd = 150.0 kNm" and the verdict's text; a resistance without a
/// design value as it stands.
QString verdict(const std::string& value, const char* acting)
{
    static const QRegularExpression comparison(QStringLiteral(R"(^\s*(\S+ \S+)\s*([<>=])\s*(\S+ \S+)\s*\$(\d+)\s*$)"));
    const QRegularExpressionMatch m = comparison.match(QString::fromStdString(value));
    if (!m.hasMatch())
        return single(QString::fromStdString(value));
    return m.captured(1) + QLatin1Char(' ') + m.captured(2) + QLatin1Char(' ') + QLatin1String(acting) +
           QStringLiteral(" = ") + m.captured(3) + QLatin1Char(' ') + uk("OutputCurves", m.captured(4).toStdString());
}

/// Runs the program `tool` of the program directory with `args`: its exit status and
/// what it printed, both outputs together.
std::pair<int, QString> runTool(const char* tool, const QStringList& args)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(QStringLiteral(ZUB_PROGRAM_DIR "/") + QLatin1String(tool), args);
    if (!process.waitForFinished(300000))
        return {-1, {}};
    return {process.exitCode(), QString::fromUtf8(process.readAll())};
}

/// The errors (level 1) of the protocol in `folder`, decoded, runs of blanks as one.
QStringList protocolErrors(const std::string& folder)
{
    std::string bytes;
    zub::readFileBytes(zub::findFileNoCase(folder, "protocol.out"), bytes);
    QStringList errors;
    for (const std::string& line : zub::splitLines(bytes)) {
        const QString text = single(FromWin1252(line));
        if (text.startsWith(QLatin1Char('1')))
            errors << text.mid(1).trimmed();
    }
    return errors;
}

/// The shipped welded example to design procedure 3, which checks the flange welds:
/// their given throat of 8 mm is smaller than the one they need, and the calculation
/// stops there.
std::string stoppingWeldedExample(const Folder& folder)
{
    std::string bytes;
    zub::readFileBytes(ZUB_SOURCE_DIR "/data/examples/moment/welded_ec3.dat", bytes);
    const auto at = bytes.find("*DESIGNPROC=1");
    if (at == std::string::npos)
        return {};
    bytes.replace(at, 13, "*DESIGNPROC=3");
    folder.write("welded3.dat", bytes);
    return folder.file("welded3.dat");
}

void expectPlain(const QString& text, const std::string& where)
{
    EXPECT_FALSE(text.contains(QChar::ReplacementCharacter)) << where;
    EXPECT_FALSE(text.contains(QRegularExpression(QStringLiteral("#[A-Za-z]")))) << where;
    // The banners of the raw files ("==== RESULTS1.OUT ====").
    const QRegularExpression banner(QStringLiteral("==== \\S+\\.out ===="),
                                    QRegularExpression::CaseInsensitiveOption);
    EXPECT_FALSE(text.contains(banner)) << where;
    EXPECT_FALSE(text.contains(QRegularExpression(QStringLiteral("\\$\\d")))) << where;
}

}  // namespace

// Every moment example: its ID and title, and for each moment sign calculated M_j,Rd
// and V_j,Rd with their verdicts, S_j,ini, the classes and the failure mode as the
// results file gives them; every simple example: V_j,Rd and the governing check. Each
// names a note file that reads as text, decoded, without markup.
TEST(RunCommand, PrintsWhatTheEngineerReadsOfEachExample)
{
    UserFolders user;
    Folder out;
    const QString summary = runExamples(out);
    ASSERT_FALSE(summary.isEmpty());
    expectPlain(summary, "summary");

    int examples = 0;
    for (const auto& entry : std::filesystem::directory_iterator(ZUB_SOURCE_DIR "/data/examples/moment")) {
        const std::string name = entry.path().stem().string();
        SCOPED_TRACE(name);
        ++examples;
        const QStringList block = blockOf(summary, QString::fromStdString(entry.path().filename().string()));
        ASSERT_FALSE(block.isEmpty()) << summary.toStdString();
        std::string bytes;
        zub::readFileBytes(entry.path().string(), bytes);
        std::string id, title;
        int designProc = 3;
        for (const std::string& line : zub::splitLines(bytes)) {
            if (line.starts_with("*JOINT_ID="))
                id = line.substr(10);
            if (line.starts_with("*TITLE="))
                title = line.substr(7);
            if (line.starts_with("*DESIGNPROC="))
                designProc = std::stoi(line.substr(12));
        }
        EXPECT_TRUE(block[0].startsWith(QString::fromStdString(id + ": " + title))) << block[0].toStdString();

        const std::string work = out.file("runs/" + name);
        const QString text = block.join(QLatin1Char('\n'));
        const struct {
            const char* file;
            const char* sign;
        } signs[] = {{"results1.out", "PosMoment"}, {"results2.out", "NegMoment"}};
        int read = 0;
        for (const auto& sign : signs) {
            if (!zub::fileExistsNoCase(work, sign.file))
                continue;
            ++read;
            auto r = resultRecords(zub::findFileNoCase(work, sign.file));
            QString heading = uk("Results", sign.sign);
            heading[0] = heading[0].toUpper();  // "positive moment" heads its lines
            QStringList expected = {heading + QLatin1Char(':'),
                                    QStringLiteral("M_j,Rd = ") + verdict(r['5'], "M_j,Sd"),
                                    QStringLiteral("V_j,Rd = ") + verdict(r['6'], "V_j,Sd"),
                                    QStringLiteral("S_j,ini = ") + single(QString::fromStdString(r['7']))};
            // The classes of the design procedure: 1 stiffness, 2 and strength.
            expected << uk("Results", "StiffClass") + QLatin1Char(' ') + uk("OutputCurves", r['B']);
            if (designProc >= 2)
                expected << uk("Results", "StrenClass") + QLatin1Char(' ') + uk("OutputCurves", r['A']);
            expected << uk("Results", "Failure") + QStringLiteral(": ") + uk("OutputCurves", r['D']);
            // The lines of one sign follow one another in the block.
            QStringList shown;
            for (const QString& line : block)
                shown << single(line);
            const qsizetype at = shown.indexOf(expected[0]);
            ASSERT_GE(at, 0) << sign.file << "\n" << text.toStdString();
            for (const QString& line : expected)
                EXPECT_TRUE(shown.mid(at).contains(line)) << line.toStdString() << "\n" << text.toStdString();
        }
        EXPECT_GT(read, 0) << text.toStdString();
        if (designProc == 1) {
            EXPECT_FALSE(text.contains(uk("Results", "StrenClass"))) << text.toStdString();
        }
        EXPECT_FALSE(text.contains(QStringLiteral("ERROR in"))) << text.toStdString();

        // The note, full and decoded: the materials' strengths in N/mm², no markup.
        const QString noteLine = block.filter(QStringLiteral("Note: ")).value(0);
        const std::string note = noteLine.mid(noteLine.indexOf(QStringLiteral("Note: ")) + 6).toStdString();
        EXPECT_EQ(note, (std::filesystem::path(work) / "calcnote1.txt").string());
        std::string noteBytes;
        ASSERT_TRUE(zub::readFileBytes(note, noteBytes)) << note;
        const QString noteText = QString::fromUtf8(noteBytes);
        expectPlain(noteText, note);
        EXPECT_TRUE(noteText.contains(QStringLiteral("CALCULATION NOTE")));
        EXPECT_TRUE(noteText.contains(QStringLiteral("N/mm²"))) << note;
        EXPECT_TRUE(noteText.contains(QStringLiteral("t_f"))) << note;
    }
    EXPECT_EQ(examples, 7);

    for (const auto& entry : std::filesystem::directory_iterator(ZUB_SOURCE_DIR "/data/examples/simple")) {
        const std::string name = entry.path().stem().string();
        SCOPED_TRACE(name);
        zub::IniFile file;
        file.load(entry.path().string());
        const std::string joint = file.readString("Joints", "1").substr(0, file.readString("Joints", "1").find(','));
        const QStringList block = blockOf(summary, QString::fromStdString(entry.path().filename().string()));
        ASSERT_FALSE(block.isEmpty()) << summary.toStdString();
        EXPECT_TRUE(block[0].startsWith(FromWin1252(file.readString(joint, "Name") + ": " +
                                                    file.readString(joint, "Caption"))))
            << block[0].toStdString();
        zub::IniFile results;
        results.load(zub::findFileNoCase(out.file("runs/" + name), "results1.out"));
        // "V#Tj,Rd#t = 121.8 kN  >=  V#TSd#t = 100.0 kN  OK": the subscripts after "_".
        QString vrd = FromWin1252(results.readString("Results", "Vrd"));
        vrd.replace(QRegularExpression(QStringLiteral("#T([^#]*)#t")), QStringLiteral("_\\1"));
        EXPECT_EQ(single(block.value(1)), single(vrd)) << block.join('\n').toStdString();
        EXPECT_EQ(single(block.value(2)), QStringLiteral("Governing check: ") +
                                              FromWin1252(results.readString("Results", "FailureMode")));
        EXPECT_TRUE(block.filter(QStringLiteral("Note: ")).size() == 1) << block.join('\n').toStdString();
    }
}

// A calculation that stopped: the summary names the errors of its protocol, decoded
// (the library writes Windows-1252), and no results.
TEST(RunCommand, CalculationThatStoppedNamesItsErrors)
{
    UserFolders user;
    Folder work;
    work.write("joint.dat", "*JOINT_ID=K7\n*TITLE=Cleats on both flanges\n");
    work.write("protocol.out", " 3   Data file read.\n1   Flange cleats of different size under negative moment \xB0 not calculated\n"
                               "2   A warning that is no error\n");
    const auto summaries = SummariseCalculation(work.file("joint.dat"), work.dir(), true);
    ASSERT_EQ(summaries.size(), 1u);
    const TJointSummary& s = summaries[0];
    EXPECT_FALSE(s.Calculated);
    EXPECT_EQ(s.Heading, "K7: Cleats on both flanges  (joint.dat)");
    ASSERT_EQ(s.Lines.size(), 2u);
    EXPECT_EQ(s.Lines[0], "Calculation stopped:");
    EXPECT_EQ(s.Lines[1], "  Flange cleats of different size under negative moment ° not calculated");
}

// The shipped welded example calculated to design procedure 3 stops at its flange
// welds. The calculation's own print gives the note as it reads, decoded and without
// markup; the summary names the errors of the protocol, and no result.
TEST(RunCommand, StoppedCalculationNamesItsReason)
{
    UserFolders user;
    Folder out;
    const std::string data = stoppingWeldedExample(out);
    ASSERT_FALSE(data.empty());
    const std::string work = out.file("work");
    const auto [calcStatus, printed] = runTool("momentcalc", {QString::fromStdString(data), QString::fromStdString(work)});
    EXPECT_EQ(calcStatus, 1) << printed.toStdString();
    const QStringList errors = protocolErrors(work);
    ASSERT_FALSE(errors.isEmpty());
    EXPECT_TRUE(printed.contains(QStringLiteral("CALCULATION NOTE"))) << printed.toStdString();
    EXPECT_TRUE(printed.contains(QStringLiteral("N/mm²"))) << printed.toStdString();
    EXPECT_FALSE(printed.contains(QChar::ReplacementCharacter)) << printed.toStdString();
    EXPECT_FALSE(printed.contains(QRegularExpression(QStringLiteral("#[A-Za-z]")))) << printed.toStdString();

    const auto [status, summary] = runTool("jointsummary", {QString::fromStdString(data), QString::fromStdString(work)});
    EXPECT_EQ(status, 1) << summary.toStdString();
    QStringList block;
    for (const QString& line : blockOf(summary, QStringLiteral("welded3.dat")))
        block << single(line);
    const qsizetype stopped = block.indexOf(QStringLiteral("Calculation stopped:"));
    ASSERT_GE(stopped, 0) << summary.toStdString();
    EXPECT_EQ(block.mid(stopped + 1, errors.size()), errors) << summary.toStdString();
    EXPECT_TRUE(block.filter(QStringLiteral("M_j,Rd")).isEmpty()) << summary.toStdString();
    EXPECT_TRUE(block.filter(QStringLiteral("S_j,ini")).isEmpty()) << summary.toStdString();
}

// The shipped example of both moment signs, Mb1 150 and -150 kNm: each sign's
// resistance is compared with the magnitude of its design moment, and a resistance
// below it is said for the negative sign as for the positive. Run as the run command
// runs it on a machine that set no runtime folder, the summary holds nothing but what
// the engineer reads: no word of the window kit.
TEST(RunCommand, BothMomentSignsAreComparedAndNothingElseIsPrinted)
{
    UserFolders user;
    Folder out;
    const std::string data = ZUB_SOURCE_DIR "/data/examples/moment/both_signs_ec3.dat";
    const std::string work = out.file("work");
    ASSERT_EQ(runTool("momentcalc", {QString::fromStdString(data), QString::fromStdString(work)}).first, 0);
    for (const char* file : {"results1.out", "results2.out"}) {
        const auto r = resultRecords(zub::findFileNoCase(work, file));
        ASSERT_TRUE(r.count('5')) << file;
        // "120.5 kNm <  150.0 kNm $501" when the resistance is smaller than |M_Sd| = 150.
        static const QRegularExpression moment(QStringLiteral(R"(^(\S+) kNm ([<>=])\s*150\.0 kNm \$(50[01])$)"));
        const QRegularExpressionMatch m = moment.match(QString::fromStdString(r.at('5')));
        ASSERT_TRUE(m.hasMatch()) << file << ": " << r.at('5');
        const double MjRd = m.captured(1).toDouble();
        EXPECT_EQ(m.captured(3), MjRd < 150.0 ? QStringLiteral("501") : QStringLiteral("500")) << r.at('5');
    }

    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    // Without a runtime folder the window kit makes one in the temporary folder: the
    // test's own, which it removes.
    const std::string tmp = out.file("tmp");
    std::filesystem::create_directory(tmp);
    env.insert(QStringLiteral("TMPDIR"), QString::fromStdString(tmp));
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(ZUB_PROGRAM_DIR "/jointsummary"),
                  {QString::fromStdString(data), QString::fromStdString(work)});
    ASSERT_TRUE(process.waitForFinished(300000));
    const QString summary = QString::fromUtf8(process.readAll());
    EXPECT_EQ(process.exitCode(), 0) << summary.toStdString();
    EXPECT_TRUE(summary.startsWith(QStringLiteral("J"))) << summary.toStdString();
    EXPECT_FALSE(summary.contains(QStringLiteral("QStandardPaths"))) << summary.toStdString();
    EXPECT_FALSE(summary.contains(QStringLiteral("XDG_"))) << summary.toStdString();
    // Both signs name their design moment.
    EXPECT_EQ(summary.count(QStringLiteral("M_j,Sd = 150.0 kNm")), 2) << summary.toStdString();
}

// What the command-line tools say of an input that is not there to calculate or to
// summarise: each names the real cause, not a working file it could not write nor an
// earlier calculation's protocol.
TEST(RunCommand, ToolsNameWhatIsWrongWithTheirInput)
{
    UserFolders user;
    Folder out;
    const QString folder = QString::fromStdString(out.file("a folder"));
    std::filesystem::create_directory(folder.toStdString());
    const QString empty = QString::fromStdString(out.file("empty"));
    std::filesystem::create_directory(empty.toStdString());
    // A folder that holds the stopped calculation of another joint.
    const QString used = QString::fromStdString(out.file("used"));
    ASSERT_EQ(runTool("momentcalc", {QString::fromStdString(stoppingWeldedExample(out)), used}).first, 1);
    const QString missingIni = QString::fromStdString(out.file("missing.ini"));
    const QString missingDat = QString::fromStdString(out.file("missing.dat"));
    const QString extended = QStringLiteral(ZUB_SOURCE_DIR "/data/examples/moment/extended_endplate_ec3.dat");
    const QString work = QString::fromStdString(out.file("work"));
    // A folder that holds a data file as "Input.dat" and nothing else: never calculated.
    const QString own = QString::fromStdString(out.file("own"));
    std::filesystem::create_directory(own.toStdString());
    std::string extendedBytes;
    ASSERT_TRUE(zub::readFileBytes(extended.toStdString(), extendedBytes));
    out.write("own/Input.dat", extendedBytes);
    const struct Case {
        const char* what;
        const char* tool;
        QStringList args;
        int status;
        QString says;
    } cases[] = {
        {"simplecalc, a file that does not exist", "simplecalc", {missingIni, work}, 2,
         QStringLiteral("The file '") + missingIni + QStringLiteral("' does not exist.")},
        {"simplecalc, a folder for the file", "simplecalc", {folder, work}, 2,
         QLatin1Char('\'') + folder + QStringLiteral("' is not a regular file")},
        {"jointsummary, a file that does not exist", "jointsummary", {missingDat, work}, 2,
         QStringLiteral("The file '") + missingDat + QStringLiteral("' does not exist.")},
        {"jointsummary, a folder for the file", "jointsummary", {folder, work}, 2,
         QLatin1Char('\'') + folder + QStringLiteral("' is not a regular file")},
        {"jointsummary, a working folder that does not exist", "jointsummary", {extended, work}, 2,
         QStringLiteral("The working folder '") + work + QStringLiteral("' does not exist.")},
        {"jointsummary, a folder nothing was calculated in", "jointsummary", {extended, empty}, 2,
         QStringLiteral("Nothing was calculated in '") + empty},
        {"jointsummary, a folder whose data file was never calculated", "jointsummary",
         {own + QStringLiteral("/Input.dat"), own}, 2,
         QStringLiteral("Nothing was calculated in '") + own +
             QStringLiteral("': it holds \"Input.dat\" but no protocol and no results.")},
        {"jointsummary, a folder of another joint's calculation", "jointsummary", {extended, used}, 2,
         QLatin1Char('\'') + used + QStringLiteral("' holds the calculation of another data file")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto [status, printed] = runTool(c.tool, c.args);
        EXPECT_EQ(status, c.status) << printed.toStdString();
        EXPECT_TRUE(printed.contains(c.says)) << printed.toStdString();
        // Neither a working file blamed nor a protocol read that is not this input's.
        EXPECT_FALSE(printed.contains(QStringLiteral("could not be written"))) << printed.toStdString();
        EXPECT_FALSE(printed.contains(QStringLiteral("Calculation stopped"))) << printed.toStdString();
        EXPECT_FALSE(printed.contains(QStringLiteral("No messages"))) << printed.toStdString();
    }
}

// A data file is summarised as its library read it for the calculation, whatever its
// line ends (LF, CR LF, CR, mixed in any order), a byte order mark, a key given twice, a
// comment after a number or its name: each form of one example gives what the file with
// LF ends gives, told from the file's content and read through the reader the library
// reads it with.
namespace {

// One example of each library, a test of its own so that the two run side by side.
struct SummaryExample {
    const char* tool;
    const char* path;     // under data/examples
    const char* stem;     // the file's name without its extension
    const char* ext;      // its extension
    const char* otherExt; // the other form's
};

class SummaryForms : public testing::TestWithParam<SummaryExample> {};

}  // namespace

TEST_P(SummaryForms, SummaryReadsTheFileAsTheLibraryDid)
{
    UserFolders user;
    Folder out;
    // The LF text of an example, as lines.
    const auto linesOf = [](const std::string& path) {
        std::string bytes;
        zub::readFileBytes(path, bytes);
        return zub::splitLines(bytes);
    };
    const auto joined = [](const std::vector<std::string>& lines, const char* end) {
        std::string text;
        for (const std::string& l : lines)
            text += l + end;
        return text;
    };
    struct Form {
        const char* what;
        // The file's bytes made of the example's lines; its name's extension.
        std::function<std::string(std::vector<std::string>, bool simple)> bytes;
        bool otherName = false;
    };
    const Form forms[] = {
        {"LF", [&](std::vector<std::string> l, bool) { return joined(l, "\n"); }},
        {"CR LF", [&](std::vector<std::string> l, bool) { return joined(l, "\r\n"); }},
        {"CR only", [&](std::vector<std::string> l, bool) { return joined(l, "\r"); }},
        // Mixed ends, as a file edited on machines of different habits has them: the
        // moment reader read these otherwise (a CR alone inside a line of LF ends, or one
        // line of the whole file), and its library refused the file.
        {"LF, CR LF and CR in turn",
         [&](std::vector<std::string> l, bool) {
             const char* ends[] = {"\n", "\r\n", "\r"};
             std::string text;
             for (std::size_t i = 0; i < l.size(); ++i)
                 text += l[i] + ends[i % 3];
             return text;
         }},
        {"CR only but one line CR LF",
         [&](std::vector<std::string> l, bool) {
             std::string text;
             for (std::size_t i = 0; i < l.size(); ++i)
                 text += l[i] + (i == l.size() / 2 ? "\r\n" : "\r");
             return text;
         }},
        {"byte order mark", [&](std::vector<std::string> l, bool) { return "\xEF\xBB\xBF" + joined(l, "\n"); }},
        {"a key given twice",
         [&](std::vector<std::string> l, bool simple) {
             std::vector<std::string> twice;
             for (const std::string& line : l) {
                 // The moment library takes the last star line of a key, the simple
                 // library the first line of a key: the other line says otherwise.
                 if (!simple && line.starts_with("*DESIGNPROC="))
                     twice.push_back("*DESIGNPROC=3");
                 if (!simple && line.starts_with("*TITLE="))
                     twice.push_back("*TITLE=Another joint's title");
                 twice.push_back(line);
                 if (simple && line.starts_with("Name="))
                     twice.push_back("Name=Another joint's name");
             }
             return joined(twice, "\n");
         }},
        {"a comment after a number",
         [&](std::vector<std::string> l, bool simple) {
             for (std::string& line : l)
                 if (simple && line.starts_with("Count="))
                     line += " ! entries listed";
                 else if (!simple && line.starts_with("  51"))
                     line += "   end plate";
             return joined(l, "\n");
         }},
        {"named as the other form", [&](std::vector<std::string> l, bool) { return joined(l, "\n"); }, true},
    };
    {
        const SummaryExample& e = GetParam();
        const std::vector<std::string> lines = linesOf(std::string(ZUB_SOURCE_DIR "/data/examples/") + e.path);
        ASSERT_FALSE(lines.empty());
        const bool simple = std::string_view(e.tool) == "simplecalc";
        QString expected;
        int expectedStatus = -1;
        int n = 0;
        for (const Form& f : forms) {
            SCOPED_TRACE(std::string(e.path) + ", " + f.what);
            const std::string folder = "form" + std::to_string(++n);
            std::filesystem::create_directories(out.file(folder));
            const std::string name = std::string(e.stem) + (f.otherName ? e.otherExt : e.ext);
            const std::string data = out.file(folder + "/" + name), work = out.file(folder + "/work");
            out.write(folder + "/" + name, f.bytes(lines, simple));
            const auto [calcStatus, calcPrinted] =
                runTool(e.tool, {QString::fromStdString(data), QString::fromStdString(work)});
            EXPECT_EQ(calcStatus, 0) << calcPrinted.toStdString();
            auto [status, summary] = runTool("jointsummary", {QString::fromStdString(data), QString::fromStdString(work)});
            // The same joint in another folder and under another name.
            summary.replace(QString::fromStdString(work), QStringLiteral("<work>"));
            summary.replace(QString::fromStdString(name), QStringLiteral("<file>"));
            if (expected.isNull()) {
                expected = summary;
                expectedStatus = status;
                EXPECT_EQ(status, 0) << summary.toStdString();
                EXPECT_TRUE(summary.contains(simple ? QStringLiteral("V_j,Rd") : QStringLiteral("M_j,Rd")))
                    << summary.toStdString();
                EXPECT_FALSE(summary.contains(QStringLiteral("ERROR in"))) << summary.toStdString();
                continue;
            }
            EXPECT_EQ(status, expectedStatus) << summary.toStdString();
            EXPECT_EQ(summary.toStdString(), expected.toStdString());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(RunCommand, SummaryForms,
                         testing::Values(SummaryExample{"simplecalc", "simple/finplate-ec3.ini", "finplate-ec3",
                                                        ".ini", ".dat"},
                                         SummaryExample{"momentcalc", "moment/flush_endplate_ec3.dat",
                                                        "flush_endplate_ec3", ".dat", ".ini"}),
                         [](const testing::TestParamInfo<SummaryExample>& info) {
                             return std::string(info.param.tool);
                         });

// The form of a data file is told from its content, never from its name.
TEST(RunCommand, DataFileFormIsToldFromItsContent)
{
    Folder out;
    const struct {
        const char* name;
        std::string bytes;
        bool simple;
    } cases[] = {
        {"Input.dat", "; Zub Interface2 (for simple joints)\r\n[Joints]\r\nCount=1\r\n", true},
        {"marked.dat", "\xEF\xBB\xBF; Zub Interface2\r[Joints]\rCount=1\r", true},
        {"headerless.dat", "[Project]\nDesignCode=1\n[Joints]\nCount=1\n1=Joint1,3,13\n", true},
        {"moment.ini", "*Zub Interface1 Version 1.0\n*DESIGNPROC=1\n   1      1.00\n", false},
        {"libraryform.ini", "*BEAM=IPE 360\n   1      1.00\n   3      1.00\n", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        out.write(c.name, c.bytes);
        EXPECT_EQ(HoldsSimpleJoints(out.file(c.name)), c.simple);
    }
}

// The text of a report: tabs to their stops in the column of the note's Courier,
// subscripts and superscripts marked, Windows-1252 and Symbol letters decoded.
TEST(RunCommand, ReportTextSetsOutTabsAndScripts)
{
    UserFolders user;
    QTextDocument document;
    // Tab stops at 1440 and 2880 twips: 96 and 192 units, columns 12 and 24.
    zub::LoadRtfIntoDocument(
        document, "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Courier New;}{\\f3\\fcharset2 Symbol;}}"
                  "\\pard\\tx1440\\tx2880 Web\\tab t{\\sub w}\\tab = 8 mm\\par "
                  "\\pard Area\\tab A = 78.08 cm\\'b2 = 5696 cm{\\super 4}\\par "
                  "\\pard\\li720 {\\f3 g}{\\sub M0} = 1.1\\par}");
    const std::vector<std::string> lines = DocumentPlainLines(document);
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0], "Web         t_w         = 8 mm");
    EXPECT_EQ(lines[1], "Area  A = 78.08 cm² = 5696 cm^4");
    EXPECT_EQ(lines[2], "      γ_M0 = 1.1");

    EXPECT_EQ(ResultTextPlain("V#Tj,Rd#t = 121.8 kN  >=   V#TSd#t = 100.0 kN  OK"),
              "V_j,Rd = 121.8 kN >= V_Sd = 100.0 kN OK");
}
