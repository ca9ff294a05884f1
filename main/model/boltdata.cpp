/*
 * Implements a bolt group and the shared helpers for bolt sizes. The extent and count setters
 * return early when StoreChanged returns false; otherwise they clear that direction's ListAsRead
 * flag and fire refresh and redraw. Bolt sizes are read from the Bolts library table, and
 * dimensions that differ from the table's are kept as one ";"-joined text. Table columns are named
 * from the plate and bolt suffixes and an infix. The group owns its grade through grade_, and
 * Bolt.grade points at it, so copies of Bolt share that object.
 */
#include "boltdata.h"

#include "checkdata.h"
#include "datmodul.h"
#include "mylib.h"
#include "pitchlabels.h"
#include "table.h"

#include "common/numtext.h"

#include <algorithm>
#include <array>
#include <cmath>

TBoltData::TBoltData(int kind, bool side) : Side(side), Kind(kind), grade_(std::make_unique<TMetal>(1))
{
    // Bolt.grade must point at the grade_ object; Assign restores this pointer after copying a
    // whole TBolt.
    Bolt.grade = grade_.get();
}

void TBoltData::Assign(const TJointComponent& source)
{
    // A source of another type gets only the base class's assignment.
    const auto* s = dynamic_cast<const TBoltData*>(&source);
    if (!s) {
        TJointComponent::Assign(source);
        return;
    }
    TMetal* ownGrade = Bolt.grade;
    Bolt = s->Bolt;
    Bolt.grade = ownGrade;  // the grade object stays this group's own
    // Only the material name at index 0 is taken from the source's grade; this group's grade
    // object stays in place.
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
    // The flag is cleared even when the value is unchanged, because any setting of the extent
    // counts as giving it.
    ExtentDerived[0] = false;
    if (!StoreChanged(Extent1, value))
        return;
    ListAsRead[0] = false;
    FireRefresh();
    FireRedraw();
}

void TBoltData::SetExtent2(double value)
{
    ExtentDerived[1] = false;
    if (!StoreChanged(Extent2, value))
        return;
    ListAsRead[1] = false;
    FireRefresh();
    FireRedraw();
}

int TBoltData::DirectionShown(int grid) const
{
    // Without swapped axes: horizontal gives (true == false), so 1; vertical gives (false ==
    // false), so 2. With swapped axes the two grids trade directions.
    return ((grid == gridHorizontal) == AxesSwapped) ? 2 : 1;
}

int TBoltData::LeastCount(int grid) const
{
    // A limit of 0 or below still asks for one bolt.
    return std::max(1, grid == gridHorizontal ? MinColumns : MinRows);
}

void TBoltData::RaiseCountsToLeast()
{
    for (int grid : {gridHorizontal, gridVertical}) {
        const int least = LeastCount(grid);
        // Direction 1 is n1 and direction 2 is n2. Going through the setters also clears
        // ListAsRead and fires refresh and redraw.
        if (DirectionShown(grid) == 1) {
            if (n1 < least)
                SetRows(least);
        } else if (n2 < least) {
            SetColumns(least);
        }
    }
}

