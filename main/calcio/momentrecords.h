// A moment data file read as the moment library reads it: its numbered records, each
// with its two values, and its star lines. The program takes a file another program
// handed over from here, and tells from two of them whether the library calculates
// them alike.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class TMomentRecords {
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
    int Code(int n) const;
    /// The numbers of the records given, rising.
    std::vector<int> Numbers() const;

    /// The text after "=" of the first star line whose text before its first "=" is
    /// `key` ("*BeamType"), compared without regard to case.
    std::optional<std::string> Star(std::string_view key) const;
    /// The rest of the last star line that begins with `key` ("*BEAM=", compared in
    /// capitals), as the library reads its keys; blanks at its end left out.
    std::optional<std::string> LibraryStar(std::string_view key) const;

    /// Lines that are no star line and whose number fields are no numbers: the library
    /// stops reading at the first of them.
    const std::vector<std::string>& Unreadable() const { return unreadable_; }

private:
    struct Values {
        double first = 0.0;
        double second = 0.0;
    };
    std::vector<std::string> stars_;
    std::map<int, Values> records_;
    std::vector<std::string> unreadable_;
};

/// A number field of a record line as the library reads it: blanks anywhere are left
/// out, an empty field is 0, "," stands for ".", an exponent may follow; none for
/// anything else.
std::optional<double> MomentNumberField(std::string_view field);

/// The records that the library reads, or that a caller reads back, in which
/// `written` differs from `handed`: the codes, the partial factors and the forces, the
/// records of every component whose code is set in either file, and the switches of
/// the star lines (as "*MODEL=" and so on). A record one file leaves out counts as 0;
/// values are equal within the two decimals of the format.
std::vector<std::string> MomentRecordsNotKept(const TMomentRecords& handed,
                                              const TMomentRecords& written);
