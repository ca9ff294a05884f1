#include "jointtable.h"

#include "jointdata.h"
#include "member.h"
#include "mylib.h"
#include "notch.h"
#include "plate.h"
#include "redrawswitch.h"
#include "storeguard.h"

#include "common/files.h"
#include "common/numtext.h"
#include "common/rounding.h"

#include <optional>

namespace {

constexpr auto S = TFieldType::String;
constexpr auto W = TFieldType::Word;
constexpr auto SI = TFieldType::SmallInt;
constexpr auto B = TFieldType::Boolean;
constexpr auto F = TFieldType::Float;

struct Column {
    const char* stem;
    TFieldType type;
    int size;
};

void add(std::vector<TFieldDef>& defs, std::initializer_list<Column> columns,
         const std::string& suffix = {}) {
    for (const auto& c : columns) defs.push_back({c.stem + suffix, c.type, c.size});
}

void addMember(std::vector<TFieldDef>& defs, const std::string& x) {
    add(defs,
        {{"flag_", B, 0}, {"Userdef_", B, 0}, {"proftyp_", SI, 0}, {"symm_", B, 0},
         {"type_", S, 20}, {"size_", S, 20}, {"strong_", B, 0}, {"al_deg_", F, 0},
         {"gap_", F, 0}, {"e_", F, 0}, {"l_", F, 0}, {"b1_", F, 0}, {"t1_", F, 0},
         {"a1_", F, 0}, {"b2_", F, 0}, {"t2_", F, 0}, {"a2_", F, 0}, {"h_", F, 0},
         {"tw_", F, 0}, {"Mat_", S, 100}, {"flag_e", B, 0}},
        x);
}

void addNotch(std::vector<TFieldDef>& defs, const std::string& x) {
    add(defs,
        {{"flag_", B, 0}, {"typ_", SI, 0}, {"l_", F, 0}, {"h_", F, 0}, {"r_", F, 0},
         {"ResLTB_", B, 0}, {"Lb_", F, 0}, {"Lopp_", F, 0}, {"Hopp_", F, 0}},
        x);
}

void addPlate(std::vector<TFieldDef>& defs, const std::string& x) {
    add(defs,
        {{"flag_", B, 0}, {"cod_", F, 0}, {"h_", F, 0}, {"b_", F, 0}, {"t_", F, 0},
         {"e_", F, 0}, {"Elect_", SI, 0}, {"n1_", SI, 0}, {"p1_", S, 100}, {"n2_", SI, 0},
         {"p2_", S, 100}, {"Eqpich_", B, 0}, {"Mat_", S, 100}},
        x);
}

void addCleat(std::vector<TFieldDef>& defs, const std::string& x) {
    add(defs,
        {{"flag_", B, 0}, {"size_", S, 20}, {"e_", F, 0}, {"L_", F, 0}, {"n1c_", SI, 0},
         {"p1c_", S, 100}, {"n2c_", SI, 0}, {"p2c_", S, 100}, {"n1b_", SI, 0},
         {"p1b_", S, 100}, {"n2b_", SI, 0}, {"p2b_", S, 100}, {"Eqpich_", B, 0},
         {"Mat_", S, 100}},
        x);
}

void addBolts(std::vector<TFieldDef>& defs, const std::string& x) {
    add(defs,
        {{"name_", S, 20}, {"n_wash_", F, 0}, {"prestr_", B, 0}, {"threat_", B, 0},
         {"d0_", F, 0}, {"Mat_", S, 100}},
        x);
}

std::vector<TFieldDef> buildJointTableFields() {
    std::vector<TFieldDef> d;
    add(d, {{"version", S, 40}, {"joint_nam", S, 80}, {"joint_id", S, 80}, {"braced", W, 0},
            {"framing", W, 0}, {"designproc", SI, 0}, {"corrosive", B, 0}, {"cod_cfg", F, 0},
            {"cod_conn", F, 0}, {"AlterTStub", B, 0}, {"M_N_Inter", SI, 0},
            {"MomentSign", SI, 0}, {"cod_bp", F, 0}, {"cod_wp", F, 0}, {"cod_s", F, 0},
            {"cod_bt", F, 0}, {"cod_bs", F, 0}, {"cod_forces", SI, 0}, {"cod_hb", F, 0},
            {"CompareTst", B, 0}, {"IsStrucInt", B, 0}});
    addMember(d, "b");
    addNotch(d, "nb");
    addMember(d, "c");
    addPlate(d, "ep");
    addCleat(d, "cl1");
    addCleat(d, "cl2");
    addCleat(d, "cl3");
    addPlate(d, "fp");
    add(d, {{"cod_w", W, 0}, {"WeldOptim", B, 0}, {"WeldUFl", B, 0}, {"WeldLFl", B, 0},
            {"WeldWeb", B, 0}, {"afb_w", F, 0}, {"awb_w", F, 0}, {"afb_w_opt", F, 0},
            {"awb_w_opt", F, 0}, {"flag_bp", B, 0}, {"t_bp", F, 0}, {"h_bp", F, 0},
            {"b_bp", F, 0}, {"e1_bp", F, 0}, {"e2_bp", F, 0}, {"Mat_bp", S, 100},
            {"flag_wp", B, 0}, {"t_wp", F, 0}, {"b_wp", F, 0}, {"h_wp", F, 0}, {"e_wp", F, 0},
            {"a_wp", F, 0}, {"Mat_wp", S, 100}, {"flag_st", B, 0}, {"d_s", F, 0},
            {"b_s", F, 0}, {"a_s", F, 0}, {"t_s", F, 0}, {"l_s", F, 0}, {"Mat_st", S, 100}});
    for (int i = 1; i <= 6; ++i) addBolts(d, "bo" + std::to_string(i));
    add(d, {{"flag_force", B, 0}});
    for (const char* suffix : {"", "neg"})
        add(d,
            {{"mc1", F, 0}, {"vc1", F, 0}, {"nc1", F, 0}, {"mc2", F, 0}, {"vc2", F, 0},
             {"nc2", F, 0}, {"mb1", F, 0}, {"vb1", F, 0}, {"nb1", F, 0}, {"mb2", F, 0},
             {"vb2", F, 0}, {"nb2", F, 0}},
            suffix);
    add(d, {{"Alpha_BS", F, 0}, {"Beta_BS", F, 0}, {"F_Tie", F, 0}, {"flag_hb", B, 0},
            {"h_hb", F, 0}, {"l_hb", F, 0}, {"tw_hb", F, 0}, {"b_hb", F, 0}, {"tf_hb", F, 0},
            {"Mat_hb", S, 100}});
    // The dimensions of a bolt that another program described with a nut, head or
    // washers of its own (OwnBoltDimensions), after the columns of the format, so that
    // every column of the format keeps its place; a table without them still opens.
    for (int i = 1; i <= 6; ++i)
        add(d, {{"dims_", S, 100}}, "bo" + std::to_string(i));
    return d;
}

}  // namespace

