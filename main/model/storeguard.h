// A joint's record is stored only over the record as its reader read it. Another program
// (or window) on the same project may have changed the record or deleted it since; its
// change is never written over without a word: the user is asked, naming the joint and
// each value that changed, and nothing is written unless the user chooses it.
#pragma once

#include "table.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

/// One column that changed in the table since the record was read: its values as text
/// ("none" for no value) when read, in the table now, and as the store would write it.
struct TColumnChange {
    std::string column;
    std::string words;  //!< the value in the words of the form
    std::string read, now, mine;
};

/// What the table did to the record since it was read.
struct TStoreConflict {
    bool deleted = false;
    std::vector<TColumnChange> changed;
    bool Any() const { return deleted || !changed.empty(); }
    bool operator==(const TStoreConflict& other) const;
};

/// The record as one reader read it from the table's file.
class TRecordAsRead {
public:
    /// Takes the current record as the file holds it now (nothing without one).
    void Take(TTable& table);
    bool Taken() const { return read_.has_value(); }
    void Forget() { read_.reset(), id_ = 0; }
    /// The record taken (`TTable::RecordId`), 0 when none.
    long long RecordId() const { return id_; }
    /// What changed in the file since the record was taken: the record as it stands now
    /// compared with the one read; `mine` is the record as the store would write it.
    /// Nothing when none was taken.
    TStoreConflict Changes(TTable& table, const TTable::TBuffer& mine) const;
    /// Before the joint `jointName` of the record taken is renamed, moved or deleted:
    /// empty, with the table moved onto that record, when the file holds it as it was
    /// taken; else why nothing is to be done to it (what changed in it since, each
    /// value in words with its value then and now, or that it was deleted). Nothing is
    /// refused when none was taken.
    std::string Refusal(TTable& table, const std::string& jointName) const;

private:
    std::optional<TTable::TBuffer> read_;
    long long id_ = 0;  // the record's `RecordId`
};

/// Asked when the table changed the record since it was read: true stores the reader's
/// record over the changes (or anew, where the record was deleted), false stores nothing.
using TStoreQuestion = std::function<bool(const std::string& jointName, const TStoreConflict&)>;

/// The question through the message sink: the joint, each value that changed with its
/// value when read, in the table now and in the form; Enter and Escape store nothing.
bool AskStoreOverChanges(const std::string& jointName, const TStoreConflict& conflict);

/// A column of the joint table in the words of the form ("End plate: thickness").
std::string JointColumnWords(const std::string& column);
