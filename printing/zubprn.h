// The printing library's entry points, as the main program calls them. Texts are
// zero-terminated Windows-1252 byte strings; a null pointer reads as an empty text.
// One call at a time: a call made while another runs is refused (false).
#pragma once

#include <cstdint>

extern "C" {

/// Prints the summary sheet of a joint from the files in `Folder` ("result1.rtf" to
/// "result4.rtf", "jd1.svg" to "jd3.svg"), in the preview or through the print
/// dialog, on the printer or into the PDF file chosen there (a dialog cancelled
/// prints nothing and is no failure). False when "result1.rtf" or "result2.rtf"
/// cannot be read, or the sheet cannot be printed.
bool DoPrint(const char* Folder, const char* ProjectLabel, const char* ProjectText,
             const char* JointLabel, const char* JointText, const char* PageLabel,
             const char* ElevationLabel, const char* SectionLabel, const char* DetailLabel,
             const char* ResultsLabel, const char* VersionText, const char* UserName1,
             const char* UserName2, const char* ReportTitle, bool Preview);

/// Prints a text report whose body is the RTF file `RtfFile` (empty: no body). False
/// when a named file cannot be read, or the report cannot be printed.
bool PrintReportOld(const char* RtfFile, const char* ProjectLabel, const char* ProjectText,
                    const char* JointLabel, const char* JointText, const char* PageLabel,
                    const char* VersionText, const char* UserName1, const char* UserName2,
                    const char* ReportTitle, bool Preview);

/// A + B + C; appends a short fixed text to the zero-terminated text in S, whose
/// buffer holds `SCapacity` bytes, never writing past it. D is not used.
int32_t TestFunc(int32_t A, int32_t B, int32_t C, char* S, int32_t SCapacity, int32_t D);

}
