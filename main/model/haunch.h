// The haunch `hb` under the supported beam.
#pragma once

#include "jointcomponent.h"

#include <memory>
#include <string>

class TMetal;
class TTable;

class THaunch : public TJointComponent {
public:
    THaunch();
    ~THaunch() override;

    bool Present = false;  //!< a haunch is used (column flag_)
    std::string Caption;   //!< always empty: the joint's HbCaption is the display text
    double l = 0.0;        //!< l_h, haunch length [mm]
    double h = 0.0;        //!< h_h, haunch depth [mm]
    double b = 0.0;        //!< b_h, flange width [mm]
    double tw = 0.0;       //!< t_w,h, web thickness [mm]
    double tf = 0.0;       //!< t_f,h, flange thickness [mm]
    std::unique_ptr<TMetal> Material;  //!< one part

    void SetPresent(bool value);
    void SetL(double value);
    void SetH(double value);
    void UpdateCaption();

    void LoadFromTable(TTable& table, const std::string& suffix);
    void SaveToTable(TTable& table, const std::string& suffix) const;

    bool ReadInterface(const zub::IniFile&, const std::string&) override { return true; }
    bool Check(TCheckData& data) override;
    void Notify(const std::string& request, TJointComponent* sender, TNtcContainer* data) override;
};
