/*
 * Runs the dialog that edits the road's template list in a grid and writes it to the design file
 * on OK. The dialog reads the rows, notes each name as both old and new in its lookups, and then
 * builds the grid, which holds a reference to those lookups. A finished name edit records its
 * rename there, while menu commands and the file dialog change cells only. On OK the complete rows
 * from the top and the collected renames go together to roadWriteTemplatePaths; until then the
 * design file's lines stay as read.
 */
#include "templates/template_paths_dlg.h"

#include <cstdio>
#include <cstring>

#include "core/data_folders.h"
#include "core/file_functions.h"
#include "core/file_names.h"
#include "core/ini_list.h"
#include "core/messages.h"
#include "database/points/database_utilities.h"
#include "database/points/dialog_help.h"
#include "shell/module_resets.h"
#include "shell/module_values.h"
#include "shell/road_state.h"

namespace {

using D = CTemplatePathsDlg;
using G = CTemGrid;

const DlgTemplate kTemplate{
    D::kResourceId,
    "Road Template Paths",
    {
        {D::kGridFrame, DlgKind::Static, "", nullptr, 7, 7, 410, 200},
        {-1, DlgKind::Static, "Right Click for options", nullptr, 7, 212, 120, 8},
        {IDOK, DlgKind::DefPushButton, "OK", nullptr, 313, 212, 50, 14},
        {IDCANCEL, DlgKind::PushButton, "Cancel", nullptr, 367, 212, 50, 14},
    },
    424,
    233,
};

constexpr const char* kDuplicate = "Duplicate Template names are not allowed. \"%s\"";
constexpr const char* kNoFile = "Template file does not exist";
constexpr const char* kFullGrid = "The list is full: delete its last entry before inserting one";

// The one slot for the editor's entry point. It is null until roadSetTemplateEditorRunner fills
// it, and EditTemplate then returns without touching the row.
TemplateEditorRunner& EditorRunner() {
    static TemplateEditorRunner runner = nullptr;
    return runner;
}

}  // namespace

void roadSetTemplateEditorRunner(TemplateEditorRunner runner) {
    EditorRunner() = runner;
}

void CTemGrid::OnSetup() {
    // Names change only through their edit, which checks them and renames
    // the superelevation rows; paths only through the file dialog and the
    // template editor.
    EnableClipboardEdits(FALSE);
    SetNumberCols(4, FALSE);
    SetNumberRows(kRows, FALSE);
    SetSH_Width(30);
    // Width 0 hides column 0 and the full path column; the full path is still stored there as cell
    // text and read back by FullPath.
    SetColWidth(0, 0);
    SetColWidth(kName, 100);
    SetColWidth(kShownPath, 470);
    SetColWidth(kFullPath, 0);
    QuickSetText(kName, -1, "Name");
    QuickSetText(kShownPath, -1, "Template Path");
    SetDefFont(AddFont("Arial", 11, 400));
    // The index is kept because rows appended or inserted later need the ellipsis type set on them
    // again.
    m_ellipsisIndex = AddCellType(&m_ellipsis);
    for (long row = 0; row < kRows; ++row) {
        QuickSetAlignment(kName, row, UG_ALIGNLEFT);
        QuickSetCellType(kShownPath, row, m_ellipsisIndex);
    }
    SetRowNumbers();
    EnableMenu(TRUE);
    EnableCellOverLap(FALSE);
    EnableColSwapping(FALSE);
    SetMultiSelectMode(TRUE);
    SetVScrollMode(1);
    EnableScrollBars(TRUE, FALSE);
    UseHints(TRUE);
}

// The numbers are plain text in the heading column, so they have to be written again whenever rows
// are deleted or inserted.
void CTemGrid::SetRowNumbers() {
    for (long row = 0; row < GetNumberRows(); ++row)
        QuickSetText(-1, row, std::to_string(row + 1).c_str());
}

void CTemGrid::OnDClicked(int col, long row, RECT* /*rect*/, POINT* /*point*/, BOOL /*processed*/) {
    if (col == kName && row >= 0)
        StartEdit();
}

// The key pressed is handed to StartEdit, so typing on a name cell opens the edit without a double
// click.
void CTemGrid::OnCharDown(UINT* vcKey, BOOL /*processed*/) {
    if (vcKey != nullptr && GetCurrentCol() == kName)
        StartEdit(static_cast<int>(*vcKey));
}

int CTemGrid::OnEditStart(int col, long /*row*/, CWnd** /*edit*/) {
    if (col != kName)
        return FALSE;
    // The same limit of 20 that the index cuts names to, so a name is not shortened after it was
    // checked for duplicates.
    SetEditLimit(kTemplateNameChars);
    return TRUE;
}