void TBoltData::SetRows(int value)
{
    // A spacing list holds 12 entries, enough for 11 bolts: 15 becomes 11 and -2 becomes 0.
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

namespace {

/// The dimensions of the size `name` from the Bolts table into `bolt`, without a
/// message; false when the table has no such size.
bool tableDimensions(const std::string& name, TBolt& bolt)
{
    TLibraryTable& table = DM().Bolts;
    // Every field is written only after the key is found, so a false return leaves `bolt`
    // untouched.
    if (!table.SetIndexName("Seek1") || !table.FindKey(RemoveBlanks(name)))
        return false;
    bolt.d = table.FieldFloat("d");
    // The hole is the clearance added to the nominal diameter: d 20 with clearance 2 gives d0 22.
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

/// The dimensions a bolt may hold of its own, in the order of their text.
std::array<double*, 8> ownDimensions(TBolt& bolt)
{
    // This order is the order of the stored text, so reordering breaks texts already saved. The
    // shank area `a` always comes from the table.
    return {&bolt.As, &bolt.d0, &bolt.d, &bolt.NutHeight, &bolt.WidthAcrossCorners, &bolt.HeadHeight,
            &bolt.WasherThickness, &bolt.WasherDiameter};
}

}  // namespace

bool LookupBolt(TBolt& bolt)
{
    if (bolt.name.empty()) {
        // No size chosen, no dimensions: none of an earlier bolt stands for it.
        bolt.d = bolt.d0 = bolt.a = bolt.As = 0.0;
        bolt.WidthAcrossCorners = bolt.HeadHeight = bolt.NutHeight = 0.0;
        bolt.WasherThickness = bolt.WasherDiameter = 0.0;
        return false;
    }
    if (!tableDimensions(bolt.name, bolt)) {
        // The message is the only result; the dimensions keep whatever they held.
        ShowPlainMessage("Error in Database Bolts.dbf (seek1)\r\nSize " + RemoveBlanks(bolt.name) +
                         " (bolts) not found\r\nPlease contact your local Zub-distributor");
        return false;
    }
    return true;
}

std::string OwnBoltDimensions(const TBolt& bolt)
{
    // A default TBolt, so its table dimensions can be compared without touching `bolt`.
    TBolt table;
    if (bolt.name.empty() || !tableDimensions(bolt.name, table))
        return {};
    // A copy, because ownDimensions takes a non-const bolt.
    TBolt own = bolt;
    const auto mine = ownDimensions(own), theirs = ownDimensions(table);
    bool differ = false;
    for (std::size_t i = 0; i < mine.size(); ++i)
        differ = differ || *mine[i] != *theirs[i];
    // Eight equal values give an empty text, so an empty stored text means the table's dimensions.
    if (!differ)
        return {};
    std::string text;
    for (const double* v : mine)
        text += (text.empty() ? "" : ";") + FloatToDotStr(*v);
    return text;
}

bool SetOwnBoltDimensions(TBolt& bolt, std::string_view text)
{
    const std::vector<std::string_view> items = zub::splitItems(text, ';');
    const auto fields = ownDimensions(bolt);
    // Anything other than exactly eight items is rejected.
    if (items.size() != fields.size())
        return false;
    std::array<double, 8> values{};
    for (std::size_t i = 0; i < items.size(); ++i) {
        const auto v = zub::parseReal(items[i]);
        // The negated comparison also rejects NaN. Values go to a temporary first, so a bad item
        // changes nothing.
        if (!v || !(*v >= 0.0))
            return false;
        values[i] = *v;
    }
    for (std::size_t i = 0; i < values.size(); ++i)
        *fields[i] = values[i];
    return true;
}

bool TBoltData::LookupBolt()
{
    // Redraw follows only a successful look-up.
    const bool found = ::LookupBolt(Bolt);
    if (found)
        FireRedraw();
    return found;
}

void TBoltData::LoadFromTable(TTable& table, const std::string& plateSuffix,
                              const std::string& boltSuffix, const std::string& infix)
{
    Bolt.name = table.FieldByName("name_" + boltSuffix).AsString();
    // The look-up comes first so stored own dimensions can override the table's. A size that is
    // not found shows a message and leaves the earlier dimensions.
    LookupBolt();
    // A bolt that another program described keeps its own dimensions (a table of an
    // older version has no column for them).
    if (const TField* own = table.FindField("dims_" + boltSuffix); own && !own->IsNull())
        SetOwnBoltDimensions(Bolt, own->AsString());
    grade_->LoadFromTable(table, boltSuffix, 0);
    Bolt.Washers = static_cast<int>(table.FieldByName("n_wash_" + boltSuffix).AsInteger());
    Bolt.Prestressed = table.FieldByName("prestr_" + boltSuffix).AsBoolean();
    Bolt.ShearInThread = table.FieldByName("threat_" + boltSuffix).AsBoolean();
    // A count beyond the spacing list would make every reader of p1 / p2 run past it.
    const auto count = [&](const std::string& column) {
        // Clamping as long long before narrowing to int keeps huge stored values from wrapping.
        return static_cast<int>(std::clamp<long long>(table.FieldByName(column).AsInteger(), 0, MaxBolts));
    };
    n1 = count("n1" + infix + "_" + plateSuffix);
    StrToFloatArray(table.FieldByName("p1" + infix + "_" + plateSuffix).AsString(), p1.data(), p1.size());
    n2 = count("n2" + infix + "_" + plateSuffix);
    StrToFloatArray(table.FieldByName("p2" + infix + "_" + plateSuffix).AsString(), p2.data(), p2.size());
    // Both lists stand as read, and the typing memory of an earlier session is cleared.
    ListAsRead = {true, true};
    Typed = {};
    FireRefresh();
    FireRedraw();
}

void TBoltData::SaveToTable(TTable& table, const std::string& plateSuffix,
                            const std::string& boltSuffix, const std::string& infix) const
{
    table.FieldByName("name_" + boltSuffix).SetAsString(Bolt.name);
    // A table without the dims column is skipped; an empty text is written when the dimensions are
    // the table's.
    if (TField* own = table.FindField("dims_" + boltSuffix))
        own->SetAsString(OwnBoltDimensions(Bolt));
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
    // Every request is passed on unchanged.
    PassRequest(request, sender, data);
}

std::string BoltSizeOfDiameter(double d)
{
    TLibraryTable& table = DM().Bolts;
    // A closed table gives an empty size.
    if (!table.Active())
        return {};
    // A linear scan that moves the table's cursor. The first row within 0.005 wins, so d 19.996
    // matches a size with d 20.
    for (table.First(); !table.Eof(); table.Next())
        if (std::abs(table.FieldFloat("d") - d) < 0.005)
            return table.FieldText("Name");
    return {};
}
