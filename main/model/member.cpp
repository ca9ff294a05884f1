/*
 * Handles a joint member's section. Choosing a series or size sets the section kind, looks the row
 * up in the profile library, and rebuilds the caption, which fires refresh, change and redraw. The
 * setters return early on an unchanged value. LoadFromTable instead writes the fields directly,
 * turns stored tube kinds into hollow kinds, and looks the section up again before loading the
 * three-part material from the same suffixed columns. SaveToTable writes those columns back.
 * Requests from the notch reach the owner through this member's Notify.
 */
#include "member.h"

#include "material.h"
#include "mylib.h"
#include "notch.h"
#include "profilelookup.h"
#include "table.h"

#include "common/ini.h"
#include "common/numtext.h"

#include <cmath>
#include <numbers>

// While this is empty, SetSectionType takes no series as the user-defined entry, so every series
// is a catalogue one.
std::string UserSectionEntry;

std::string ReadIniText(const zub::IniFile& ini, const std::string& section,
                        const std::string& key)
{
    // Everything from the first '!' on is dropped before trimming, so "S 235  ! grade" gives "S
    // 235", and a value that starts with '!' gives an empty text.
    std::string text = ini.readString(section, key);
    const auto bang = text.find('!');
    if (bang != std::string::npos)
        text.erase(bang);
    return std::string(zub::trim(text));
}

TMember::TMember() : Notch(std::make_unique<TNotch>()), Material(std::make_unique<TMetal>(0))
{
    // A member hands a calculation three strengths, one for each part. TMetal's Assign leaves this
    // count alone, so it is set once here.
    Material->StrengthParts = 3;
    // The notch's requests go through this member's Notify and so on to PassRequest.
    Notch->OnNotify = [this](const std::string& request, TJointComponent* sender,
                             TNtcContainer* data) { Notify(request, sender, data); };
}

TMember::~TMember() = default;

double TMember::GetInclination() const
{
    // Degrees to radians: 30 gives about 0.5236.
    return al_deg * std::numbers::pi / 180.0;
}

void TMember::SetPresent(bool value)
{
    // The caption is rebuilt only when StoreChanged reports a change.
    if (!StoreChanged(Present, value))
        return;
    UpdateCaption();
}

void TMember::SetSectionKind(int kind)
{
    // The same kind returns here, with no copy of catalogue dimensions and no caption events.
    if (kind == proftyp)
        return;
    proftyp = kind;
    // A rolled section turned welded starts from its catalogue dimensions, unless the
    // user has given dimensions already.
    if (kind == kWelded && Usr.b1 < 0.01 && Usr.h < 0.01 && Usr.t1 < 0.01)
        Usr = TUserSection{Cat.b, Cat.tf, Cat.b2, Cat.tf2, Cat.h, Cat.tw,
                           Cat.r1, Cat.r2, Cat.a1, Cat.a2};
    UpdateCaption();
}

int TMember::HollowKindOfSeries(const std::string& series)
{
    // A square hollow section is a rectangular one of equal sides.
    if (series == "RHS" || series == "SHS")
        return kRHS;
    if (series == "CHS")
        return kCHS;
    return kNone;
}

void TMember::SetSectionType(const std::string& series)
{
    // A repeated choice of the same series keeps Userdef and the user dimensions as they are.
    if (series == SectionType)
        return;
    SectionType = series;
    // Userdef is cleared and then set again only for the user-section entry. A hollow series gives
    // kRHS or kCHS, and every other series is rolled.
    SetUserdef(false);
    int kind = kRolled;
    if (!UserSectionEntry.empty() && series == UserSectionEntry) {
        kind = kWelded;
        SetUserdef(true);
    } else if (const int hollow = HollowKindOfSeries(series); hollow != kNone) {
        kind = hollow;
    }
    // The kind is set before LookupSection. SetSectionKind copies the still-loaded catalogue
    // dimensions into Usr, and only afterwards does the lookup reset Cat for the now user-defined
    // section.
    SetSectionKind(kind);
    if (kind == kWelded)
        SectionSize.clear();
    Material->IsWeldedSection = (kind == kWelded);
    LookupSection();
}