// FALSE refuses the text. An empty name is accepted only on a row without a path, since Rows would
// otherwise stop at that row. The duplicate check compares exactly, so "A1" and "a1" count as two
// names, and it covers all 200 rows, even those below a gap.
int CTemGrid::OnEditFinish(int col, long row, CWnd* /*edit*/, LPCSTR string, BOOL cancelFlag) {
    if (cancelFlag || col != kName)
        return TRUE;
    const std::string accepted = string != nullptr ? string : "";
    if (accepted.empty() && !FullPath(row).empty())
        return FALSE;
    if (!accepted.empty())
        for (long other = 0; other < kRows; ++other)
            if (other != row && Name(other) == accepted) {
                char text[96];
                std::snprintf(text, sizeof text, kDuplicate, accepted.c_str());
                ErrorMessage(text, m_hWnd);
                return FALSE;
            }
    // Relies on the cell still holding the old name: Name(row) is the key by which the lookup is
    // found. After A to B and B to C the lookup reads A to C.
    roadRenameTemplate(m_lookups, Name(row), accepted);
    return TRUE;
}

int CTemGrid::OnCellTypeNotify(long /*ID*/, int col, long row, long msg, LONG_PTR /*param*/) {
    if (msg == UGCT_ELLIPSISBUTTONCLICK && col == kShownPath && row >= 0 && row < kRows)
        ChooseFile(row);
    return TRUE;
}

int CTemGrid::OnMenuStart(int /*col*/, long row, int section) {
    if ((section != UG_GRID && section != UG_SIDEHEADING) || row < 0 || row >= kRows)
        return FALSE;
    // Emptied first, or the items would be added again to those of the last opening.
    EmptyMenu();
    AddMenuItem(kMenuDelete, "&Delete Entry");
    AddMenuItem(kMenuInsert, "&Insert New");
    AddMenuItem(0, "");
    AddMenuItem(kMenuEditor, "&Template Editor");
    return TRUE;
}

void CTemGrid::OnMenuCommand(int /*col*/, long row, int section, int item) {
    if ((section != UG_GRID && section != UG_SIDEHEADING) || row < 0 || row >= kRows)
        return;
    switch (item) {
        case kMenuDelete:
            // An open edit is ended before the rows move, while its row number still means the row
            // it began on.
            CommitEdit();
            DeleteRow(row);
            // Brings the count back to kRows, which the loops over the grid rely on. The new row
            // 199 has no cell type or alignment yet.
            AppendRow();
            QuickSetCellType(kShownPath, kRows - 1, m_ellipsisIndex);
            QuickSetAlignment(kName, kRows - 1, UG_ALIGNLEFT);
            SetRowNumbers();
            RedrawAll();
            return;
        case kMenuInsert:
            CommitEdit();
            // The last row would fall off the grid with its template.
            if (!Name(kRows - 1).empty() || !FullPath(kRows - 1).empty()) {
                ErrorMessage(kFullGrid, m_hWnd);
                return;
            }
            // Inserting makes 201 rows for a moment and pushes the old last one, just found empty,
            // to index 200, where the next line deletes it.
            InsertRow(row);
            DeleteRow(kRows);
            QuickSetCellType(kShownPath, row, m_ellipsisIndex);
            QuickSetAlignment(kName, row, UG_ALIGNLEFT);
            SetRowNumbers();
            RedrawAll();
            return;
        case kMenuEditor:
            EditTemplate(row);
            return;
        default:
            return;
    }
}

int CTemGrid::OnHint(int col, long /*row*/, int /*section*/, std::string* string) {
    if (roadState().toolTips == 0 || string == nullptr)
        return FALSE;
    if (col == kName)
        *string = "Specify a template name";
    else if (col == kShownPath)
        *string = "Specify the template file path";
    else
        return FALSE;
    return TRUE;
}

std::string CTemGrid::Name(long row) const {
    const char* text = QuickGetText(kName, row);
    return text != nullptr ? text : "";
}

std::string CTemGrid::FullPath(long row) const {
    const char* text = QuickGetText(kFullPath, row);
    return text != nullptr ? text : "";
}

// Stores the path twice: whole in the hidden column, which is what gets saved, and abbreviated in
// the visible one. The shortened text is never read back as a path.
void CTemGrid::SetPath(long row, const std::string& path, int shownChars) {
    QuickSetText(kFullPath, row, path.c_str());
    char shown[MAX_PATH] = "";
    std::snprintf(shown, sizeof shown, "%s", path.c_str());
    coreAbbreviateFileName(shown, shownChars, 0);
    QuickSetText(kShownPath, row, shown);
    RedrawRow(row);
}

void CTemGrid::SetRow(long row, const std::string& name, const std::string& path) {
    QuickSetText(kName, row, name.c_str());
    SetPath(row, path, kShownPathChars);
}

