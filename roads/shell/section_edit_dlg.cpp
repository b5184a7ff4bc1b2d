#include "shell/section_edit_dlg.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "core/grid_window.h"
#include "database/road/road_layer_names.h"
#include "database/road/section_file.h"
#include "platform/ui/controls.h"
#include "platform/ui/message_box.h"
#include "platform/ui/ui_defs.h"
#include "shell/module_values.h"

namespace {

using E = CSectionEditDlg;

const DlgTemplate kTemplate{
    E::kResourceId,
    "Editing Layer",
    {
        {E::kChainageLabel, DlgKind::Static, "Chainage:", nullptr, 7, 8, 120, 8},
        {E::kGrid, DlgKind::Static, "", nullptr, 7, 22, 230, 200},
        {-1, DlgKind::Static, "Chainage", nullptr, 245, 8, 70, 8},
        {E::kChainage, DlgKind::Edit, "", nullptr, 245, 20, 70, 12},
        {E::kFind, DlgKind::DefPushButton, "&Find", nullptr, 245, 36, 70, 14},
        {E::kNext, DlgKind::PushButton, "&Next Chainage", nullptr, 245, 62, 70, 14},
        {E::kPrevious, DlgKind::PushButton, "&Previous Chainage", nullptr, 245, 80, 70, 14},
        {E::kInsertLine, DlgKind::PushButton, "&Insert Line", nullptr, 245, 106, 70, 14},
        {E::kDeleteLine, DlgKind::PushButton, "&Delete Line", nullptr, 245, 124, 70, 14},
        {E::kSave, DlgKind::PushButton, "&Save", nullptr, 245, 150, 70, 14},
        {IDHELP, DlgKind::PushButton, "&Help", nullptr, 245, 190, 70, 14},
        {E::kExit, DlgKind::PushButton, "E&xit", nullptr, 245, 208, 70, 14},
    },
    322,
    229,
};

constexpr std::array<DbfToolTip, 8> kTips{{
    {E::kFind, "Click this button to find the specified chainage"},
    {E::kNext, "Move to the next chainage"},
    {E::kSave, "Click this button to save the changes to the current cross section"},
    {E::kChainage, "Enter the chainage to search for"},
    {E::kPrevious, "Move to the previous chainage"},
    {E::kInsertLine, "Click this button to insert a blank line at the current cursor position"},
    {E::kDeleteLine, "Click this button to delete the selected line"},
    {E::kExit, "Click this button to end the function"},
}};

// The controls the table's state enables together.
constexpr std::array<int, 7> kTableControls{E::kChainageLabel, E::kGrid,       E::kNext, E::kPrevious,
                                            E::kInsertLine,    E::kDeleteLine, E::kSave};

constexpr double kChainageLimit = 1000000.0;
enum Column : int { kOffset = 1, kElevation = 2, kIdentifier = 3, kCode = 4 };

bool SameChainage(double a, double b) {
    return std::fabs(a - b) <= std::fabs(b) * 1e-12 + 1e-12;
}

bool RowEmpty(const CGridWindow& grid, long row) {
    for (int col = kOffset; col <= kCode; ++col)
        if (grid.GetTextRC(row, col).find_first_not_of(' ') != std::string::npos)
            return false;
    return true;
}

short EditedLayer() {
    return roadModules().section.layer;
}

}  // namespace

CSectionEditDlg::CSectionEditDlg(CWnd* parent)
    : CRoadHelpDialog(kTemplate, parent, "Vazuv/Dialogs/Editing_Details_Dialog.htm", kTips) {
    m_section.capacity = kSectionCapacity;
}

CSectionEditDlg::~CSectionEditDlg() = default;

