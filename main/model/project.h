// The open project: a named pair of files in the working directory, the project file
// "<Name>.zpf" (titles, client, engineer, date, design code, partial safety factors)
// and the joint table "<Name>.zdf". One object lives as long as the program; the
// project manager switches it from project to project with `SetName`.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

/// Names of the design codes 0..3, as the project manager lists them and the simple
/// interface file comments them.
extern const char* const DesignCodeNames[4];
extern const char* const DesignCodeShortNames[4];

/// The design code a joint is calculated to in a project of `designCode`: the moment
/// library knows Eurocode 3 and DIN 18800 only, so a moment joint of a BS 5950-1
/// project (or of one without a code) is calculated to Eurocode 3; a simple joint to
/// the project's code.
int CalculationCode(int designCode, bool momentJoint);

/// The partial safety factors that a calculation of a joint takes from the project,
/// each with its project-file key: a moment joint to DIN 18800 takes none (its factors
/// are fixed), a simple joint to DIN 18800 or BS 5950-1 the factor of DIN.
struct TProjectFactor {
    const char* key;  //!< "GammaM0"
    double value;
};
class TProject;
std::vector<TProjectFactor> CalculationFactors(const TProject& project, bool momentJoint);

/// The design code of a project whose data named none: Eurocode 3.
inline constexpr int DefaultDesignCode = 1;

/// The table name under which the open project's joint table is opened: Name + ".zdf".
extern std::string JointTableName;

class TProject {
public:
    TProject();

    const std::string& Name() const { return name_; }
    bool Modified() const { return modified_; }
    const std::string& Title1() const { return title1_; }
    const std::string& Title2() const { return title2_; }
    const std::string& Client() const { return client_; }
    const std::string& Engineer() const { return engineer_; }
    const std::string& Date() const { return date_; }
    double GammaMw() const { return gammaMw_; }    //!< γMw, welds
    double GammaM0() const { return gammaM0_; }    //!< γM0
    double GammaM1() const { return gammaM1_; }    //!< γM1
    double GammaM2() const { return gammaM2_; }    //!< γM2
    double GammaMDIN() const { return gammaMDIN_; }  //!< γM of DIN 18800, shown, never edited
    double GammaMb() const { return gammaMb_; }    //!< γMb, bolts
    int ProfileCoding() const { return 0; }        //!< coding of section names; always 0
    int DesignCode() const { return designCode_; }   //!< 0 not given, 1 EC3, 2 DIN, 3 BS
    /// The design code is the program's default, taken because the data the project was
    /// made from named none ([Project] DesignCodeAssumed); cleared when the user chooses
    /// a code.
    bool DesignCodeAssumed() const { return designCodeAssumed_; }
    const std::string& ProjectFile() const { return projectFile_; }
    const std::string& JointTableFile() const { return jointTableFile_; }
    const std::string& CurrentJoint() const { return currentJoint_; }

    /// Called after `Load` and after a change of `Title1`, `Title2` or the design code.
    std::function<void()> OnChange;

    /// Switches to the project `name` of the working directory and loads it; the same
    /// name does nothing (unsaved changes stay). An empty name forgets the project.
    /// `sayProblems` as for `Load`: a project looked at, not opened, is read without a word.
    void SetName(const std::string& name, bool sayProblems = true);
    /// Reads the project file; a missing file gives empty texts, design code 0 and the
    /// default factors of the settings file. Clears `Modified` after `OnChange`.
    /// A file that is there but holds no project (empty, no text, no [Project] section,
    /// not readable) gives design code 0 and no factors (0), never the defaults; a design
    /// code or factor that no project has is held as 0 (a factor that is a number, as
    /// it stands), and all of it is said in one message box, naming each key; read
    /// again to drop changes the user declined (`sayProblems` false), the box is not
    /// shown again, as nothing new was found.
    void Load(bool sayProblems = true);
    /// What the last `Load` found that no project has, one line per key; empty when
    /// the file was a project's.
    const std::vector<std::string>& LoadProblems() const { return loadProblems_; }
    /// Reads the project file again (`Load`, saying nothing) where it changed since it
    /// was last read or written: put back from a copy, or given its design code by
    /// another program, it counts at once, as a refusal's advice promises. While the
    /// user's own changes are not saved (`Modified`), they stay and the file is not
    /// read; nor is a file gone meanwhile. True when it was read again.
    bool ReadAgainIfChanged();
    /// Writes [Project] and [CalcMod] into the project file, keeping its header line
    /// and everything else in it; nothing is written while nothing was changed since the
    /// last `Load` or `Save`, nor into a file that holds these values already. False when the file cannot be written; `Modified` then stays set
    /// and `SaveError` tells why (an errno value: ENOSPC for a full disk).
    bool Save();
    int SaveError() const { return saveError_; }

