/*
 * Asks whether the points in a polygon are copied or moved, and between which two surfaces. The
 * surfaces travel through the job defaults: terrainPolyCopyDialog reads them to fill the dialog,
 * OnOK writes an accepted pair, and the caller reads them again once the dialog has closed. The
 * copy or move choice comes back through the dialog object and is stored only after OK.
 */
#include "terrain/poly_copy_dlg.h"

#include "core/defaults.h"
#include "core/messages.h"
#include "database/points/dialog_help.h"
#include "database/points/surface_combo.h"
#include "database/points/surfaces.h"
#include "platform/ui/mdi_frame_wnd.h"
#include "terrain/polygons.h"
#include "terrain_families.h"
#include "terrain_state.h"

namespace {

using D = CPolyCopyDlg;

const DlgTemplate kTemplate{
    D::kResourceId,
    "Polygon copy/move",
    {
        {D::kCopy, DlgKind::RadioButton, "Copy points", "mode", 7, 7, 80, 10},
        {D::kMove, DlgKind::RadioButton, "Move points", "mode", 7, 21, 80, 10},
        {-1, DlgKind::Static, "Current surface:", nullptr, 7, 40, 70, 8},
        {D::kSource, DlgKind::ComboDropList, "", nullptr, 82, 38, 120, 80},
        {-1, DlgKind::Static, "Destination surface:", nullptr, 7, 58, 70, 8},
        {D::kDestination, DlgKind::ComboDropList, "", nullptr, 82, 56, 120, 80},
        {IDOK, DlgKind::DefPushButton, "OK", nullptr, 98, 78, 50, 14},
        {IDCANCEL, DlgKind::PushButton, "Cancel", nullptr, 152, 78, 50, 14},
    },
    209,
    99,
};

constexpr const char* kSection = "Terrain";

}  // namespace

struct CPolyCopyDlg::Controls {
    CSurfaceCombo source;
    CSurfaceCombo destination;
};

CPolyCopyDlg::CPolyCopyDlg(CWnd* parent, std::uint16_t source, std::uint16_t destination)
    : CDialog(kTemplate, parent),
      m_source(source),
      m_destination(destination),
      m_controls(std::make_unique<Controls>()) {}

CPolyCopyDlg::~CPolyCopyDlg() = default;

BOOL CPolyCopyDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    Controls& c = *m_controls;
    // Opens on Copy each time; the mode used last is not passed in.
    CheckDlgButton(kCopy, BST_CHECKED);
    c.source.SubclassDlgItem(kSource, this);
    c.destination.SubclassDlgItem(kDestination, this);
    // The combos get the surface numbers as dbfStripSurfFlags returns them, not as they were
    // stored.
    c.source.SetSurface(dbfStripSurfFlags(m_source, nullptr));
    c.destination.SetSurface(dbfStripSurfFlags(m_destination, nullptr));
    dbfSetDialogToolTips(
        *this, {{kCopy, "Copy the points to the destination surface leaving the originals alone"},
                {kMove, "Move the points to the destination surface, deleting the originals"},
                {kSource, "Surface on which the points that are to be moved or copied, are situated"},
                {kDestination, "Surface to which the points are to be moved or copied"}});
    return TRUE;
}

void CPolyCopyDlg::OnOK() {
    Controls& c = *m_controls;
    // Set even when a check below refuses the input, but read afresh at each OK, and the caller
    // looks at it only after an accepted one.
    m_move = IsDlgButtonChecked(kMove) == BST_CHECKED;
    const std::uint16_t destination = c.destination.GetSurface();
    // Returning without calling CDialog::OnOK keeps the dialog open with the focus on the wrong
    // entry. The destination is tested first, so when both are invalid that is where the user
    // lands.
    if (dbfValidSurface(destination) == 0) {
        GotoDlgCtrl(&c.destination);
        return;
    }
    const std::uint16_t source = c.source.GetSurface();
    if (dbfValidSurface(source) == 0) {
        GotoDlgCtrl(&c.source);
        return;
    }
    if (source == destination) {
        ErrorMessage("Source and destination surfaces are the same.", m_hWnd);
        return;
    }
    // Reached only when both surfaces are valid and different, so a refused pair gets into neither
    // the members nor the job defaults.
    m_source = source;
    m_destination = destination;
    // The destination goes under "BaseSurf" and the source under "WorkSurf". terrainPolyCopyDialog
    // reads them with the same pairing; changing it on one side only would reverse the direction
    // of the copy.
    coreSetJobDefaultInt(kSection, "BaseSurf", destination);
    coreSetJobDefaultInt(kSection, "WorkSurf", source);
    CDialog::OnOK();
}

BOOL CPolyCopyDlg::OnHelpInfo(void* /*helpInfo*/) {
    dbfShowDialogHelp(m_hWnd, "Terrain/Dialogs/PolygonCopyMoveDlg.htm");
    return TRUE;
}

int terrainPolyCopyDialog() {
    PolygonInput& in = terrainFamilies().point.polygon;
    // The fallbacks differ, 1 for the destination and 2 for the source, so a job without these
    // keys does not start with two equal surfaces.
    const auto readSurfaces = [&in] {
        in.destinationSurface = static_cast<std::uint16_t>(coreGetJobDefaultInt(kSection, "BaseSurf", 1));
        in.sourceSurface = static_cast<std::uint16_t>(coreGetJobDefaultInt(kSection, "WorkSurf", 2));
    };
    readSurfaces();
    CPolyCopyDlg dialog(terrainState().frame, in.sourceSurface, in.destinationSurface);
    const bool ok = dialog.DoModal() == IDOK;
    // OnOK leaves the accepted surfaces in the job defaults and not in the polygon input, so
    // without this second read the caller would go on with the earlier pair.
    readSurfaces();
    if (!ok)
        return 0;
    in.move = dialog.GetMove() ? 1 : 0;
    return 1;
}
