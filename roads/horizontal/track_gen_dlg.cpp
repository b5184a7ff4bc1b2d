/*
 * Shows the track generator's range, offset, pen and layer and takes them back on OK. OnInitDialog
 * fills the controls from the walk settings and the horizontal dialog values, both shared by the
 * program, and OnOK writes to the same two places. The range and the offset are also stored as
 * road defaults, while pen and layer stay in memory here. Nothing is drawn by the dialog itself.
 */
#include "horizontal/track_gen_dlg.h"

#include "cad/window/cad_window.h"
#include "cad/window/colour_button.h"
#include "database/points/database_utilities.h"
#include "database/points/dialog_help.h"
#include "horizontal/hor_dialog_values.h"
#include "platform/ui/control_looks.h"
#include "shell/road_state.h"
#include "shell/walk_settings.h"

namespace {

using D = CTrackGenDlg;

// Labels share the id -1 because no code looks them up. Sizes are in dialog units with a margin of
// 7: Help ends at 155 + 50 = 205 in a width of 212, and the buttons at 100 + 14 = 114 in a height
// of 121.
const DlgTemplate kTemplate{
    D::kResourceId,
    "Road Track Generator",
    {
        {-1, DlgKind::Static, "Start chainage", nullptr, 7, 9, 80, 8},
        {D::kStart, DlgKind::Edit, "", nullptr, 95, 7, 70, 12},
        {-1, DlgKind::Static, "Stop chainage", nullptr, 7, 25, 80, 8},
        {D::kStop, DlgKind::Edit, "", nullptr, 95, 23, 70, 12},
        {-1, DlgKind::Static, "Offset from centreline", nullptr, 7, 41, 85, 8},
        {D::kOffset, DlgKind::Edit, "", nullptr, 95, 39, 70, 12},
        {-1, DlgKind::Static, "Pen", nullptr, 7, 58, 80, 8},
        {D::kPen, DlgKind::PushButton, "", nullptr, 95, 55, 40, 14, BS_OWNERDRAW},
        {-1, DlgKind::Static, "CAD Layer", nullptr, 7, 77, 80, 8},
        {D::kLayer, DlgKind::ComboDropList, "", nullptr, 95, 75, 110, 14},
        {IDOK, DlgKind::DefPushButton, "OK", nullptr, 45, 100, 50, 14},
        {IDCANCEL, DlgKind::PushButton, "Cancel", nullptr, 100, 100, 50, 14},
        {IDHELP, DlgKind::PushButton, "&Help", nullptr, 155, 100, 50, 14},
    },
    212,
    121,
};

}  // namespace

// Defined here so that the header can do with a declaration. The objects are attached to the
// window's controls and so must live as long as the dialog does.
struct CTrackGenDlg::Controls {
    CFloatEdit start, stop, offset;
    CColourButton pen;
    CComboBox layers;
};

CTrackGenDlg::CTrackGenDlg(CWnd* parent)
    : CAlignmentDialog(kTemplate, parent, "Vazuv/Dialogs/Road_Track_Generation_Dialog.htm"),
      m_controls(std::make_unique<Controls>()) {}

// Defaulted here and not in the header, since unique_ptr can delete Controls only where the type
// is complete.
CTrackGenDlg::~CTrackGenDlg() = default;

BOOL CTrackGenDlg::OnInitDialog() {
    CAlignmentDialog::OnInitDialog();
    Controls& c = *m_controls;
    const WalkSettings& walk = roadWalkSettings();
    const HorDialogValues& values = horDialogValues();
    // Each number gets its limits along with its value: chainages from -1000 to 1000000, the
    // offset up to 1000 either side. OnOK checks against them.
    ShowNumber(c.start, kStart, -1000.0, 1000000.0, walk.startChainage);
    ShowNumber(c.stop, kStop, -1000.0, 1000000.0, walk.stopChainage);
    ShowNumber(c.offset, kOffset, -1000.0, 1000.0, values.trackOffset);
    c.pen.SubclassDlgItem(kPen, this);
    c.pen.SetPen(values.trackPen);
    c.layers.SubclassDlgItem(kLayer, this);
    // Without a CAD window the list stays empty and nothing is selected; OnOK then takes layer 0.
    if (CCadWindow* cad = roadState().cad) {
        // Names are added in index order, so a place in the list is also the layer's index.
        // SetCurSel below and the index taken in OnOK both rely on this, and sorting the list
        // would break them.
        for (int i = 0; i < cad->gsGetLayerCount(); ++i) {
            // The call fills in the whole layer definition, of which just the name is used.
            char name[64] = {};
            short visibility = 0, lock = 0, lineType = 0;
            long pen = 0;
            float width = 0, magnification = 0, second = 0;
            cad->gsGetLayerDefIndex(static_cast<short>(i), name, &visibility, &lock, &pen, &lineType, &width,
                                    &magnification, &second);
            c.layers.AddString(name);
        }
        c.layers.SetCurSel(cad->gsGetCurrentLayer());
    }
    dbfSetDialogToolTips(*this,
                         {{kLayer, "Select the (existing) CAD layer on which the track line should be drawn"},
                          {kStart, "Enter the chainage at which track generation should start"},
                          {kStop, "Enter the chainage at which track generation should end"},
                          {kPen, "Select the pen in which the track line should be drawn"},
                          {kOffset, "Enter the offset from the centreline at which the track should be generated"}});
    return TRUE;
}

void CTrackGenDlg::OnOK() {
    Controls& c = *m_controls;
    // Must come before any assignment: when a field had to be corrected, the dialog stays open
    // with the shared values untouched, and the user confirms the corrected number with another
    // OK.
    if (Corrected(c.start, c.stop, c.offset))
        return;
    WalkSettings& walk = roadWalkSettings();
    HorDialogValues& values = horDialogValues();
    walk.startChainage = c.start.GetValue();
    walk.stopChainage = c.stop.GetValue();
    values.trackOffset = c.offset.GetValue();
    values.trackPen = c.pen.GetPen();
    // The index, not the name: the track is drawn on the layer at that place.
    values.trackLayer = c.layers.GetCurSel() >= 0 ? c.layers.GetCurSel() : 0;
    roadStoreRange(walk.startChainage, walk.stopChainage);
    // The same key is read by the runner at the next opening, so an offset of -3.5 is stored as
    // "-3.500" and offered again.
    dbfSetRoadDefaultDouble("Vazuv", "Turn", values.trackOffset);
    // Comes last because it closes the dialog, after the controls have been read and the values
    // stored.
    CAlignmentDialog::OnOK();
}