    void SetTitle1(const std::string& v);
    void SetTitle2(const std::string& v);
    void SetClient(const std::string& v);
    void SetEngineer(const std::string& v);
    void SetDate(const std::string& v);
    /// The date the project shows while its file names none (today's): taken without
    /// marking the project changed, so that showing a project writes nothing; saved with
    /// the first change the user makes.
    void ShowDate(const std::string& v) { date_ = v; }
    void SetGammaM0(double v);
    void SetGammaM1(double v);
    void SetGammaM2(double v);
    void SetGammaMb(double v);
    void SetGammaMw(double v);
    /// Also when the code stays: a code the user chose is no longer assumed.
    void SetDesignCode(int code);
    void SetCurrentJoint(const std::string& jointId);

private:
    void changed(bool notify);

    std::string name_ = "<Project not specified>";
    bool modified_ = false;
    std::string title1_, title2_, client_, engineer_, date_;
    double gammaMw_ = 0, gammaM0_ = 0, gammaM1_ = 0, gammaM2_ = 0, gammaMDIN_ = 0,
           gammaMb_ = 0;
    int designCode_ = 0;
    bool designCodeAssumed_ = false;
    std::string projectFile_, jointTableFile_;
    std::string currentJoint_ = "<Joint not specified>";
    int saveError_ = 0;
    std::vector<std::string> loadProblems_;
    bool notAProjectFile_ = false;  // the file there holds no project: kept until the user gives one
    // The project file as last read or written: how it was read and its bytes.
    struct FileSeen {
        int read = -1;  // zub::FileRead, -1 before the file was looked at
        std::string bytes;
        bool operator==(const FileSeen&) const = default;
    };
    FileSeen seen_;
    FileSeen lookAtFile() const;
};

/// The program's one project object (owned by the project manager's window once it
/// exists; until then by the program).
TProject& Project();

/// A window's caption with the ID of the joint it shows: `caption` + " [" + ID + "]",
/// or `caption` alone while no joint is chosen (an empty ID or one of the "<...>"
/// texts that stand for none).
std::string JointCaption(const std::string& caption, const std::string& jointId);

/// Why no joint of `project` is calculated: its design code cannot be read (the file
/// names none, holds a code no project has, or holds no project at all). The grades a
/// joint may have depend on the code, so the joints stay as they are stored until the
/// project names one. The message names the project file and what was found in it;
/// empty when the project has a design code. `messageKey` is the [Project] text that
/// says it: that of Calculate, or that of Close ("NotStoredNoCode"), which asks.
std::string DesignCodeProblem(const TProject& project, const char* messageKey = "NotCalculatedNoCode");

/// The file of the project `name` (a text of the program, Windows-1252) in `dir` with
/// `extension` (".zpf", ".zdf"): the name as the file system spells it, UTF-8, so that
/// other programs read it; the files' contents keep their own code page. A project
/// whose files an earlier version named in the program's code page is found under that
/// name while no file of the UTF-8 name stands there.
std::string ProjectFileOf(const std::string& dir, const std::string& name, std::string_view extension);
/// The project name (Windows-1252) of a file name less its extension as the directory
/// gives it: UTF-8 decoded where every character has its byte in the code page, any
/// other name (one of an earlier version) as it stands.
std::string ProjectNameOfFile(const std::string& stem);
/// The characters of such a file name that the code page lacks, each once, as UTF-8
/// ("Ł, ź" of "Łódź"): a project or joint cannot be named so, for its files keep
/// their names in that code page. Empty when the name can be kept.
std::string UnkeptInFileName(const std::string& stem);

/// The header line of a project file, without its line break.
std::string ProjectFileHeader();
/// Creates or empties `<dir><name>.zpf` and writes its header line. False when the
/// file cannot be written.
bool CreateProjectFile(const std::string& dir, const std::string& name);

/// The longest project name or joint ID, in characters.
inline constexpr std::size_t kMostNameCharacters = 200;

/// Why `name` cannot become part of a file name (a project name or a joint ID), or
/// empty when it can: not empty, at most kMostNameCharacters long, no path separator, no
/// control character and none of the characters ( ) * < > ? [ \ ] { }.
std::string FileNameProblem(std::string_view name);
inline bool IsValidFileNamePart(std::string_view name) { return FileNameProblem(name).empty(); }
