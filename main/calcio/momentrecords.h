// A moment data file read as the moment library reads it, through the one table of
// records that the library's reader checks its files with (common/momentfile.h): its
// numbered records, each with its two values, its switches and its star lines. The
// program takes a file another program handed over from here: it refuses what the
// library refuses, tells from two files whether the library calculates them alike, and
// writes back into the caller's file only what the joint changed.
#pragma once

#include "common/momentfile.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class TMomentRecords : public zub::momentfile::Source {
public:
    /// The file's bytes; CR LF and LF line ends alike.
    explicit TMomentRecords(std::string_view bytes);

    /// True when a line gives record `n` (a later line of a number replaces an earlier
    /// one).
    bool Has(int n) const { return records_.count(n) != 0; }
    /// The value the library takes: the second value (columns 16-24) when it is above 0,
    /// else the first (columns 6-14); 0 for a record the file does not give.
    double Value(int n) const;
    /// `Value` of a record the file gives; none otherwise.
    std::optional<double> Given(int n) const;
    /// A code as the library takes it: the first value, truncated toward zero.
    int Code(int n) const { return code(n); }
    /// The numbers of the records given, rising.
    std::vector<int> Numbers() const;

    /// The text after "=" of the first star line whose text before its first "=" is
    /// `key` ("*BeamType"), compared without regard to case.
    std::optional<std::string> Star(std::string_view key) const;
    /// The rest of the last star line that begins with `key` ("*BEAM=", compared in
    /// capitals), as the library reads its keys; blanks at its end left out.
    std::optional<std::string> LibraryStar(std::string_view key) const;

    /// The library's protocol line for the first line whose number fields are no
    /// numbers, or whose switch is no digit: the library stops reading there and refuses
    /// the file. Empty when it reads every line.
    const std::string& Unreadable() const { return unreadable_; }

    // What the library's checks ask of a file.
    bool given(int n) const override { return zub::momentfile::isRecord(n) && Has(n); }
    double value(int n) const override { return given(n) ? Value(n) : 0.0; }
    double first(int n) const override;
    int switchValue(zub::momentfile::Switch s) const override;

private:
    struct Values {
        double first = 0.0;
        double second = 0.0;
    };
    std::vector<std::string> stars_;
    std::map<int, Values> records_;
    std::map<zub::momentfile::Switch, int> switches_;
    std::string unreadable_;
};

/// Why the moment library refuses the file before it calculates anything, in the lines
/// of its protocol: a line it cannot read, a file that gives no record, codes and
/// switches out of range, parts given without size or strength and values beyond any
/// steel joint. Empty when it reads the file.
std::vector<std::string> MomentFileRefusal(const TMomentRecords& file);

/// The records that the library reads in which `written` differs from `handed`: the
/// codes, the partial factors and the forces, the records of every component whose code
/// is set in either file, and the switches of the star lines (as "*MODEL=" and so on).
/// A record one file leaves out counts as the library takes it (0, the partial factor's
/// value, the first flange's for the second); values are equal where they are at the
/// two decimals that the program writes them with. A record that the library does not
/// read goes back as the caller wrote it and is never lost.
std::vector<std::string> MomentRecordsNotKept(const TMomentRecords& handed,
                                              const TMomentRecords& written);

/// The caller's file `handed` with what the joint changed since it was taken in: each
/// record and each star line of a key ("*Joint=") in which `now`, the file written of
/// the joint now, differs from `taken`, the file written of it when it was taken in, is
/// given the value of `now` (a record the joint no longer has goes, one it has anew is
/// put after the record before it); every other line of `handed` stays as it was, byte
/// for byte, with its comments, its lines of other keys and its line ends.
std::string MomentFileWrittenBack(std::string_view handed, std::string_view taken, std::string_view now);
