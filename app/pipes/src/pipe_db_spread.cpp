// The pipe database sheet as a window: creation with its bar, layout, the
// bar's messages, the slots, and closing with the list written back.

#include "pipes/pipe_db_spread.h"

#include <string>

#include "pipe_db_spread_redraws.h"
#include "core/defaults.h"
#include "database/network/pipe_db.h"
#include "database/points/pipe_database_list.h"
#include "pipes/add_pipe_db_dlg.h"
#include "pipe_db_spread_open.h"

namespace {

constexpr const char* kHelpFile = "Tevan6";
constexpr const char* kHelpTopic = "Vazuv/Pipe_Menu/Pipe_Database.htm";

}  // namespace

std::unique_ptr<CPipeDbTable> pipeDbTableOfEntry(const CAddPipeDbDlg& dialog) {
    char file[260] = "", name[256] = "";
    dialog.GetEntry(file, name);
    return std::make_unique<CPipeDbTable>(file, name, 0);
}

CPipeDbSpread::CPipeDbSpread() = default;

CPipeDbSpread::~CPipeDbSpread() {
    pipeDbSheetGone(this);
}

CWnd* CPipeDbSpread::CreateObject() {
    return new CPipeDbSpread;
}

const CRuntimeClass CPipeDbSpread::classCPipeDbSpread{"CPipeDbSpread", &CPipeDbSpread::CreateObject};

std::unique_ptr<CPipeDbTable>& CPipeDbSpread::Slot(int slot) {
    return m_slots.at(static_cast<std::size_t>(slot));
}

int CPipeDbSpread::FirstEmptySlot() const {
    // The entries not loaded keep their lines, and the list holds 20 in all.
    const int room = kSlots - static_cast<int>(m_bar.Unloaded().size());
    for (int slot = 0; slot < room; ++slot) {
        if (m_slots[static_cast<std::size_t>(slot)] == nullptr)
            return slot;
    }
    return -1;
}

int CPipeDbSpread::OnCreate(LPCREATESTRUCT cs) {
    // The frame's own creation, without the base's grid: the bar comes first.
    if (CMDIChildWnd::OnCreate(cs) == -1)
        return -1;
    SetHelpFile(kHelpFile, kHelpTopic);
    if (!m_bar.Create(this, &CPipeDbBar::Template(), CBRS_TOP | CBRS_GRIPPER | CBRS_FLYBY, CPipeDbBar::kTemplateId))
        return -1;
    m_bar.EnableDocking(CBRS_ALIGN_ANY);
    m_bar.ShowWindow(SW_HIDE);
    m_bar.SetSheet(this);
    return CreateGrid() ? 0 : -1;
}

void CPipeDbSpread::OnSize(UINT type, int cx, int cy) {
    CSpreadFrame::OnSize(type, cx, cy);
    LayOut();
}

// The bar along the top, when shown, and the grid below it.
void CPipeDbSpread::LayOut() {
    CWnd* grid = GetPane();
    if (grid == nullptr || m_bar.GetSafeHwnd() == nullptr)
        return;
    RECT client{};
    GetClientRect(&client);
    const int width = client.right - client.left;
    const int height = client.bottom - client.top;
    int top = 0;
    if (m_barShown) {
        top = m_bar.CalcFixedLayout(TRUE, TRUE).cy;
        m_bar.MoveWindow(0, 0, width, top);
    }
    grid->MoveWindow(0, top, width, height > top ? height - top : 0);
}

void CPipeDbSpread::ShowPipeDbBar(int showCommand) {
    m_bar.ShowWindow(showCommand);
    m_barShown = showCommand != SW_HIDE;
    LayOut();
    CadRedrawsOff quiet;
    m_bar.LoadList();
    ShowDatabase(0);
}

int CPipeDbSpread::OnSwitchDatabase(int saveSlot, int showSlot) {
    // Rows the user chose to save and that could not be stay shown.
    if (saveSlot >= 0 && SaveDatabase(saveSlot) < 0 && SaveFailed())
        return -1;
    if (showSlot >= 0)
        ShowDatabase(showSlot);
    return 0;
}

int CPipeDbSpread::AddDatabaseFromSheet() {
    CAddPipeDbDlg dialog(this, "Add new Pipe Database", "", "", nullptr);
    if (dialog.DoModal() != IDOK)
        return -1;
    const int slot = FirstEmptySlot();
    if (slot < 0)
        return -1;
    CadRedrawsOff quiet;
    Slot(slot) = pipeDbTableOfEntry(dialog);
    return slot;
}

LRESULT CPipeDbSpread::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_PIPEDB_SHOW:
            return ShowDatabase(static_cast<int>(wParam));
        case WM_PIPEDB_SAVE:
            return SaveDatabase(static_cast<int>(wParam));
        case WM_PIPEDB_SWITCH:
            return OnSwitchDatabase(static_cast<int>(wParam), static_cast<int>(lParam));
        default:
            return CSpreadFrame::WindowProc(message, wParam, lParam);
    }
}

// The section holds the listed databases in slot order, then the entries
// that were not loaded, so a cancelled prompt loses none.
void CPipeDbSpread::WriteList() {
    coreDeleteJobSection("PipeDatabase");
    int line = 0;
    const auto write = [&line](const std::string& name, const std::string& path) {
        const std::string key = "Line" + std::to_string(++line);
        coreSetJobDefault("PipeDatabase", key.c_str(), dbfPipeDatabaseValue(name, path).c_str());
    };
    for (std::unique_ptr<CPipeDbTable>& table : m_slots) {
        if (table == nullptr)
            continue;
        write(table->Name(), table->Path());
        table.reset();
    }
    for (const PipeDatabaseEntry& entry : m_bar.Unloaded())
        write(entry.name, entry.path);
}

void CPipeDbSpread::OnClose() {
    if (SaveDatabase(m_bar.CurrentIndex()) < 0 && SaveFailed())
        return;
    WriteList();
    pipeDbSheetGone(this);
    CSpreadFrame::OnClose();
}
