/*
 * Asks how CAD lines become terrain lines and keeps the answers in one settings object shared by
 * the dialog and the command that runs after it. The settings are read from the job as a
 * comma-separated text, shown in the controls, and written back both to the object and to the job
 * when OK is accepted. Layers are listed by name but stored by index, so the name picked is turned
 * back into an index on OK. The reading and the writing of the text depend on the same field
 * order.
 */
#include "cad_lines_to_dtm_dlg.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "cad/window/cad_window.h"
#include "core/defaults.h"
#include "core/string_functions.h"
#include "database/points/dialog_help.h"
#include "database/points/names_edit.h"
#include "database/points/surface_combo.h"
#include "database/points/surfaces.h"
#include "platform/ui/mdi_frame_wnd.h"
#include "terrain_state.h"

namespace {

using D = CLinesFromCadDlg;

const DlgTemplate kTemplate{
    D::kResourceId,
    "Lines from CAD lines",
    {
        {-1, DlgKind::GroupBox, "Convert CAD lines on layers", "layers", 7, 4, 200, 44},
        {D::kAllLayers, DlgKind::RadioButton, "All layers", "layers", 14, 15, 80, 10},
        {D::kVisibleLayer, DlgKind::RadioButton, "Visible layer", "layers", 14, 30, 70, 10},
        {D::kLayer, DlgKind::ComboDropList, "", "layers", 88, 28, 112, 80},
        {-1, DlgKind::Static, "Interpolate from", nullptr, 7, 57, 80, 8},
        {D::kInterpolate, DlgKind::ComboDropList, "", nullptr, 92, 55, 115, 80},
        {-1, DlgKind::Static, "Store on surface", nullptr, 7, 75, 80, 8},
        {D::kStore, DlgKind::ComboDropList, "", nullptr, 92, 73, 115, 80},
        {-1, DlgKind::Static, "Point name", nullptr, 7, 93, 80, 8},
        {D::kName, DlgKind::Edit, "", nullptr, 92, 91, 80, 12},
        {-1, DlgKind::GroupBox, "Create DTM lines as", "lines", 7, 109, 200, 26},
        {D::kBreak, DlgKind::RadioButton, "Breaklines", "lines", 14, 120, 70, 10},
        {D::kFeature, DlgKind::RadioButton, "Feature lines", "lines", 100, 120, 70, 10},
        {IDOK, DlgKind::DefPushButton, "OK", nullptr, 100, 142, 50, 14},
        {IDCANCEL, DlgKind::PushButton, "Cancel", nullptr, 157, 142, 50, 14},
    },
    214,
    163,
};

constexpr const char* kSection = "Mapping";
constexpr const char* kKey = "Cadlines";
constexpr int kLayerNameLength = 32;

}  // namespace

// The one instance lives until the program ends, so the references held by the dialog and by the
// command stay valid. The command reads it after the dialog closes.
CadLinesSettings& terrainCadLinesSettings() {
    static CadLinesSettings settings;
    return settings;
}

bool cadLinesLayer(CCadWindow& cad, int index, std::string& name, bool& shown) {
    char text[64] = {};
    short visibility = 0, lock = 0, lineType = 0;
    long pen = 0;
    float width = 0, magnification = 0, second = 0;
    // A result other than zero means failure, and name and shown then keep the values the caller
    // gave them. Only a visibility of exactly 1 counts as shown.
    if (cad.gsGetLayerDefIndex(static_cast<short>(index), text, &visibility, &lock, &pen, &lineType, &width,
                               &magnification, &second) != 0)
        return false;
    name = text;
    shown = visibility == 1;
    return true;
}

// Defined here so that the header needs only a forward declaration and not the headers of the
// control classes.
struct CLinesFromCadDlg::Controls {
    CComboBox layers;
    CSurfaceCombo interpolation;
    CSurfaceCombo destination;
    CNamesEdit name;
};

CLinesFromCadDlg::CLinesFromCadDlg(CWnd* parent, CadLinesSettings& settings)
    : CDialog(kTemplate, parent), m_settings(settings), m_controls(std::make_unique<Controls>()) {}

// The destructor is defaulted here, where Controls is complete; in the header the unique_ptr could
// not delete it.
CLinesFromCadDlg::~CLinesFromCadDlg() = default;

// Lists only the visible layers, so a position in the list is not a layer index. With layers 0, 1
// and 2, layer 1 hidden and layer 2 saved, the list count is 1 when layer 2 is reached, and entry
// 1 becomes the selection. A saved layer that is hidden or gone leaves entry 0 selected.
void CLinesFromCadDlg::FillLayers() {
    CComboBox& layers = m_controls->layers;
    CCadWindow* cad = terrainState().cad;
    int selected = 0;
    for (int i = 0, count = cad != nullptr ? cad->gsGetLayerCount() : 0; i < count; ++i) {
        std::string name;
        bool shown = false;
        if (!cadLinesLayer(*cad, i, name, shown) || !shown)
            continue;
        // The count is taken before the name is added, which makes it the position the name is
        // about to get.
        if (i == m_settings.layer)
            selected = layers.GetCount();
        layers.AddString(name.c_str());
    }
    layers.SetCurSel(selected);
}

// The layer list matters only in the single-layer mode, so it is greyed out otherwise. It is
// called at start-up after the radio buttons are set, and again after each click on one of the
// two.
void CLinesFromCadDlg::EnableLayers() {
    m_controls->layers.EnableWindow(IsDlgButtonChecked(kVisibleLayer) == BST_CHECKED ? TRUE : FALSE);
}

