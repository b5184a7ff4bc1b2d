#pragma once
// A pipe table written whole beside the table it replaces, and renamed over
// it (with its index) only once every record is in: a write that fails at
// any record leaves the old table as it was.

#include <memory>
#include <string>

#include "database/network/pipe_db.h"
#include "database/network/table_beside.h"

class CPipeDbReplacement {
public:
    // localPath: the table to replace, as this machine names it.
    explicit CPipeDbReplacement(const std::string& localPath);
    // Whatever is left beside is removed.
    ~CPipeDbReplacement();
    CPipeDbReplacement(const CPipeDbReplacement&) = delete;
    CPipeDbReplacement& operator=(const CPipeDbReplacement&) = delete;

    // The new table, empty and open, with the fields of the table it
    // replaces (those this version does not know kept); false when it
    // cannot be made.
    bool Begin(DATA4St* old);
    // False when the record cannot be added (a number too long for its
    // field, a write refused).
    bool Append(const PipeDbRecord& record);
    // Writes the new table out and closes it; false when a write or the
    // close failed.
    bool Finish();
    // The new index, then the new table, over the old ones.
    bool PutInPlace();

private:
    CTableBeside m_beside;  // outlives the table made in it
    std::unique_ptr<CPipeDbTable> m_fresh;
    bool m_whole = true;
};
