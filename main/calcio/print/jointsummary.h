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
};

/// The summary of each joint of the data file `dataFile` (a moment data file when
/// `moment`, else a simple joints' file) calculated in `workDir`. Sets `WorkDir`.
std::vector<TJointSummary> SummariseCalculation(const std::string& dataFile,
                                                const std::string& workDir, bool moment);

/// A result text of the modules as it reads: subscripts after "_" ("V#Tj,Rd#t" gives
/// "V_j,Rd"), the Symbol font's letters as theirs, tags gone, runs of blanks one blank.
std::string ResultTextPlain(const std::string& text);
