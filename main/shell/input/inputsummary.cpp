/*
 * Produces the texts and lists that the input form shows: the caption naming the joint kind and
 * the code it is calculated to, a member's caption with its material, the steel grade names
 * allowed by a design code, the section series, and a member's section dimensions. The grade names
 * and the section series are read from the material and profile library tables through `DM()`.
 */
#include "inputsummary.h"

#include "model/datmodul.h"
#include "model/material.h"
#include "model/member.h"
#include "model/mylib.h"
#include "model/project.h"

#include <algorithm>

std::string JointSummaryCaption(int framing, int designCode)
{
    static const char* const kinds[] = {"Joint", "SimpleJoint", "MomentJoint"};
    // A framing outside 0 to 2 is captioned as a plain joint.
    const char* kind = kinds[framing >= 0 && framing <= 2 ? framing : 0];
    // The code the joint is calculated to: a moment joint of a BS 5950-1 project is
    // calculated to Eurocode 3.
    const int calculated = CalculationCode(designCode, framing == 2);
    // A project without a code names none.
    if (calculated < 1 || calculated > 3)
        return " " + LangText("ComponentInput", kind) + " ";
    // `calculated` is 1 to 3 here, the range the check above lets through.
    return " " + LangText("ComponentInput", kind) + "  (" + DesignCodeNames[calculated] + ") ";
}

std::string MemberSummary(const TMember& member)
{
    std::string text = member.Caption;
    std::string material = member.Material->GetMaterialName(0);
    // A material of the user's own says so; one whose strengths are a grade's nominal
    // ones is named as that grade, as a member of the grade's table strengths is.
    if (member.Material->IsUserMaterial && !member.Material->IsGradeByStrengths())
        material += " (" + LangText("Material", "UserDefMaterial") + ")";
    // A member without a caption gives an empty text even when it has a material.
    if (!text.empty() && !material.empty())
        text += ",  " + material;
    return text;
}

std::vector<std::string> SteelGradeNames(int designCode, bool dravokAllowed, bool grade460Allowed)
{
    std::vector<std::string> names;
    TLibraryTable& t = DM().Material;
    // The result is empty when the table is inactive or has no "Seek1" index.
    if (!t.Active() || !t.SetIndexName("Seek1"))
        return names;
    // The walk starts at the first "Seek1" key at or after "S" and stops at the first key not
    // beginning with 'S'. Code 1 keeps names starting "S " and drops "DR" and "460" names unless
    // they are allowed; code 2 keeps every 'S' name; code 3 keeps only S 275 and S 355; any other
    // code keeps none.
    for (t.FindNearest("S"); !t.Eof() && t.FieldText("Seek1").rfind('S', 0) == 0; t.Next()) {
        const std::string name = t.FieldText("Name");
        bool take = false;
        switch (designCode) {
            case 1:
                take = name.rfind("S ", 0) == 0 &&
                       (dravokAllowed || name.find("DR") == std::string::npos) &&
                       (grade460Allowed || name.find("460") == std::string::npos);
                break;
            case 2: take = name.rfind('S', 0) == 0; break;
            case 3: take = name == "S 275" || name == "S 355"; break;
            default: break;
        }
        if (take)
            names.push_back(name);
    }
    return names;
}

std::vector<std::string> SectionSeries()
{
    // The fixed series always come first and in this order. Library types follow in "Type" index
    // order, skipping empty types, "L" and types already listed.
    std::vector<std::string> series = {"IPE", "IPN", "HE", "HL", "HD", "HP", "UB",
                                       "UC",  "UBP", "W",  "H",  "J",  "S"};
    TLibraryTable& t = DM().Profile;
    if (!t.Active() || !t.SetIndexName("Type"))
        return series;
    for (t.First(); !t.Eof(); t.Next()) {
        const std::string type = t.FieldText("Type");
        if (type.empty() || type == "L" ||
            std::find(series.begin(), series.end(), type) != series.end())
            continue;
        series.push_back(type);
    }
    return series;
}

std::string MemberSectionText(const TMember& m)
{
    // Without a caption there is no text, not even the dimensions.
    if (m.Caption.empty())
        return {};
    return m.Caption + "\nh = " + FloatToDotStr(m.GetH()) + " mm\nb = " +
           FloatToDotStr(m.GetB()) + " mm\ntw = " + FloatToDotStr(m.GetTw()) +
           " mm\ntf = " + FloatToDotStr(m.GetTf()) + " mm";
}
