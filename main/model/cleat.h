// A pair of angle cleats: flange cleats `cl1` (cleat kind 1) or web cleats `cl2`
// (cleat kind 2), with the angle section `TLProf` and one bolt group per angle leg.
#pragma once

#include "jointcomponent.h"

#include <functional>
#include <memory>
#include <string>

class TBoltData;
class TMetal;
class TTable;

/// The angle section of a cleat.
class TLProf {
public:
    TLProf();
    ~TLProf();
    TLProf(const TLProf&) = delete;
    TLProf& operator=(const TLProf&) = delete;

    std::string size;   //!< angle size as chosen by the user, without the leading "L"
    double L = 0.0;     //!< cleat length [mm]
    double h = 0.0;     //!< leg h [mm]
    double b = 0.0;     //!< leg b [mm]
    double tf = 0.0;    //!< thickness [mm]
    double r1 = 0.0;    //!< root radius [mm]
    double r2 = 0.0;    //!< toe radius [mm]
    std::unique_ptr<TMetal> Material;  //!< two parts: the two legs
    /// Set when the size names no row of the library: the dimensions are then 0.
    bool SizeNotFound = false;
    std::function<void(TLProf* sender)> OnChange;

    void SetSize(const std::string& value);
    void SetL(double value);
    /// Takes the dimensions of the library row of the size; a size the library does
    /// not hold is reported in a message box.
    void LookupLProfile();
};

class TCleat : public TJointComponent {
public:
    /// Cleat kinds.
    enum : int { kFlangeCleats = 1, kWebCleats = 2 };

    explicit TCleat(int cleatKind = kFlangeCleats);
    ~TCleat() override;

    bool Present = false;   //!< the cleats are used (column flag_)
    int PageShown = 0;      //!< 1 while the input form shows this cleat's page; not stored
    std::string Caption;    //!< "L " + angle size, or empty
    bool Eqpich = false;    //!< equal pitches
    double e = 0.0;         //!< position of the cleat [mm]
    int Kind = kFlangeCleats;
    std::unique_ptr<TLProf> Angle;
    double leg1 = 0.0;      //!< copy of the angle's b [mm]
    double leg2 = 0.0;      //!< copy of the angle's h [mm]
    std::unique_ptr<TBoltData> BeamBolts;    //!< beam leg: side true, bolt-group kind 1
    std::unique_ptr<TBoltData> ColumnBolts;  //!< column leg: side false, bolt-group kind 1

    void SetPresent(bool value);
    void SetE(double value);
    void SetEqualPitches(bool value);
    /// The angle's length L, given: the legs' groups take it as their extent along
    /// the cleat.
    void SetLength(double value);
    void UpdateCaption();
    /// The angle changed: caption, legs and the extents of both bolt groups follow.
    void ProfileChanged();

    void LoadFromTable(TTable& table, const std::string& suffix,
                       const std::string& beamBoltSuffix, const std::string& columnBoltSuffix);
    void SaveToTable(TTable& table, const std::string& suffix,
                     const std::string& beamBoltSuffix,
                     const std::string& columnBoltSuffix) const;

    /// Takes the keys of its section of the simple interface file that the file holds.
    bool ReadInterface(const zub::IniFile& ini, const std::string& section) override;
    bool Check(TCheckData& data) override;
    void Notify(const std::string& request, TJointComponent* sender, TNtcContainer* data) override;
};
