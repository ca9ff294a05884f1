// The joint table of a project ("<project>.zdf"): one record per joint. Its column list,
// its creation, the reader that turns the current record into a joint with all its
// components, and the copying of a record into another table.
#pragma once

#include "table.h"

#include <functional>
#include <string>
#include <vector>

class TJointData;
class TRecordAsRead;
struct TStoreConflict;

/// The columns of a joint table, in order, with their types and sizes.
const std::vector<TFieldDef>& JointTableFields();

/// Creates an empty joint table directory/name. A file of that name that holds joints
/// (or anything that is not an empty joint table) is kept, and EDatabaseError raised,
/// unless `replaceExisting` is set.
void CreateJointTable(const std::string& directory, const std::string& name,
                      bool replaceExisting = false);

/// Makes `table` the reader's table and reads its current record into the joint.
void LoadJointFromTable(TTable& table, TJointData& joint);
/// Reads the current record of the reader's table into the joint. With no reader's
/// table, or a closed one, the joint's `Loaded` stays false and nothing is read. A
/// record that cannot be read whole raises the table's error and leaves `Loaded` false,
/// so that what was read of it is never drawn or calculated as the joint.
void ReadJointRecord(TJointData& joint);

/// Copies record `recNo` (from 1) of `source` into `destination`: appended when
/// `position` <= 0 or not below the destination's record count, else written over the
/// record at that position. Both tables are closed afterwards. A missing record gives
/// the box "Zub internal error (1256)..." and writes nothing; columns whose names
/// differ at one position give "Zub internal error (1257)..." and the copy goes on
/// with the next column. Returns true when the copy was complete.
bool CopyJointRecord(TTable& source, int recNo, TTable& destination, int position);

/// Saves the joint into the current record of `table` as one step: the record is
/// edited (or appended when `append` is set), written by the joint and posted inside
/// one transaction; on any failure nothing of it reaches the file and the failure is
/// raised again. `beforePost`, when given, writes the caller's own columns into the
/// record after the joint's and before the post, inside the same step.
void SaveJointToTable(TTable& table, TJointData& joint, bool append,
                      const std::function<void(TTable&)>& beforePost = {});

/// What saving the joint would write into the current record now, the caller's own
/// columns with it, as `SaveJointToTable` writes it: the joint is written into the edit
/// buffer, the buffer copied and then put back as it stood; nothing reaches the file and
/// the joint is left as it was. The table must be editing the record. Two images tell
/// whether a save would now store anything other than it would have stored before.
TTable::TBuffer JointRecordImage(TTable& table, TJointData& joint,
                                 const std::function<void(TTable&)>& columns = {});

/// `record` (a buffer of `table`) as a joint reads it and would store it again: read
/// into a joint and written back, each column the joint keeps in the joint's own form (an
/// empty column as the value the joint takes for it, a list without what lies past its
/// count). Nothing reaches the file and the edit buffer is put back as it stood; the
/// table must be editing a record.
TTable::TBuffer JointImageOfRecord(TTable& table, const TTable::TBuffer& record);

/// Saves the joint into the current record as `SaveJointToTable` does, but only over the
/// record as `read` holds it: where the table changed the record or deleted it since
/// (another program or window), `ask` decides. It is asked while the table is not
/// locked: before the step, and again, with the step given up first, when the record
/// changed once more meanwhile, so that another program's store never waits on the
/// user's answer; the step then begins anew. Refused, nothing is
/// written, the table goes on editing the record and false is returned. A record deleted
/// meanwhile is stored anew, appended, when so chosen. Stored, `read` holds the record
/// as it was stored.
bool SaveJointOverRead(TTable& table, TJointData& joint, TRecordAsRead& read,
                       const std::function<bool(const std::string&, const TStoreConflict&)>& ask,
                       const std::function<void(TTable&)>& beforePost = {});
