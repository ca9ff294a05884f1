// A member of a joint: the supported beam `b` or the supporting member `c` (column or
// main beam), with its section from the library table or given by the user, its
// position, its material and, for the beam, its notch.
#pragma once

#include "jointcomponent.h"

#include <memory>
#include <string>

class TMetal;
class TNotch;
class TTable;

/// The series entry that stands for a user-defined welded section ("<" + [Material]
/// Userdef + ">"), set by the input form when it is first shown.
extern std::string UserSectionEntry;

/// A text of the simple interface file: the value without its "!" comment and the
/// blanks around it; empty when the key is missing.
std::string ReadIniText(const zub::IniFile& ini, const std::string& section,
                        const std::string& key);

class TMember : public TJointComponent {
public:
    /// Section kinds (`proftyp`).
    enum : int { kNone = 0, kRolled = 1, kWelded = 2, kRHS = 3, kCHS = 4 };

    /// Dimensions of the library row [mm]; b2 = b, tf2 = tf, r2 = r1, a1 = a2 = 0.
    struct TCatalogue {
        double b = 0, tf = 0, b2 = 0, tf2 = 0, h = 0, tw = 0, r1 = 0, r2 = 0, a1 = 0, a2 = 0;
    };
    /// Dimensions of a user-defined section [mm]: flanges 1 upper and 2 lower, height,
    /// web, two spare radii and the flange-to-web weld throats a1, a2.
    struct TUserSection {
        double b1 = 0, t1 = 0, b2 = 0, t2 = 0, h = 0, tw = 0, r1 = 0, r2 = 0, a1 = 0, a2 = 0;
    };

    TMember();
    ~TMember() override;

    bool Present = false;       //!< the member is given (column flag_)
    std::string Caption;        //!< display caption
    std::string SectionName;    //!< `Name` of the library row found
    std::string SectionType;    //!< section series (column type_)
    std::string SectionSize;    //!< section size within the series (column size_)
    TCatalogue Cat;
    TUserSection Usr;
    int proftyp = kNone;        //!< section kind: 0 none, 1 rolled, 2 welded, 3 RHS, 4 CHS
    bool symm = false;          //!< the user-defined section is symmetric
    bool Userdef = false;       //!< dimensions come from the user set
    bool IsBeam = false;        //!< this member is the supported beam b
    bool strong = false;        //!< connection on the strong axis (for c: at the flange)
    std::unique_ptr<TNotch> Notch;  //!< the beam's notch (used for b only)
    std::string CaptionCopy;    //!< copy of Caption kept for the owner
    double al_deg = 0.0;        //!< alpha, inclination of the member [degrees]
    /// The inclination either way that the joint is checked for [degrees].
    static constexpr double kMaxInclination = 45.0;
    double e = 0.0;             //!< e, vertical position offset [mm]
    double L = 0.0;             //!< L, length (for b the beam span) [mm]
    double gap = 0.0;           //!< gap between the beam's end and the supporting member [mm]
    bool flag_e = false;        //!< position-offset option of the input form
    std::unique_ptr<TMetal> Material;  //!< parts 0 upper flange, 1 web, 2 lower flange
    bool IsGrade460 = false;    //!< grade flags of the library row
    bool IsDravok = false;
    /// Set when the series and size name no row of the library: the catalogue
    /// dimensions are then 0, so the input check reports the section instead of the
    /// member silently keeping an earlier section's dimensions.
    bool SectionNotFound = false;

    double GetH() const { return Userdef ? Usr.h : Cat.h; }
    double GetB() const { return Userdef ? Usr.b1 : Cat.b; }
    double GetB1() const { return GetB(); }
    double GetTf() const { return Userdef ? Usr.t1 : Cat.tf; }
    double GetT1() const { return GetTf(); }
    double GetB2() const { return Userdef ? Usr.b2 : Cat.b2; }
    double GetTf2() const { return Userdef ? Usr.t2 : Cat.tf2; }
    double GetTw() const { return Userdef ? Usr.tw : Cat.tw; }
    double GetA1() const { return Userdef ? Usr.a1 : Cat.r1; }
    double GetR1() const { return GetA1(); }
    double GetA2() const { return Userdef ? Usr.a2 : Cat.r2; }
    /// alpha in radians.
    double GetInclination() const;

    void SetPresent(bool value);
    void SetUserdef(bool value) { Userdef = value; }
    void SetSectionKind(int kind);
    void SetSectionType(const std::string& series);
    /// The kind of a catalogue series of hollow sections (3 RHS, also for the square
    /// "SHS", 4 CHS); kNone for any other series.
    static int HollowKindOfSeries(const std::string& series);
    void SetSectionSize(const std::string& size);
    void SetSymmetric(bool value);
    void Clear();
    void UpdateCaption();
    /// Takes the catalogue dimensions of the library row named by series and size.
    void LookupSection();

    void LoadFromTable(TTable& table, const std::string& suffix);
    void SaveToTable(TTable& table, const std::string& suffix) const;

    bool ReadInterface(const zub::IniFile& ini, const std::string& section) override;
    bool Check(TCheckData& data) override;
    void Notify(const std::string& request, TJointComponent* sender, TNtcContainer* data) override;
};