// A name already given is kept. With names 1, empty, 5, 2 the second row gets 3: counting stops at
// the gap with 1 as the largest, and 2 is taken further down.
void CTemGrid::NameIfEmpty(long row) {
    if (!Name(row).empty())
        return;
    std::vector<std::string> names;
    for (long r = 0; r < kRows; ++r)
        names.push_back(Name(r));
    QuickSetText(kName, row, roadTemplateDefaultName(names).c_str());
    RedrawRow(row);
}

// With rows 1 and 2 complete, row 3 lacking a path and row 4 complete, two rows are returned, and
// OK writes just those.
std::vector<TemplatePathRow> CTemGrid::Rows() const {
    std::vector<TemplatePathRow> rows;
    for (long row = 0; row < kRows; ++row) {
        TemplatePathRow r{Name(row), FullPath(row)};
        if (r.name.empty() || r.path.empty())
            break;
        rows.push_back(std::move(r));
    }
    return rows;
}

// The buffer goes in as the path to start from, the row's own or a sample under the examples
// folder, and comes back as the choice. On cancel the row is left alone.
void CTemGrid::ChooseFile(long row) {
    char path[MAX_PATH] = "";
    const std::string full = FullPath(row);
    if (!full.empty()) {
        std::snprintf(path, sizeof path, "%s", full.c_str());
    } else {
        char examples[MAX_PATH] = "";
        coreGetExamplesPath(examples);
        const std::string sample = std::string(examples) + "\\RoadTemplates\\Single6.tem";
        std::snprintf(path, sizeof path, "%s", sample.c_str());
    }
    if (!dbfSelectOpenFile(path, sizeof path, "Select Template", "Template", "tem", 0))
        return;
    SetPath(row, path, kShownPathChars);
    NameIfEmpty(row);
}

void CTemGrid::EditTemplate(long row) {
    InitTemplateGlobals();
    const std::string path = FullPath(row);
    if (path.empty() || !coreFileExist(path.c_str())) {
        ErrorMessage(kNoFile, m_hWnd);
        return;
    }
    // The file name travels both ways through this shared module value: the editor opens on it and
    // may leave another there, which is read back after the run.
    roadModules().templates.fileName = path;
    TemplateEditorRunner runner = EditorRunner();
    if (runner == nullptr || !runner(GetParent()))
        return;
    // Closed on a template never saved (a New, or an old layout's new name
    // not yet written): the row keeps the file it had.
    const std::string edited = roadModules().templates.fileName;
    if (edited.empty() || !coreFileExist(edited.c_str()))
        return;
    SetPath(row, edited, kEditorPathChars);
    NameIfEmpty(row);
}

CTemplatePathsDlg::CTemplatePathsDlg(CWnd* parent) : CDialog(kTemplate, parent) {}

CTemplatePathsDlg::~CTemplatePathsDlg() = default;

BOOL CTemplatePathsDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    m_design = dbfGetDesFile();
    char name[MAX_PATH] = "";
    if (m_design != nullptr)
        m_design->GetFileName(name);
    // A design file without a name is treated like none: the grid starts empty and OK closes
    // without writing.
    if (name[0] == '\0')
        m_design = nullptr;
    m_lookups.clear();
    std::vector<TemplatePathRow> rows;
    if (m_design != nullptr)
        rows = roadReadTemplatePaths(*m_design);
    // Every template starts with both names equal and unchanged, so one never renamed leaves the
    // superelevation rows as they are.
    for (const TemplatePathRow& row : rows)
        m_lookups.push_back({row.name, row.name, false});
    m_grid = std::make_unique<CTemGrid>(m_lookups);
    if (m_grid->AttachGrid(this, kGridFrame)) {
        m_grid->SetPaintMode(FALSE);
        for (std::size_t i = 0; i < rows.size(); ++i)
            m_grid->SetRow(static_cast<long>(i), rows[i].name, rows[i].path);
        m_grid->SetPaintMode(TRUE);
    }
    return TRUE;
}

void CTemplatePathsDlg::OnOK() {
    if (m_design == nullptr) {
        CDialog::OnOK();
        return;
    }
    // Ends an edit still open, so that its name goes through OnEditFinish before the rows are
    // collected.
    m_grid->CommitEdit();
    const std::vector<TemplatePathRow> rows = m_grid->Rows();
    const std::vector<int> refused = roadTemplatePathRowsRefused(rows);
    for (const int row : refused)
        ErrorMessage(roadTemplatePathRowError(row).c_str(), m_hWnd);
    // Each refused row has had its own message by now; the dialog stays open and nothing is
    // written.
    if (!refused.empty())
        return;
    // A save that fails was told by the file; the dialog stays for another
    // try or Cancel, the road keeping the templates it had.
    if (!roadWriteTemplatePaths(*m_design, rows, m_lookups))
        return;
    CDialog::OnOK();
}

BOOL CTemplatePathsDlg::OnHelpInfo(void* /*helpInfo*/) {
    dbfShowDialogHelp(m_hWnd, "Vazuv/Dialogs/Road_Template_Paths_Dialog.htm");
    return TRUE;
}