const std::vector<TFieldDef>& JointTableFields() {
    static const std::vector<TFieldDef> fields = buildJointTableFields();
    return fields;
}

void CreateJointTable(const std::string& directory, const std::string& name,
                      bool replaceExisting) {
    TTable::CreateTable(zub::joinPath(zub::normalizeDir(directory), name), JointTableFields(),
                        replaceExisting);
}

// ------------------------------------------------------------------ reading a joint

namespace {

TTable* readerTable = nullptr;  // set by LoadJointFromTable, stays set

int code(TTable& table, const char* column)
{
    return zub::RoundToCode(table.FieldByName(column).AsFloat());
}

void readRecord(TTable& table, TJointData& joint);

}  // namespace

void LoadJointFromTable(TTable& table, TJointData& joint)
{
    readerTable = &table;
    ReadJointRecord(joint);
}

void ReadJointRecord(TJointData& joint)
{
    TRedrawHold hold;
    joint.Loaded = false;
    if (!readerTable || !readerTable->Active())
        return;
    TTable& table = *readerTable;
    // Another program may have written the record since it was read last.
    if (table.State() == TTableState::Browse)
        table.Refresh();

    try {
        readRecord(table, joint);
    } catch (...) {
        // A record that cannot be read whole (a column gone, text in a number) leaves no
        // joint that could be drawn, checked or calculated as if it were this one.
        joint.Loaded = false;
        throw;
    }
}

