// The sheet's rows and a database's table: shown, saved whole, cleared.

#include <algorithm>
#include <string>

#include "pipe_db_spread_redraws.h"
#include "core/file_functions.h"
#include "core/messages.h"
#include "core/string_functions.h"
#include "database/network/pipe_db.h"
#include "pipe_db_spread_replacement.h"
#include "pipes/pipe_db_spread.h"
#include "platform/win/paths.h"

namespace {

// Sheet columns count from 1, in the order of the headings given when the sheet is opened.
enum Column { kName = 1, kY1, kX1, kInvert1, kY2, kX2, kInvert2, kType, kOutside1, kOutside2, kCount };

// NO is a field of 5 digits.
constexpr double kMostPipes = 99999;

// A pipe count as shown and saved: fewer than two is one pipe.
std::int32_t PipeCount(double count) {
    // The limit is applied before the cast, because converting a double too large for the integer
    // is undefined. 2.7 gives 2, 250000 gives 99999, and 0 or a NaN gives 1.
    return count > 1 ? static_cast<std::int32_t>(std::min(count, kMostPipes)) : 1;
}

}  // namespace

int CPipeDbSpread::LastUsedRow() {
    return LastFilledRow();
}

// With 1000 rows and row 1001 wanted, the grid grows to at least 2000.
void CPipeDbSpread::MakeRoomFor(int row) {
    // Doubling keeps a long import's growth linear in its rows.
    if (row > MaxRow())
        MaxRow(std::max(row + kSpareRows, 2 * MaxRow()));
}

// Does nothing when lastRow is below firstRow, which ShowDatabase relies on when the new rows
// cover all the old ones.
void CPipeDbSpread::ClearRows(int firstRow, int lastRow) {
    for (int row = firstRow; row <= lastRow; ++row) {
        for (int column = 1; column <= kColumns; ++column)
            TextRC(row, column, "");
    }
}

// Null for a slot out of range (the -1 of a cancelled dialog included), an empty slot, or a file
// that is not found. The callers take all of these as having no database.
CPipeDbTable* CPipeDbSpread::TableOf(int slot) {
    if (slot < 0 || slot >= kSlots)
        return nullptr;
    CPipeDbTable* table = Slot(slot).get();
    if (table == nullptr)
        return nullptr;
    const std::string local = winLocalPath(table->Path());
    return !local.empty() && coreFileExist(local.c_str()) ? table : nullptr;
}

void CPipeDbSpread::ShowRecord(int row, const PipeDbRecord& record) {
    TextRC(row, kName, record.name);
    NumberRC(row, kY1, record.y1);
    NumberRC(row, kX1, record.x1);
    NumberRC(row, kInvert1, record.invert1);
    NumberRC(row, kY2, record.y2);
    NumberRC(row, kX2, record.x2);
    NumberRC(row, kInvert2, record.invert2);
    TextRC(row, kType, record.type);
    NumberRC(row, kOutside1, record.outsideSize1);
    NumberRC(row, kOutside2, record.outsideSize2);
    NumberRC(row, kCount, PipeCount(record.count));
}

PipeDbRecord CPipeDbSpread::RowRecord(int row) {
    PipeDbRecord record;
    coreStrncpy(record.name, TextRC(row, kName).c_str(), sizeof record.name);
    record.y1 = NumberRC(row, kY1);
    record.x1 = NumberRC(row, kX1);
    record.invert1 = NumberRC(row, kInvert1);
    record.y2 = NumberRC(row, kY2);
    record.x2 = NumberRC(row, kX2);
    record.invert2 = NumberRC(row, kInvert2);
    coreStrncpy(record.type, TextRC(row, kType).c_str(), sizeof record.type);
    record.outsideSize1 = NumberRC(row, kOutside1);
    record.outsideSize2 = NumberRC(row, kOutside2);
    record.count = PipeCount(NumberRC(row, kCount));
    return record;
}

