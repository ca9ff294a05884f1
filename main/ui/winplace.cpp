#include "winplace.h"

#include "model/settingsfile.h"
#include "model/userpaths.h"

#include "common/files.h"
#include "common/ini.h"
#include "common/numtext.h"
#include "common/regularfile.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <array>
#include <sstream>

namespace {

// The placements are kept in the settings file, which is read and written as every
// setting is; another file given is read through the common bound.
zub::IniFile loadPlacements(const std::string& file)
{
    if (file == SettingsFilePath())
        return LoadSettings();
    zub::IniFile ini;
    zub::loadIniFile(ini, file);
    return ini;
}

void savePlacements(const std::string& file, const zub::IniFile& ini)
{
    // A window's place is not worth a message. The settings file is written as every
    // setting is; a file of placements of its own is the program's, written under its
    // own name only, never through a link or into a file of other names.
    if (file == SettingsFilePath())
        SaveSettings(ini);
    else
        ini.save(file, zub::Links::Refuse);
}

}  // namespace

std::optional<TPlacement> ParsePlacement(const std::string& stored)
{
    std::string rest = stored + " ";
    std::array<int, 10> v{};
    for (size_t i = 0; i < v.size(); ++i) {
        const auto blank = rest.find(' ');
        if (blank == std::string::npos) {
            v[i] = (i == 1) ? 1 : 0;
            continue;
        }
        const std::string number = rest.substr(0, blank);
        rest.erase(0, blank + 1);
        const auto n = zub::parseInteger(number);
        if (!n || *n < INT32_MIN || *n > INT32_MAX)
            return std::nullopt;
        v[i] = static_cast<int>(*n);
    }
    return TPlacement{v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9]};
}

std::string FormatPlacement(const TPlacement& p)
{
    std::ostringstream out;
    out << p.flags << ' ' << p.showCmd << ' ' << p.minX << ' ' << p.minY << ' ' << p.maxX << ' '
        << p.maxY << ' ' << p.left << ' ' << p.top << ' ' << p.right << ' ' << p.bottom;
    return out.str();
}

QRect FitOntoScreens(const QRect& rect, const QList<QRect>& screens)
{
    if (screens.isEmpty())
        return rect;
    // The screen the window belongs on: the one that shows its top strip (100 px wide,
    // 30 high, where it is grabbed), else the one it overlaps most.
    const QRect grip(rect.left(), rect.top(), std::min(rect.width(), 100), 30);
    const QRect* best = &screens.front();
    long long bestArea = -1;
    for (const QRect& screen : screens) {
        if ((screen & grip) == grip) {
            best = &screen;
            break;
        }
        const QRect overlap = screen & rect;
        const long long area = overlap.isValid() ? 1LL * overlap.width() * overlap.height() : 0;
        if (area > bestArea) {
            bestArea = area;
            best = &screen;
        }
    }
    // Then the whole window into that screen's free area: its size first, then its
    // position, so that no edge (the status bar, a button at the right) is left beyond.
    QRect fitted(rect.topLeft(), rect.size().boundedTo(best->size()));
    if (fitted.right() > best->right())
        fitted.moveRight(best->right());
    if (fitted.bottom() > best->bottom())
        fitted.moveBottom(best->bottom());
    if (fitted.left() < best->left())
        fitted.moveLeft(best->left());
    if (fitted.top() < best->top())
        fitted.moveTop(best->top());
    return fitted;
}

std::optional<QRect> PlacedRectangle(const TPlacement& p, const QList<QRect>& screens)
{
    const long long width = static_cast<long long>(p.right) - p.left;
    const long long height = static_cast<long long>(p.bottom) - p.top;
    if (width <= 0)
        return std::nullopt;
    // Far beyond any desktop, yet small enough that no sum of two coordinates overflows
    // inside the rectangle's own arithmetic; the fit then brings it onto a screen.
    constexpr long long far = 1LL << 24;
    const auto bounded = [](long long v, long long low, long long high) {
        return static_cast<int>(std::clamp(v, low, high));
    };
    const QRect normal(bounded(p.left, -far, far), bounded(p.top, -far, far),
                       bounded(width, 1, far), bounded(height, 1, far));
    return FitOntoScreens(normal, screens);
}

TWinPlace::TWinPlace(QWidget* owner, const std::string& section, const std::string& identifier)
    : QObject(owner),
      Section(section.empty() ? owner->objectName().toStdString() : section),
      Identifier(identifier.empty() ? owner->objectName().toStdString() : identifier),
      owner_(owner)
{
}

void TWinPlace::RestorePlacement()
{
    if (IniFileName.empty())
        return;
    TPlacement fallback;
    fallback.left = DefaultLeft;
    fallback.top = DefaultTop;
    fallback.right = DefaultRight;
    fallback.bottom = DefaultBottom;
    const zub::IniFile ini = loadPlacements(IniFileName);
    const auto stored = ini.value(Section, Identifier);
    // A damaged entry gives the defaults rather than stopping the window.
    const TPlacement p = stored ? ParsePlacement(*stored).value_or(fallback) : fallback;
    // The frame that a window manager puts around a window that has been shown counts:
    // the window's own rectangle goes into the free area less the frame.
    const QRect inner = owner_->geometry(), outer = owner_->frameGeometry();
    const QMargins frame(std::max(0, inner.left() - outer.left()), std::max(0, inner.top() - outer.top()),
                         std::max(0, outer.right() - inner.right()),
                         std::max(0, outer.bottom() - inner.bottom()));
    QList<QRect> screens;
    for (const QScreen* screen : QGuiApplication::screens())
        screens.append(screen->availableGeometry().marginsRemoved(frame));
    const std::optional<QRect> placed = PlacedRectangle(p, screens);
    if (!placed)
        return;
    owner_->setGeometry(*placed);
    // A window is never brought back minimised: it would open where nobody sees it.
    if (p.showCmd == 3)
        owner_->setWindowState(owner_->windowState() | Qt::WindowMaximized);
}

void TWinPlace::SavePlacement()
{
    if (IniFileName.empty())
        return;
    TPlacement p;
    const QRect normal = owner_->isMaximized() || owner_->isMinimized()
                             ? owner_->normalGeometry()
                             : owner_->geometry();
    if (!normal.isValid())
        return;  // nothing to keep of a window that was never placed
    p.showCmd = owner_->isMaximized() ? 3 : owner_->isMinimized() ? 2 : 1;
    p.left = normal.left();
    p.top = normal.top();
    p.right = normal.left() + normal.width();
    p.bottom = normal.top() + normal.height();
    zub::IniFile ini = loadPlacements(IniFileName);
    ini.setValue(Section, Identifier, FormatPlacement(p));
    savePlacements(IniFileName, ini);
}