void TMember::SetSectionSize(const std::string& size)
{
    if (size == SectionSize)
        return;
    // With Userdef set or no series, the lookup only clears the catalogue dimensions and the
    // library name.
    SectionSize = size;
    LookupSection();
}

void TMember::SetSymmetric(bool value)
{
    if (!StoreChanged(symm, value))
        return;
    UpdateCaption();
}

void TMember::Clear()
{
    // The fields are reset without notification. SetSectionKind(kNone) then rebuilds the caption,
    // which is empty because Present is false, and fires the events, unless proftyp was already
    // kNone. Usr, Userdef, symm and the material are left alone, and LoadFromTable overwrites them
    // afterwards.
    Present = false;
    Caption.clear();
    CaptionCopy.clear();
    SectionType.clear();
    SectionSize.clear();
    SetSectionKind(kNone);
}

void TMember::UpdateCaption()
{
    Caption.clear();
    // A user-defined section shows "Welded"/"Rolled" and adds ": b/h=200/400" only when b1 and t1
    // are both positive. A catalogue section shows the library name only when both series and size
    // are set.
    if (Present && proftyp != kNone) {
        if (Userdef) {
            Caption = LangText("MainInput", proftyp == kWelded ? "Welded" : "Rolled");
            if (Usr.b1 > 0.0 && Usr.t1 > 0.0)
                Caption += ": b/h=" + FloatToDotStr(Usr.b1) + "/" + FloatToDotStr(Usr.h);
        } else if (!SectionType.empty() && !SectionSize.empty()) {
            Caption = SectionName;
        }
    }
    // CaptionCopy follows Caption after every rebuild, and the three events fire even when the
    // caption text has not changed.
    CaptionCopy = Caption;
    FireRefresh();
    FireChange();
    FireRedraw();
}

void TMember::LookupSection()
{
    // The grade flags start true and SectionNotFound false. Only a row that is found replaces
    // them, so a user-defined or unnamed section keeps both flags true.
    IsGrade460 = true;
    IsDravok = true;
    SectionNotFound = false;
    if (Userdef || SectionType.empty() || SectionSize.empty()) {
        // No library row: nothing of a section named before stays behind (a member
        // read from a record without a section has none).
        SectionName.clear();
        Cat = TCatalogue{};
        UpdateCaption();
        return;
    }
    // The key is upper-cased and stripped of blanks, so series "hea" with size " 200" looks up
    // "HEA200".
    const std::string key = RemoveBlanks(zub::toUpperAscii(SectionType + SectionSize));
    TProfileRow row;
    if (!FindProfileRow(key, row)) {
        SectionNotFound = true;
        SectionName.clear();
        Cat = TCatalogue{};
        UpdateCaption();
        return;
    }
    SectionName = row.Name;
    Cat.b = row.b;
    // A library row has one flange width, thickness and radius, and the lower flange copies them.
    // r2 is copied before the hollow-section default below, so it keeps the listed radius. For
    // example, a 150 mm wide RHS with tf 8 and no radius gets r1 = 24, and a 120 mm one with tf 5
    // gets 12.5.
    Cat.b2 = Cat.b;
    Cat.tf = row.tf;
    Cat.tf2 = Cat.tf;
    Cat.r1 = row.r1;
    Cat.r2 = Cat.r1;
    Cat.h = row.h;
    Cat.tw = row.tw;
    // Hollow sections listed without a corner radius take the usual outer radius.
    if (proftyp == kRHS && Cat.r1 < 0.1)
        Cat.r1 = Cat.b >= 140.0 ? Cat.tf * 3.0 : Cat.tf * 2.5;
    IsGrade460 = row.IsGrade460;
    IsDravok = row.IsDravok;
    UpdateCaption();
}

