// The notch of the supported beam: the cut-out of its flanges where it meets the
// supporting member.
#pragma once

#include "jointcomponent.h"

#include <string>

class TTable;

class TNotch : public TJointComponent {
public:
    bool Present = false;  //!< the beam is notched (column flag_)
    std::string Caption;   //!< "Notch" or empty
    int typ = 0;           //!< notch type 0..6: 1 to 4 cut the top flange, 3 to 6 the bottom
    double l = 0.0;        //!< l, notch length [mm]
    double h = 0.0;        //!< h, notch depth [mm]
    double r = 0.0;        //!< r, corner radius [mm]
    bool ResLTB = false;   //!< BS option of the notched-beam check; false: Lb, Lopp, Hopp given
    double Lb = 0.0;       //!< L_b, beam length for that check [mm]
    double Lopp = 0.0;     //!< notch length at the beam's other end [mm]
    double Hopp = 0.0;     //!< notch depth at the beam's other end [mm]

    /// Types 1 to 4 cut the top flange, types 3 to 6 the bottom one (3 and 4 both).
    static bool CutsTop(int type) { return type >= 1 && type <= 4; }
    static bool CutsBottom(int type) { return type >= 3 && type <= 6; }

    /// Types 2, 4 and 6 end in a round hole of radius r at the corner, which needs a
    /// radius; the types 1, 3 and 5 have a corner that may be square (r = 0).
    bool HasCornerHole() const { return typ == 2 || typ == 4 || typ == 6; }

    void SetPresent(bool value);
    void SetType(int value);
    void SetL(double value);
    void SetH(double value);
    void SetR(double value);
    void UpdateCaption();

    void LoadFromTable(TTable& table, const std::string& suffix);
    void SaveToTable(TTable& table, const std::string& suffix) const;

    /// Recommended notch length [mm]: l - d + clearance with
    /// d = round(l + t - (B - tw) / 2), t the end plate's thickness (the beam's gap when
    /// there is no end plate), B and tw the supporting member's flange width and web
    /// thickness; l + clearance without a joint.
    double OptimalLength(const TJointData* joint, double clearance) const;

    /// Takes the keys of its section of the simple interface file that the file holds.
    bool ReadInterface(const zub::IniFile& ini, const std::string& section) override;
    bool Check(TCheckData& data) override;
    void Notify(const std::string& request, TJointComponent* sender, TNtcContainer* data) override;
};
