/*
 * Works out what the curves window shows and offers, without touching a widget. The window drives
 * TCurveZoom in order: Start, then Press, Move and Release for each dragged band, and Complete to
 * leave zoom. The free functions read the program-wide curve store, the language texts or the
 * given axes.
 */
#include "curvewindow.h"

#include "curvestore.h"
#include "pixels.h"
#include "resultstate.h"

#include "common/numtext.h"
#include "model/mylib.h"
#include "model/project.h"

#include <algorithm>

void TCurveZoom::Start(const TCurveAxes& axes)
{
    // Only the first Start keeps the axes, so after several zooms in a row Complete still returns
    // to the unzoomed state.
    if (!zoomMode_)
        saved_ = axes;
    zoomMode_ = true;
    banding_ = false;
}

bool TCurveZoom::Press(int x, int y)
{
    if (!zoomMode_)
        return false;
    banding_ = true;
    x0_ = x1_ = x;
    y0_ = y1_ = y;
    return true;
}

bool TCurveZoom::Move(int x, int y)
{
    if (!banding_)
        return false;
    x1_ = x;
    y1_ = y;
    return true;
}

bool TCurveZoom::Release(TCurveAxes& axes, int x, int y, int width, int height)
{
    if (!banding_)
        return false;
    banding_ = false;
    x1_ = x;
    y1_ = y;
    return ZoomCurveAxes(axes, x0_, y0_, x1_, y1_, width, height);
}

bool TCurveZoom::Complete(TCurveAxes& axes)
{
    if (!zoomMode_)
        return false;
    zoomMode_ = false;
    banding_ = false;
    axes = saved_;
    // The kept state's ticks are computed again for both axes before it is shown.
    ComputeAxisTicks(axes(1));
    ComputeAxisTicks(axes(2));
    return true;
}

TCurvesCommands CurvesCommands(int designProc, int momentView, bool zoomMode)
{
    TCurvesCommands c;
    c.Diagram = momentView != kInteraction;
    // Design procedures 1 and 2 grey the curve items. For example, procedure 3 in the
    // positive-moment view enables them, while the interaction view greys them under any procedure
    // with "CurvesNotInMN".
    c.CurveItems = c.Diagram && designProc != 1 && designProc != 2;
    if (!c.CurveItems)
        c.CurveItemsGreyed = c.Diagram ? "CurvesProc3Only" : "CurvesNotInMN";
    c.Zoom = c.Diagram;
    c.CompleteCurve = c.Diagram && zoomMode;
    c.Scale = c.Diagram;
    c.Font = c.Diagram;
    return c;
}

std::vector<std::string> CurveDataLines(int s)
{
    const TCurveStore& cs = CurveStore();
    std::vector<std::string> lines;
    for (int i = 1; i <= cs.Count(s); ++i) {
        const TCurvePoint p = cs.Point(s, i);
        const std::string n = std::to_string(i);
        lines.push_back(" x" + n + ": " + WithScreenSeparator(zub::formatFixed(p.X, 8)) + "      y" + n +
                        ": " + WithScreenSeparator(zub::formatFixed(p.Y, 4)));
    }
    return lines;
}

std::string CurvePrintHeading(const std::string& projectTitle, const std::string& jointId,
                              const std::string& jointName)
{
    const std::string joint = jointName.empty() ? jointId : jointName + " (" + jointId + ")";
    return LangText("Title", "Project1") + ": " + projectTitle + "    " + LangText("Title", "JointName") + ": " +
           joint;
}

std::string CurveValueText(const TCurveAxes& axes, int x, int y, int width, int height)
{
    // An empty box would divide by zero below.
    if (width <= 0 || height <= 0)
        return {};
    const TAxisRange& r = axes(1);
    const TAxisRange& m = axes(2);
    const double phi = r.AxisMin + (r.AxisMax - r.AxisMin) * x / width;       // [rad]
    // Pixel y grows downward, hence height - y: with M from 0 to 200 and height 400, y = 100 gives
    // 150 kNm.
    const double M = m.AxisMin + (m.AxisMax - m.AxisMin) * (height - y) / height;  // [kNm]
    return "phi = " + WithScreenSeparator(zub::formatFixed(phi, 5)) + " rad   M = " +
           WithScreenSeparator(zub::formatFixed(M, 1)) + " kNm";
}

std::string CurveFileName(const std::string& workDir, const std::string& jointId,
                          const std::string& extension)
{
    const std::string stem = IsValidFileNamePart(jointId) ? jointId : std::string("M-phi");
    // The working directory is joined as given, with no separator added.
    return workDir + stem + extension;
}

TClientSize CurvesMinimumClientSize(const TBoxRect& inner, int barsHeight)
{
    // A negative bar height counts as none: left 40, top 30 and bars 50 give 200 x 170.
    return {5 * inner.Left, 4 * inner.Top + std::max(0, barsHeight)};
}
