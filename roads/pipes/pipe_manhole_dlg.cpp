/*
 * Shows the stored data of the pipeline's manholes in a grid and writes it back to the design.
 * OnInitDialog builds the grid and FillRows loads it, joining each manhole's stored fields with
 * the ground level at its chainage. OnOK reads the cells back and stores one line of seven numbers
 * under each name. The dialog is reached through RunManholes, registered as the library loads.
 */
#include "pipes/pipe_manhole_dlg.h"

#include <cstdio>

#include "core/grid_window.h"
#include "database/points/database_utilities.h"
#include "database/road/road_opening.h"
#include "pipes/pipe_control.h"
#include "pipes/pipe_longsection_view.h"
#include "platform/ui/ui_defs.h"
#include "runners/dialog_runner.h"
#include "runners/pipe_runners.h"
#include "shell/setting_list.h"

namespace {

using D = CPipeManholeDlg;

const DlgTemplate kTemplate{
    D::kResourceId,
    "Pipe Manhole Details",
    {
        {D::kGrid, DlgKind::Static, "", nullptr, 7, 7, 380, 180},
        {IDOK, DlgKind::DefPushButton, "OK", nullptr, 225, 193, 50, 14},
        {IDCANCEL, DlgKind::PushButton, "Cancel", nullptr, 281, 193, 50, 14},
        {IDHELP, DlgKind::PushButton, "&Help", nullptr, 337, 193, 50, 14},
    },
    394,
    214,
};

constexpr int kDesignRowSize = 256;
constexpr int kNameWidth = 16;
constexpr int kNumberWidth = 9;

struct NumberColumn {
    const char* heading;
    double minimum;
    double maximum;
};
// The order here is the stored order: entry i is field i + 1 of the stored line and column i + 2
// of the grid, after the name. OnOK writes the columns in the same order, so moving an entry would
// give stored numbers another meaning.
constexpr std::array<NumberColumn, 7> kColumns{{
    {"Cover", 0, 10000},
    {"Diam.", 0, 100},
    {"Pipe", 0, 20},
    {"Capac.", 0, 1000},
    {"Veloc.", 0, 1000},
    {"User 1", -10000, 10000},
    {"User 2", -10000, 10000},
}};
// The diameter and the pipe, stored in millimetres by older projects.
constexpr int kDiameterField = 1, kPipeField = 2;
constexpr double kMillimetresAbove = 10.0;

std::intptr_t RunManholes(const PIPE_NODE* manholes, int count) {
    return RunRoadDialog<CPipeManholeDlg>(std::vector<PIPE_NODE>(manholes, manholes + count));
}

[[maybe_unused]] const bool kDialogSet = (roadSetPipeManholeDialog(&RunManholes), true);

std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

}  // namespace

std::array<double, 7> PipeManholeFields(const std::string& name) {
    const SettingList stored = SettingList::Design("ManHole", name.c_str(), "", kDesignRowSize);
    std::array<double, 7> fields{};
    for (int i = 0; i < static_cast<int>(fields.size()); ++i)
        fields[i] = stored.Double(i + 1, 0.0);
    // 450 becomes 0.45, while exactly 10 is left as it is.
    for (const int i : {kDiameterField, kPipeField})
        if (fields[i] > kMillimetresAbove)
            fields[i] /= 1000.0;
    return fields;
}

CPipeManholeDlg::CPipeManholeDlg(CWnd* parent, std::vector<PIPE_NODE> manholes)
    : CRoadHelpDialog(kTemplate, parent, "Vazuv/Dialogs/Pipe_Manhole_Details_Dialog.htm"),
      m_manholes(std::move(manholes)) {}

// Defined here, where CGridWindow is a complete type; the header only declares it, and unique_ptr
// needs the full type to delete it.
CPipeManholeDlg::~CPipeManholeDlg() = default;

BOOL CPipeManholeDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    m_grid = std::make_unique<CGridWindow>();
    if (!m_grid->AttachGrid(this, kGrid)) {
        // The dialog still opens without its grid; the null pointer tells OnOK there is nothing to
        // store.
        m_grid.reset();
        return TRUE;
    }
    CGridWindow& grid = *m_grid;
    grid.SetRepaint(0);
    grid.AllowDeleteMenu(0);
    grid.AllowCopyMenu(1);
    grid.AllowIOMenu(1);
    grid.SetMaxCol(static_cast<int>(kColumns.size()) + 1);
    grid.SetMaxRow(static_cast<long>(m_manholes.size()));
    grid.SetColumn(1, GRIDCOL_TEXT, kNameWidth, "Manhole");
    for (int i = 0; i < static_cast<int>(kColumns.size()); ++i) {
        grid.SetColumn(i + 2, GRIDCOL_NUMBER, kNumberWidth, kColumns[i].heading);
        grid.SetMinMax(i + 2, kColumns[i].minimum, kColumns[i].maximum, 3);
    }
    FillRows();
    grid.SetEditable(true);
    // Cleared after the filling, so that only what the user changes from here on makes OnOK write.
    grid.SetModifiedFlag(false);
    grid.SetRepaint(1);
    return TRUE;
}

void CPipeManholeDlg::FillRows() {
    CPipeControl* control = pipeControl();
    const bool opened = control != nullptr && dbfRoadOpen() != 0;
    // Held open for all rows: with roadOpen set, the PipeRoadOpen inside GroundLevelAt neither
    // opens nor closes the file.
    if (opened)
        control->roadOpen = true;
    long row = 1;
    for (const PIPE_NODE& manhole : m_manholes) {
        std::array<double, 7> f = PipeManholeFields(manhole.name);
        // Replaces the stored cover, even by the 0 that stands for no ground found. Since OnOK
        // writes every named row, an edit to any one cell stores these covers too.
        if (opened)
            f[0] = GroundLevelAt(*control, manhole.chainage);
        // Cell by cell: a row's text would lose an unnamed manhole's first
        // empty field and shift its numbers left.
        m_grid->SetTextRC(row, 1, manhole.name.c_str());
        for (int i = 0; i < static_cast<int>(f.size()); ++i)
            m_grid->SetNumberRC(row, i + 2, f[i]);
        ++row;
    }
    if (opened) {
        // Taken back along with the close, so that a later PipeRoadOpen opens the file for itself.
        control->roadOpen = false;
        dbfRoadClose();
    }
}

void CPipeManholeDlg::OnOK() {
    if (m_grid != nullptr && m_grid->GetModifiedFlag()) {
        for (long row = 1; row <= static_cast<long>(m_manholes.size()); ++row) {
            const std::string name = Trimmed(m_grid->GetTextRC(row, 1));
            // The name is the key of the stored line, so a row without one cannot be kept. A name
            // changed in the grid stores the row under the new name; m_manholes is not altered.
            if (name.empty())
                continue;
            // Within the column limits a number takes at most ten characters, as in -10000.000, so
            // seven with their commas need no more than 76.
            char value[256];
            std::snprintf(value, sizeof value, "%.3lf,%.3lf,%.3lf,%.3lf,%.3lf,%.3lf,%.3lf",
                          m_grid->GetNumberRC(row, 2), m_grid->GetNumberRC(row, 3), m_grid->GetNumberRC(row, 4),
                          m_grid->GetNumberRC(row, 5), m_grid->GetNumberRC(row, 6), m_grid->GetNumberRC(row, 7),
                          m_grid->GetNumberRC(row, 8));
            dbfSetRoadDefault("ManHole", name.c_str(), value);
        }
    }
    CDialog::OnOK();
}

void CPipeManholeDlg::OnDestroy() {
    CDialog::OnDestroy();
    m_grid.reset();
}
