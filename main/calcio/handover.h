// The joint another program hands over in interface mode, on its way in and on its way
// back: what the libraries refuse of the caller's file (asked before anything of it is
// taken in or made), whether the program holds the simple joint whole, what the start
// tells of a file that cannot be written back, and "Back to" the caller, which writes
// into the caller's own file only what the joint changed, never through a link, never
// into a file its owner made read-only, and never over what was changed in the file
// meanwhile without asking.
#pragma once

#include <string>
#include <vector>

class TJointData;
class TTable;

/// The simple library's reasons for refusing the simple file `path` (its protocol's
/// data errors, one a line, each after a line break), in the screen's language: the
/// library reads a copy of `bytes`, the caller's file, that names that language, and
/// calculates into a folder of its own; its words name `path`. Empty when it calculates
/// the file (or is not loaded).
std::string SimpleFileRefusal(const std::string& path, const std::string& bytes);

/// The moment library's reasons for refusing the moment file `path` of `bytes`, as
/// `SimpleFileRefusal` gives them, followed by each record or key the file gives on
/// several lines and each line out of the columns of a record, with its line numbers;
/// empty when it reads the file.
std::string MomentFileRefusalText(const std::string& path, const std::string& bytes);

/// What the simple file handed over gives that the program does not hold of `joint`
/// (taken in from it; `table` positioned on its record), each in a line for the user
/// (`notHeld`); none when the joint is held whole, which the handed file then remembers.
/// Places of the file's elements that the program holds otherwise, where the library
/// calculates the same with either, block nothing: the caller's places stay in the file
/// and are said (`callersOwn`).
struct TSimpleHold {
    std::vector<std::string> notHeld;
    std::vector<std::string> callersOwn;
};
TSimpleHold HoldSimpleFile(TTable& table, TJointData& joint);

struct TMomentNotHeld;

/// What the start says of the moment file handed over whose values the joint does not
/// hold all (`lost`): each value in words, where it stands, the file's value and the
/// form's; then each result the moment library gives otherwise from the file than from
/// `written`, the file of the joint as the form calculates it (M_j,Rd and V_j,Rd of each
/// moment sign), with both figures. No results where `written` is empty.
std::string MomentNotHeldText(const std::vector<TMomentNotHeld>& lost, const std::string& written);
/// The same, each value and each result in a line of its own, without the heading.
std::vector<std::string> MomentNotHeldLines(const std::vector<TMomentNotHeld>& lost, const std::string& written);

/// What the start says of values of the moment file handed over that the library reads
/// and calculates nothing with (a key given on several lines, forces of a moment sign the
/// file leaves out, the end of a name longer than the library reads), each in words with
/// where it stands; empty when there are none. Where forces were left out, it says what
/// the form takes instead (`forcesKnown`: "Design forces known" as the joint was taken
/// in) and how to go on.
std::string MomentUnusedText(const std::string& bytes, bool forcesKnown);
/// The same, each in a line of its own. A value line out of the columns of a record is
/// named too, with what the library reads of it.
std::vector<std::string> MomentUnusedLines(const std::string& bytes, bool forcesKnown);

/// Why "Back to" the caller `callerName` will not write the handed file `path` although
/// its joint was taken in (a link, a file its owner made read-only), said when the joint
/// opens; empty when it can be written.
std::string CallerFileNotice(const std::string& path, const std::string& callerName);

/// Writes `joint` back into the handed file, when it was taken in (a simple joint held
/// whole: the handed file with what the joint changed; a moment joint: the records and
/// star lines it changed); `table` is the joint table positioned on the joint's record.
/// The file is written whole or not at all, and only when that changes it. A file that
/// was not taken in, is kept for what the joint cannot hold, is a link or no regular file
/// (any more), is gone or its owner made read-only, is left as it is and a message says
/// so. A file changed since it was taken in is left as it is unless the user chooses to
/// have the joint's changes put into it as it is now (what else changed in it stays).
/// `Written` when the file holds the joint afterwards. Where the file could not be
/// written (a full disk), the user chooses to stay on the joint, to free space and go
/// back once more (`Stay`), or to end without writing it (`Left`).
enum class TBackToCaller { Written, Left, Stay };
TBackToCaller WriteBackToCallerReported(TTable& table, TJointData& joint);
