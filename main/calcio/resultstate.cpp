#include "resultstate.h"

bool ResultsAvailable = false;
int MomentView = kPositiveMoment;
int CurveKind = kCurveNone;
TCurveChoice CurveChoice;
bool MultipleCurveView = false;

QColor BiLinearColour(0, 128, 0);
QColor TriLinearColour(0, 0, 255);
QColor NonLinearColour(255, 0, 0);

void SetDefaultCurveColours()
{
    BiLinearColour = QColor(0, 128, 0);
    TriLinearColour = QColor(0, 0, 255);
    NonLinearColour = QColor(255, 0, 0);
}

int CurveKindFor(int designProc, const TCurveChoice& choice)
{
    if (designProc == 1 || designProc == 2)
        return designProc;
    if (choice.BiLinear)
        return kCurveBiLinear;
    if (choice.TriLinear)
        return kCurveTriLinear;
    if (choice.NonLinear)
        return kCurveNonLinear;
    return kCurveNone;
}

TResultSource& ResultSource()
{
    static TResultSource source;
    return source;
}
