/*
 * Writes a joint's calculation note through the note writer, in this order: project data, joint
 * data, each member's and the connecting element's characteristics, the safety factors, the
 * resistance calculation of the joint's kind, and then the joint's resistance, shear check and
 * gauge warnings. WriteCalcNote is the only entry point and calls the helpers in that order after
 * InitNoteWriter. The global CurrentSection is the section of the language file in which OlfText,
 * WriteHeading and WriteValueLine look up their keys, so each helper sets it before it writes keys
 * of another section. The closing results read the globals GoverningResistance and GoverningCheck
 * after the kind's own note has been written.
 */
#include "writecalcnote.h"

#include "dbcleat.h"
#include "finpl.h"
#include "headerpl.h"
#include "common/numtext.h"
#include "common/rtftext.h"
#include "common/simpledetailing.h"
#include "notefile.h"
#include "notewriter.h"
#include "olftext.h"
#include "profil.h"
#include "units.h"

#include <cmath>
#include <numbers>
#include <string>

namespace simple {

namespace {


void projectData(const TJoint& joint)
{
    NoteLine(1, "#DefaultTabs5&");
    WriteHeading(1, 1, "ProjectData");
    // Tab stops at 10 and 50 put the labels and the values in two columns. Texts that the user
    // gave go through zub::markupEscaped, while the labels from OlfText are written as they come.
    NoteLine(1, {"#SetTabs,TL=10,TL=50&", "#t", OlfText("General", "Project"), ":#t",
                 zub::markupEscaped(ProjectCaption)});
    NoteLine(1, {"#t", OlfText("General", "Joint"), " :#t", zub::markupEscaped(joint.Caption)});
    NoteLine(1, {"#t", OlfText("General", "JointID"), " :#t", zub::markupEscaped(joint.Name)});
    NoteLine(1, {"#t", OlfText("General", "Client"), " :#t", zub::markupEscaped(ProjectClient)});
    NoteLine(1, {"#t", OlfText("General", "Engineer"), " :#t", zub::markupEscaped(ProjectEngineer)});
    NoteLine(1, {"#t", OlfText("General", "Date"), " :#t", zub::markupEscaped(ProjectDate)});
    // Only CorrEnv equal to 1 prints as corrosive; every other value prints as not corrosive.
    NoteLine(1, {"#t", OlfText("General", "Environment"), " :#t",
                 OlfText("General", CorrEnv == 1 ? "Corrosive" : "NotCorrosive")});
}

// Maps Config 1 to 4 to its key in [MainJointData], adding a "D" variant for a double-sided joint;
// Config 1 has no such variant. Any other Config gives an empty key, which jointData prints as
// "-".
std::string configurationKey(const TJoint& joint)
{
    switch (joint.Config) {
    case 1: return "JcBsbs";
    case 2: return joint.DoubleSided ? "JcBsbwD" : "JcBsbw";
    case 3: return joint.DoubleSided ? "JcBscsD" : "JcBscs";
    case 4: return joint.DoubleSided ? "JcBscwD" : "JcBscw";
    default: return "";
    }
}

// A profile of type 1 adds its flange material's caption; any other type shows its caption only,
// and its materials follow part by part in memberCharacteristics.
std::string memberText(const TProfile& p)
{
    return p.ProfileType == 1 ? p.Caption + " " + p.Mat1.Caption : p.Caption;
}

void jointData(const TJoint& joint, const std::string labels[2])
{
    WriteHeading(1, 1, "JointData");
    CurrentSection = "MainJointData";
    WriteHeading(1, 2, "MainJointData");
    NoteLine(1, "#SetTabs,TL=10,TL=50&");
    // A configuration or connection kind outside the known ones still ends its line.
    const std::string config = configurationKey(joint);
    NoteLine(1, "#T" + OlfText("MainJointData", "Configuration") + " #t" +
                    (config.empty() ? std::string("-") : OlfText("MainJointData", config)));
    // The beam on the other side carries alpha times this side's shear: V_1Sd = alpha V_Sd.
    if (joint.DoubleSided) {
        // Alpha with the digits its product needs: 1/150 of 150 kN is 1.0 kN, which a
        // factor written "0.01" would not give.
        const std::string alpha = "#Sa = " + zub::formatFactor(joint.Alpha_BS);
        // With forces the line traces the product, for instance Alpha_BS 0.5 and VSd1 120 giving
        // "0.5 * 120.0 kN = 60.0 kN"; without forces only the factor is written.
        NoteLine(1, "#T" + OlfText("MainJointData", "OtherSide") + " #t" +
                        (joint.IsForces ? "V#D1Sd#d = #Sa V#DSd#d = " + zub::formatFactor(joint.Alpha_BS, joint.VSd1, 1, 1) + " * " +
                                              zub::formatFixed(joint.VSd1, 1) + " kN = " +
                                              zub::formatFixed(joint.Alpha_BS * joint.VSd1, 1) + " kN"
                                        : alpha));
    }
    // Members[0] takes labels[0] and Members[1], the supported beam, takes labels[1].
    for (int k = 0; k < 2; ++k)
        WriteValueLine(1, labels[k], memberText(joint.Members[static_cast<size_t>(k)].Profile), "", -1.0);
    static const char* const kindKeys[] = {"HeaderPlateConnection", "DoubleWebCleatedConnection",
                                           "FinPlateConnection"};
    static const char* const elementKeys[] = {"HeaderPlate", "Cleat", "FinPlate"};
    // Kind 1, 2 and 3 index the key arrays at Kind - 1. Any other Kind prints "-" and writes no
    // element line, which keeps the arrays from being read out of range.
    const bool knownKind = joint.Kind >= 1 && joint.Kind <= 3;
    NoteLine(1, "#T" + OlfText("MainJointData", "ConnectionType") + " #t" +
                    (knownKind ? OlfText("MainJointData", kindKeys[joint.Kind - 1]) : std::string("-")));
    if (knownKind && !joint.Connections.empty()) {
        const TConnection& c = joint.Connections.front();
        // Connection kind 2 shows the cleat; every other connection kind shows the plate, whether
        // or not it matches the joint's kind.
        const std::string text = c.Kind == 2 ? c.Cleat.Caption + " " + c.Cleat.Mat.Caption
                                             : c.Plate.Caption + " " + c.Plate.Mat.Caption;
        WriteValueLine(1, elementKeys[joint.Kind - 1], text, "", -1.0);
    }
}

void memberCharacteristics(const TMemberRec& m, const std::string& label, bool supported)
{
    const TProfile& P = m.Profile;
    CurrentSection = "Profiles";
    NoteLine(3, {"#h3&", OlfText("MainJointData", label), "#T#T", P.Caption});
    NoteLine(3, PartTabs);
    // Only the supported member gets an inclination, and only when both its z and its x ends
    // differ. Equal x would divide by zero, and equal z means a level member with no line.
    if (supported && m.z2 != m.z1 && m.x2 != m.x1) {
        // The slope is negated before atan. For example, x running from 0 to 1000 and z from 0 to
        // -100 gives atan(0.1), which is 5.71 degrees.
        const double alpha = std::atan(-(m.z2 - m.z1) / (m.x2 - m.x1)) * 180.0 / std::numbers::pi;
        WriteValueLine(3, "Inclination", "#Sa", Unit_degree, alpha);
    }
    WriteValueLine(3, "Depth", "h", Unit_mm, P.h);
    WriteValueLine(3, "WebThickness", "t#Dw#d", Unit_mm, P.tw);
    // Type 1 shows one flange and a root radius; type 2 shows upper and lower flanges, each with
    // its throat thickness.
    if (P.ProfileType == 1) {
        WriteValueLine(3, "Width", "b#Df#d", Unit_mm, P.b1);
        WriteValueLine(3, "FlangeThickness", "t#Df#d", Unit_mm, P.t1);
        WriteValueLine(3, "RootRadius", "r", Unit_mm, P.r);
    } else if (P.ProfileType == 2) {
        WriteValueLine(3, "UpperFlangeWidth", "b#Duf#d", Unit_mm, P.b1);
        WriteValueLine(3, "UpperFlangeThickness", "t#Duf#d", Unit_mm, P.t1);
        WriteValueLine(3, "UpperThroatThickness", "a#Duf#d", Unit_mm, P.a1);
        WriteValueLine(3, "LowerFlangeWidth", "b#Dlf#d", Unit_mm, P.b2);
        WriteValueLine(3, "LowerFlangeThickness", "t#Dlf#d", Unit_mm, P.t2);
        WriteValueLine(3, "LowerThroatThickness", "a#Dlf#d", Unit_mm, P.a2);
    }
    const TGrossSection g = GrossSectionProperties(P);
    // Converts mm² to cm² and mm⁴ to cm⁴ so the values match the units printed beside them.
    WriteValueLine(3, "Area", "A", Unit_cm2, g.A / mm2_per_cm2);
    WriteValueLine(3, "Inertia", "I", "cm#U4#u", g.I / mm4_per_cm4);
    NoteLine(3, "");
    if (P.ProfileType == 1) {
        WriteMaterialBlock(P.Matw, "");
    } else if (P.ProfileType == 2) {
        NoteLine(3, "#T#T" + OlfText("Profiles", "LowerFlange"));
        WriteMaterialBlock(P.Mat2, "lf");
        NoteLine(3, "#T#T" + OlfText("Profiles", "web"));
        WriteMaterialBlock(P.Matw, "w");
        NoteLine(3, "#T#T" + OlfText("Profiles", "UpperFlange"));
        WriteMaterialBlock(P.Mat1, "uf");
    } else {
        CurrentSection = "General";
        WriteValueLine(3, "#T#T", "f#Dy#d", "", -1.0);
        WriteValueLine(3, "#T#T", "f#Du#d", "", -1.0);
    }
    const TNotchRec& n = P.Notch;
    // NotchType 1 to 6 indexes the notch keys; any other value means no notch block.
    if (n.NotchType >= 1 && n.NotchType <= 6) {
        static const char* const keys[] = {"Upper", "UpperHole", "BothSide", "BothSideHole",
                                           "Lower", "LowerHole"};
        CurrentSection = "Notch";
        WriteHeading(3, 4, keys[n.NotchType - 1]);
        NoteLine(3, PartTabs);
        WriteValueLine(3, "Length", "l#Dn#d", Unit_mm, n.l);
        WriteValueLine(3, "Height", "h#Dn#d", Unit_mm, n.h);
        WriteValueLine(3, "Radius", "r#Dn#d", Unit_mm, n.r);
    }
}

void connectionCharacteristics(const TJoint& joint, const std::string labels[2])
{
    const double hb = joint.Members[1].Profile.h;  // supported beam's depth [mm]
    const TConnection* c = joint.Connections.empty() ? nullptr : &joint.Connections.front();
    // The plate is shown only for connection kind 1 in a header plate or fin plate joint, and the
    // cleat only for kind 2 in a double cleat joint. Any mismatch, or no connection at all, falls
    // through to the NoConnection line.
    if (c && c->Kind == 1 && (joint.Kind == 1 || joint.Kind == 3)) {
        const TPlateRec& P = c->Plate;
        CurrentSection = "Plate";
        NoteLine(3, {"#h3&", OlfText("Plate", joint.Kind == 1 ? "HeaderPlate" : "FinPlate"), "#T#T",
                     P.Caption});
        NoteLine(3, PartTabs);
        CurrentSection = "Position";
        // For a 300 mm beam and a 200 mm plate at z = 0, this gives 150 + 0 - 100 = 50 mm.
        WriteValueLine(3, "verticalgap", "g#Dv#d", Unit_mm, hb / 2 + c->z - P.h / 2);
        if (joint.Kind == 3)
            WriteValueLine(3, "horizontalgap", "g#Dh#d", Unit_mm, P.b / 2 - c->x);
        CurrentSection = "Plate";
        WriteValueLine(3, "depth", "h#Dp#d", Unit_mm, P.h);
        WriteValueLine(3, "width", "b#Dp#d", Unit_mm, P.b);
        WriteValueLine(3, "thickness", "t#Dp#d", Unit_mm, P.t);
        WriteHolesBlock(P.p1, P.n1, "1");
        WriteHolesBlock(P.p2, P.n2, "2");
        NoteLine(3, "");
        WriteMaterialBlock(P.Mat, "pl");
        WriteBoltsBlock(P.Bolts);
        WriteWeldsBlock(P.Welds);
        return;
    }
    if (c && c->Kind == 2 && joint.Kind == 2) {
        const TCleatRec& C = c->Cleat;
        CurrentSection = "Cleat";
        NoteLine(3, "#h3&" + OlfText("Cleat", "Cleat") + "#T#T" + C.Caption);
        NoteLine(3, PartTabs);
        CurrentSection = "Position";
        WriteValueLine(3, "VerticalGap", "g#Dv#d", Unit_mm, hb / 2 + c->z - C.l / 2);
        // The cleats' heel stands at x from the beam's end (x = -gap): the gap between the
        // supporting member and the beam's end is -x (written 0 - x, so that a cleat at
        // the beam's end does not print "-0.00").
        WriteValueLine(3, "HorizontalGap", "g#Dh#d", Unit_mm, 0.0 - c->x);
        CurrentSection = "Cleat";
        WriteValueLine(3, "Thickness", "t#Dcl#d", Unit_mm, C.t);
        WriteValueLine(3, "RootRadius", "r", Unit_mm, C.r);
        WriteValueLine(3, "Depth", "l", Unit_mm, C.l);
        WriteMaterialBlock(C.Mat, "cl");
        // Writes one leg of the cleat under the label and caption of the member it bolts to: the
        // leg's width, its two hole lists and its bolts.
        auto leg = [&](int member, double width, const char* widthSymbol,
                       const std::vector<double>& pa, int na, const char* sa,
                       const std::vector<double>& pb, int nb, const char* sb, const TBolts& bolts) {
            NoteLine(3, "#SetTabs,TL=10,TL=20,TL=25&");
            NoteLine(3, "#b1&#T" + labels[member] + "#T" +
                            joint.Members[static_cast<size_t>(member)].Profile.Caption + "#T" +
                            OlfText("Cleat", "side") + "#b0&");
            NoteLine(3, PartTabs);
            CurrentSection = "Cleat";
            WriteValueLine(3, "Length", widthSymbol, Unit_mm, width);
            WriteHolesBlock(pa, na, sa);
            WriteHolesBlock(pb, nb, sb);
            WriteBoltsBlock(bolts);
        };
        // The r leg goes to member 1, the supported beam, and is written before the l leg on
        // member 0.
        leg(1, C.br2, "b#Dr2#d", C.pr1, C.nr1, "r1", C.pr2, C.nr2, "r2", C.Boltsr);
        leg(0, C.bl2, "b#Dl2#d", C.pl1, C.nl1, "l1", C.pl2, C.nl2, "l2", C.Boltsl);
        return;
    }
    CurrentSection = "General";
    NoteLine(2, "#T" + OlfText("General", "NoConnection"));
}

void safetyFactors()
{
    CurrentSection = "SafetyFactors";
    WriteHeading(3, 3, "SafetyFactors");
    // The symbol, the "=" clear of the widest symbol, and the value on its decimal point
    // (a decimal tab before the "=" would align the value's point and push the "="
    // against the symbol).
    NoteLine(3, "#SetTabs,TL=10,TL=13,TL=24,TD=34&");
    // DIN 18800 has a single partial factor, so it returns early; every other code lists the five
    // Eurocode factors.
    if (DesignCode == CodeDIN18800) {
        WriteValueLine(3, "", "#Sg#DMDIN#d", "", GammaMDIN);
        return;
    }
    WriteValueLine(3, "", "#Sg#DM0#d", "", GammaM0);
    WriteValueLine(3, "", "#Sg#DM1#d", "", GammaM1);
    WriteValueLine(3, "", "#Sg#DM2#d", "", GammaM2);
    WriteValueLine(3, "", "#Sg#DMb#d", "", GammaMb);
    WriteValueLine(3, "", "#Sg#DMw#d", "", GammaMw);
}

/// Eurocode 3 asks two bolt lines across the load 3.0 d0 apart where it can: a gauge
/// nearer, down to the least the checks refuse by, is calculated, and the note says so
/// beside the verdict, naming the distance as the connection's data above does.
void gaugesBelowNormal(const TJoint& joint)
{
    if (joint.Connections.empty())
        return;
    const TConnection& c = joint.Connections.front();
    // One hole list across the load: the pitches, their count, the symbol's suffix and the hole
    // diameter that the normal gauge is taken from.
    struct TAcross {
        const std::vector<double>* p;
        int n;
        const char* suffix;
        double d0;
    };
    std::vector<TAcross> lists;
    if (c.Kind == 1 && (joint.Kind == 1 || joint.Kind == 3))
        lists.push_back({&c.Plate.p2, c.Plate.n2, "2", c.Plate.Bolts.d0});
    else if (c.Kind == 2 && joint.Kind == 2)
        lists = {{&c.Cleat.pr2, c.Cleat.nr2, "r2", c.Cleat.Boltsr.d0}, {&c.Cleat.pl2, c.Cleat.nl2, "l2", c.Cleat.Boltsl.d0}};
    namespace sd = zub::simpledetailing;
    for (const TAcross& a : lists)
        for (int i = 1; i < a.n && static_cast<std::size_t>(i) < a.p->size(); ++i) {
            const double gauge = (*a.p)[static_cast<std::size_t>(i)];
            if (!sd::BelowNormalGauge(DesignCode, gauge, a.d0))
                continue;
            const std::string row = std::to_string(i);
            // "3.0 d0" with the hole's symbol as the note writes it.
            std::string formula(sd::NormalGaugeFormula());
            // Only the last "d0" of the formula gets the hole's subscript markup.
            formula.replace(formula.rfind("d0"), 2, "d#D0#d");
            // Where the normal gauge is 3.0 d0, a 22 mm hole gives 66 mm, so a gauge of 60 mm at
            // index 1 is written as "p2[1] = 60 mm < 3.0 d0 = 66 mm" with the warning and the
            // code's clause.
            NoteLine(1, {"#T", OlfText("MainResults", "Warning"), ":#t", "p#D", a.suffix, "[", row, "]#d = ",
                         zub::formatShortest(gauge), " mm < ", formula, " = ",
                         zub::formatShortest(sd::NormalGauge(DesignCode, a.d0)), " mm: ",
                         OlfText("MainResults", "BelowNormalGauge"), " (", std::string(sd::NormalGaugeClause()), ")"});
        }
}

}  // namespace

void WriteCalcNote(TJoint& Joint)
{
    // The note writer must be set up before any line is written.
    InitNoteWriter();
    CurrentSection = "General";
    projectData(Joint);

    // The members' labels, which are also their keys in [MainJointData].
    const std::string labels[2] = {Joint.Config == 3 || Joint.Config == 4 ? "Column" : "Beam",
                                   "Beam"};
    jointData(Joint, labels);

    CurrentSection = "DetailedCharacteristics";
    WriteHeading(3, 2, "DetailedCharacteristics");
    memberCharacteristics(Joint.Members[0], labels[0], false);
    memberCharacteristics(Joint.Members[1], labels[1], true);
    connectionCharacteristics(Joint, labels);
    NoteLine(3, "");
    NoteLine(3, "");
    safetyFactors();
    NoteLine(1, "");

    CurrentSection = "CalculationResults";
    WriteHeading(2, 1, "ResistanceCalculation");
    // Only Eurocode 3 and DIN 18800 get a resistance calculation, and a Kind outside the three
    // known ones writes none; the results below are still written.
    if (DesignCode == CodeEurocode3 || DesignCode == CodeDIN18800) {
        switch (Joint.Kind) {
        case KindHeaderPlate: WriteHeaderplNote(Joint); break;
        case KindDoubleCleat: WriteDbcleatNote(Joint); break;
        case KindFinPlate: WriteFinplNote(Joint); break;
        default: break;
        }
    }

    CurrentSection = "MainResults";
    WriteHeading(1, 1, "JointResistance");
    NoteLine(3, "#SetTabs,TL=10,TL=60&");
    // FirstResults is written only when it is present.
    if (Joint.FirstResults)
        WriteResultLine(1, "VRd", "JointShearResistance", *Joint.FirstResults);
    if (Joint.IsForces) {
        // Whether the joint holds its design shear force; equal values hold.
        const double Vrd = GoverningResistance / N_per_kN;
        const std::string resistance = "V#DRd#d = " + zub::formatFixed(Vrd, 1) + " kN";
        const std::string force = "V#DSd#d = " + zub::formatFixed(Joint.VSd1, 1) + " kN";
        std::string verdict;
        if (GoverningResistance < 0.0)
            verdict = OlfText("MainResults", "CalculationFailed") + NokText;
        else if (Vrd >= Joint.VSd1)
            verdict = resistance + " #GE " + force + OkText;
        else
            verdict = resistance + " < " + force + NokText;
        NoteLine(1, {"#T", OlfText("MainResults", "ShearCheck"), ":#t", verdict});
    }
    // GoverningCheck is the key of the failure mode in [MainResults].
    NoteLine(1, {"#T", OlfText("MainResults", "FailureMode"), ":#t", OlfText("MainResults", GoverningCheck)});
    // Gauge warnings come last, after the verdict they qualify.
    gaugesBelowNormal(Joint);
}

}  // namespace simple