namespace {

void readRecord(TTable& table, TJointData& joint)
{
    joint.LoadFromTable(table);
    joint.Joint_Nam = table.FieldByName("Joint_Nam").AsString();
    joint.Joint_ID = table.FieldByName("Joint_ID").AsString();
    joint.SetCodConn(code(table, "Cod_conn"));
    joint.DesignProc = table.FieldByName("DesignProc").AsInteger();
    joint.MomentSign = table.FieldByName("MomentSign").AsInteger();

    joint.b->LoadFromTable(table, "b");
    joint.b->Notch->LoadFromTable(table, "nb");
    joint.b->IsBeam = true;
    joint.b->L = table.FieldByName("L_b").AsFloat();
    joint.b->al_deg = table.FieldByName("al_deg_b").AsFloat();
    joint.b->gap = table.FieldByName("gap_b").AsFloat();

    joint.c->LoadFromTable(table, "c");
    joint.c->IsBeam = false;
    joint.c->e = table.FieldByName("e_c").AsFloat();

    joint.ep->afb_w = table.FieldByName("afb_w").AsFloat();
    joint.ep->awb_w = table.FieldByName("awb_w").AsFloat();
    joint.WeldOptim = table.FieldByName("WeldOptim").AsBoolean();
    joint.WeldFlags = 0;
    if (table.FieldByName("WeldUFl").AsBoolean())
        joint.WeldFlags += TJointData::WeldUFl;
    if (table.FieldByName("WeldWeb").AsBoolean())
        joint.WeldFlags += TJointData::WeldWeb;
    if (table.FieldByName("WeldLFl").AsBoolean())
        joint.WeldFlags += TJointData::WeldLFl;

    joint.fp->LoadFromTable(table, "fp", "bo6");
    joint.fp->cod = code(table, "Cod_fp");
    joint.fp->awb_w = joint.ep->awb_w;

    joint.LoadPartColumns(table);
    joint.BuildCaptions();

    joint.WeldThroats = {joint.ep->awb_w, 5.0, joint.ep->afb_w, joint.ep->awb_w};
}

}  // namespace

// ------------------------------------------------------------------ copying a record

namespace {

// After a failed write: the record's edit dropped and the transaction rolled back. The
// failure of the write (a full disk, say) is the one to report, so a failure of this
// clean-up is not thrown over it.
void undoFailedWrite(TTable& table)
{
    try {
        table.Cancel();
    } catch (const EDatabaseError&) {
    }
    try {
        if (table.InTransaction())
            table.Rollback();
    } catch (const EDatabaseError&) {
    }
}

}  // namespace

bool CopyJointRecord(TTable& source, int recNo, TTable& destination, int position)
{
    source.Open();
    if (!source.MoveTo(recNo)) {
        ShowPlainMessage(
            "Zub internal error (1256).\r\nCopying joint not complete.\r\nPlease contact your "
            "Zub distributor");
        source.Close();
        destination.Close();
        return false;
    }
    bool complete = true;
    try {
        destination.Open();
        destination.StartTransaction();
        if (position > 0 && position < destination.RecordCount()) {
            if (!destination.MoveTo(position))
                destination.Last();
            destination.Edit();
        } else {
            destination.Append();
        }
        // By position: both tables must have the same columns in the same order.
        for (int i = 0; i < source.FieldCount(); ++i) {
            if (i >= destination.FieldCount() ||
                !zub::equalsNoCase(source.Fields(i).FieldName(),
                                   destination.Fields(i).FieldName())) {
                complete = false;
                continue;
            }
            destination.Fields(i).Assign(source.Fields(i));
        }
        source.Close();
        destination.Post();
        destination.Commit();
    } catch (...) {
        undoFailedWrite(destination);
        source.Close();
        destination.Close();
        throw;
    }
    destination.Close();
    if (!complete)
        ShowPlainMessage(
            "Zub internal error (1257).\r\nCopying joint not complete.\r\nPlease contact your "
            "Zub distributor");
    return complete;
}

// ------------------------------------------------------------------ saving a joint

