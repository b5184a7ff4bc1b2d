/*
 * Lets the user pick the one surface that an area, volume or validation command works on. The mode
 * selects a set of texts: the constructor passes its help page and tool tips to the base class,
 * and OnInitDialog sets its caption and label once the window exists. The combo opens on the
 * surface family's current surface; OnOK writes the choice back there and, once it is accepted,
 * saves it for the job.
 */
#include "area_vol_detail_dlg.h"

#include "core/defaults.h"
#include "database/points/surface_combo.h"
#include "terrain_families.h"

namespace {

using D = CAreaVolDetailDlg;

const DlgTemplate kTemplate{
    D::kResourceId,
    "Area Details",
    {
        {D::kSurfaceLabel, DlgKind::Static, "Surface for area"},
        {D::kSurface, DlgKind::ComboDropList, ""},
        {IDOK, DlgKind::DefPushButton, "OK"},
        {IDCANCEL, DlgKind::PushButton, "Cancel"},
    },
};

// What changes with the command the dialog serves.
struct ModeTexts {
    const char* caption;  // null: the template's
    // Read only when caption is set, so a mode with its own caption needs a label too.
    const char* label;
    tToolTipText tips;
    const char* helpPage;
};

// Any mode other than volume or validation gets the area texts. The sets are static, so the
// returned reference stays valid.
const ModeTexts& TextsFor(std::uint16_t mode) {
    static const ModeTexts volume{
        "Volume Details", "Surface for volume",
        [](int id, bool) {
            return id == D::kSurface ? "Surface for which the volume must be calculated" : "";
        },
        "Terrain/Dialogs/Volume_Details_(Surface)_Dialog.htm"};
    static const ModeTexts validation{
        "Model Validation", "Surface to check",
        [](int id, bool) {
            return id == D::kSurface ? "Surface on which the points and lines to be processed are located"
                                     : "";
        },
        "Terrain/Dialogs/Model_Validation_Dialog.htm"};
    static const ModeTexts area{
        nullptr, nullptr,
        [](int id, bool) { return id == D::kSurface ? "Surface for which the area must be calculated" : ""; },
        "Terrain/Dialogs/Area_Details_Dialog.htm"};
    return mode == D::kVolume ? volume : mode == D::kValidation ? validation : area;
}

}  // namespace

struct CAreaVolDetailDlg::Controls {
    CSurfaceCombo surface;
};

CAreaVolDetailDlg::CAreaVolDetailDlg(CWnd* parent, std::uint16_t mode)
    : CTerraceSettingsDlg(kTemplate, parent, TextsFor(mode).helpPage, TextsFor(mode).tips),
      m_mode(mode),
      m_controls(std::make_unique<Controls>()) {}

// Defined here, where Controls is complete, because the unique_ptr must be able to delete it.
CAreaVolDetailDlg::~CAreaVolDetailDlg() = default;

BOOL CAreaVolDetailDlg::OnInitDialog() {
    CTerraceSettingsDlg::OnInitDialog();
    const ModeTexts& texts = TextsFor(m_mode);
    if (texts.caption != nullptr) {
        SetWindowText(texts.caption);
        SetDlgItemText(kSurfaceLabel, texts.label);
    }
    // The combo is attached to its window before a surface is selected in it.
    m_controls->surface.SubclassDlgItem(kSurface, this);
    m_controls->surface.SetSurface(terrainFamilies().surface.currentSurface);
    return TRUE;
}

void CAreaVolDetailDlg::OnOK() {
    // The choice is the command's surface even when it is refused.
    std::uint16_t& current = terrainFamilies().surface.currentSurface;
    // A refusal returns before the base class's OnOK, so the dialog stays open and BaseSurf keeps
    // its old value.
    if (!TakeSurface(m_controls->surface, current))
        return;
    coreSetJobDefaultInt("Terrain", "BaseSurf", current);
    CTerraceSettingsDlg::OnOK();
}
