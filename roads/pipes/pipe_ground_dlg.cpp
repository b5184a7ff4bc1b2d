/*
 * Builds the ground line dialog in memory and moves four lines' settings between its controls and
 * the shared pipe values. The template, the tips and both handlers take their control ids from
 * kLines, so a row's check box, layer list and pen button stay matched by index. OnInitDialog
 * attaches the control objects to the dialog's windows and fills them; OnOK reads them back,
 * updates the shared values and then stores the defaults. The dialog is reached through a runner
 * registered at program start. Cancel has no handler here, so the shared values change only in
 * OnOK.
 */
#include "pipes/pipe_ground_dlg.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>

#include "cad/window/colour_button.h"
#include "core/defaults.h"
#include "database/road/road_layer_names.h"
#include "platform/ui/controls.h"
#include "platform/ui/ui_defs.h"
#include "runners/dialog_runner.h"
#include "runners/pipe_runners.h"
#include "shell/module_values.h"

namespace {

using D = CPipeGroundDlg;

constexpr int kLineCount = 4;
const char* const kLineLabels[kLineCount] = {"Line 1", "Line 2", "Line 3", "Line 4"};

DlgTemplate MakeTemplate() {
    DlgTemplate t{D::kResourceId, "Ground Line Details", {}, 200, 112};
    t.controls.push_back({-1, DlgKind::Static, "On", nullptr, 7, 7, 40, 8});
    t.controls.push_back({-1, DlgKind::Static, "Layer", nullptr, 52, 7, 90, 8});
    t.controls.push_back({-1, DlgKind::Static, "Pen", nullptr, 150, 7, 30, 8});
    for (int n = 0; n < kLineCount; ++n) {
        const D::LineControls& c = D::kLines[n];
        // Rows start at 19, 35, 51 and 67, so the last list ends at 81, clear of the buttons at
        // 90. A fifth line would need those buttons moved and the dialog made taller.
        const int y = 19 + n * 16;
        t.controls.push_back({c.on, DlgKind::CheckBox, kLineLabels[n], nullptr, 7, y + 2, 42, 10});
        t.controls.push_back({c.layer, DlgKind::ComboDropList, "", nullptr, 52, y, 90, 14});
        t.controls.push_back({c.pen, DlgKind::PushButton, "", nullptr, 150, y, 24, 13, BS_OWNERDRAW});
    }
    t.controls.push_back({IDOK, DlgKind::DefPushButton, "OK", nullptr, 14, 90, 50, 14});
    t.controls.push_back({IDCANCEL, DlgKind::PushButton, "Cancel", nullptr, 72, 90, 50, 14});
    t.controls.push_back({IDHELP, DlgKind::PushButton, "&Help", nullptr, 130, 90, 50, 14});
    return t;
}

// Built on the first call and kept for the rest of the program, so the reference handed to the
// base class does not dangle.
const DlgTemplate& Template() {
    static const DlgTemplate t = MakeTemplate();
    return t;
}

constexpr std::array<DbfToolTip, 12> kTips{{
    {D::kLines[0].on, "Ckeck this option to display the long Section"},
    {D::kLines[1].on, "Ckeck this option to display the long Section"},
    {D::kLines[2].on, "Ckeck this option to display the long Section"},
    {D::kLines[3].on, "Ckeck this option to display the long Section"},
    {D::kLines[0].layer, "Select the layer of which the Long Section must be displayed"},
    {D::kLines[1].layer, "Select the layer of which the Long Section must be displayed"},
    {D::kLines[2].layer, "Select the layer of which the Long Section must be displayed"},
    {D::kLines[3].layer, "Select the layer of which the Long Section must be displayed"},
    {D::kLines[0].pen, "Select the pen colour for this Long Section"},
    {D::kLines[1].pen, "Select the pen colour for this Long Section"},
    {D::kLines[2].pen, "Select the pen colour for this Long Section"},
    {D::kLines[3].pen, "Select the pen colour for this Long Section"},
}};

std::intptr_t RunGroundLines() {
    return RunRoadDialog<CPipeGroundDlg>();
}

// The comma expression exists for its side effect: initialising this constant registers the runner
// before any dialog is asked for, and its value is not used.
[[maybe_unused]] const bool kDialogSet = (roadSetPipeDialog(PipeDialog::Ground, &RunGroundLines), true);

}  // namespace

// Kept out of the header so that users of the dialog need not include the list and colour button
// classes.
struct CPipeGroundDlg::Fields {
    std::array<CComboBox, kLineCount> layers;
    std::array<CColourButton, kLineCount> pens;
};

CPipeGroundDlg::CPipeGroundDlg(CWnd* parent)
    : CRoadHelpDialog(Template(), parent, "Vazuv/Dialogs/Pipe_Ground_Line_Details_Dialog.htm", kTips),
      m_fields(std::make_unique<Fields>()) {}

// Defaulted here, where Fields is complete; unique_ptr could not delete it from the header.
CPipeGroundDlg::~CPipeGroundDlg() = default;

BOOL CPipeGroundDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    const PipeValues& v = roadModules().pipe;
    Fields& f = *m_fields;
    for (int n = 0; n < kLineCount; ++n) {
        const PipeLine& line = v.lines[static_cast<std::size_t>(n)];
        const LineControls& c = kLines[n];
        const std::size_t i = static_cast<std::size_t>(n);
        CheckDlgButton(c.on, n == 0 || line.shown != 0 ? BST_CHECKED : BST_UNCHECKED);
        f.layers[i].SubclassDlgItem(c.layer, this);
        // The stored layer is made positive and at least 1: -3 is passed as 3, and 0 as 1. Zero is
        // kept for OnOK, which passes it to read the choice back.
        dbfRoadLayerBox(&f.layers[i], std::max(1, std::abs(static_cast<int>(line.layer))), 0);
        // The button must be attached to its window before it is given a pen to show.
        f.pens[i].SubclassDlgItem(c.pen, this);
        f.pens[i].SetPen(line.pen);
    }
    roadEnableDialogTips(*this);
    return TRUE;
}

void CPipeGroundDlg::OnOK() {
    PipeValues& v = roadModules().pipe;
    Fields& f = *m_fields;
    for (int n = 0; n < kLineCount; ++n) {
        PipeLine& line = v.lines[static_cast<std::size_t>(n)];
        const std::size_t i = static_cast<std::size_t>(n);
        line.shown = IsDlgButtonChecked(kLines[n].on) == BST_CHECKED ? 1 : 0;
        line.layer = static_cast<short>(dbfRoadLayerBox(&f.layers[i], 0, 0));
        line.pen = f.pens[i].GetPen();
        char key[16];
        std::snprintf(key, sizeof key, "Line%d", n + 1);
        char text[48];
        // The order is shown, pen, layer, not the dialog's column order: a shown line with pen 3
        // on layer 2 is stored as 1,3,2.
        std::snprintf(text, sizeof text, "%d,%d,%d", line.shown, line.pen, line.layer);
        coreSetJobDefault("PipeLines", key, text);
    }
    v.pens[1] = v.lines[0].pen;
    char pens[48];
    std::snprintf(pens, sizeof pens, "%d,%d,%d", v.pens[0], v.pens[1], v.pens[2]);
    coreSetDefault("Vazuv", "PipePens", pens);
    CDialog::OnOK();
}
