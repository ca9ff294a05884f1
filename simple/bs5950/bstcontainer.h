// The BS 5950-1 checks of one simple joint: builds the joint's elements and the checks
// that apply to its kind, notch and integrity request, runs them, keeps the governing
// shear and tying results and writes the joint's summary into the first-results file.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "bs5950/failuremode.h"

namespace simple {

/// A check that could not be calculated, for the protocol.
struct TBStCheckError {
    std::string Code;
    std::string Reason;
};

class TBStContainer {
public:
    /// Check codes in running order: FM01..FM16, G001..G003, SI01..SI10.
    static constexpr int CheckCount = 29;
    static const char* CodeOf(int index);

    /// Builds the joint's elements and the checks that apply; the record's first-results
    /// file takes the checks' records. A record whose elements cannot be built (no
    /// connection, a bolt list shorter than its count) gets no check and a BuildError.
    explicit TBStContainer(const TJoint& Data);
    /// The same for elements built already; `results` may be none.
    TBStContainer(std::unique_ptr<TBStJoint> joint, zub::IniFile* results);
    ~TBStContainer();
    TBStContainer(const TBStContainer&) = delete;
    TBStContainer& operator=(const TBStContainer&) = delete;

    /// Runs the checks, writes the summary and copies the governing shear result into
    /// `governing`.
    void Run(RResFail& governing);
    /// Appends the joint's calculation note to the open note file; after Run.
    void WriteCalcNote();
    /// The check chapter of the note: the block of every check that exists.
    void WriteCheckBlocks();

    /// The check of a code ("FM07"), or none when it does not apply.
    TFailureMode* Check(std::string_view code) const;
    /// Codes of the checks built, in running order.
    std::vector<std::string> BuiltCodes() const;
    /// Checks that met a calculation error in the last Run.
    const std::vector<TBStCheckError>& Errors() const { return errors_; }
    /// True when the governing shear check could not be calculated.
    bool ShearFailed() const;
    bool TieFailed() const;

    const std::string Section = "Bst_Results";
    zub::IniFile* Results = nullptr;
    std::string BuildError;  //!< why the elements could not be built, or empty
    std::unique_ptr<TBStJoint> Joint;
    RResFail ShearFail;
    RResFail TieFail;
    /// The first check of the last Run that gave a resistance at or below zero, or not
    /// finite, without a calculation error (a tying check only where tying is asked
    /// for); no key when every one gave a resistance.
    RResFail NoResistance;
    std::string NumberFormat = "%8.1f";

    /// Runs `check` and keeps its result when it is strictly below the governing one,
    /// so that of equal results the check that ran first (the lower code) governs.
    void KeepGoverningMode(RResFail& governing, TFailureMode& check);

private:
    void Build(int index, std::unique_ptr<TFailureMode> check);

    std::array<std::unique_ptr<TFailureMode>, CheckCount> checks_;
    std::vector<TBStCheckError> errors_;
};

/// Codes of the checks that apply to a joint by its kind, notch, integrity request and
/// configuration, in running order.
std::vector<std::string> ApplicableChecks(const TBStJoint& joint);
/// The check object of a code, or none for a code without one.
std::unique_ptr<TFailureMode> MakeBStCheck(std::string_view code, TBStJoint* joint,
                                           zub::IniFile* results);

/// Note lines of a bolt group: the rows with their pitches and end distances, and the
/// group's centroid, inertia and modulus.
void WriteBoltRows(const TBStPlateWithBoltGroup& group);
void WriteBoltGroupInertia(const TBStPlateWithBoltGroup& group);

/// Resistance against action, the summary text of the results: "%0.1f kN" of the
/// resistance [N], then " #GE <symbol> = %0.1f kN" and OK or " < ..." and NOK.
std::string BstComparison(double resistanceN, double actionkN, std::string_view symbol,
                          std::string_view okText, std::string_view nokText);

}  // namespace simple
