// A window's placement kept in the settings file: ten integers under the window's
// name (flags, show command, minimised x y, maximised x y, normal left top right
// bottom). Each window restores its placement when shown and saves it when closed.
#pragma once

#include <QObject>
#include <QRect>
#include <QList>

#include <optional>
#include <string>

class QWidget;

struct TPlacement {
    int flags = 0;
    int showCmd = 1;           //!< 1 normal, 2 minimised, 3 maximised
    int minX = -1, minY = -1;  //!< minimised position
    int maxX = -1, maxY = -1;  //!< maximised position
    int left = 0, top = 0, right = 0, bottom = 0;  //!< normal position; right, bottom exclusive
};

/// The ten integers of a stored placement. Missing numbers are 0 (the show command 1);
/// nothing when one of them is not a number.
std::optional<TPlacement> ParsePlacement(const std::string& text);
/// The ten integers separated by single blanks.
std::string FormatPlacement(const TPlacement& placement);
/// `rect` fitted into one of the `screens` (their free areas): the screen that shows the
/// window's top strip, else the one it overlaps most (a placement saved on a larger
/// screen, or on a monitor that is gone); there it is made no larger than the screen,
/// then moved until it lies wholly on it.
QRect FitOntoScreens(const QRect& rect, const QList<QRect>& screens);

/// Where a window of placement `p` goes on the `screens`: its normal rectangle, worked
/// out in wide numbers (a stored placement may hold any integers) and brought onto a
/// screen by `FitOntoScreens`. Nothing when the placement has no width (left >= right).
std::optional<QRect> PlacedRectangle(const TPlacement& p, const QList<QRect>& screens);

class TWinPlace : public QObject {
public:
    /// Section and identifier default to the owner's object name.
    explicit TWinPlace(QWidget* owner, const std::string& section = {},
                       const std::string& identifier = {});

    std::string IniFileName;  //!< empty: do nothing
    std::string Section;
    std::string Identifier;
    int DefaultLeft = 0, DefaultTop = 0, DefaultRight = 0, DefaultBottom = 0;

    /// Applies the stored placement (or the defaults) to the owner when its normal
    /// position has left < right; the owner otherwise stays where it is.
    virtual void RestorePlacement();
    /// Writes the owner's placement.
    virtual void SavePlacement();

private:
    QWidget* owner_;
};
