// The files of the printed one-page summary sheet of a joint: general data,
// components, and the results of the positive and of the negative moment, each a
// small RTF document written from report markup in the output language. The printing
// library lays them out beside the joint's drawings.
#pragma once

#include <string>
#include <string_view>
#include <vector>

class TJointData;
class TTable;

/// The names of the sheet's text files, in the order of the sheet.
inline constexpr const char* SummaryFileNames[4] = {"result1.rtf", "result2.rtf",
                                                     "result3.rtf", "result4.rtf"};

/// The first `width` - 2 characters of `label` + " " + 42 dots, then ": ".
std::string DottedLabel(std::string_view label, int width);

/// A complete sheet file: the Courier document head, the plain-text line, each markup
/// line in the blank dialect, and the closing brace.
std::string SummaryRtf(const std::vector<std::string>& markup);

// The markup lines of each file (the output language open). `table` stands on the
// joint's record: bracing, corrosion, design procedure and the members' sections are
// its columns. User texts (section, material names) are escaped.
std::vector<std::string> GeneralDataMarkup(const TJointData& joint, TTable& table,
                                           int designCode);
std::vector<std::string> ComponentsMarkup(const TJointData& joint);
/// The results of the view read last (`ReadResultCurves`): positive (false) or
/// negative (true) moment.
std::vector<std::string> ResultsMarkup(const TJointData& joint, bool negative);

/// The results place of a joint that has no results: it says so, so that a sheet of a
/// joint not (or no longer) calculated is never taken for one whose results are left
/// out.
std::vector<std::string> NotCalculatedMarkup();

/// Writes the sheet's text files into `folder` for `joint`: "result1.rtf" and
/// "result2.rtf" always; with `resultsAvailable` "result3.rtf" for a moment sign of 1
/// or 3 and "result4.rtf" for 2 or 3, each after reading its result file, without it
/// "result3.rtf" saying that the joint is not calculated. Earlier result pages are
/// deleted first. Opens and closes the output language. Returns the names written;
/// false in `ok` when a file could not be written, with the first such file and the
/// cause in `problem` (`zub::writeFailureMessage`). A result file that cannot be read
/// (`ReadResultCurves` said why) gives no result page: false in `resultsRead`.
std::vector<std::string> WriteSummaryFiles(const std::string& folder, const TJointData& joint,
                                           TTable& table, int designCode,
                                           bool resultsAvailable, bool& ok, bool* resultsRead = nullptr,
                                           std::string* problem = nullptr);

/// Deletes the sheet's text files from `folder`.
void RemoveSummaryFiles(const std::string& folder);
