#include "boltdata.h"

#include "checkdata.h"
#include "datmodul.h"
#include "mylib.h"
#include "table.h"

#include <algorithm>
#include <cmath>

TBoltData::TBoltData(int kind, bool side) : Side(side), Kind(kind), grade_(std::make_unique<TMetal>(1))
{
    Bolt.grade = grade_.get();
}

void TBoltData::Assign(const TJointComponent& source)
{
    const auto* s = dynamic_cast<const TBoltData*>(&source);
    if (!s) {
        TJointComponent::Assign(source);
        return;
    }
    TMetal* ownGrade = Bolt.grade;
    Bolt = s->Bolt;
    Bolt.grade = ownGrade;  // the grade object stays this group's own
    grade_->SetMaterialName(0, s->Grade().PartNames[0]);
    Extent1 = s->Extent1;
    Extent2 = s->Extent2;
    AxesSwapped = s->AxesSwapped;
    ColumnsPaired = s->ColumnsPaired;
    RowsPaired = s->RowsPaired;
    MaxColumns = s->MaxColumns;
    MaxRows = s->MaxRows;
    p1 = s->p1;
    n1 = s->n1;
    n2 = s->n2;
    p2 = s->p2;
}

void TBoltData::SetExtent1(double value)
{
    if (!StoreChanged(Extent1, value))
        return;
    ListAsRead[0] = false;
    FireRefresh();
    FireRedraw();
}

void TBoltData::SetExtent2(double value)
{
    if (!StoreChanged(Extent2, value))
        return;
    ListAsRead[1] = false;
    FireRefresh();
    FireRedraw();
}

void TBoltData::SetRows(int value)
{
    value = std::clamp(value, 0, MaxBolts);
    if (!StoreChanged(n1, value))
        return;
    ListAsRead[0] = false;
    FireRefresh();
    FireRedraw();
}

void TBoltData::SetColumns(int value)
{
    value = std::clamp(value, 0, MaxBolts);
    if (!StoreChanged(n2, value))
        return;
    ListAsRead[1] = false;
    FireRefresh();
    FireRedraw();
}

bool LookupBolt(TBolt& bolt)
{
    if (bolt.name.empty()) {
        // No size chosen, no dimensions: none of an earlier bolt stands for it.
        bolt.d = bolt.d0 = bolt.a = bolt.As = 0.0;
        bolt.WidthAcrossCorners = bolt.HeadHeight = bolt.NutHeight = 0.0;
        bolt.WasherThickness = bolt.WasherDiameter = 0.0;
        return false;
    }
    const std::string key = RemoveBlanks(bolt.name);
    TLibraryTable& table = DM().Bolts;
    if (!table.SetIndexName("Seek1") || !table.FindKey(key)) {
        ShowPlainMessage("Error in Database Bolts.dbf (seek1)\r\nSize " + key +
                         " (bolts) not found\r\nPlease contact your local Zub-distributor");
        return false;
    }
    bolt.d = table.FieldFloat("d");
    bolt.d0 = table.FieldFloat("Clearance") + bolt.d;
    bolt.a = table.FieldFloat("a");
    bolt.As = table.FieldFloat("a_s");
    bolt.WidthAcrossCorners = table.FieldFloat("ecken_mass");
    bolt.HeadHeight = table.FieldFloat("kopf_h");
    bolt.NutHeight = table.FieldFloat("mutter_h");
    bolt.WasherThickness = table.FieldFloat("scheiben_0");
    bolt.WasherDiameter = table.FieldFloat("scheiben_D");
    return true;
}

bool TBoltData::LookupBolt()
{
    const bool found = ::LookupBolt(Bolt);
    if (found)
        FireRedraw();
    return found;
}

void TBoltData::LoadFromTable(TTable& table, const std::string& plateSuffix,
                              const std::string& boltSuffix, const std::string& infix)
{
    Bolt.name = table.FieldByName("name_" + boltSuffix).AsString();
    LookupBolt();
    grade_->LoadFromTable(table, boltSuffix, 0);
    Bolt.Washers = static_cast<int>(table.FieldByName("n_wash_" + boltSuffix).AsInteger());
    Bolt.Prestressed = table.FieldByName("prestr_" + boltSuffix).AsBoolean();
    Bolt.ShearInThread = table.FieldByName("threat_" + boltSuffix).AsBoolean();
    // A count beyond the spacing list would make every reader of p1 / p2 run past it.
    const auto count = [&](const std::string& column) {
        return static_cast<int>(std::clamp<long long>(table.FieldByName(column).AsInteger(), 0, MaxBolts));
    };
    n1 = count("n1" + infix + "_" + plateSuffix);
    StrToFloatArray(table.FieldByName("p1" + infix + "_" + plateSuffix).AsString(), p1.data(), p1.size());
    n2 = count("n2" + infix + "_" + plateSuffix);
    StrToFloatArray(table.FieldByName("p2" + infix + "_" + plateSuffix).AsString(), p2.data(), p2.size());
    ListAsRead = {true, true};
    FireRefresh();
    FireRedraw();
}

void TBoltData::SaveToTable(TTable& table, const std::string& plateSuffix,
                            const std::string& boltSuffix, const std::string& infix) const
{
    table.FieldByName("name_" + boltSuffix).SetAsString(Bolt.name);
    grade_->SaveToTable(table, boltSuffix, 0);
    table.FieldByName("n_wash_" + boltSuffix).SetAsFloat(Bolt.Washers);
    table.FieldByName("prestr_" + boltSuffix).SetAsBoolean(Bolt.Prestressed);
    table.FieldByName("threat_" + boltSuffix).SetAsBoolean(Bolt.ShearInThread);
    table.FieldByName("n1" + infix + "_" + plateSuffix).SetAsInteger(n1);
    table.FieldByName("p1" + infix + "_" + plateSuffix).SetAsString(FloatArrayToStr(p1.data(), p1.size()));
    table.FieldByName("n2" + infix + "_" + plateSuffix).SetAsInteger(n2);
    table.FieldByName("p2" + infix + "_" + plateSuffix).SetAsString(FloatArrayToStr(p2.data(), p2.size()));
}


void TBoltData::Notify(const std::string& request, TJointComponent* sender, TNtcContainer* data)
{
    PassRequest(request, sender, data);
}

std::string BoltSizeOfDiameter(double d)
{
    TLibraryTable& table = DM().Bolts;
    if (!table.Active())
        return {};
    for (table.First(); !table.Eof(); table.Next())
        if (std::abs(table.FieldFloat("d") - d) < 0.005)
            return table.FieldText("Name");
    return {};
}
