// The calculation note of a BS 5950-1 joint: project and joint data, the members and
// the connection element in detail, the block of every check and the joint's
// resistances. Values computed by the checks are read back from the first-results file.
#include <cmath>
#include <numbers>

#include "bs5950/bstcontainer.h"
#include "bs5950/failuremodes.h"
#include "common/rtftext.h"
#include "simple/notefile.h"
#include "simple/notewriter.h"
#include "simple/olftext.h"
#include "simple/variables.h"

namespace simple {

namespace {

// Marks a value line that shows only label and symbol, with no "= value unit". LabelLineFmt
// compares against it exactly, so a real value of exactly -1.0 also prints without its number.
constexpr double NoValue = -1.0;  // a value line without "= value unit"

// Builds k copies of the tab mark "#T"; for example, Prefix(2) gives "#T#T". Callers use it to
// indent a line by that many stops.
std::string Prefix(int k)
{
    std::string s;
    for (int i = 0; i < k; ++i)
        s += "#T";
    return s;
}

// Looks the key up in whatever section CurrentSection names. That is why the writers below keep
// switching CurrentSection before each group of lines.
std::string Text(std::string_view key) { return OlfText(CurrentSection, key); }

void Heading(int level, int depth, std::string_view key)
{
    // HeadingMark(depth) picks the heading's depth. `level` is the note level the line belongs to.
    NoteLine(level, {HeadingMark(depth), Text(key)});
}

void LabelLineFmt(int level, std::string_view format, std::string_view label,
                  std::string_view symbol, std::string_view unit, double x)
{
    // Lines without a value end after the symbol, so no "=" or unit is printed.
    if (x == NoValue) {
        NoteLine(level, {"#t", label, "#t", symbol});
        return;
    }
    // The number is formatted into a buffer kept from line to line.
    static std::string number;
    // The shared buffer is cleared first, so the previous line's number does not remain in front
    // of this one.
    number.clear();
    // Without a format, values print as "%8.1f": 275 becomes "   275.0" in an eight-character
    // field. The tab stop of kind TD aligns it on its decimal point.
    AppendBstFormat(number, format.empty() ? "%8.1f" : format, {x});
    NoteLine(level, {"#t", label, "#t", symbol, "#t=#t", number, "#t", unit});
}

void LabelLine(int level, std::string_view label, std::string_view symbol, std::string_view unit,
               double x)
{
    // Takes a label that is already text, such as a built caption with an "= formula" appended,
    // instead of a key to look up.
    LabelLineFmt(level, "", label, symbol, unit, x);
}

void KeyLine(int level, std::string_view key, std::string_view symbol, std::string_view unit,
             double x, std::string_view format = "")
{
    // Takes a key that is looked up in CurrentSection, with an optional printf-style format for
    // whole numbers such as "%0.0f".
    LabelLineFmt(level, format, Text(key), symbol, unit, x);
}

void KeyIntLine(int level, int n, std::string_view key, std::string_view symbol,
                std::string_view unit)
{
    // Here -1 stands for "no value", as NoValue does for doubles. The integer is written with
    // std::to_string rather than the value formatter.
    if (n == -1)
        NoteLine(level, {"#t", Text(key), "#t", symbol});
    else
        NoteLine(level, {"#t", Text(key), "#t", symbol, "#t=#t", std::to_string(n), "#t", unit});
}

// Writes a value-less level-3 line through the n = -1 branch. It separates groups of lines in the
// element's data.
void Spacer() { KeyIntLine(3, -1, "", "", ""); }

// Label, symbol, "=", value (on its decimal point) and unit [mm]: the longest label
// ("Minimum tensile strength (BS EN 10025:1993)") ends before the symbols, and a symbol
// with a subscript of two letters ("p_bs", "d_c1") before the "=", in print and in the
// note as text alike.
const char* const T12 = "#SetTabs,TL=12,TL=106,TL=116,TD=128,TL=138&";
// Same stops as T12 but with the first at 10. Lines that switch to it move their labels left of
// the sub-heading indent.
const char* const T10 = "#SetTabs,TL=10,TL=106,TL=116,TD=128,TL=138&";
// Three close left stops, used for the side headings with member name and caption.
const char* const T25 = "#SetTabs,TL=10,TL=20,TL=25&";

void MaterialLines(const TBStMaterial& M)
{
    // Saves the caller's section and restores it at the end, because the material keys live in
    // section "Profiles" whatever the caller is writing.
    const std::string saved = CurrentSection;
    CurrentSection = "Profiles";
    KeyLine(3, "DesignStrength(BS5950-1Table9)", "p#Dy#d", "N/mm#U2#u", M.py);
    KeyLine(3, "BearingStrength(BS5950-1Table32)", "p#Dbs#d", "N/mm#U2#u", M.pbs);
    KeyLine(3, "UltimateTensileStrength(BSEN100251993)", "U#Ds#d", "N/mm#U2#u", M.Us);
    CurrentSection = saved;
}

/// An underlined sub-heading of the element's data, with the tabs of its value lines.
void Underlined(std::string_view key)
{
    // The underline marks wrap the text, which is looked up in section "Bst" directly, so
    // CurrentSection does not matter here. The next line resets the tabs to T12 for the value
    // lines below.
    LabelLine(3, "#UL1&" + OlfText("Bst", key) + "#UL0&", "", "", NoValue);
    NoteLine(3, T12);
}

void BoltLines(const TBStPlateWithBoltGroup& G)
{
    // Switches to "Bst" and leaves it set. The callers' following lines in the element blocks rely
    // on that section.
    CurrentSection = "Bst";
    LabelLine(3, "#UL1&" + OlfText("Bst", "Bolts") + " " + G.BoltName + "#UL0&", "", "", NoValue);
    NoteLine(3, T12);
    KeyLine(3, "ShearStrengthOfABolt", "p#Ds#d", "N/mm#U2#u", G.ps);
    KeyLine(3, "ShearAreaOfABolt", "A#Ds#d", "mm#U2#u", G.As);
    // ShearCapacity(G) divided by 1000 is shown in kN; for example, 92000 gives 92.0 kN. The label
    // carries the formula p_s · A_s.
    LabelLine(3, Text("ShearForceOfABolt") + " = p#Ds#d* A#Ds#d", "P#Ds#d", "kN",
              ShearCapacity(G) / 1000.0);
    KeyLine(3, "DiameterOfBolts", "d", "mm", G.d);
    // Tabs change to T10 before the hole diameter, after the three bolt-strength lines.
    NoteLine(3, T10);
    KeyLine(3, "DiameterOfAHole", "D#Dh#d", "mm", HoleDiameter(G));
}

void BoltLineGeometry(const TBStPlateWithBoltGroup& G)
{
    // "%0.0f" prints the count of bolt lines as a whole number, for example 2 rather than 2.0.
    KeyLine(3, "NumberOfBoltLines", "n#Dl#d", "", G.n2, "%0.0f");
    KeyLine(3, "LineOfShearTransferToFirstLineOfBolts", "a", "mm", G.a);
    // Gauge g_b and half-gauge x only exist with more than one line of bolts, so a single line
    // skips both.
    if (!G.SingleLine) {
        KeyLine(3, "DistanceBetweenLinesOfBolts", "g#Db#d", "mm", G.gb);
        KeyLine(3, "HalfDistanceBetweenLinesOfBolts", "x", "mm", G.x);
    }
    KeyLine(3, "EndDistance_Horizontal", "e#D2#d", "mm", G.e2);
}

/// The heading of the connecting element, its position on the supported beam and its
/// thickness; `section` holds the element's texts.
void ElementHeading(const char* section, std::string_view key, const std::string& caption,
                    std::string_view positionKey, double e, double t)
{
    // Position and thickness use different sections: the position key lives in "Bst_Position", and
    // the section is switched back for the thickness.
    CurrentSection = section;
    NoteLine(3, "#h3&" + Text(key) + "#T#T" + caption);
    NoteLine(3, T12);
    CurrentSection = "Bst_Position";
    KeyLine(3, positionKey, "e", "mm", e);
    CurrentSection = section;
    KeyLine(3, "Thickness", "t#Dp#d", "mm", t);
}

/// The heading of the element's side at one member; the lines below take the texts of
/// section [Bst].
void SideHeading(const char* section, const std::string& name, const std::string& caption)
{
    CurrentSection = section;
    // Sets the tabs for the bold heading line; T10 follows for the values under it.
    NoteLine(3, T25);
    // Like a heading of the fourth depth: it stands only with lines under it.
    HeldHeading(3, 4, "#b1&#T" + name + "#T" + caption + "#T" + Text("side") + "#b0&");
    // The value lines under a side heading take their texts from "Bst", whatever `section` was.
    CurrentSection = "Bst";
    NoteLine(3, T10);
}

/// The fillet welds of a plate: throat a_w and leg s [mm].
void WeldLines(double aw, double s)
{
    // Opens the weld group with a blank separator and an underlined sub-heading before throat and
    // leg.
    Spacer();
    Underlined("FilletWelds");
    KeyLine(3, "EffectiveThroatSizeOfTheWelds", "a#Dw#d", "mm", aw);
    KeyLine(3, "LegLengthOfTheWelds", "s", "mm", s);
}

}  // namespace

// Shows the row count, then the pitches. Pitches are indexed 1 to n-1, and .at throws
// std::out_of_range if G.Pitches is shorter. For example, with n = 4 unequal rows the lines read
// p1, p2, p3.
void WriteBoltRows(const TBStPlateWithBoltGroup& G)
{
    CurrentSection = "Bst";
    const int n = G.n1;
    KeyLine(3, "NumberOfBoltRows", "n", "", n, "%0.0f");
    // A single row has no pitch to show.
    if (n >= 2) {
        // With equal pitch, one line stands for all of them, using the value at index 1.
        if (G.EqualPitch) {
            LabelLine(3, Text("PitchBetweenBoltRows") + " p = p#Di#d", "p", "mm", G.Pitches.at(1));
        } else {
            KeyLine(3, "PitchBetweenBoltRows", "p#D1#d", "mm", G.Pitches.at(1));
            // The loop starts at 2 because p_1 was written above with its own key. The rest go
            // under the key "Empty" with a built symbol such as "p#D2#d".
            for (int i = 2; i <= n - 1; ++i)
                KeyLine(3, "Empty", BstFormat("p#D%d#d", {double(i)}), "mm",
                        G.Pitches.at(static_cast<std::size_t>(i)));
        }
    }
    // A symmetric group shows a single vertical end distance taken from e1t, standing for top and
    // bottom alike.
    if (G.Symmetric) {
        LabelLine(3, Text("EndDistance_Vertical") + " e#D1#d = e#D1t#d = e#D1b#d", "e#D1#d", "mm", G.e1t);
    } else {
        KeyLine(3, "EndDistance_Top", "e#D1t#d", "mm", G.e1t);
        KeyLine(3, "EndDistance_Bottom", "e#D1b#d", "mm", G.e1b);
    }
}

// Shows the distances from the top and bottom rows to the centre of the rows, their maximum y,
// then I_bg and Z_bg = I_bg / y as stored on the group.
void WriteBoltGroupInertia(const TBStPlateWithBoltGroup& G)
{
    CurrentSection = "Bst";
    KeyLine(3, "DistanceFromTopBoltRowToCenterOfBoltRows", "y#Dt#d", "mm", G.yc);
    KeyLine(3, "DistanceFromBottomBoltRowToCenterOfBoltRows", "y#Db#d", "mm", G.yb);
    KeyLine(3, "Maximum", "y", "mm", G.y);
    NoteLine(3, T10);
    LabelLine(3, Text("InertiaOfBoltGroup") + " = #SSs#U2#u", "I#Dbg#d", "mm#U2#u", G.Ibg);
    LabelLine(3, Text("ElasticSectionModulusOfBoltGroup") + " = I#Dbg#d / y", "Z#Dbg#d", "mm", G.Zbg);
}

// Writes each check's block in a fixed order per connection kind: 1 end plate, 2 double cleat, 3
// fin plate. A code Check() does not return is skipped. With no joint or another kind, only the
// heading is written.
void TBStContainer::WriteCheckBlocks()
{
    CurrentSection = "CalculationResults";
    Heading(2, 1, "ResistanceCalculation");
    // Each block reads its values back from Results and starts its headings one depth below the
    // current one.
    TBStNote note;
    note.Results = Results;
    note.Depth = 1;
    auto blocks = [&](std::initializer_list<const char*> order) {
        for (const char* code : order)
            if (TFailureMode* c = Check(code))
                c->WriteNote(note);
    };
    // Kind 0 stands in when there is no joint, so no kind-specific list matches.
    const int kind = Joint ? Joint->Kind : 0;
    if (kind == 1)
        blocks({"FM08", "FM09", "FM10", "G001", "G002", "FM05", "FM06", "FM07"});
    else if (kind == 2)
        blocks({"FM01", "FM02", "FM03", "FM04", "G001", "G002", "FM05", "FM06", "FM07"});
    else if (kind == 3)
        blocks({"FM11", "FM12", "FM13", "FM14", "FM15", "FM04", "G001", "G002", "G003", "FM16"});
    // The structural-integrity blocks get their own heading and list, and only when the joint asks
    // for that check.
    if (Joint && Joint->IsStructuralIntegrity) {
        CurrentSection = "CalculationResults";
        Heading(2, 1, "StructuralIntegrity");
        if (kind == 1)
            blocks({"SI05", "SI06", "SI03", "SI07", "SI04"});
        else if (kind == 2)
            blocks({"SI01", "SI02", "SI03", "SI04"});
        else if (kind == 3)
            blocks({"SI08", "SI09", "SI10"});
    }
}

// Writes the note top to bottom: project data, joint data, member details, the connecting element,
// the check blocks, then the joint's resistances. Nothing at all is written without a joint.
void TBStContainer::WriteCalcNote()
{
    if (!Joint)
        return;
    // Mutable on purpose: the member loop below rewrites captions of welded profiles and member
    // names in the joint's data.
    TJoint& D = Joint->Data;  // the container's copy: names and captions change here only
    const TBStJoint& J = *Joint;

    // Project data.
    CurrentSection = "General";
    NoteLine(1, "#DefaultTabs5&");
    Heading(1, 1, "ProjectData");
    // Free text such as the project caption goes through markupEscaped, so it cannot be read as
    // note markup.
    NoteLine(1, "#SetTabs,TL=10,TL=50&#t" + Text("Project") + ":#t" + zub::markupEscaped(ProjectCaption));
    NoteLine(1, "#t" + Text("Joint") + " :#t" + zub::markupEscaped(D.Caption));
    NoteLine(1, "#t" + Text("JointID") + " :#t" + zub::markupEscaped(D.Name));
    NoteLine(1, "#t" + Text("Client") + " :#t" + zub::markupEscaped(ProjectClient));
    NoteLine(1, "#t" + Text("Engineer") + " :#t" + zub::markupEscaped(ProjectEngineer));
    NoteLine(1, "#t" + Text("Date") + " :#t" + zub::markupEscaped(ProjectDate));
    // Only CorrEnv == 1 counts as corrosive; every other value prints as not corrosive.
    NoteLine(1, "#t" + Text("Environment") + " :#t" + Text(CorrEnv == 1 ? "Corrosive" : "NotCorrosive"));

    // Main joint data.
    Heading(1, 1, "JointData");
    CurrentSection = "Bst_MainJointData";
    Heading(1, 2, "MainJointData");
    NoteLine(1, "#SetTabs,TL=10,TL=50&");
    const char* configKey = "";
    // Configurations 2 to 4 have a double-sided variant whose key ends in "D". Configuration 1 has
    // none, and values outside 1 to 4 choose no key.
    switch (J.Config) {
    case 1: configKey = "JcBsbs"; break;
    case 2: configKey = J.DoubleSided ? "JcBsbwD" : "JcBsbw"; break;
    case 3: configKey = J.DoubleSided ? "JcBscsD" : "JcBscs"; break;
    case 4: configKey = J.DoubleSided ? "JcBscwD" : "JcBscw"; break;
    default: break;  // no text, but the line is ended
    }
    NoteLine(1, Prefix(1) + Text("Configuration") + " #t" + Text(configKey));

    // These are kept for the element's side headings and the detailed characteristics written
    // further down.
    std::string names[2], captions[2];
    for (int i = 0; i < 2; ++i) {
        TMemberRec& m = D.Members[static_cast<std::size_t>(i)];
        TProfile& p = m.Profile;
        if (p.ProfileType == 2)
            p.Caption = Text("WeldedProfile") + BstFormat(" D / b = %0.0f / %0.0f", {p.h, p.b1});
        m.Name = Text(i == 0 ? "SupportingBeam" : "SupportedBeam");
        // In configurations 3 and 4 the supporting member is named "Column" instead of
        // "SupportingBeam".
        if (i == 0 && (J.Config == 3 || J.Config == 4))
            m.Name = "Column";
        names[i] = m.Name;
        captions[i] = p.Caption;
        // Only profile type 1 adds the caption of its first material after the section caption.
        if (p.ProfileType == 1)
            LabelLine(1, m.Name, p.Caption + " " + p.Mat1.Caption, "", NoValue);
        else
            LabelLine(1, m.Name, p.Caption, "", NoValue);
    }

    // Only the first connection is described.
    const TConnection* conn = D.Connections.empty() ? nullptr : &D.Connections.front();
    // Kind 1 to 3 indexes both tables with Kind − 1; for example, Kind 2 gives
    // "DoubleWebCleatedConnection" and "Cleat".
    if (J.Kind >= 1 && J.Kind <= 3 && conn) {
        static const char* const kindKeys[] = {"EndPlateConnection", "DoubleWebCleatedConnection",
                                               "FinPlateConnection"};
        static const char* const elementKeys[] = {"EndPlate", "Cleat", "FinPlate"};
        NoteLine(1, Prefix(1) + Text("ConnectionType") + " #t" + Text(kindKeys[J.Kind - 1]));
        // A cleat takes its caption and material from Cleat; end and fin plates take theirs from
        // Plate.
        const std::string element = J.Kind == 2
                                        ? conn->Cleat.Caption + " " + conn->Cleat.Mat.Caption
                                        : conn->Plate.Caption + " " + conn->Plate.Mat.Caption;
        KeyIntLine(1, -1, elementKeys[J.Kind - 1], element, "");
    } else {
        NoteLine(2, Prefix(1) + Text("NoConnection"));
    }

    // Detailed characteristics of the members.
    CurrentSection = "DetailedCharacteristics";
    Heading(3, 2, "DetailedCharacteristics");
    for (int i = 0; i < 2; ++i) {
        // Index 0 is the supporting member and index 1 the supported one, matching names[] and
        // captions[].
        const TBStMember& M = i == 0 ? J.Supporting : J.Supported;
        const TMemberRec& rec = D.Members[static_cast<std::size_t>(i)];
        CurrentSection = "Profiles";
        NoteLine(3, "#h3&" + names[i] + "#T#T" + captions[i]);
        NoteLine(3, T12);
        // The inclination applies to the supported beam only, when both coordinates differ, which
        // also keeps the division off zero. For example, a z difference of 100 over an x
        // difference of 1000 gives atan(−0.1) = −5.71°.
        if (i == 1 && rec.z2 != rec.z1 && rec.x2 != rec.x1) {
            const double alpha =
                std::atan(-(rec.z2 - rec.z1) / (rec.x2 - rec.x1)) * 180.0 / std::numbers::pi;
            KeyLine(3, "Inclination", "#Sa", "\xB0", alpha);
        }
        KeyLine(3, "Depth", "D", "mm", M.h);
        KeyLine(3, "WebThickness", "t#Dw#d", "mm", M.tw);
        KeyLine(3, "Width", "b#Df#d", "mm", M.b1);
        KeyLine(3, "FlangeThickness", "t#Df#d", "mm", M.t1);
        if (M.ProfileType == 1) {
            KeyLine(3, "RootRadius", "r", "mm", M.r);
        } else if (M.ProfileType == 2) {
            KeyLine(3, "ThroatThickness", "a#Df#d", "mm", M.a1);
            // The leg length comes from the throat: s = a / 0.7, so a 5 mm throat gives a 7.1 mm
            // leg.
            KeyLine(3, "LegLengthOfTheWelds", "s#Df#d", "mm", M.a1 / 0.7);
        }
        // An end projection is shown for the supported beam of cleat and fin-plate joints, but not
        // for end plates.
        if (i == 1 && J.Kind != 1)
            KeyLine(3, "EndProjection", "t#D1#d", "mm", M.Gap);
        NoteLine(3, "");
        // Flange and web materials are listed for profile types 1 and 2. Other types show "NoData"
        // for f_y and f_u.
        if (M.ProfileType == 1 || M.ProfileType == 2) {
            NoteLine(3, Prefix(2) + Text("Flange") + ":");
            MaterialLines(M.Mat1);
            NoteLine(3, "");
            NoteLine(3, Prefix(2) + Text("web") + ":");
            MaterialLines(M.Matw);
        } else {
            CurrentSection = "General";
            KeyIntLine(3, -1, "NoData", "f#Dy#d", "");
            KeyIntLine(3, -1, "NoData", "f#Du#d", "");
        }
        if (M.Notch) {
            CurrentSection = "Notch";
            static const char* const notchKeys[] = {"Upper", "UpperHole", "BothSide",
                                                    "BothSideHole", "Lower", "LowerHole"};
            // Notch types 1 to 6 select a heading; type 0 writes no lines at all. A type above 6
            // writes length and height without a heading.
            if (M.Notch->NotchType >= 1 && M.Notch->NotchType <= 6)
                Heading(3, 4, notchKeys[M.Notch->NotchType - 1]);
            if (M.Notch->NotchType != 0) {
                NoteLine(3, T12);
                KeyLine(3, "Length", "c", "mm", M.Notch->l);
                KeyLine(3, "Height", "d#Dc1#d", "mm", M.Notch->h);
            }
        }
    }

    // The connection element.
    if (J.Kind == 1 && J.EndPlate) {
        const TBStEndPlate& P = *J.EndPlate;
        const TBStPlateWithBoltGroup& G = P.BoltGroup;
        ElementHeading("Plate", "EndPlate", P.Caption, "DistanceTopOfSuportedBeamToTopOfEndPlate",
                       P.e, P.t);
        KeyLine(3, "Depth", "l", "mm", P.h);
        KeyLine(3, "Width", "b", "mm", P.b);
        MaterialLines(P.Mat);
        SideHeading("Plate", names[0], captions[0]);
        Underlined("PerpendicularToLoadTransferDirection");
        // The plate's own pitch P.g is shown as the distance between bolt lines, rather than the
        // group's g_b.
        KeyLine(3, "NumberOfBoltLines", "n#Dl#d", "", G.n2, "%0.0f");
        KeyLine(3, "PitchBetweenBoltLines", "g", "mm", P.g);
        KeyLine(3, "EndDistance_Horizontal", "e#D2#d", "mm", G.e2);
        NoteLine(3, T10);
        Underlined("LoadTransferDirection");
        WriteBoltRows(G);
        NoteLine(3, T10);
        Spacer();
        BoltLines(G);
        SideHeading("Plate", names[1], captions[1]);
        WeldLines(P.aw, P.s);
        KeyLine(3, "LengthOfOneWeld", "l#Dw#d", "mm", P.lw);
        std::string pwKey = "DesignStrengthOfTheWeldsUserDefined";
        // A nonzero electrode class is printed and switches the strength's label from the
        // user-defined text to the standard one.
        if (P.ElClass != 0) {
            NoteLine(3, "#t" + OlfText("BST", "ElectrodeClassification") + " " +
                            std::to_string(P.ElClass));
            pwKey = "DesignStrengthOfTheWelds";
        }
        KeyLine(3, pwKey, "p#Dw#d", "N/mm#U2#u", P.pw);
    } else if (J.Kind == 2 && J.Cleat) {
        // The cleat's two legs are described separately. Leg2 is the supporting side, with one
        // bolt line and gauge g; Leg1 is the supported side, with geometry and inertia.
        // LoadSupportingSide and LoadSupportedSide load the same legs.
        const TBStCleat& C = *J.Cleat;
        ElementHeading("Cleat", "Cleat", C.Caption, "DistanceTopOfSuportedBeamToTopOfCleat", C.e,
                       C.t);
        KeyLine(3, "Depth", "l", "mm", C.l);
        MaterialLines(C.Mat);
        SideHeading("Cleat", names[0], captions[0]);
        Underlined("PerpendicularToLoadTransferDirection");
        KeyLine(3, "Width", "b", "mm", C.Leg2.b);
        KeyLine(3, "NumberOfBoltLines", "n#Dl#d", "", 1, "%0.0f");
        KeyLine(3, "LineOfShearTransferToFirstLineOfBolts", "a", "mm", C.Leg2.a);
        KeyLine(3, "EndDistance_Horizontal", "e#D2#d", "mm", C.Leg2.e2);
        NoteLine(3, T10);
        Underlined("LoadTransferDirection");
        WriteBoltRows(C.Leg2);
        NoteLine(3, T10);
        KeyLine(3, "GaugeDistanceBetweenBoltLinesOfBothCleats", "g", "mm", C.g);
        Spacer();
        BoltLines(C.Leg2);
        SideHeading("Cleat", names[1], captions[1]);
        Underlined("PerpendicularToLoadTransferDirection");
        KeyLine(3, "Width", "b", "mm", C.Leg1.b);
        BoltLineGeometry(C.Leg1);
        NoteLine(3, T10);
        Underlined("LoadTransferDirection");
        WriteBoltRows(C.Leg1);
        WriteBoltGroupInertia(C.Leg1);
        Spacer();
        BoltLines(C.Leg1);
    } else if (J.Kind == 3 && J.FinPlate) {
        // On a fin plate, welds join it to the supporting member and the bolt group sits on the
        // supported beam's side.
        const TBStFinPlate& F = *J.FinPlate;
        const TBStPlateWithBoltGroup& G = F.BoltGroup;
        ElementHeading("Plate", "FinPlate", F.Caption, "DistanceTopOfSuportedBeamToTopOfFinPlate",
                       F.e, F.t);
        KeyLine(3, "Depth", "l", "mm", F.h);
        KeyLine(3, "Width", "b", "mm", F.b);
        MaterialLines(F.Mat);
        SideHeading("Plate", names[0], captions[0]);
        WeldLines(F.aw, F.s);
        SideHeading("Plate", names[1], captions[1]);
        Underlined("PerpendicularToLoadTransferDirection");
        BoltLineGeometry(G);
        NoteLine(3, T10);
        Underlined("LoadTransferDirection");
        WriteBoltRows(G);
        WriteBoltGroupInertia(G);
        Spacer();
        BoltLines(G);
    } else {
        // The element's lines are replaced by a level-2 "NoConnection" line when the kind and its
        // element object do not match.
        CurrentSection = "General";
        NoteLine(2, Prefix(1) + Text("NoConnection"));
    }
    NoteLine(3, "");
    NoteLine(3, "");

    // The check blocks follow the data, before the joint's resistances below.
    WriteCheckBlocks();

    // The joint's resistances.
    CurrentSection = "Bst_Results";
    Heading(1, 1, "JointResistance");
    // The captions ("Shear capacity of the joint") run past the project data's second
    // stop: their values get a stop of their own beyond the longest.
    NoteLine(1, "#SetTabs,TL=10,TL=80&");
    // Prints a result line only if the results file holds the key in section "Bst_Results".
    // Without a results file nothing is printed.
    auto result = [&](const char* key, const char* label) {
        if (!Results)
            return;
        const std::optional<std::string> stored = Results->value("Bst_Results", key);
        if (stored)
            NoteLine(1, "#t" + Text(label) + "#t" + *stored);
    };
    result("Fv_All", "JointShearResistance");
    result("FailMode", "FailureMode");
    NoteLine(1, "");
    // Tying capacity and its mode appear only with the structural-integrity check; otherwise a
    // note says it was not checked.
    if (J.IsStructuralIntegrity) {
        result("Ftie_All", "TyingCapacityOfTheJoint");
        result("SIMode", "FailureMode");
    } else {
        NoteLine(1, "#t" + OlfText("BST", "Note") + ": " + OlfText("BST", "StructuralIntegrityNotChecked"));
    }
    // Only a G001 check that exists and did not pass adds the notch-stability warning.
    if (const TFailureMode* g1 = Check("G001"); g1 && !g1->Passed) {
        NoteLine(1, "");
        NoteLine(1, "#t" + OlfText("Bst_Results", "G1Failed") + "  =>");
        NoteLine(1, "#t#t" + OlfText("BST", "AccountNeedBeTakenOfNotchStability"));
    }
    // The lateral-torsional buckling note follows whenever a G002 check exists, whether it passed
    // or not.
    if (Check("G002")) {
        NoteLine(1, "");
        NoteLine(1, "#t" + OlfText("BST", "Note") + ": " + OlfText("BST", "NoteLTB") + " " +
                        OlfText("Bst_Results", "G002"));
    }
}

}  // namespace simple
