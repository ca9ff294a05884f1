// A plate of the joint: the end or header plate `ep` (plate kind 1) or the fin plate
// `fp` (plate kind 3), with its bolt group, its material and, for the end plate, the
// throats of the beam-to-plate welds.
#pragma once

#include "jointcomponent.h"

#include <memory>
#include <string>

class TBoltData;
class TMetal;
class TTable;

class TPlate : public TJointComponent {
public:
    /// Plate kinds.
    enum : int { kEndPlate = 1, kFinPlate = 3 };

    explicit TPlate(int plateKind = kEndPlate);
    ~TPlate() override;

    bool Present = false;    //!< the plate is used (column flag_)
    std::string Caption;     //!< h/b/t or empty
    double h = 0.0;          //!< h_p, plate height [mm]
    double b = 0.0;          //!< b_p, plate width [mm]
    double t = 0.0;          //!< t_p, plate thickness [mm]
    bool Eqpich = false;     //!< the bolt pitches are equal
    double e = 0.0;          //!< beam top edge down to the plate's top edge [mm]; < 0 above
    int Kind = kEndPlate;    //!< plate kind, set at creation
    int CodConn = 0;         //!< mirror of the joint's Cod_Conn
    int cod = 0;             //!< plate code (column cod_)
    std::unique_ptr<TMetal> Material;  //!< one part
    std::unique_ptr<TBoltData> Bolts;
    double afb_w = 0.0;      //!< a_f, flange weld throat [mm]
    double afb_w_opt = 0.0;  //!< optimised flange weld throat [mm]
    double awb_w = 0.0;      //!< a_w, web weld throat [mm]
    double awb_w_opt = 0.0;  //!< optimised web weld throat [mm]
    int Elect = 0;           //!< electrode class, at least 35

    /// Copies bolt group, material name, weld throats, t, e, h and b of another plate;
    /// the present flag, Eqpich, cod, Elect, kinds and optimised throats stay.
    void Assign(const TJointComponent& source) override;

    /// The plate is part of the joint: its flag set, and for a moment joint a plate code
    /// given (the moment library reads the code; a simple joint's connection alone says
    /// which plate it is). The one test the drawings and the interface writers share, so
    /// a joint is never drawn without the plate that is calculated, nor the other way.
    bool Exists() const { return Present && (CodConn >= 11 || cod != 0); }

    void SetPresent(bool value);
    void SetH(double value);
    void SetB(double value);
    void SetT(double value);
    void SetE(double value);
    void SetEqualPitches(bool value);
    void UpdateCaption();

    void LoadFromTable(TTable& table, const std::string& suffix,
                       const std::string& boltSuffix);
    void SaveToTable(TTable& table, const std::string& suffix,
                     const std::string& boltSuffix) const;

    /// Takes the keys of its section of the simple interface file that the file holds.
    bool ReadInterface(const zub::IniFile& ini, const std::string& section) override;
    bool Check(TCheckData& data) override;
    void Notify(const std::string& request, TJointComponent* sender, TNtcContainer* data) override;
};
