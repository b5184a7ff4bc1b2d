#include "database/points/crossing_pipes_dlg.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/defaults.h"
#include "core/string_functions.h"
#include "database/points/database_app.h"
#include "database/points/dialog_help.h"
#include "database/points/network_tables.h"
#include "database/points/pipe_database_list.h"
#include "platform/ui/controls.h"
#include "platform/ui/mdi_frame_wnd.h"
#include "platform/ui/ui_defs.h"

namespace {

const DlgTemplate kCrossingPipesTemplate{
    CCrossingPipesDlg::kResourceId,
    "Crossing Pipes",
    {
        {CCrossingPipesDlg::kAvailableList, DlgKind::ListBox, "Available Services", "lists"},
        {CCrossingPipesDlg::kSelect, DlgKind::PushButton, "Select >", "lists"},
        {CCrossingPipesDlg::kRemove, DlgKind::PushButton, "Remove", "lists"},
        {CCrossingPipesDlg::kPlotList, DlgKind::ListBox, "Plot Crossings For:", "lists"},
        {CCrossingPipesDlg::kRoadLabel, DlgKind::Static, "Select Road for Pipe", "road"},
        {CCrossingPipesDlg::kRoadCombo, DlgKind::ComboDropList, "", "road"},
        {IDOK, DlgKind::DefPushButton, "OK"},
        {IDCANCEL, DlgKind::PushButton, "Cancel"},
    },
};

constexpr const char* kBuiltIn[] = {"Sewer", "Storm", "Water", "Pipe"};
constexpr const char* kErf = "Erf Connections";

constexpr DbfToolTip kToolTips[] = {
    {CCrossingPipesDlg::kRemove,
     "Click this button to Remove a selected entry in the \"Plot Crossings\" list"},
    {CCrossingPipesDlg::kPlotList,
     "This List contains all the services for which crossing pipes will be drawn"},
    {CCrossingPipesDlg::kRoadCombo, "Select the road containing the Pipe Data, if \"Pipe\" is selected"},
    {CCrossingPipesDlg::kSelect,
     "Click this button to Move a selected service in the \"Available\" list to the \"Plot Crossings\" list"},
    {CCrossingPipesDlg::kAvailableList, "This List contains all the available services in this project"},
};

}  // namespace

CCrossingPipesDlg::CCrossingPipesDlg(CWnd* parent, std::int16_t kind)
    : CDialog(kCrossingPipesTemplate, parent), m_kind(kind), m_roads(dbfMaxRoads()) {}

std::string CCrossingPipesDlg::PipeDatabaseName(int number) const {
    const std::vector<PipeDatabaseEntry> list = dbfPipeDatabaseList();
    return number >= 1 && number <= static_cast<int>(list.size()) ? list[number - 1].name : std::string();
}

bool CCrossingPipesDlg::ErfConnectionsOffered() const {
    return dbfSewerIsOpen() && dbfErfConIsOpen() && m_kind == 1;
}

BOOL CCrossingPipesDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    char stored[64] = {};
    coreGetJobDefault("LongSection", "CrossingPipes", "", stored, sizeof stored);
    m_mask = coreGetFieldInt(stored, 0, 1, ',');
    FillRoads();
    FillAvailable();
    FillPlotList(coreGetFieldInt(stored, 0, 2, ','));
    static_cast<CListBox*>(GetDlgItem(kAvailableList))->SetCurSel(0);
    auto* plot = static_cast<CListBox*>(GetDlgItem(kPlotList));
    plot->SetCurSel(0);
    std::string first;
    if (plot->GetCount() > 0 && plot->GetText(0, first) >= 0 && first == "Pipe")
        GetDlgItem(kRoadCombo)->EnableWindow(TRUE);
    EnableToolTips(dbfToolTips() != 0 ? TRUE : FALSE);
    return TRUE;
}

BOOL CCrossingPipesDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    return dbfAnswerToolTip(*this, lParam, kToolTips) ? TRUE : CDialog::OnNotify(wParam, lParam, result);
}

void CCrossingPipesDlg::FillRoads() {
    if (m_roadsFilled)
        return;
    auto* combo = static_cast<CComboBox*>(GetDlgItem(kRoadCombo));
    for (int road = 1; road <= m_roads; ++road) {
        char key[16];
        char fallback[32];
        char name[256] = {};
        std::snprintf(key, sizeof key, "Road%d", road);
        std::snprintf(fallback, sizeof fallback, "Road %d", road);
        coreGetJobDefault("RoadList", key, fallback, name, sizeof name);
        combo->AddString(name);
    }
    combo->SetCurSel(0);
    combo->EnableWindow(FALSE);
    m_roadsFilled = true;
}

void CCrossingPipesDlg::FillAvailable() {
    auto* list = static_cast<CListBox*>(GetDlgItem(kAvailableList));
    if (ErfConnectionsOffered())
        list->AddString(kErf);
    if (dbfSewerIsOpen())
        list->AddString("Sewer");
    if (dbfStormIsOpen())
        list->AddString("Storm");
    char water[64] = {};
    coreGetJobDefault("Global", "Water", "", water, sizeof water);
    if (std::string(water) != "<none>")
        list->AddString("Water");
    if (m_kind != 4)
        list->AddString("Pipe");
    for (const PipeDatabaseEntry& entry : dbfPipeDatabaseList())
        if (!entry.name.empty())
            list->AddString(entry.name.c_str());
}

