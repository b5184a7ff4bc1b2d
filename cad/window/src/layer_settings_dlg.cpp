#include "cad/window/layer_settings_dlg.h"

#include <strings.h>

#include <algorithm>
#include <filesystem>
#include <numeric>
#include <vector>

#include "cad/base/all_paths.h"
#include "cad/base/dialog_settings.h"
#include "cad/base/message_pump.h"
#include "cad/base/window_services.h"
#include "cad/engine/cad_engine.h"
#include "cad/macro/live_verbs.h"
#include "cad/store/drawing_document.h"
#include "cad/window/cad_window.h"
#include "core/ini_list.h"
#include "platform/ui/common_dialogs.h"

namespace {

const DlgTemplate kLayerSettingsTemplate{
    CLayerSettingsDlg::IDD,
    "Layer Settings",
    {
        {CLayerSettingsDlg::kGridPlace, DlgKind::Static, "", nullptr, 7, 7, 420, 190},
        {-1, DlgKind::GroupBox, "Visibility", "visibility", 7, 202, 100, 46},
        {CLayerSettingsDlg::kAllVisible, DlgKind::PushButton, "&All Layers", "visibility", 14, 214, 86, 14},
        {CLayerSettingsDlg::kCurrentVisible, DlgKind::PushButton, "&Current Only", "visibility", 14, 230, 86,
         14},
        {-1, DlgKind::GroupBox, "Highlight", "highlight", 114, 202, 90, 54},
        {CLayerSettingsDlg::kHighlightNone, DlgKind::RadioButton, "None", "highlight", 121, 213, 70, 12},
        {CLayerSettingsDlg::kHighlightPen8, DlgKind::RadioButton, "Pen 8", "highlight", 121, 226, 70, 12},
        {CLayerSettingsDlg::kHighlightRainbow, DlgKind::RadioButton, "Rainbow", "highlight", 121, 239, 70,
         12},
        {-1, DlgKind::GroupBox, "Operate on", "operate", 211, 202, 100, 46},
        {CLayerSettingsDlg::kAllUnlocked, DlgKind::RadioButton, "All &Unlocked", "operate", 218, 214, 86, 12},
        {CLayerSettingsDlg::kCurrentOnly, DlgKind::RadioButton, "Current &only", "operate", 218, 230, 86, 12},
        {CLayerSettingsDlg::kUp, DlgKind::PushButton, "", nullptr, 432, 80, 18, 18, BS_OWNERDRAW},
        {CLayerSettingsDlg::kDown, DlgKind::PushButton, "", nullptr, 432, 102, 18, 18, BS_OWNERDRAW},
        {CLayerSettingsDlg::kSort, DlgKind::PushButton, "Sort", nullptr, 320, 206, 50, 14},
        {CLayerSettingsDlg::kLoad, DlgKind::PushButton, "Load", nullptr, 320, 224, 50, 14},
        {CLayerSettingsDlg::kSave, DlgKind::PushButton, "Save", nullptr, 320, 242, 50, 14},
        {IDOK, DlgKind::DefPushButton, "OK", nullptr, 377, 206, 50, 14},
        {IDCANCEL, DlgKind::PushButton, "Cancel", nullptr, 377, 224, 50, 14},
    },
    457,
    262,
};

const tDialogToolTip kToolTips[] = {
    {CLayerSettingsDlg::kHighlightNone, "Select this to switch layer highlighting off"},
    {CLayerSettingsDlg::kHighlightPen8,
     "Select this to display all layers except the current with a dotted linetype 7 and pen 8"},
    {CLayerSettingsDlg::kHighlightRainbow,
     "Select this to display all layers except the current with their bylayer pens"},
    {CLayerSettingsDlg::kAllVisible, "Click this if you want all layers visible"},
    {CLayerSettingsDlg::kCurrentVisible,
     "Click this if you want only the current layer (shown in blue) visible"},
    {CLayerSettingsDlg::kAllUnlocked, "Select this to operate on all unlocked layers"},
    {CLayerSettingsDlg::kCurrentOnly, "Select this to lock all layers except the current"},
    {CLayerSettingsDlg::kLoad, "Click on this to load a previous layer configuration (*.lay file)"},
    {CLayerSettingsDlg::kSort, "Click this to sort the layers in alphabetical order"},
    {CLayerSettingsDlg::kUp, "Move selected layer upwards"},
    {CLayerSettingsDlg::kDown, "Move selected layer downwards"},
    {CLayerSettingsDlg::kSave, "Click on this to save the current layer configuration as *.lay file"},
};

constexpr const char* kFilter = "CAD Layer Settings File (*.lay)|*.lay||";

}  // namespace

