// Language texts of the calculation note.
//
// The note prints the numbered texts of the [Output] section of the output-language
// file, "text n"; the reader loads them into `texte`. A number that the file lacks keeps
// the reader's "Error in ..." default, so a missing text shows in the note itself.
#pragma once

#include <string_view>

namespace zub::moment {

/// Text n of the output language without its trailing blanks; empty for a number
/// outside 1..1000.
std::string_view outtext(int n);

/// L(n): the trimmed length of text n, the width that prints it whole.
int outtextLength(int n);

/// Text n of the [OutputProtocol] section without its trailing blanks.
std::string_view prottext(int n);

}  // namespace zub::moment
