/*
 * Moves the name, surface, line kind and spacing between the controls and the shared settings for
 * both polyline dialogs. Init must run first, as it attaches the controls the other two methods
 * read.
 */
#include "poly_to_dtm_fields.h"

#include <algorithm>

#include "database/points/surfaces.h"
#include "platform/ui/dialog.h"
#include "poly_to_dtm_settings.h"
#include "terrain_families.h"

using F = PolyDtmFieldIds;

void PolyDtmFields::Init(CDialog& dialog) {
    const PolyDtmSettings& s = terrainPolyDtmSettings();
    m_name.SubclassDlgItem(F::kName, &dialog);
    m_name.SetName(terrainFamilies().point.nextName);
    m_surface.SubclassDlgItem(F::kSurface, &dialog);
    m_surface.SetSurface(s.surface);
    // Only 1 selects feature lines; a stored value of any other kind shows as break lines.
    dialog.CheckDlgButton(s.lineType == 1 ? F::kFeature : F::kBreak, BST_CHECKED);
    m_spacing.SubclassDlgItem(F::kSpacing, &dialog);
    m_spacing.SetParameters(0, 100000, "%.3lf");
    // A negative stored spacing is shown as 0, the lowest value the field's range allows.
    m_spacing.SetValue(std::max(0.0, s.spacing));
}

// Reads the combo and not the settings, so a dialog can refuse the surface before Take overwrites
// anything.
bool PolyDtmFields::CheckSurface(CDialog& dialog) {
    if (dbfValidSurface(m_surface.GetSurface()) != 0)
        return true;
    dialog.GotoDlgCtrl(&m_surface);
    return false;
}

void PolyDtmFields::Take(CDialog& dialog) {
    PolyDtmSettings& s = terrainPolyDtmSettings();
    m_name.GetName(terrainFamilies().point.nextName);
    s.surface = m_surface.GetSurface();
    s.lineType = dialog.IsDlgButtonChecked(F::kFeature) == BST_CHECKED ? 1 : 0;
    s.spacing = m_spacing.GetValue();
}
