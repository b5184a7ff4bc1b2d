#pragma once
// CPipeDbSpread: the pipe database sheet, one spreadsheet frame showing the
// pipes of the active database as rows, with the database bar docked at its
// top. While open it owns the project's list of pipe databases (at most 20
// slots, filled from slot 0 without gaps): loaded when it opens, written
// back to [PipeDatabase] when it closes. The imports write their pipes into
// its rows; the user saves them into the active database from here.

#include <array>
#include <memory>

#include "pipes/pipe_db_bar.h"
#include "spread/spread_frame.h"

class CAddPipeDbDlg;
class CMDIFrameWnd;
class CPipeDbReplacement;
class CPipeDbTable;
struct DATA4St;
struct PipeDbRecord;

// Messages from the bar: wParam the slot (or the slot to save, -1 for none),
// lParam 0 (or the slot to show, -1 for none).
inline constexpr UINT WM_PIPEDB_SHOW = 9901;
inline constexpr UINT WM_PIPEDB_SAVE = 9902;
inline constexpr UINT WM_PIPEDB_SWITCH = 9903;

class CPipeDbSpread : public CSpreadFrame {
public:
    static constexpr int kSlots = 20;
    static constexpr int kColumns = 11;
    // Rows the sheet starts with, and the empty rows kept below the pipes shown.
    static constexpr int kFirstRows = 1000;
    static constexpr int kSpareRows = 1000;

    CPipeDbSpread();
    ~CPipeDbSpread() override;

    static CWnd* CreateObject();
    static const CRuntimeClass classCPipeDbSpread;

    CPipeDbBar& Bar() { return m_bar; }
    // Slot i is entry i of the bar's list; null when empty.
    std::unique_ptr<CPipeDbTable>& Slot(int slot);
    // The first empty slot, -1 when all are filled or the entries the bar
    // did not load take the rest of the list's 20 lines.
    int FirstEmptySlot() const;

    // Rows 1 to the last holding text, gaps included; 0 when none.
    int LastUsedRow();
    // Grows the sheet so that row exists with spare rows below it (imports
    // call it before they write a row).
    void MakeRoomFor(int row);

    // 0, or -1 when the table fails to open (the sheet then shows nothing).
    int ShowDatabase(int slot);
    // 0, or -1 when the table fails to open or cannot be written whole (the
    // table is then left as it was and the rows stay).
    int SaveDatabase(int slot);
    // 0; -1 when the save was answered Yes and failed, the rows then staying.
    int OnSwitchDatabase(int saveSlot, int showSlot);
    // The last save was answered Yes and could not be written: the rows are
    // kept shown (no switch, no show, no closing).
    bool SaveFailed() const { return m_saveFailed; }
    // Every cell of rows first to last emptied; nothing when last < first.
    void ClearRows(int firstRow, int lastRow);
    // A new database asked for and put in the first empty slot; -1 when none.
    int AddDatabaseFromSheet();

    void ShowPipeDbBar(int showCommand);

    int OnCreate(LPCREATESTRUCT cs) override;
    void OnSize(UINT type, int cx, int cy) override;
    void OnClose() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void LayOut();
    // The rows as pipes, from row 1 to the last row holding text.
    PipeDbRecord RowRecord(int row);
    void ShowRecord(int row, const PipeDbRecord& record);
    // The slot's database when it has a table file.
    CPipeDbTable* TableOf(int slot);
    // Every row, from 1 to the last holding text, written into a new table
    // of old's fields; false when one cannot be (that row in failedRow, 0
    // when none).
    bool WriteRowsWhole(DATA4St* old, CPipeDbReplacement& replacement, int& failedRow);
    void WriteList();

    CPipeDbBar m_bar;
    bool m_barShown = false;
    bool m_saveFailed = false;
    std::array<std::unique_ptr<CPipeDbTable>, kSlots> m_slots;
};

// The program's one pipe database sheet, null when none is open.
CPipeDbSpread* pipeDbSheet();
// The sheet, made in the main frame and set up when none is open (the
// EDITPIPEDBASE command; the imports open it first too); null when it
// cannot be made.
CPipeDbSpread* pipeDbOpenSheet(CMDIFrameWnd* mainFrame);
// The EDITPIPEDBASE command: the sheet opened over the program's main frame.
void EditPipeDbaseCommand();
// The database of the entry a dialog accepted, its table made when missing.
std::unique_ptr<CPipeDbTable> pipeDbTableOfEntry(const CAddPipeDbDlg& dialog);