CLayerSettingsDlg::CLayerSettingsDlg(tDrawingDocument& engine, tCadView* view, CWnd* parent)
    : CDialog(kLayerSettingsTemplate, parent),
      m_engine(engine),
      m_view(view),
      m_elements(cadLayerElementsOf(engine)) {
    m_grid = std::make_unique<CLayerSettingsGrid>(engine.GetLayerTable().GetCurrentLayer(), m_elements, this,
                                                  view, engine);
}

CLayerSettingsDlg::~CLayerSettingsDlg() = default;

BOOL CLayerSettingsDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    m_up.SetImages(kUpBitmap, 0, 0);
    m_down.SetImages(kDownBitmap, 0, 0);
    m_up.SubclassDlgItem(kUp, this);
    m_down.SubclassDlgItem(kDown, this);
    m_grid->AttachGrid(this, kGridPlace);
    m_grid->SizeToWindow();
    const tLayerTable& layers = m_engine.GetLayerTable();
    const int mode = layers.GetHighlightMode();
    CheckRadioButton(kHighlightNone, kHighlightRainbow,
                     mode == ::kHighlightPen8      ? kHighlightPen8
                     : mode == ::kHighlightRainbow ? kHighlightRainbow
                                                   : kHighlightNone);
    CheckRadioButton(kAllUnlocked, kCurrentOnly, layers.AllLayersOpen() ? kAllUnlocked : kCurrentOnly);
    EnableUpDown(false, m_elements.size() > 1);
    cadSetToolTips(*this, kToolTips);
    cadCentreWindow(0, this);
    return TRUE;
}

void CLayerSettingsDlg::EnableUpDown(bool up, bool down) {
    if (CWnd* button = GetDlgItem(kUp))
        button->EnableWindow(up ? TRUE : FALSE);
    if (CWnd* button = GetDlgItem(kDown))
        button->EnableWindow(down ? TRUE : FALSE);
}

BOOL CLayerSettingsDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    switch (LOWORD(wParam)) {
        case kLoad:
            OnLoad();
            return TRUE;
        case kSave:
            OnSave();
            return TRUE;
        case kSort:
            OnSort();
            return TRUE;
        case kUp:
            OnUp();
            return TRUE;
        case kDown:
            OnDown();
            return TRUE;
        case kAllVisible:
            OnAllVisible();
            return TRUE;
        case kCurrentVisible:
            OnCurrentVisible();
            return TRUE;
        default:
            return CDialog::OnCommand(wParam, lParam);
    }
}

BOOL CLayerSettingsDlg::OnHelpInfo(void*) {
    cadShowDialogHelp(m_hWnd, "Dialogs/Layer_Settings_Dialog.htm");
    return TRUE;
}

bool CLayerSettingsDlg::AskFile(bool open) {
    INI_LIST* settings = GetAllPaths()->Settings();
    char folder[MAX_PATH] = {};
    if (settings != nullptr)
        settings->GetString("File Paths", "Layers", "", folder, sizeof folder);
    DWORD flags = OFN_HIDEREADONLY | OFN_NOCHANGEDIR | OFN_PATHMUSTEXIST | OFN_CREATEPROMPT;
    if (!open)
        flags |= OFN_OVERWRITEPROMPT;
    CFileDialog dialog(open ? TRUE : FALSE, "lay", m_fileName.c_str(), flags, kFilter, this);
    dialog.m_ofn.lpstrInitialDir = folder;
    if (dialog.DoModal() != IDOK)
        return false;
    cadPumpInput();
    std::filesystem::path chosen = dialog.GetPathName();
    if (settings != nullptr)
        settings->SetString("File Paths", "Layers", chosen.parent_path().string().c_str());
    chosen.replace_extension(".lay");
    m_fileName = chosen.string();
    return true;
}