// A slot without a table leaves an empty sheet and returns 0; -1 means only that the table could
// not be opened, and the rows are cleared then too.
int CPipeDbSpread::ShowDatabase(int slot) {
    CadRedrawsOff quiet;
    int shown = 0;
    if (CPipeDbTable* table = TableOf(slot)) {
        if (table->Open(0) == 0) {
            ClearRows(1, LastUsedRow());
            return -1;
        }
        DATA4St* data = table->Table();
        d4lockAll(data);
        StartLongOp();
        // The record count includes deleted records, so it may ask for more rows than are shown.
        // The cap is applied while the count is still a long, before it is narrowed to int.
        MaxRow(std::max(static_cast<int>(std::min<long>(dfile4recCount(data), 10'000'000L)) + kSpareRows,
                        kFirstRows));
        // Deleted records take no row: with the second of three deleted, the first and third land
        // in rows 1 and 2.
        for (int step = d4top(data); step == r4success; step = d4skip(data, 1)) {
            if (d4deleted(data))
                continue;
            PipeDbRecord record;
            table->Read(record);
            ShowRecord(++shown, record);
        }
        d4unlock(data);
        table->Close();
        EndLongOp();
    }
    // What is left of a longer database.
    ClearRows(shown + 1, LastUsedRow());
    // The sheet now equals the table, and SaveDatabase asks about saving only when this mark is
    // set.
    Modified(0);
    return 0;
}

// failedRow is the row, counted from 1, that was refused, or 0 when the table could not be begun
// or finished. SaveDatabase words its message by it.
bool CPipeDbSpread::WriteRowsWhole(DATA4St* old, CPipeDbReplacement& replacement, int& failedRow) {
    failedRow = 0;
    if (!replacement.Begin(old))
        return false;
    const int last = LastUsedRow();
    for (int row = 1; row <= last; ++row) {
        if (!replacement.Append(RowRecord(row))) {
            failedRow = row;
            return false;
        }
    }
    return replacement.Finish();
}

// Returns 0 when the rows are saved, when there is nothing to save and when the user declines. Of
// the -1 results, only a failed write sets m_saveFailed, and that is what makes OnClose and
// OnSwitchDatabase stop.
int CPipeDbSpread::SaveDatabase(int slot) {
    m_saveFailed = false;
    if (TableOf(slot) == nullptr && LastUsedRow() > 0 &&
        ConfirmMessage("No database file has been specified, create a new database?") == IDYES) {
        slot = AddDatabaseFromSheet();
        if (slot < 0)
            return 0;
    }
    // Looked up again, since the slot may now be the one just added.
    CPipeDbTable* table = TableOf(slot);
    if (table == nullptr)
        return 0;
    CadRedrawsOff quiet;
    if (table->Open(0) == 0)
        return -1;
    d4lockAll(table->Table());
    if (!Modified() || ConfirmMessage("Do you want to save your changes?") != IDYES) {
        d4unlock(table->Table());
        table->Close();
        return 0;
    }
    const std::string local = winLocalPath(table->Path());
    CPipeDbReplacement replacement(local);
    int failedRow = 0;
    const bool whole = WriteRowsWhole(table->Table(), replacement, failedRow);
    // The old table stays open until here because the new one takes its fields from it. It must be
    // closed before PutInPlace, as Windows does not normally let an open file be renamed over.
    d4unlock(table->Table());
    table->Close();
    // A failure in PutInPlace leaves failedRow at 0, so the general reason is given.
    if (!whole || !replacement.PutInPlace()) {
        // A row refused is most often a number too long for its field.
        const std::string why = failedRow == 0 ? std::string("it could not be written whole")
                                               : "row " + std::to_string(failedRow) +
                                                     " could not be written (a number too long for its field?)";
        const std::string text = std::string("Unable to save the pipe database ") + table->Name() + " (" +
                                 local + "): " + why + ", so it is left as it was.";
        ErrorMessage(text.c_str());
        m_saveFailed = true;
        return -1;
    }
    return 0;
}
