/*
 * Binds a dialog's name, coordinate, height and surface controls to a SURVCOORD.
 * pointDetailsControls supplies the template rows, Attach hooks the edit objects onto the created
 * controls, and Show fills them. Take then merges the fields into a record that must still hold
 * the values Show displayed. Throughout, rec.y belongs to the horizontal field and rec.x to the
 * vertical one.
 */
#include "point_edit_fields.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "cad/window/cad_window.h"
#include "coordinate_calc_dialog.h"
#include "core/geometry_numeric.h"
#include "core/number_edit.h"
#include "database/points/database_utilities.h"
#include "database/points/names_edit.h"
#include "database/points/surface_combo.h"
#include "database/points/surfaces.h"
#include "output/output_wnd.h"
#include "platform/ui/dialog.h"
#include "terrain_state.h"

namespace {

using P = PointDetailsIds;
// Shared by the number fields and Changed; if the two used different formats, untouched fields
// would look edited.
constexpr const char* kFormat = "%.3lf";

// A field's value replaces the stored one only when it is not what the field
// was shown: the stored value as the field's format wrote it. Rounding halves
// up would miss the format's own rounding for about half the values with a
// fourth decimal of 5, and an untouched OK would move them.
double Changed(double stored, double field) {
    // A stored 12.3456 is shown as 12.346. A field still reading 12.346 differs by nothing, so
    // 12.3456 is kept; typing 12.350 gives a difference of 0.004, and 12.35 is taken if that
    // exceeds the tolerance.
    char text[64];
    std::snprintf(text, sizeof text, kFormat, stored);
    const double shown = std::atof(text);
    return std::fabs(field - shown) > coreTolerance(shown) ? field : stored;
}

}  // namespace

std::vector<DlgControl> pointDetailsControls(std::vector<DlgControl> buttons) {
    // The empty axis labels have ids because Attach fills in their text; labels with id -1 keep
    // the text given here.
    std::vector<DlgControl> rows{
        {-1, DlgKind::Static, "Name", "name"},
        {P::kName, DlgKind::Edit, "", "name"},
        {P::kHorizontalLabel, DlgKind::Static, "", "horizontal"},
        {P::kHorizontal, DlgKind::Edit, "", "horizontal"},
        {P::kVerticalLabel, DlgKind::Static, "", "vertical"},
        {P::kVertical, DlgKind::Edit, "", "vertical"},
        {P::kHeightLabel, DlgKind::Static, "", "height"},
        {P::kHeight, DlgKind::Edit, "", "height"},
        {-1, DlgKind::Static, "Surface", "surface"},
        {P::kSurface, DlgKind::ComboDropList, "", "surface"},
    };
    rows.insert(rows.end(), buttons.begin(), buttons.end());
    return rows;
}

struct PointDetailsFields::Controls {
    CNamesEdit name;
    CFloatEdit horizontal;
    CFloatEdit vertical;
    CFloatEdit height;
    CSurfaceCombo surface;
};

PointDetailsFields::PointDetailsFields() : m_controls(std::make_unique<Controls>()) {}

// Defaulted here, where Controls is complete, because unique_ptr needs the full type to delete it.
PointDetailsFields::~PointDetailsFields() = default;

// Needs the dialog's controls to exist already, and must run before Show sets any values.
void PointDetailsFields::Attach(CDialog& dialog, bool allowSuffixes) {
    Controls& c = *m_controls;
    dialog.SetDlgItemText(P::kHorizontalLabel, dbfAxisName(0));
    dialog.SetDlgItemText(P::kVerticalLabel, dbfAxisName(1));
    dialog.SetDlgItemText(P::kHeightLabel, dbfAxisName(2));
    c.name.SubclassDlgItem(P::kName, &dialog);
    c.name.SetAllowSuffixes(allowSuffixes);
    c.horizontal.SubclassDlgItem(P::kHorizontal, &dialog);
    c.horizontal.SetParameters(-10000000.0, 10000000.0, kFormat);
    c.vertical.SubclassDlgItem(P::kVertical, &dialog);
    c.vertical.SetParameters(-100000000.0, 100000000.0, kFormat);
    c.height.SubclassDlgItem(P::kHeight, &dialog);
    c.height.SetParameters(-10000.0, 10000.0, kFormat);
    c.surface.SubclassDlgItem(P::kSurface, &dialog);
    c.surface.SetSurface(1);
}

void PointDetailsFields::Show(const SURVCOORD& rec, unsigned short surface) {
    Controls& c = *m_controls;
    c.surface.SetSurface(surface);
    c.name.SetName(rec.name);
    c.horizontal.SetValue(rec.y);
    c.vertical.SetValue(rec.x);
    c.height.SetValue(rec.z);
}

bool PointDetailsFields::Corrected() {
    Controls& c = *m_controls;
    return terrainCalcFieldsCorrected({&c.horizontal, &c.vertical, &c.height});
}

unsigned short PointDetailsFields::AcceptedSurface(CDialog& dialog) {
    Controls& c = *m_controls;
    const unsigned short surface = c.surface.GetSurface();
    if (dbfValidSurface(surface) == 0) {
        dialog.GotoDlgCtrl(&c.surface);
        return 0;
    }
    return surface;
}

// Leaves rec.surface alone; the caller gets that number from AcceptedSurface.
void PointDetailsFields::Take(SURVCOORD& rec) {
    Controls& c = *m_controls;
    // Zeroed first, so bytes GetName leaves unwritten reach the record as zeros.
    char name[17] = {};
    c.name.GetName(name);
    std::memcpy(rec.name, name, sizeof rec.name);
    rec.y = Changed(rec.y, c.horizontal.GetValue());
    rec.x = Changed(rec.x, c.vertical.GetValue());
    rec.z = Changed(rec.z, c.height.GetValue());
}

void pointDetailsReport(const char* format, const SURVCOORD& rec) {
    COutputWnd* output = terrainState().output;
    if (output == nullptr)
        return;
    // Without a CAD window the horizontal coordinate comes first. For y = 100 and x = 200 the line
    // reads 100, 200, or 200, 100 when north-east.
    const bool northEast = terrainState().cad != nullptr && terrainState().cad->gsIsNorthEast() != 0;
    char line[128];
    std::snprintf(line, sizeof line, format, rec.name, northEast ? rec.x : rec.y, northEast ? rec.y : rec.x,
                  rec.z, rec.surface & 0xFF);
    output->Add(line);
}
