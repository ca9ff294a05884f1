// The curves and result texts of the last result file read, program-wide: the
// moment-rotation curves with their classification boundary lines, the points of the
// moment-axial interaction with the load cases, a research-mode test curve, and the
// one-line texts of the result box. The result readers fill them; the windows draw
// from them.
#pragma once

#include <array>
#include <string>

/// One point of a curve: rotation [rad] and moment [kNm], or in the interaction view
/// the normalised moment and axial force.
struct TCurvePoint {
    double X = 0.0;
    double Y = 0.0;
};

/// Series 1..8, each of at most `kMaxPoints` points, numbered from 1.
class TCurveStore {
public:
    static constexpr int kSeriesCount = 8;
    static constexpr int kMaxPoints = 100;

    /// Series numbers and their contents.
    enum : int {
        kBiLinear = 1,         //!< bi-linear curve; interaction diagram
        kTriLinear = 2,        //!< tri-linear curve; first code curve
        kNonLinear = 3,        //!< non-linear curve; second code curve
        kStiffnessBound1 = 4,  //!< first stiffness boundary line; the load cases
        kStiffnessBound2 = 5,  //!< second stiffness boundary line
        kStrengthBound1 = 6,   //!< first strength boundary line
        kStrengthBound2 = 7,   //!< second strength boundary line
        kTestCurve = 8         //!< research-mode test curve
    };

    /// Points of series `s` (1..8); 0 for any other number.
    int Count(int s) const;
    /// Point `i` (1..Count) of series `s`; a point outside the series reads as (0, 0).
    TCurvePoint Point(int s, int i) const;
    /// Appends a point; false, and nothing stored, when the series is full or `s` is
    /// not a series.
    bool Add(int s, TCurvePoint p);
    bool Full(int s) const { return Count(s) >= kMaxPoints; }

    void Clear(int s);
    void ClearAll();
    bool Empty(int s) const { return Count(s) == 0; }

private:
    static bool valid(int s) { return s >= 1 && s <= kSeriesCount; }
    std::array<std::array<TCurvePoint, kMaxPoints>, kSeriesCount> points_{};
    std::array<int, kSeriesCount> counts_{};
};

/// The program's one curve store.
TCurveStore& CurveStore();

/// The result texts in the screen language, with the [OutputCurves] keys they came
/// from (the summary sheet looks the keys up again in the output language).
struct TResultTexts {
    std::string MjRdText;            //!< moment resistance, comparison and verdict
    std::string VjRdText;            //!< shear resistance, comparison and verdict
    /// The comparisons of `MjRdText` and `VjRdText` ("118.4 kNm < 120.0 kNm") and the
    /// [OutputCurves] keys of their verdicts ("501"; empty where the line gave none).
    std::string MjRdComparison, MjRdKey, VjRdComparison, VjRdKey;
    std::string SjIniText;           //!< initial rotational stiffness, "12345 kNm/rad"
    std::string SjText;              //!< rotational stiffness
    /// [OutputCurves] key of the initial stiffness when it is no number: "490" for a
    /// rigid joint, whose stiffness has no bound; empty otherwise.
    std::string SjIniKey;
    std::string StrengthClassKey, StrengthClassText;
    std::string StiffnessClassKey, StiffnessClassText;
    std::string RotationClassKey, RotationClassText;  //!< text with the rotation value
    std::string RotationValue;
    std::string FailureModeKey, FailureModeText;

    /// Empties what every read starts afresh with; `SjText` and the class keys keep their
    /// values until a line replaces them.
    void ClearForRead();
};

/// The program's one set of result texts.
TResultTexts& ResultTexts();

/// A rotation-class text followed by the limited rotation `value` of the results file
/// (phi_Cd), set apart from the text and with its unit: "limited to 0.0312 rad".
std::string WithRotationValue(const std::string& classText, const std::string& value);