void CLayerSettingsDlg::OnLoad() {
    if (AskFile(true)) {
        m_grid->SetPaintMode(FALSE);
        cadReadLayerSettingsFile(m_fileName.c_str(), m_elements, m_grid->GetCurrentLayerRow());
        m_grid->SetPaintMode(TRUE);
    }
    m_grid->FillGrid();
    EnableUpDown(m_grid->GetCurrentRow() > 0,
                 m_grid->GetCurrentRow() < static_cast<long>(m_elements.size()) - 1);
}

void CLayerSettingsDlg::OnSave() {
    if (AskFile(false))
        cadWriteLayerSettingsFile(m_fileName.c_str(), m_elements, m_grid->GetCurrentLayerRow());
}

void CLayerSettingsDlg::OnSort() {
    if (m_elements.size() < 2)
        return;
    std::vector<std::size_t> order(m_elements.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    // Equal names keep their order, as adjacent swaps would.
    std::stable_sort(order.begin(), order.end(), [this](std::size_t a, std::size_t b) {
        return strcasecmp(m_elements[a].name.c_str(), m_elements[b].name.c_str()) < 0;
    });
    tLayerElements sorted;
    sorted.reserve(m_elements.size());
    int current = -1;
    for (std::size_t k = 0; k < order.size(); ++k) {
        if (static_cast<int>(order[k]) == m_grid->GetCurrentLayerRow())
            current = static_cast<int>(k);
        sorted.push_back(m_elements[order[k]]);
    }
    m_elements.swap(sorted);
    m_grid->SetCurrentLayerRow(current);
    m_grid->FillGrid();
    SetChanged();
}

void CLayerSettingsDlg::OnUp() {
    m_grid->MoveRow(true);
}

void CLayerSettingsDlg::OnDown() {
    m_grid->MoveRow(false);
}

void CLayerSettingsDlg::OnAllVisible() {
    m_grid->OnAllVisible();
}

void CLayerSettingsDlg::OnCurrentVisible() {
    m_grid->OnCurrentVisible();
}

void CLayerSettingsDlg::OnOK() {
    m_grid->ApplyToDrawing();
    tLayerTable& layers = m_engine.GetLayerTable();
    const int checked = GetCheckedRadioButton(kHighlightNone, kHighlightRainbow);
    layers.SetHighlightMode(checked == kHighlightNone   ? ::kHighlightOff
                            : checked == kHighlightPen8 ? ::kHighlightPen8
                                                        : ::kHighlightRainbow);
    layers.SetAllLayersOpen(GetCheckedRadioButton(kAllUnlocked, kCurrentOnly) == kAllUnlocked);
    if (CCadWindow* window = cadWindowOf(m_engine)) {
        window->UpdateLayerCombo();
        window->UpdatePenCombo();
        window->SetViewDirty();
    }
    CDialog::OnOK();
}

std::int32_t cadEditLayers(tCadEngine& engine) {
    engine.GetVirtualDrawing().addpat("_");
    CCadWindow* window = cadWindowOf(engine);
    CLayerSettingsDlg dialog(engine, window, window);
    const bool ok = dialog.DoModal() == IDOK;
    if (window != nullptr && window->m_hWnd != nullptr)
        window->SetFocus();
    if (!ok)
        return -1;
    engine.SetDataDirty(true);
    engine.GetVirtualDrawing().addpat("_");
    if (window != nullptr)
        window->Refresh();
    return engine.GetLayerTable().GetCurrentLayer();
}

namespace {

const tVerbRegistration kEditLayersVerb{{"EDITLAY", cadEditLayers}};

}  // namespace
