// Drawing slots: every window that shows a joint draws it into one of eleven slots.
// A slot's panel record says where and on what it draws, its view settings say how
// (elevation, section or three dimensions, zoom, pan, camera). The settings travel
// with the user from window to window: a window copies the previous slot's settings
// when it takes over and gives them back when it closes.
#pragma once

#include <array>
#include <cstdint>
#include <string>

class TJointData;
class QPainter;

/// Slots 0..10.
inline constexpr int DrawSlotCount = 11;

/// Where and on what one slot draws. The window that owns the slot binds its own
/// widgets; the drawing routines read only the plain fields below.
struct TDrawPanel {
    /// "All" (an empty name acts the same), "Endplate", "Beam", "Column", "Cleat".
    std::string ViewName;
    bool Highlight = false;      //!< the elements of `HighlightedComponent` get class 5
    /// "Meta": the drawing goes into a metafile of the size below (shorter members).
    std::string OutputKind;
    int MetaHeight = 0;          //!< height of the metafile drawing area [pixel]
    int MetaWidth = 0;           //!< width of the metafile drawing area [pixel]

    bool IsMeta() const { return OutputKind == "Meta"; }
};

/// How one slot draws. Every "Base" field holds its value at the start of a mouse
/// drag; the drag computes from the base and commits to it when the button is let go.
struct TViewSettings {
    int ViewKind = 1;            //!< 1 elevation, 2 section, anything else 3D
    int Mouse2D = 1;             //!< 0 drag panes, 1 zoom, 2 pan
    int Mouse3D = 3;             //!< 1 scale, 2 translate, 3 rotate
    bool Texts = false;          //!< element texts in the 2D views
    float Zoom2D = 0.4f, Zoom2DBase = 0.4f;
    float ElevPanX = 0, ElevPanXBase = 0;   //!< fraction of the drawing width
    float SectPanX = 0, SectPanXBase = 0;   //!< section and end-plate view
    float PanY = 0, PanYBase = 0;           //!< fraction of the drawing height
    float Scale3D = 1.0f, Scale3DBase = 1.0f;
    float TransX = 0, TransXBase = 0, TransY = 0, TransYBase = 0, TransZ = 0, TransZBase = 0;  //!< [mm]
    float Angle1 = 0.4f, Angle1Base = 0.4f;    //!< camera elevation [rad]
    float Angle2 = -0.4f, Angle2Base = -0.4f;  //!< camera azimuth [rad]
    std::array<float, 3> Axis1{1, 0, 0};  //!< view axis 1, from the unit x axis
    std::array<float, 3> Axis2{0, 1, 0};  //!< view axis 2, from the unit y axis
    std::array<float, 3> Axis3{0, 0, 1};  //!< from the scene centre to the eye
    float UpY = 1.0f;            //!< y of the camera's up vector

    bool operator==(const TViewSettings&) const = default;
};

extern std::array<TDrawPanel, DrawSlotCount> DrawPanels;
extern std::array<TViewSettings, DrawSlotCount> ViewSettings;

/// The slot of the window that owns the drawing now: 0 main window, 1 input form,
/// 2 project window and standard-plate dialog, 3 drawing window.
extern int CurrentDrawSlot;
/// The slot being drawn now; every drawing routine and element builder reads it.
extern int ActiveDrawSlot;
/// The joint being drawn now.
extern const TJointData* DrawnJoint;
/// The joint of the last element list; the drawing window paints it.
extern const TJointData* ElementListJoint;
/// False only while a 3D mouse drag redraws the display list it has.
extern bool RebuildGeometry;
/// The component the input form edits: 0 none, 1 beam, 2 supporting member, 3 end
/// plate, 4 flange cleats, 5 web cleats, 6 haunch, 7 stiffeners, 8 fin plate,
/// 9 backing plates, 10 web plate, 11 welds.
extern int HighlightedComponent;
/// The painter of a metafile or clipboard drawing (slots with output kind "Meta").
extern QPainter* MetafileCanvas;

/// A screen colour in the Windows layout: red + 256 green + 65536 blue.
using TColor = std::uint32_t;
constexpr int ColorRed(TColor c) { return int(c & 0xFF); }
constexpr int ColorGreen(TColor c) { return int((c >> 8) & 0xFF); }
constexpr int ColorBlue(TColor c) { return int((c >> 16) & 0xFF); }

/// The screen colour of one colour class: the channel ratios come from r, g, b, the
/// brightness from the intensity alone; each channel Round(share / max(r, g, b) x
/// intensity x 255), kept within 0..255 so that an intensity above 1 cannot carry into
/// the next channel. Black when r, g and b are all below 0.0001.
TColor MixColour(double r, double g, double b, double intensity);

/// The default view settings of slot 0.
TViewSettings DefaultViewSettings();

/// The three view axes and the up vector from the two camera angles.
void UpdateViewAxes(TViewSettings& view);
