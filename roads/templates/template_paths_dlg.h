#pragma once
// "Road Template Paths": the road's templates by name and file in a grid of
// 200 rows, edited in place (names) and through the file dialog (paths),
// and written to the design file on OK only.

#include <memory>
#include <string>
#include <vector>

#include "platform/grid/ug_cell_types.h"
#include "platform/grid/ug_ctrl.h"
#include "platform/ui/dialog.h"
#include "templates/template_paths.h"

class INI_LIST;

// The template editor the grid's "Template Editor" opens on the current
// template file (the template module's file name); true when it ended with
// its Close button, the file it then holds being the one to take.
using TemplateEditorRunner = bool (*)(CWnd* parent);
void roadSetTemplateEditorRunner(TemplateEditorRunner runner);

class CTemGrid : public CUGCtrl {
public:
    static constexpr long kRows = kTemplatePathRows;
    // Columns, 0-based: a hidden one, the name, the path shown, the full path.
    static constexpr int kName = 1, kShownPath = 2, kFullPath = 3;
    static constexpr int kMenuDelete = 1000, kMenuInsert = 1001, kMenuEditor = 2000;
    static constexpr int kShownPathChars = 70;
    static constexpr int kEditorPathChars = 90;

    explicit CTemGrid(std::vector<CNameLookupEle>& lookups) : m_lookups(lookups) {}

    void OnSetup() override;
    void OnDClicked(int col, long row, RECT* rect, POINT* point, BOOL processed) override;
    void OnCharDown(UINT* vcKey, BOOL processed) override;
    int OnEditStart(int col, long row, CWnd** edit) override;
    int OnEditFinish(int col, long row, CWnd* edit, LPCSTR string, BOOL cancelFlag) override;
    int OnCellTypeNotify(long ID, int col, long row, long msg, LONG_PTR param) override;
    int OnMenuStart(int col, long row, int section) override;
    void OnMenuCommand(int col, long row, int section, int item) override;
    int OnHint(int col, long row, int section, std::string* string) override;

    // A row (0-based) filled with a name and a full path.
    void SetRow(long row, const std::string& name, const std::string& path);
    std::string Name(long row) const;
    std::string FullPath(long row) const;
    // The rows from the top down to the first whose name or path is empty.
    std::vector<TemplatePathRow> Rows() const;
    // The file dialog of the row's ellipsis button: the path taken on a choice.
    void ChooseFile(long row);
    // The menu's "Template Editor" on the row.
    void EditTemplate(long row);

private:
    void SetPath(long row, const std::string& path, int shownChars);
    void NameIfEmpty(long row);
    void SetRowNumbers();

    std::vector<CNameLookupEle>& m_lookups;
    CUGEllipsisType m_ellipsis;
    int m_ellipsisIndex = -1;
};

class CTemplatePathsDlg : public CDialog {
public:
    static constexpr int kResourceId = 171;
    static constexpr int kGridFrame = 1471;

    explicit CTemplatePathsDlg(CWnd* parent);
    ~CTemplatePathsDlg() override;

    BOOL OnInitDialog() override;
    void OnOK() override;
    BOOL OnHelpInfo(void* helpInfo) override;

    CTemGrid& Grid() { return *m_grid; }
    const std::vector<CNameLookupEle>& Lookups() const { return m_lookups; }

private:
    INI_LIST* m_design = nullptr;
    std::vector<CNameLookupEle> m_lookups;
    std::unique_ptr<CTemGrid> m_grid;
};
