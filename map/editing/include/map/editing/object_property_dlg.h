#pragma once
// The object properties window: a modeless window beside the CAD window
// that shows the attribute record of the map object the user indicated
// last, as a list of fields and values or as a one-row table. From its tool
// bar the user edits values in place (each change written to the attribute
// table at once), chooses the shown fields, lists the record to the report
// window, switches the layout and opens the object's multimedia. One window
// serves every object indicated while it is open; it lives in the record
// windows' slot (mapCloseObjectPropertyDlg closes it).

#include <memory>
#include <string>
#include <vector>

#include "map/records/dialog_ex.h"
#include "platform/grid/grid_ctrl.h"

class CTheme;
class CVLTable;
class CVLTableGeneric;

class CObjectGrid : public CGridCtrl {};

class CObjectPropertyDlg : public CDialogEx {
public:
    static constexpr int IDD = 141;
    static constexpr int kGrid = 3115;
    static constexpr UINT kToolBar = 12986;
    // Tool-bar commands.
    static constexpr UINT kEditRecord = 12996;
    static constexpr UINT kSelectFields = 12997;
    static constexpr UINT kSwapLayout = 12998;
    static constexpr UINT kMultimedia = 12999;
    static constexpr UINT kPrintRecord = 13016;
    static constexpr int kRowHeight = 17;

    explicit CObjectPropertyDlg(CWnd* parent = nullptr);
    ~CObjectPropertyDlg() override;

    void SetObject(const std::string& themeName, int id);
    void ShowObject();
    void MarkReadOnlyCells();

    BOOL OnInitDialog() override;
    BOOL DestroyWindow() override;
    BOOL OnCmdMsg(UINT id, int code, void* extra, void* handlerInfo) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    BOOL OnHelpInfo(void* helpInfo) override;
    void OnClose() override;
    void OnCancel() override;
    void OnSize(UINT type, int cx, int cy) override;

    // The tool bar's commands.
    void OnPrintRecord();
    void OnSelectFields();
    void OnEditRecord();
    void OnSwapLayout();
    void OnMultimedia();

    // What the commands and tests look at.
    CObjectGrid& Grid() { return m_grid; }
    const std::string& ThemeName() const { return m_themeName; }
    int ObjectId() const { return m_objectId; }
    bool Vertical() const { return m_vertical; }
    bool Editable() const { return m_editable; }
    bool HeaderListed() const { return m_headerListed; }
    const std::string& MultimediaValue() const { return m_multimediaValue; }
    const std::string& SourceType() const { return m_sourceType; }

private:
    // The shown object's record: the project's table list entry of the
    // attribute table (the fields' names, types and sizes) and the values
    // as text, in column order.
    struct Record {
        CVLTable* table = nullptr;
        std::vector<std::string> values;
    };

    CTheme* Theme() const;
    // False without the attribute table, or without the object's row (the
    // user told). The source type follows the table.
    bool ReadObject(CTheme& theme, Record& record);
    // The grid built afresh from the record in the current layout.
    void FillGrid(const CTheme& theme, const Record& record);
    void FitColumns();
    // The cell of the k-th shown field's value (k from 1).
    CCellID ValueCell(int k) const;
    // The field a cell's value belongs to: column 0 of its row, or row 0 of its column.
    std::string FieldOfCell(int row, int col) const;
    // The text written to the field of the object's record; 1 when the
    // table could not be opened, the notification's result.
    LRESULT WriteValue(const std::string& field, const std::string& text);
    void OnRightClick(int row, int col);
    // An in-place edit still open is written now, to the object, layout and
    // fields it was typed in, before any of them changes: the grid would end
    // it as it is rebuilt, under the next object's ID or the other layout.
    void EndOpenEdit();
    // The report window's listing of this theme and layout ended.
    void CloseListing();
    CRect GridRect() const;

    CObjectGrid m_grid;
    bool m_vertical = true;
    CRect m_verticalWindow;
    CRect m_horizontalWindow;
    CRect m_verticalGrid;
    CRect m_horizontalGrid;
    std::string m_themeName;
    int m_objectId = -1;
    std::string m_sourceType;
    std::string m_multimediaValue;
    bool m_editable = false;
    std::unique_ptr<CVLTableGeneric> m_editRecordSet;
    bool m_headerListed = false;
};

// GISPROPERTIES: the user indicates objects on the map; the nearest one's
// record shows in the object properties window, until the CAD window ends
// the command, which closes the window.
void mapProperties();
// The object's record in the object properties window, made (where it stood
// last time) or reused; 0 when the window cannot be made.
int mapShowObjectPropertyDlg(const std::string& theme, int id);
