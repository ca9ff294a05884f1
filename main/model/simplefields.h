// Where the input form shows a value that the simple library names by its data file's
// key: the label beside the box on the form's page, and the value the box takes for the
// file's value. The file places a part by its centre or its heel and the beam by its end;
// the form places them by e and the gap, so a bound on the file's place is a bound on
// one of those.
#pragma once

#include <optional>
#include <string>
#include <string_view>

class TJointData;

/// A bound as the form states it: "label >= value" (`atLeast`) or "label <= value".
struct TFormBound {
    std::string label;
    bool atLeast = true;
    double value = 0.0;
    /// The file's figure less the form's: a place by the part's centre (z) against one by
    /// its top (e), half the part's length less half the beam's depth; 0 where the file
    /// and the form give the same figure.
    double fileLessForm = 0.0;
};

/// The library's bound "key at least / at most value" on the file the form writes of the
/// simple `joint`, as the form states it; `section` the file's section that the refusal
/// names the key in, where it does ("Notch1": the notch's page); `acrossTheLoad` for a
/// pitch between bolt lines (a gauge) rather than between rows. None for a key the form
/// has no box for (a section's own dimension, chosen with the section). A place bounded
/// together with the part's length (`partLength`) is the place of a part that long.
std::optional<TFormBound> FormBoundOfSimpleKey(const TJointData& joint, std::string_view key, bool atLeast,
                                               double value, std::string_view section = {},
                                               bool acrossTheLoad = false,
                                               std::optional<double> partLength = std::nullopt);