TTable::TBuffer JointRecordImage(TTable& table, TJointData& joint,
                                 const std::function<void(TTable&)>& columns)
{
    const TTable::TBuffer stood = table.CopyBuffer();
    const bool modified = joint.Modified;
    const auto putBack = [&] {
        table.RestoreBuffer(stood);
        joint.Modified = modified;
    };
    try {
        joint.SaveToTable(table);
        joint.SaveInputColumns(table);
        if (columns)
            columns(table);
    } catch (...) {
        putBack();
        throw;
    }
    TTable::TBuffer image = table.CopyBuffer();
    putBack();
    return image;
}

TTable::TBuffer JointImageOfRecord(TTable& table, const TTable::TBuffer& record)
{
    // A table that only browses is put into edit mode for the look and back after it,
    // which reads its record again as it stands in the file.
    const bool browsing = table.State() == TTableState::Browse;
    if (browsing)
        table.Edit();
    const TTable::TBuffer stood = table.CopyBuffer();
    const auto putBack = [&] {
        table.RestoreBuffer(stood);
        if (browsing)
            table.Cancel();
    };
    try {
        table.RestoreBuffer(record);
        TJointData joint;
        {
            TRedrawHold hold;
            readRecord(table, joint);
        }
        TTable::TBuffer image = JointRecordImage(table, joint);
        putBack();
        return image;
    } catch (...) {
        putBack();
        throw;
    }
}

namespace {

// Inside the step, with the table locked: false when nothing is to be written.
using TInLock = std::function<bool(TTable&)>;

void saveJoint(TTable& table, TJointData& joint, bool append,
               const std::function<void(TTable&)>& beforePost, const TInLock& inLock = {})
{
    const bool modified = joint.Modified;
    table.StartTransaction();
    try {
        if (inLock && !inLock(table)) {
            // Nothing was written in the step: ending it gives back the lock and leaves
            // the record's edit as it stood.
            table.Commit();
            return;
        }
        if (append)
            table.Append();
        else
            table.Edit();
        joint.SaveToTable(table);
        joint.SaveInputColumns(table);
        if (beforePost)
            beforePost(table);
        table.Post();
        table.Commit();
    } catch (...) {
        joint.Modified = modified;
        undoFailedWrite(table);
        throw;
    }
}

}  // namespace

void SaveJointToTable(TTable& table, TJointData& joint, bool append,
                      const std::function<void(TTable&)>& beforePost)
{
    saveJoint(table, joint, append, beforePost);
}

bool SaveJointOverRead(TTable& table, TJointData& joint, TRecordAsRead& read,
                       const std::function<bool(const std::string&, const TStoreConflict&)>& ask,
                       const std::function<void(TTable&)>& beforePost)
{
    if (table.State() == TTableState::Browse)
        table.Edit();
    const TTable::TBuffer mine = JointRecordImage(table, joint, beforePost);
    // Asked before the table is locked: the user may take his time, and another program
    // storing meanwhile is not kept waiting.
    std::optional<TStoreConflict> agreed;
    if (TStoreConflict conflict = read.Changes(table, mine); conflict.Any()) {
        if (!ask(joint.Joint_Nam, conflict))
            return false;
        agreed = std::move(conflict);
    }
    for (;;) {
        bool stored = false;
        std::optional<TStoreConflict> again;
        saveJoint(table, joint, /*append=*/false, beforePost, [&](TTable& locked) {
            // What the user agreed to store over is still what the table holds, or he is
            // asked again: what changed since he was asked is never written over unseen.
            // He is asked with the lock given back, so that the other program's store is
            // not kept waiting while he reads.
            TStoreConflict now = read.Changes(locked, mine);
            if (now.Any() && !(agreed && now == *agreed)) {
                again = std::move(now);
                return false;
            }
            if (now.deleted) {
                // Stored anew: the record the form edited, with the joint's values, appended.
                locked.Cancel();
                locked.Append();
                locked.RestoreBuffer(mine);
            }
            stored = true;
            return true;
        });
        if (stored) {
            read.Take(table);
            return true;
        }
        if (!again || !ask(joint.Joint_Nam, *again))
            return false;
        agreed = std::move(again);
    }
}