void TMember::LoadFromTable(TTable& table, const std::string& x)
{
    // Clear first empties the caption, name and section texts. The table values are then stored
    // directly, not through the setters, so none of the setters' early returns or dimension copies
    // apply.
    Clear();
    Present = table.FieldByName("flag_" + x).AsBoolean();
    Userdef = table.FieldByName("Userdef_" + x).AsBoolean();
    proftyp = table.FieldByName("proftyp_" + x).AsInteger();
    symm = table.FieldByName("symm_" + x).AsBoolean();
    SectionType = table.FieldByName("type_" + x).AsString();
    SectionSize = table.FieldByName("size_" + x).AsString();
    strong = table.FieldByName("strong_" + x).AsBoolean();
    Usr.b1 = table.FieldByName("b1_" + x).AsFloat();
    Usr.t1 = table.FieldByName("t1_" + x).AsFloat();
    Usr.a1 = table.FieldByName("a1_" + x).AsFloat();
    Usr.b2 = table.FieldByName("b2_" + x).AsFloat();
    Usr.t2 = table.FieldByName("t2_" + x).AsFloat();
    Usr.a2 = table.FieldByName("a2_" + x).AsFloat();
    Usr.h = table.FieldByName("h_" + x).AsFloat();
    Usr.tw = table.FieldByName("tw_" + x).AsFloat();
    e = table.FieldByName("e_" + x).AsFloat();
    gap = table.FieldByName("gap_" + x).AsFloat();
    al_deg = table.FieldByName("al_deg_" + x).AsFloat();
    // A catalogue tube is a hollow section, whatever kind an earlier version stored for
    // it (square tubes were stored as rolled I sections).
    if (!Userdef && proftyp != kNone)
        if (const int hollow = HollowKindOfSeries(SectionType); hollow != kNone)
            proftyp = hollow;
    // The lookup must follow the kind correction above, because the RHS corner-radius default
    // depends on proftyp.
    LookupSection();
    // The material's columns carry the same suffix, for parts 0 to 2 (upper flange, web, lower
    // flange).
    Material->LoadFromTable(table, x, 2);
    flag_e = table.FieldByName("flag_e" + x).AsBoolean();
    UpdateCaption();
}

void TMember::SaveToTable(TTable& table, const std::string& x) const
{
    table.FieldByName("flag_" + x).SetAsBoolean(Present);
    table.FieldByName("Userdef_" + x).SetAsBoolean(Userdef);
    table.FieldByName("proftyp_" + x).SetAsInteger(proftyp);
    table.FieldByName("symm_" + x).SetAsBoolean(symm);
    table.FieldByName("type_" + x).SetAsString(SectionType);
    table.FieldByName("size_" + x).SetAsString(SectionSize);
    table.FieldByName("strong_" + x).SetAsBoolean(strong);
    table.FieldByName("b1_" + x).SetAsFloat(Usr.b1);
    table.FieldByName("t1_" + x).SetAsFloat(Usr.t1);
    table.FieldByName("a1_" + x).SetAsFloat(Usr.a1);
    table.FieldByName("b2_" + x).SetAsFloat(Usr.b2);
    table.FieldByName("t2_" + x).SetAsFloat(Usr.t2);
    table.FieldByName("a2_" + x).SetAsFloat(Usr.a2);
    table.FieldByName("h_" + x).SetAsFloat(Usr.h);
    table.FieldByName("tw_" + x).SetAsFloat(Usr.tw);
    table.FieldByName("e_" + x).SetAsFloat(e);
    table.FieldByName("Gap_" + x).SetAsFloat(gap);
    // Written back in degrees through GetInclination, so the stored value round-trips to within
    // floating-point rounding.
    table.FieldByName("al_deg_" + x).SetAsFloat(GetInclination() * 180.0 / std::numbers::pi);
    Material->SaveToTable(table, x, 2);
    table.FieldByName("flag_e" + x).SetAsBoolean(flag_e);
}

void TMember::Notify(const std::string& request, TJointComponent* sender, TNtcContainer* data)
{
    // Requests from the notch and from elsewhere are passed on unchanged.
    PassRequest(request, sender, data);
}
