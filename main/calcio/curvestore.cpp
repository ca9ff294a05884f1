/*
 * Keeps the diagram's series as per-series point arrays with a count each, series and points
 * numbered from 1; numbers out of range read as no points and writes to them are refused. Single
 * shared instances of the store and of the result texts are reached through accessor functions.
 */
#include "curvestore.h"

int TCurveStore::Count(int s) const
{
    return valid(s) ? counts_[static_cast<size_t>(s - 1)] : 0;
}

TCurvePoint TCurveStore::Point(int s, int i) const
{
    // An invalid series or point number yields a default point rather than failing.
    if (!valid(s) || i < 1 || i > Count(s))
        return {};
    return points_[static_cast<size_t>(s - 1)][static_cast<size_t>(i - 1)];
}

bool TCurveStore::Add(int s, TCurvePoint p)
{
    // False tells the caller the point was dropped because the series is invalid or full.
    if (!valid(s) || Full(s))
        return false;
    int& n = counts_[static_cast<size_t>(s - 1)];
    points_[static_cast<size_t>(s - 1)][static_cast<size_t>(n)] = p;
    ++n;
    return true;
}

void TCurveStore::Clear(int s)
{
    // Only the count is reset; old points stay but are never read past the count.
    if (valid(s))
        counts_[static_cast<size_t>(s - 1)] = 0;
}

void TCurveStore::ClearAll()
{
    counts_.fill(0);
}

TCurveStore& CurveStore()
{
    static TCurveStore store;
    return store;
}

void TResultTexts::ClearForRead()
{
    MjRdText.clear();
    VjRdText.clear();
    MjRdComparison.clear();
    MjRdKey.clear();
    VjRdComparison.clear();
    VjRdKey.clear();
    SjIniText.clear();
    SjIniKey.clear();
    StrengthClassText.clear();
    StiffnessClassText.clear();
    RotationClassText.clear();
    RotationValue.clear();
    FailureModeText.clear();
}

TResultTexts& ResultTexts()
{
    static TResultTexts texts;
    return texts;
}

std::string WithRotationValue(const std::string& classText, const std::string& value)
{
    if (value.empty())
        return classText;
    // Example: "Class 1" and "0.05" give "Class 1 0.05 rad"; an empty class gives "0.05 rad".
    return (classText.empty() ? std::string() : classText + " ") + value + " rad";
}