void CCrossingPipesDlg::FillPlotList(int road) {
    auto* list = static_cast<CListBox*>(GetDlgItem(kPlotList));
    for (int bit = 0; bit < 4; ++bit)
        if ((m_mask & (1 << bit)) != 0)
            list->AddString(kBuiltIn[bit]);
    if ((m_mask & kPipe) != 0) {
        auto* combo = static_cast<CComboBox*>(GetDlgItem(kRoadCombo));
        combo->EnableWindow(TRUE);
        // A road the project's list does not hold keeps the first, so that OK
        // never stores the pipe service without a road.
        if (road >= 1 && road <= combo->GetCount())
            combo->SetCurSel(road - 1);
    }
    if ((m_mask & kErfConnections) != 0 && ErfConnectionsOffered())
        list->AddString(kErf);
    for (int j = 0; j < kPipeDatabases; ++j)
        if ((m_mask & (kFirstPipeDatabase << j)) != 0)
            if (const std::string name = PipeDatabaseName(j + 1); !name.empty())
                list->AddString(name.c_str());
}

void CCrossingPipesDlg::EnableRoadForSelection() {
    auto* list = static_cast<CListBox*>(GetDlgItem(kPlotList));
    std::string selected;
    if (list->GetCurSel() >= 0)
        list->GetText(list->GetCurSel(), selected);
    GetDlgItem(kRoadCombo)->EnableWindow(selected == "Pipe" ? TRUE : FALSE);
}

void CCrossingPipesDlg::SelectService() {
    auto* available = static_cast<CListBox*>(GetDlgItem(kAvailableList));
    auto* plot = static_cast<CListBox*>(GetDlgItem(kPlotList));
    if (available->GetCurSel() < 0)
        return;
    std::string service;
    available->GetText(available->GetCurSel(), service);
    for (int i = 0; i < plot->GetCount(); ++i) {
        std::string entry;
        plot->GetText(i, entry);
        if (entry == service)
            return;
    }
    plot->SetCurSel(plot->AddString(service.c_str()));
    EnableRoadForSelection();
}

void CCrossingPipesDlg::RemoveService() {
    auto* plot = static_cast<CListBox*>(GetDlgItem(kPlotList));
    const int selected = plot->GetCurSel();
    if (selected < 0)
        return;
    std::string entry;
    plot->GetText(selected, entry);
    plot->DeleteString(static_cast<UINT>(selected));
    // The list would move the selection to a neighbour; a second Remove must
    // not take an entry the user never chose.
    plot->SetCurSel(-1);
    if (entry == "Pipe")
        GetDlgItem(kRoadCombo)->EnableWindow(FALSE);
}

BOOL CCrossingPipesDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    const int id = LOWORD(wParam);
    if (id == kSelect && HIWORD(wParam) == BN_CLICKED) {
        SelectService();
        return TRUE;
    }
    if (id == kRemove && HIWORD(wParam) == BN_CLICKED) {
        RemoveService();
        return TRUE;
    }
    if (id == kPlotList && HIWORD(wParam) == LBN_SELCHANGE) {
        EnableRoadForSelection();
        return TRUE;
    }
    return CDialog::OnCommand(wParam, lParam);
}

void CCrossingPipesDlg::OnOK() {
    m_mask = 0;
    auto* plot = static_cast<CListBox*>(GetDlgItem(kPlotList));
    for (int i = 0; i < plot->GetCount(); ++i) {
        std::string entry;
        plot->GetText(i, entry);
        bool builtIn = false;
        for (int bit = 0; bit < 4; ++bit)
            if (entry == kBuiltIn[bit]) {
                m_mask |= 1 << bit;
                builtIn = true;
            }
        if (entry == kErf) {
            m_mask |= kErfConnections;
            builtIn = true;
        }
        // A pipe database named like a built-in service stands for that service.
        for (int j = 0; !builtIn && j < kPipeDatabases; ++j)
            if (entry == PipeDatabaseName(j + 1))
                m_mask |= kFirstPipeDatabase << j;
    }
    const int road = static_cast<CComboBox*>(GetDlgItem(kRoadCombo))->GetCurSel() + 1;
    char value[64];
    std::snprintf(value, sizeof value, "%s,%d", std::to_string(m_mask).c_str(), road);
    coreSetJobDefault("LongSection", "CrossingPipes", value);
    CDialog::OnOK();
}

BOOL CCrossingPipesDlg::OnHelpInfo(void* /*helpInfo*/) {
    dbfShowDialogHelp(m_hWnd, "Plot_Menu/Dialogs/Crossing_Pipes_Dialog.htm");
    return TRUE;
}

long dbfDisplayPipeCrossingDlg(CWnd* parent, short kind) {
    CCrossingPipesDlg dialog(parent != nullptr ? parent : dbfMainFrame(), kind);
    return dialog.DoModal() == IDOK ? dialog.m_mask : 0;
}
