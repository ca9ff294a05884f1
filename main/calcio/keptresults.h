// The files of a joint's last calculation, kept while the joint is edited and
// calculated anew: a calculation that the library refuses has already removed them
// (a call that fails never shows the results of the one before), yet when the edit is
// then discarded the stored joint is the one they belong to, and they go back.
#pragma once

#include <string>
#include <utility>
#include <vector>

class TKeptResults {
public:
    /// Keeps, in memory, every file of `dir` at a name a calculation writes (its data
    /// file, results, notes, protocol and copies of the data file), each a regular file
    /// of one name; what else stands at such a name is not the program's and not kept.
    /// A second take before `Clear` keeps what the first took: the files of the joint
    /// stored, not those of a calculation refused since.
    void Take(const std::string& dir);
    bool Taken() const { return taken_; }
    /// Puts the files kept back into the folder they were taken from, in their own
    /// spelling, in place of what a calculation left there since; true when they all
    /// stand again. Each is written whole beside its place before anything there goes:
    /// where one cannot be (a full disk), or something that is no file of the program's
    /// stands at one of those names, the folder is left as it stands and the files stay
    /// kept for another try; false, with why in `problem` (the file and the cause).
    bool Restore(std::string* problem = nullptr);
    void Clear();

private:
    bool taken_ = false;
    std::string dir_;
    std::vector<std::pair<std::string, std::string>> files_;  //!< name as spelled, bytes
};
