// What the curves window and its two small windows decide, without a widget: the zoom
// to a dragged band and back, which commands the window offers for a joint and a
// result view, the lines of the curve-data window, the diagram value under the mouse
// and the file name a saved diagram is offered under.
#pragma once

#include "curveaxes.h"

#include <string>
#include <vector>

/// The zoom of the curves window's diagram: on the first use the axis state is kept,
/// a band dragged on the diagram becomes the new range, and "complete curve" brings the
/// kept state back.
class TCurveZoom {
public:
    bool ZoomMode() const { return zoomMode_; }
    /// Zoom mode on; the axis state is kept only when zooming starts afresh.
    void Start(const TCurveAxes& axes);
    /// A band starts at the press (in zoom mode only); false outside zoom mode.
    bool Press(int x, int y);
    /// The band follows the mouse; false when no band is being dragged.
    bool Move(int x, int y);
    bool Banding() const { return banding_; }
    /// The band's corners as pressed and as last moved to.
    int StartX() const { return x0_; }
    int StartY() const { return y0_; }
    int CurrentX() const { return x1_; }
    int CurrentY() const { return y1_; }
    /// The band ends at (x, y) on a box of `width` x `height`: the axes take the band
    /// (`ZoomCurveAxes`). False, and the axes unchanged, when no band was dragged, the
    /// end lies outside the box or the band has no width or height.
    bool Release(TCurveAxes& axes, int x, int y, int width, int height);
    /// Zoom mode off and the kept axis state back; false (nothing changed) outside
    /// zoom mode.
    bool Complete(TCurveAxes& axes);

private:
    bool zoomMode_ = false;
    bool banding_ = false;
    int x0_ = 0, y0_ = 0, x1_ = 0, y1_ = 0;
    TCurveAxes saved_;
};

/// The curves window's commands that can be used for a joint of design procedure
/// `designProc` in result view `momentView` (0, 1 positive or negative moment, 2
/// interaction): the program's diagram serves the moment views, the chart the
/// interaction; the three curve items choose curves only under design procedure 3.
struct TCurvesCommands {
    bool CurveItems = false;    //!< bi-linear, tri-linear, non-linear curve
    /// Where the curve items are greyed, the [Curves] key of the text that says why.
    const char* CurveItemsGreyed = nullptr;
    bool Zoom = false;          //!< Zoom
    bool CompleteCurve = false; //!< complete curve: only while zoomed
    bool Scale = false;         //!< Scale...
    bool Font = false;          //!< Font...
    bool Diagram = false;       //!< the program's diagram is shown (else the chart)
};
TCurvesCommands CurvesCommands(int designProc, int momentView, bool zoomMode);

/// The lines of the curve-data window for series `s` of the curve store: one per
/// point i, " x<i>: " + X with 8 decimals + six blanks + "y<i>: " + Y with 4 decimals,
/// with the screen's decimal sign.
std::vector<std::string> CurveDataLines(int s);

/// The line above a printed diagram that says whose it is, in the program language:
/// "Project: <project title>    Joint name: <name> (<ID>)" (the ID alone where the joint
/// has no name).
std::string CurvePrintHeading(const std::string& projectTitle, const std::string& jointId,
                              const std::string& jointName);

/// The rotation [rad] and moment [kNm] at pixel (x, y) of a diagram box of `width` x
/// `height`, as the status bar shows them: "phi = 0.01234 rad   M = 123.4 kNm" (with the
/// screen's decimal sign).
std::string CurveValueText(const TCurveAxes& axes, int x, int y, int width, int height);

/// The file a saved diagram is first offered under: the joint's ID + `extension` in
/// the working directory; an ID that cannot be part of a file name (empty, a path
/// separator, a wildcard) gives "M-phi" instead.
std::string CurveFileName(const std::string& workDir, const std::string& jointId,
                          const std::string& extension);

/// The smallest client size of the curves window: five times the diagram's left
/// margin wide, four times its top margin high plus the bars below it.
struct TClientSize {
    int Width = 0, Height = 0;
};
TClientSize CurvesMinimumClientSize(const TBoxRect& inner, int barsHeight);
