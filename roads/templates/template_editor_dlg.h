#pragma once
// "Template Editor": a template made, loaded, edited, checked, listed and
// saved. The dialog holds a sheet of two pages: the data page with the
// template's type, widths, crossfalls and test offsets over the component
// grid, and the view page that draws the template and tests it on a ground
// line. Unsaved changes are offered for saving before New, Load and Close,
// and before Escape or the close box, whose Cancel keeps the editor open.

#include <memory>
#include <string>

#include "core/number_edit.h"
#include "platform/ui/property_sheet.h"
#include "templates/template_editor_state.h"
#include "templates/template_grid.h"
#include "templates/template_view_page.h"

class CTemplateEditorDlg;

class CTemplateDataPage : public CPropertyPage {
public:
    static constexpr int kResourceId = 209;
    static constexpr int kSingle = 1492, kDual = 1493;
    static constexpr int kLeftWidth = 1509, kRightWidth = 1510;          // single: centre line to shoulder
    static constexpr int kLeftToPivot = 1506, kRightToPivot = 1507;      // dual
    static constexpr int kLeftPivotShoulder = 1504, kRightPivotShoulder = 1505;
    static constexpr int kLeftPivotMedian = 1502, kRightPivotMedian = 1503;
    static constexpr int kLeftCrossfall = 1495, kRightCrossfall = 1496;
    static constexpr int kFloat = 1583, kLeftOffset = 1497, kRightOffset = 1498;
    static constexpr int kSinglePictureControl = 1680, kDualPictureControl = 1679;
    static constexpr int kKerbSettings = 1887, kPrint = 1530, kNew = 1532, kSaveAs = 1527, kLoad = 1526;

    CTemplateDataPage();
    ~CTemplateDataPage() override;

    // Before the page is made: the editor (for its caption) and what it owns.
    void SetEditor(CTemplateEditorDlg* editor, TemplateEditorState* state);

    void NewTemplate();
    // An empty path asks for the file. 1 loaded, 0 not (nothing changed).
    int LoadTemplate(const char* path);
    // 0 when nothing was saved that was asked for: the height ranges have a
    // gap, the file could not be written, or (asked on a change) the file
    // dialog was cancelled; else 1.
    int SaveTemplate(bool askName);
    // 1 to go on, 0 to stay.
    int QuerySaveChanges();
    void PageToTemplate();
    void ControlsToTemplate();
    void TemplateToPage();
    void ShowCarriagewayFields();
    int CheckHeightRanges();
    void ListTemplate();
    // The old layout read into record; 1 when read.
    int ReadOldTemplate(const char* path, TEMPLATE& record);

    bool Changed() const;
    CTemplateGrid* Grid() const { return m_grid.get(); }

    BOOL OnInitDialog() override;
    BOOL OnKillActive() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    BOOL OnHelpInfo(void* helpInfo) override;

private:
    void TypeChosen(bool dual);
    void SetField(int index, double value);
    double Field(int index);
    void ClearChanged();
    void SetCaption();
    void KerbSettings();

    CTemplateEditorDlg* m_editor = nullptr;
    TemplateEditorState* m_state = nullptr;
    std::unique_ptr<CTemplateGrid> m_grid;
    CFloatEdit m_fields[12];
    bool m_changed = false;
    bool m_filling = false;
};

class CTemplateEditorDlg : public CDialog {
public:
    static constexpr int kResourceId = 206;
    static constexpr int kSheetFrame = 1548, kClose = 1531;

    // fileName: the template to load as the editor opens; may be empty.
    CTemplateEditorDlg(CWnd* parent, const char* fileName);
    ~CTemplateEditorDlg() override;

    // The current template file name into buffer (260 characters).
    void GetTemplateFileName(char* buffer) const;
    void SetTemplateCaption(const char* path);

    TemplateEditorState& State() { return *m_state; }
    CTemplateDataPage& DataPage() { return m_data; }
    CTemplateViewPage& ViewPage() { return *m_view; }
    CPropertySheet& Sheet() { return m_sheet; }

    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    // Enter is no way out: only Close, Escape and the close box end the editor.
    void OnOK() override;
    void OnCancel() override;
    BOOL OnHelpInfo(void* helpInfo) override;
    // While the view page is shown, its keys typed anywhere in the editor go
    // to the page's preview.
    BOOL PreTranslateMessage(MSG* msg) override;

protected:
    CWnd* ScriptItem(int id) const override;

private:
    std::unique_ptr<TemplateEditorState> m_state;
    std::string m_fileName;
    CPropertySheet m_sheet;
    CTemplateDataPage m_data;
    std::unique_ptr<CTemplateViewPage> m_view;
};

// The editor shown modally over parent (null: the main frame) on fileName
// (may be empty). Its end code: IDOK after Close.
INT_PTR DisplayTemplateEditorDlg(CWnd* parent, const char* fileName);