BOOL CSectionEditDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    roadNumberField(m_chainage, *this, kChainage, -kChainageLimit, kChainageLimit, 0.0);
    m_changed = 0;
    char name[64] = "";
    dbfRoadLayerName(name, EditedLayer(), 0);
    char title[96];
    std::snprintf(title, sizeof title, "Editing Layer %s", name);
    SetWindowText(title);

    m_grid = std::make_unique<CGridWindow>();
    if (!m_grid->AttachGrid(this, kGrid)) {
        m_grid.reset();
        return TRUE;
    }
    CGridWindow& grid = *m_grid;
    grid.SetRepaint(0);
    grid.SetMaxCol(4);
    grid.SetMaxRow(kRows);
    grid.SetSH_Width(40);
    for (long row = 1; row <= kRows; ++row)
        grid.SetRowText(row, std::to_string(row).c_str());
    grid.SetColumn(kOffset, GRIDCOL_NUMBER, 5, "Offset");
    grid.SetMinMax(kOffset, -10000, 1000000, 3);
    grid.SetColumn(kElevation, GRIDCOL_NUMBER, 5, "Elevation");
    grid.SetMinMax(kElevation, -10000, 10000, 3);
    grid.SetColumn(kIdentifier, GRIDCOL_NUMBER, 2, "ID");
    grid.SetMinMax(kIdentifier, 0, 100, 0);
    grid.SetColumn(kCode, GRIDCOL_NUMBER, 4, "Code");
    grid.SetMinMax(kCode, -104, 104, 0);
    grid.FitToWindow(0, 3);
    grid.SetEditable(true);
    // Rows come and go through Insert Line and Delete Line only, which keep
    // the changed flag and refuse to push a point out.
    grid.AllowDeleteMenu(0);
    grid.SetModifiedFlag(false);
    grid.SetRepaint(1);
    EnableTable(FALSE);
    roadEnableDialogTips(*this);

    double first = -2147483647.0;
    if (dbfFindChainage(first, 0) != 0 && first != kNoChainage)
        ShowAt(first);
    return TRUE;
}

BOOL CSectionEditDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (HIWORD(wParam) != BN_CLICKED)
        return CRoadHelpDialog::OnCommand(wParam, lParam);
    switch (LOWORD(wParam)) {
    case kFind: Find(); return TRUE;
    case kNext: Step(true); return TRUE;
    case kPrevious: Step(false); return TRUE;
    case kInsertLine: InsertLine(); return TRUE;
    case kDeleteLine: DeleteLine(); return TRUE;
    case kSave: Save(); return TRUE;
    case kExit:
        AskSaveChanges();
        EndDialog(IDOK);
        return TRUE;
    default: return CRoadHelpDialog::OnCommand(wParam, lParam);
    }
}

void CSectionEditDlg::OnCancel() {
    AskSaveChanges();
    CDialog::OnCancel();
}

void CSectionEditDlg::OnDestroy() {
    CDialog::OnDestroy();
    m_grid.reset();
}

void CSectionEditDlg::EnableTable(BOOL enable) {
    for (const int id : kTableControls)
        if (CWnd* control = GetDlgItem(id))
            control->EnableWindow(enable);
    if (m_grid != nullptr)
        m_grid->EnableWindow(enable);
}

void CSectionEditDlg::ShowAt(double chainage) {
    m_section.capacity = kSectionCapacity;
    if (dbfGrabSect(chainage, EditedLayer(), &m_section) == 0)
        m_section.count = 0;
    m_section.chainage = chainage;
    ShowSection();
}

void CSectionEditDlg::ShowSection() {
    char label[64];
    std::snprintf(label, sizeof label, "Chainage: %.3lf", m_section.chainage);
    SetDlgItemText(kChainageLabel, label);
    m_chainage.SetValue(m_section.chainage);
    if (m_grid != nullptr) {
        CGridWindow& grid = *m_grid;
        grid.Clear();
        for (int i = 0; i < m_section.count && i < kRows; ++i) {
            const SECTMEM& p = m_section.points[i];
            grid.SetNumberRC(i + 1, kOffset, p.offset);
            grid.SetNumberRC(i + 1, kElevation, p.elevation);
            grid.SetIntRC(i + 1, kIdentifier, static_cast<int>(p.identifier));
            grid.SetIntRC(i + 1, kCode, p.code);
        }
        grid.SetModifiedFlag(false);
    }
    m_changed = 0;
    EnableTable(TRUE);
    if (m_grid != nullptr) {
        m_grid->SetFocus();
        m_grid->SetActiveCell(1, 1);
        m_grid->RedrawAll();
    }
}

void CSectionEditDlg::AskSaveChanges() {
    const bool gridChanged = m_grid != nullptr && m_grid->GetModifiedFlag();
    if (m_changed == 0 && !gridChanged)
        return;
    if (::MessageBox(m_hWnd, "Save changes to cross section", "Save", MB_YESNO | MB_ICONQUESTION) == IDYES)
        Save();
}

