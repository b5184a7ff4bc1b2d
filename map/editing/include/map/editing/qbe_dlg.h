#pragma once
// Query by example: a modeless form beside the CAD window showing one record
// of a theme's attribute table at a time, a field a row. The user steps
// through the records, clears the form and types example values that become
// the record set's filter, or writes the condition by hand; highlights every
// record of the query on the map, edits the current record, lists the query
// to the report window, opens the record's multimedia and copies the query
// into a new theme. At most one form lives, in the record windows' slot
// (mapShowQBEDlg, mapCloseQBEDlg).

#include <memory>
#include <string>

#include "map/records/dialog_ex.h"
#include "platform/grid/grid_ctrl.h"

class CTheme;
class CVLTableGeneric;

// The form's grid: the kit's grid, no behaviour of its own.
class CQBEGrid : public CGridCtrl {};

class CQBEDlg : public CDialogEx {
public:
    static constexpr int IDD = 152;
    static constexpr int kGrid = 3136;
    static constexpr UINT kToolBar = 12989;
    static constexpr int kRowHeight = 17;
    // Column 0's width in pixels, the field names'.
    static constexpr int kNameColumnWidth = 100;
    // The record moves.
    static constexpr UINT kRecordFirst = 0xE900;
    static constexpr UINT kRecordLast = 0xE901;
    static constexpr UINT kRecordNext = 0xE902;
    static constexpr UINT kRecordPrev = 0xE903;
    // The other tool-bar commands.
    static constexpr UINT kPrint = 13014;
    static constexpr UINT kSynchronise = 12990;
    static constexpr UINT kQueryByExample = 12991;
    static constexpr UINT kRevert = 12992;
    static constexpr UINT kClearForm = 12993;
    static constexpr UINT kEditSQL = 12994;
    static constexpr UINT kHighlightAll = 12995;
    static constexpr UINT kEditRecord = 12996;
    static constexpr UINT kSelectFields = 12997;
    static constexpr UINT kMultimedia = 12999;
    static constexpr UINT kCopyToNewTheme = 13013;

    explicit CQBEDlg(CWnd* parent = nullptr);
    ~CQBEDlg() override;

    void SetThemeName(const std::string& name) { m_themeName = name; }
    const std::string& ThemeName() const { return m_themeName; }

    BOOL OnInitDialog() override;
    BOOL DestroyWindow() override;
    BOOL OnCmdMsg(UINT id, int code, void* extra, void* handlerInfo) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    BOOL OnHelpInfo(void* helpInfo) override;
    void OnDestroy() override;
    void OnClose() override;
    void OnCancel() override;
    void OnSize(UINT type, int cx, int cy) override;

    // The form (qbe_dlg.cpp).
    void SetupGrid();
    void ShowRecord();
    void UpdateStatus();
    // The buttons (qbe_tool_bar.cpp).
    void EnableToolBar();
    void UpdateNavigation();
    // Moves and the map (qbe_moves.cpp).
    void MoveRecord(UINT id);
    void OnRecordFirst() { MoveRecord(kRecordFirst); }
    void OnRecordLast() { MoveRecord(kRecordLast); }
    void OnRecordNext() { MoveRecord(kRecordNext); }
    void OnRecordPrev() { MoveRecord(kRecordPrev); }
    void ShowObject(int id, bool pan);
    void OnSynchronise();
    void OnHighlightAll();
    void HighlightAll();
    // Queries (qbe_query.cpp).
    void OnClearForm();
    void OnQueryByExample();
    void OnEditSQL();
    void OnRevert();
    // Editing (qbe_edit.cpp).
    void OnEditRecord();
    void MarkReadOnlyCells();
    void SaveRecord();
    void OnSelectFields();
    // The query's records elsewhere (qbe_reports.cpp).
    void OnPrint();
    void OnMultimedia();
    void OnCopyToNewTheme();

    // What the tests look at.
    CQBEGrid& Grid() { return m_grid; }
    CVLTableGeneric* RecordSet() const { return m_recordSet.get(); }
    CTheme* Theme() const;
    const std::string& SourceType() const { return m_sourceType; }
    const std::string& StatusText() const { return m_statusText; }
    const std::string& MultimediaValue() const { return m_multimediaValue; }
    int ShownFieldCount() const { return m_shownFieldCount; }
    bool EntryMode() const { return m_entryMode; }
    bool HighlightAllOn() const { return m_highlightAll; }
    bool Editable() const { return m_editable; }
    bool ObjectFlashed() const { return m_objectFlashed; }
    int FlashedObject() const { return m_flashedObject; }
    bool SubsetCurrent() const { return m_subsetCurrent; }

private:
    void CloseRecordSet();
    // The record set's field of a data row (rows from 1 over shown fields),
    // -1 past them.
    int FieldOfRow(int row) const;
    // The current record's object ID: the value of column 0.
    int CurrentObjectId() const;
    void FitColumns();
    void FitToLastRow();
    // The grid window in client coordinates.
    CRect GridRect() const;
    // A record move alone, then what every move shows after it: the
    // record, the buttons, its object flashed.
    void StepTo(UINT id);
    void ShowMovedRecord();
    // After a query: the count refreshed, the first record shown, highlight
    // all off.
    void ShowQueryResult();
    void SwitchHighlightAllOff();

    CQBEGrid m_grid;
    std::string m_themeName;
    std::string m_sourceType;
    std::unique_ptr<CVLTableGeneric> m_recordSet;
    int m_shownFieldCount = 0;
    bool m_entryMode = false;
    bool m_highlightAll = false;
    bool m_editable = false;
    bool m_objectFlashed = false;
    int m_flashedObject = 0;
    std::string m_statusText;
    bool m_subsetCurrent = false;
    std::string m_multimediaValue;
};

// GISQUERYBYEXAMPLE: asks before changing themes when a form is open, asks
// for a theme, closes the other record windows and opens the form on it.
void mapQueryByExample();
// Closes an open form and opens one on the theme, placed where the last
// stood; 0 when the window cannot be made.
int mapShowQBEDlg(const std::string& theme);
