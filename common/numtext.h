// Numbers as text in the system's files: read with "," or "." as the decimal
// separator, written with "." whatever the locale.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zub {

/// Parses a real number from text; leading and trailing blanks are ignored and a
/// "," counts as the decimal point. Returns nothing when the text is empty or is not
/// a number as a whole (trailing garbage included).
std::optional<double> parseReal(std::string_view text);

/// Parses a whole number (optional sign, digits); blanks around it are ignored.
std::optional<long long> parseInteger(std::string_view text);

/// The number with `decimals` decimals and "." as separator ("%.*f" in the C locale),
/// without a sign where it rounds to zero; "*" where it cannot be written.
std::string formatFixed(double value, int decimals);

/// Room that `formatFixedInto` needs [characters].
inline constexpr std::size_t kFixedRoom = 512;

/// `formatFixed` written into `room` (kFixedRoom characters), for the writers that put
/// hundreds of numbers into one file: a view of the text, which stands anywhere in the
/// room.
std::string_view formatFixedInto(double value, int decimals, char* room);

/// The shortest text that reads back to the same value, "." as separator.
std::string formatShortest(double value);

/// `formatFixed` right-aligned in a field of `width` characters; a value that does not
/// fit fills the field with asterisks, as fixed-column files do.
std::string formatField(double value, int width, int decimals);

/// A whole number right-aligned in `width` characters, asterisks when it does not fit.
std::string formatIntField(long long value, int width);

// ------------------------------------------------------------------ figures a user reads
// The texts of a finding or a refusal are read beside the fields a value is typed into:
// their figures carry the screen's decimal sign, and a bound is rounded so that, typed
// as it stands, it clears what it bounds.

/// `text` with the decimal sign `sign` in place of each "." that stands between two
/// digits ("41.3 mm" with ',' gives "41,3 mm"); every other character stays.
std::string withDecimalSign(std::string_view text, char sign);

/// `value` rounded up (`up`) or down to `decimals` decimals, the safe way for a bound: a
/// millionth of the last decimal is taken for the rounding error of the product it was
/// worked out as (2.2 x 22 = 48.400000000000006 up to one decimal stays 48.4).
double roundedTo(double value, int decimals, bool up);

/// A least value written with `decimals` decimals, rounded up ("." as separator): 1.25 x
/// 33 = 41.25 gives 41.3 with one decimal. A value that a product leaves a hair above a
/// figure (2.2 x 22 = 48.400000000000006) stays at that figure.
std::string formatAtLeast(double value, int decimals);
/// A greatest value written with `decimals` decimals, rounded down.
std::string formatAtMost(double value, int decimals);

/// A value that a refusal holds against `bound`, with `decimals` decimals or as many more
/// (up to six) as it needs to stand on its own side of the bound, the noise of a binary
/// fraction left out: a gauge of 65.98 against 66 gives "65.98", a gap of -0.01 against 0
/// "-0.01", 48.4 - 81.80000000000001 "-33.4". A value equal to its bound is written at it.
std::string formatRefused(double value, double bound, int decimals = 1);

/// A figure of a list or of a value offered in full ("p2 = 41.45,67.1,41.45"): the
/// shortest text of the value to a millionth, the noise of a binary fraction left out
/// (27.099999999999987 gives "27.1").
std::string formatListed(double value);

/// A factor of a note's formula `factor` x `other` = product, with the significant digits
/// the product needs to come out of the figures as written, the product written with
/// `productDecimals` decimals and `other` with `otherDecimals`: 1/150 beside 150.0 gives
/// "0.0067" (0.0067 x 150.0 = 1.0), never "0.01"; at least two decimals ("1.00").
std::string formatFactor(double factor, double other, int otherDecimals, int productDecimals);
/// A factor a note writes alone: two decimals, or as many more as give it two
/// significant digits ("1.00", "0.75", "0.0067").
std::string formatFactor(double factor);

/// A language file's text with `values` in its placeholders: "%s" takes the next value,
/// "%1:s" the value of that index (from 0), "%%" is a "%". A value is never searched for
/// placeholders; a placeholder without a value stays empty.
std::string withValues(std::string_view text, const std::vector<std::string>& values);

/// A figure of a message in the decimal sign `sign` of its reader's language: "85.02
/// mm" with "," gives "85,02 mm". A figure is a number (a sign, digits, one decimal
/// point, an exponent), blanks before it (right-aligned in a field), alone or followed
/// by a blank and its unit (one word that does not
/// begin as a number does: "mm", "N/mm2", "kNm"); any other text, a path, a list of
/// records or a line quoted, is returned as it stands. The files' own numbers keep their ".".
std::string figureWithDecimalSign(std::string_view text, char sign);

/// Text with blanks (space, tab, CR, LF) removed at both ends.
std::string_view trim(std::string_view text);

/// `text` as a message quotes it, every character seen: a tab as "<tab>" (a tab that
/// stands where a blank belongs is often the very fault), any other control character
/// as "?".
std::string visibleText(std::string_view text);

/// The items of a list value between its separators, as they stand (an empty text is
/// one empty item); they point into `text`.
std::vector<std::string_view> splitItems(std::string_view text, char separator);

/// ASCII upper / lower case; bytes above 127 (Windows-1252 letters) are kept.
std::string toUpperAscii(std::string_view text);
std::string toLowerAscii(std::string_view text);

constexpr char upperAscii(char c)
{
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

/// Names equal without regard to ASCII case. Defined here, in one pass: names are
/// short and looked up often (table columns, INI keys), a call out would cost more.
inline bool equalsNoCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i] && upperAscii(a[i]) != upperAscii(b[i]))
            return false;
    return true;
}

/// FNV-1a of the name in ASCII capitals: names that `equalsNoCase` finds equal hash
/// alike, for the indexes that find names without regard to case.
inline std::uint32_t noCaseHash(std::string_view name)
{
    std::uint32_t hash = 2166136261u;
    for (const char c : name)
        hash = (hash ^ static_cast<unsigned char>(upperAscii(c))) * 16777619u;
    return hash;
}

}  // namespace zub