void CSectionEditDlg::Find() {
    AskSaveChanges();
    const double wanted = m_chainage.GetValue();
    // A chainage the field had to correct is not the one typed: no record
    // is made at the limit in its place.
    if (m_chainage.TakeCorrection())
        return;
    EnableTable(FALSE);
    double found = wanted;
    const unsigned at = dbfFindChainage(found, 1);
    if (at == 0 || found == kNoChainage || !SameChainage(found, wanted)) {
        m_record = CHGBASE{};
        if (dbfInsertChainage(wanted, &m_record) == 0)
            return;
    }
    ShowAt(wanted);
}

void CSectionEditDlg::Step(bool forward) {
    AskSaveChanges();
    double chainage = m_section.chainage;
    dbfFindChainage(chainage, 1);
    const unsigned at = forward ? dbfNextChainage(chainage, 0) : dbfPrevChainage(chainage, 0);
    if (at == 0 || chainage == kNoChainage) {
        ::MessageBox(m_hWnd, forward ? "You are at the end of the road" : "You are at the beginning of the road", "Error",
                   MB_OK | MB_ICONERROR);
        return;
    }
    ShowAt(chainage);
}

long CSectionEditDlg::ActiveRow() const {
    if (m_grid == nullptr)
        return 0;
    long row = 0;
    int col = 0;
    m_grid->GetActiveCell(&row, &col);
    return row >= 1 && col >= 1 ? row : 0;
}

void CSectionEditDlg::Renumber(long from) {
    for (long row = from; row <= kRows; ++row)
        m_grid->SetRowText(row, std::to_string(row).c_str());
}

void CSectionEditDlg::InsertLine() {
    const long row = ActiveRow();
    // A blank line is made only where the last row has none to lose.
    if (row > 0 && !RowEmpty(*m_grid, kRows)) {
        ::MessageBox(m_hWnd, "The table is full\nDelete a line before inserting one", "Insert Line", MB_OK | MB_ICONERROR);
    } else if (row > 0) {
        m_grid->DeleteRow(kRows - 1);
        m_grid->InsertRow(row - 1);
        Renumber(row);
        m_grid->RedrawAll();
        m_changed = 1;
    }
    if (m_grid != nullptr)
        m_grid->SetFocus();
}

void CSectionEditDlg::DeleteLine() {
    const long row = ActiveRow();
    if (row > 0) {
        m_grid->AppendRow();
        m_grid->DeleteRow(row - 1);
        for (int col = kOffset; col <= kCode; ++col)
            m_grid->SetTextRC(kRows, col, "");
        Renumber(row);
        m_grid->RedrawAll();
        m_changed = 1;
    }
    if (m_grid != nullptr)
        m_grid->SetFocus();
}

void CSectionEditDlg::Save() {
    if (m_grid == nullptr)
        return;
    CGridWindow& grid = *m_grid;
    m_section.count = 0;
    m_section.capacity = kSectionCapacity;
    // Only a row with nothing typed in it is no point: a point at offset 0
    // and level 0 is one.
    std::vector<SECTMEM> points;
    for (long row = 1; row <= kRows; ++row) {
        if (RowEmpty(grid, row))
            continue;
        points.push_back({grid.GetNumberRC(row, kOffset), grid.GetNumberRC(row, kElevation),
                          static_cast<double>(grid.GetIntRC(row, kIdentifier)),
                          static_cast<signed char>(grid.GetIntRC(row, kCode))});
    }
    // Put in offset order first (rows of one offset in the order typed) and
    // added at the end: a point put in between others leaves room for 199
    // only, and a full grid has 200.
    std::stable_sort(points.begin(), points.end(),
                     [](const SECTMEM& a, const SECTMEM& b) { return a.offset < b.offset; });
    for (const SECTMEM& p : points)
        dbfAddOffsetElevation(p.offset, p.elevation, p.identifier, static_cast<char>(p.code), &m_section);
    // A store that failed (the Database has told why) leaves the edits
    // unsaved, to be asked for again.
    if (dbfStoreSect(m_section.chainage, EditedLayer(), &m_section) != 0) {
        grid.SetModifiedFlag(false);
        m_changed = 0;
    }
    grid.SetFocus();
}
