/*
 * Asks which drawing layers to take text from and which surface the new points go onto. Opening
 * fills the layer list from the CAD window and starts on the single-layer choice. Clicks on the
 * three buttons pass through OnCommand, which enables the list only for a single layer. OK checks
 * the surface first, and only then writes the mode, layer and surface to the members, so a
 * cancelled or refused dialog leaves them as they were.
 */
#include "survey/conversions/convert_text_dlg.h"

#include <array>

#include "cad/window/cad_window.h"
#include "core/defaults.h"
#include "database/points/surface_combo.h"
#include "database/points/surfaces.h"
#include "platform/ui/controls.h"
#include "platform/ui/ui_defs.h"
#include "survey/entry/survey_state.h"

namespace {

using T = CConvertTextDlg;

const DlgTemplate kTemplate{
    T::kResourceId,
    "Drawing Text Conversion",
    {
        {-1, DlgKind::GroupBox, "&Layer Selection", nullptr, 7, 7, 200, 80},
        {T::kSingleLayer, DlgKind::RadioButton, "&Single layer", "layers", 14, 20, 80, 10},
        {T::kLayerList, DlgKind::ComboDropList, "", nullptr, 96, 19, 104, 120},
        {T::kVisibleLayers, DlgKind::RadioButton, "&Visible layers", "layers", 14, 40, 120, 10},
        {T::kAllLayers, DlgKind::RadioButton, "&All layers", "layers", 14, 60, 120, 10},
        {-1, DlgKind::Static, "&Destination surface", nullptr, 7, 95, 200, 8},
        {T::kSurface, DlgKind::ComboDropList, "", nullptr, 7, 106, 200, 120},
        {IDOK, DlgKind::DefPushButton, "OK", nullptr, 46, 128, 50, 14},
        {IDCANCEL, DlgKind::PushButton, "Cancel", nullptr, 118, 128, 50, 14},
    },
    214,
    149,
};

constexpr std::array<DbfToolTip, 5> kTips{{
    {T::kSingleLayer, "Data on a specific CAD layer will be extracted"},
    {T::kLayerList, "The specific CAD layer to process"},
    {T::kVisibleLayers, "Data on all visible CAD layers will be extracted"},
    {T::kAllLayers, "Data on all CAD layers will be extracted"},
    {T::kSurface, "Surface on which the points created from the converted text items will be placed"},
}};

}  // namespace

struct CConvertTextDlg::Controls {
    CComboBox layers;
    CSurfaceCombo surface;
};

CConvertTextDlg::CConvertTextDlg(CWnd* parent, int layer, std::uint16_t surface)
    : CSurveyDialog(kTemplate, parent, "Convert_Text_Dialog.htm", kTips),
      m_layer(layer),
      m_surface(surface),
      m_controls(std::make_unique<Controls>()) {}

// Defined here because destroying m_controls needs the complete Controls, which only this source
// file has.
CConvertTextDlg::~CConvertTextDlg() = default;

BOOL CConvertTextDlg::OnInitDialog() {
    CSurveyDialog::OnInitDialog();
    Controls& c = *m_controls;
    c.layers.SubclassDlgItem(kLayerList, this);
    // Without a CAD window the layer list stays empty, but the rest of the dialog still opens.
    if (CCadWindow* cad = surveyState().cad) {
        const int count = cad->gsGetLayerCount();
        for (int i = 0; i < count; ++i) {
            char name[256] = "";
            short visibility = 0, lock = 0, lineType = 0;
            long pen = 0;
            float width = 0, magnification = 0, second = 0;
            cad->gsGetLayerDefIndex(static_cast<short>(i), name, &visibility, &lock, &pen, &lineType, &width,
                                    &magnification, &second);
            c.layers.AddString(name);
        }
    }
    // m_layer is a position in this list, both here and when OK reads it back; it is not a layer
    // name.
    c.layers.SetCurSel(m_layer);
    c.surface.SubclassDlgItem(kSurface, this);
    c.surface.SetSurface(m_surface);
    CheckRadioButton(kSingleLayer, kAllLayers, kSingleLayer);
    // Called by hand because OnCommand sets the list's enabled state only on a click, and nothing
    // has been clicked yet.
    ShowLayerMode();
    return TRUE;
}

BOOL CConvertTextDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    const int id = LOWORD(wParam);
    // Everything else, including other notifications from these buttons, goes on to the base
    // class.
    if ((id == kSingleLayer || id == kVisibleLayers || id == kAllLayers) && HIWORD(wParam) == BN_CLICKED) {
        ShowLayerMode();
        return TRUE;
    }
    return CSurveyDialog::OnCommand(wParam, lParam);
}

void CConvertTextDlg::ShowLayerMode() {
    m_controls->layers.EnableWindow(IsDlgButtonChecked(kSingleLayer) == BST_CHECKED ? TRUE : FALSE);
}

void CConvertTextDlg::OnOK() {
    Controls& c = *m_controls;
    const std::uint16_t surface = c.surface.GetSurface();
    // An invalid surface keeps the dialog open with the focus on its list, before any member or
    // job default has changed.
    if (!dbfValidSurface(surface)) {
        GotoDlgCtrl(&c.surface);
        return;
    }
    // The mode is 1 for visible layers, 2 for all layers and 0 for a single layer.
    m_mode = IsDlgButtonChecked(kVisibleLayers) == BST_CHECKED ? 1 : IsDlgButtonChecked(kAllLayers) == BST_CHECKED ? 2 : 0;
    // Read in every mode, so the layer is still recorded when its list is disabled.
    m_layer = c.layers.GetCurSel();
    m_surface = surface;
    coreSetJobDefaultInt("Terrain", "BaseSurf", surface);
    CSurveyDialog::OnOK();
}