BOOL CLinesFromCadDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    Controls& c = *m_controls;
    c.layers.SubclassDlgItem(kLayer, this);
    FillLayers();
    // Surface 0 means that none has been saved. New points then go to the job's working surface
    // and heights come from its base surface, with surface 1 when the job names neither.
    if (m_settings.destination == 0)
        m_settings.destination = static_cast<std::uint16_t>(coreGetJobDefaultInt("Terrain", "WorkSurf", 1));
    if (m_settings.interpolation == 0)
        m_settings.interpolation = static_cast<std::uint16_t>(coreGetJobDefaultInt("Terrain", "BaseSurf", 1));
    // Each control is attached to its window before a value is set in it.
    c.interpolation.SubclassDlgItem(kInterpolate, this);
    c.interpolation.SetSurface(m_settings.interpolation);
    c.destination.SubclassDlgItem(kStore, this);
    c.destination.SetSurface(m_settings.destination);
    c.name.SubclassDlgItem(kName, this);
    c.name.SetName(m_settings.name);
    CheckDlgButton(m_settings.layerMode == 1 ? kVisibleLayer : kAllLayers, BST_CHECKED);
    CheckDlgButton(m_settings.lineType == 1 ? kFeature : kBreak, BST_CHECKED);
    EnableLayers();
    dbfSetDialogToolTips(
        *this, {{kAllLayers, "Process CAD lines on all cad layers"},
                {kVisibleLayer, "Process CAD lines on a specific visible CAD layers"},
                {kLayer, "Visible CAD layer to be used"},
                {kInterpolate, "Surface from which new points will have their elevations interpolated"},
                {kStore, "Surface onto which new points will be stored"},
                {kName, "Name of new points"},
                {kBreak, "Break lines will be generated"},
                {kFeature, "Feature lines will be generated"}});
    return TRUE;
}

BOOL CLinesFromCadDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    const int id = LOWORD(wParam);
    // Both radio buttons are handled alike, because EnableLayers reads the state of the button
    // itself and not which one was clicked. Other commands, OK and Cancel among them, go on to the
    // base class.
    if (HIWORD(wParam) == BN_CLICKED && (id == kAllLayers || id == kVisibleLayer)) {
        EnableLayers();
        return TRUE;
    }
    return CDialog::OnCommand(wParam, lParam);
}

// Both surfaces are checked before any setting changes, so a refused answer leaves the settings
// and the job as they were, with the focus on the surface at fault and the dialog still open.
void CLinesFromCadDlg::OnOK() {
    Controls& c = *m_controls;
    const std::uint16_t destination = c.destination.GetSurface();
    if (dbfValidSurface(destination) == 0) {
        GotoDlgCtrl(&c.destination);
        return;
    }
    const std::uint16_t interpolation = c.interpolation.GetSurface();
    if (dbfValidSurface(interpolation) == 0) {
        GotoDlgCtrl(&c.interpolation);
        return;
    }
    CadLinesSettings& s = m_settings;
    s.layerMode = IsDlgButtonChecked(kVisibleLayer) == BST_CHECKED ? 1 : 0;
    s.lineType = IsDlgButtonChecked(kFeature) == BST_CHECKED ? 1 : 0;
    s.destination = destination;
    c.name.GetName(s.name);
    // Stays at -1 when the list has no selection or there is no CAD window. In the single-layer
    // mode the command then stops with its message about the layer name.
    s.layer = -1;
    // The position picked skips hidden layers and cannot serve as an index, so the layer is looked
    // up again by its name.
    if (const int selected = c.layers.GetCurSel(); selected >= 0) {
        std::string layer;
        c.layers.GetLBText(selected, layer);
        layer.resize(std::min<std::size_t>(layer.size(), kLayerNameLength));
        if (CCadWindow* cad = terrainState().cad)
            s.layer = cad->gsGetLayerIndexFromName(layer.c_str());
    }
    s.interpolation = interpolation;
    char text[128];
    // The order is mode, layer, destination, name, line type, interpolation, as in "1,3,2,C1,0,1":
    // layer 3 only, points named C1 on surface 2, breaklines, heights from surface 1.
    // terrainLinesFromCadDialog reads the fields by these positions.
    std::snprintf(text, sizeof text, "%d,%d,%d,%s,%d,%d", s.layerMode, s.layer, s.destination, s.name,
                  s.lineType, s.interpolation);
    coreSetJobDefault(kSection, kKey, text);
    CDialog::OnOK();
}

BOOL CLinesFromCadDlg::OnHelpInfo(void* /*helpInfo*/) {
    dbfShowDialogHelp(m_hWnd, "Terrain/Dialogs/Lines_from_Cad_Dialog.htm");
    return TRUE;
}

// Reloads the settings from the job each time, so changes made in a cancelled dialog do not carry
// over to the next one.
int terrainLinesFromCadDialog() {
    CadLinesSettings& s = terrainCadLinesSettings();
    char text[256] = {};
    coreGetJobDefault(kSection, kKey, "", text, sizeof text);
    // Fields are numbered from 1. With no saved entry the text is empty, which gives all layers,
    // breaklines, the name C1 and surface 0 for both, and OnInitDialog then replaces the zeros.
    s.layerMode = coreGetFieldInt(text, 0, 1, ',');
    s.layer = coreGetFieldInt(text, 0, 2, ',');
    s.destination = static_cast<std::uint16_t>(coreGetFieldInt(text, 0, 3, ','));
    coreGetField(text, "C1", s.name, sizeof s.name, 4, ',');
    s.lineType = coreGetFieldInt(text, 0, 5, ',');
    s.interpolation = static_cast<std::uint16_t>(coreGetFieldInt(text, 0, 6, ','));
    CLinesFromCadDlg dialog(terrainState().frame, s);
    return dialog.DoModal() == IDOK ? 1 : 0;
}
