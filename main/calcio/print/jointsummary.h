// What an engineer reads of a joint calculated by a calculation module, as plain
// UTF-8 text: the joint, and for a moment joint the moment and shear resistances with
// their verdicts, the initial rotational stiffness, the classes and the failure mode of
// each moment sign (and the axial resistances of an interaction), for a simple joint
// the shear resistance and the governing check; or, where the calculation stopped, the
// errors of its protocol. Read from the module's files in the working folder and the
// data file it was given, with the program language's texts.
#pragma once

#include <string>
#include <vector>

struct TJointSummary {
    std::string Heading;              //!< the joint: its ID, its name, the data file
    std::vector<std::string> Lines;   //!< the results, indented
    /// The number of the joint's note and results files ("calcnote1.out" ...): simple
    /// files give one for each joint, moment files one.
    int FileNumber = 1;
    bool Calculated = false;          //!< the results were read
    /// The calculation's files (protocol, results, note) that stand but could not be
    /// read as it wrote them (a FIFO, a folder, a link, a file far too large), or that
    /// its results name and are gone: each named with why. None of them is summarised.
    std::vector<std::string> Unread;
};

/// True when the data file `dataFile` holds simple joints, told from its content as the
/// program's start tells it (its first line names the simple file's form or the moment
/// file's), never from its name; a file whose first line names neither holds simple
/// joints where the simple reader finds their list ("[Joints]"), else a moment joint.
bool HoldsSimpleJoints(const std::string& dataFile);

/// Why the folder `workDir` holds no calculation of the data file `dataFile` to
/// summarise, "" when it does: the data file cannot be read (missing, a folder, ...),
/// the folder is missing, or the data file the folder's calculation was given
/// ("Input.dat", the copy the command-line tools calculate) is another one, or none:
/// a folder used before for another joint holds that joint's results and protocol; or
/// the folder holds the data file but neither a protocol nor results: nothing was
/// calculated there.
std::string CalculationFolderProblem(const std::string& dataFile, const std::string& workDir,
                                     bool moment);

/// The summary of each joint of the data file `dataFile` (a moment data file when
/// `moment`, else a simple joints' file) calculated in `workDir`; a calculation that
/// stopped (a moment joint whose protocol names an error, a simple joint without its
/// results) gives the error lines of its protocol. What of the calculation's files
/// cannot be read goes into `Unread`, never into the summary, and tells nothing of
/// whether it stopped. Sets `WorkDir`.
std::vector<TJointSummary> SummariseCalculation(const std::string& dataFile,
                                                const std::string& workDir, bool moment);

/// A comparison of a result file ("120.5 kNm <  150.0 kNm Resistance NOT sufficient")
/// with the design value named after its sign: "120.5 kNm < M_j,Sd = 150.0 kNm
/// Resistance NOT sufficient" for `acting` "M_j,Sd"; a text without a comparison as it
/// stands.
std::string WithActingValue(const std::string& comparison, const std::string& acting);

/// A result text of the modules as it reads: subscripts after "_" ("V#Tj,Rd#t" gives
/// "V_j,Rd"), the Symbol font's letters as theirs, tags gone, runs of blanks one blank.
std::string ResultTextPlain(const std::string& text);
