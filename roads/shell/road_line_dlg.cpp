/*
 * Loads the section editor's shared values into a dialog of ten rows and some switches, and on OK
 * writes them back there and then to the project's settings. The template is built in code, and
 * one index ties each row's control ids, window objects and stored line together. Opening only
 * reads the values and OnOK is where this class writes them, so the shared values must be filled
 * before the dialog is shown.
 */
#include "shell/road_line_dlg.h"

#include <array>
#include <cstdio>

#include "cad/window/colour_button.h"
#include "core/defaults.h"
#include "database/points/crossing_pipes_dlg.h"
#include "database/points/dialog_help.h"
#include "database/road/road_layer_names.h"
#include "platform/ui/controls.h"
#include "platform/ui/ui_defs.h"
#include "shell/module_values.h"

namespace {

using D = CRoadLineDlg;

// MakeTemplate takes the label and the control ids of a row by the same index. A larger
// kSectionLines needs new entries both here and in kLines, or the added labels would be null and
// kLines would be read past its end.
const char* const kLineLabels[kSectionLines] = {"Line 1", "Line 2", "Line 3", "Line 4", "Line 5",
                                                "Line 6", "Line 7", "Line 8", "Line 9", "Line 10"};

DlgTemplate MakeTemplate() {
    DlgTemplate t{D::kResourceId, "Section Lines", {}, 262, 244};
    t.controls.push_back({-1, DlgKind::Static, "Display", nullptr, 7, 7, 40, 8});
    t.controls.push_back({-1, DlgKind::Static, "Layer", nullptr, 60, 7, 40, 8});
    t.controls.push_back({-1, DlgKind::Static, "Pen", nullptr, 170, 7, 30, 8});
    t.controls.push_back({-1, DlgKind::Static, "Active", nullptr, 210, 7, 30, 8});
    for (int n = 0; n < kSectionLines; ++n) {
        const D::LineControls& c = D::kLines[n];
        // Rows are 16 units apart: the first is at 20 and the last, n = 9, at 164, where its pen
        // button ends at 178, just above the switch at 184. The check box and the radio button are
        // 10 high and sit 2 lower, level with the middle of the 14 high controls beside them.
        const int y = 20 + n * 16;
        t.controls.push_back({c.display, DlgKind::CheckBox, kLineLabels[n], nullptr, 7, y + 2, 50, 10});
        t.controls.push_back({c.layer, DlgKind::ComboDropList, "", nullptr, 60, y, 105, 14});
        // Owner-drawn, because the CColourButton attached in OnInitDialog paints the pen's colour
        // in place of a caption.
        t.controls.push_back({c.pen, DlgKind::PushButton, "", nullptr, 170, y, 30, 14, BS_OWNERDRAW});
        t.controls.push_back({c.active, DlgKind::RadioButton, "", "active", 215, y + 2, 12, 10});
    }
    t.controls.push_back({D::kShowLayers, DlgKind::CheckBox, "Display template layerworks", nullptr, 7, 184, 150, 10});
    t.controls.push_back({D::kShowKerbs, DlgKind::CheckBox, "Display kerbs", nullptr, 7, 197, 150, 10});
    t.controls.push_back({D::kShowCrossingPipes, DlgKind::CheckBox, "Show crossing pipes", nullptr, 7, 210, 150, 10});
    t.controls.push_back({D::kCrossingPipePen, DlgKind::PushButton, "", nullptr, 170, 208, 30, 14, BS_OWNERDRAW});
    t.controls.push_back({IDOK, DlgKind::DefPushButton, "OK", nullptr, 95, 226, 50, 14});
    t.controls.push_back({IDCANCEL, DlgKind::PushButton, "Cancel", nullptr, 150, 226, 50, 14});
    t.controls.push_back({IDHELP, DlgKind::PushButton, "&Help", nullptr, 205, 226, 50, 14});
    return t;
}

const DlgTemplate& Template() {
    // Built when the first dialog is made and kept until the program ends, so later dialogs share
    // it.
    static const DlgTemplate t = MakeTemplate();
    return t;
}

}  // namespace

// The window objects attached to the dialog's controls. They are kept in the dialog rather than in
// OnInitDialog's locals because OnOK reads the layers and pens from them again.
struct CRoadLineDlg::Controls {
    std::array<CComboBox, kSectionLines> layers;
    std::array<CColourButton, kSectionLines> pens;
    CColourButton crossingPipePen;
};

CRoadLineDlg::CRoadLineDlg(CWnd* parent) : CDialog(Template(), parent), m_controls(std::make_unique<Controls>()) {}

// Controls is complete only in this source, so the destructor that deletes it through the
// unique_ptr has to be defined here.
CRoadLineDlg::~CRoadLineDlg() = default;

BOOL CRoadLineDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    const SectionEditValues& v = roadModules().sectionEdit;
    Controls& c = *m_controls;
    for (int n = 0; n < kSectionLines; ++n) {
        const SectionLine& line = v.lines[static_cast<std::size_t>(n)];
        CheckDlgButton(kLines[n].display, line.shown != 0 ? BST_CHECKED : BST_UNCHECKED);
        // Each object is attached to its control before it is filled or given a pen, as it has no
        // window of its own until then.
        c.layers[static_cast<std::size_t>(n)].SubclassDlgItem(kLines[n].layer, this);
        dbfRoadLayerBox(&c.layers[static_cast<std::size_t>(n)], line.layer, 0);
        c.pens[static_cast<std::size_t>(n)].SubclassDlgItem(kLines[n].pen, this);
        c.pens[static_cast<std::size_t>(n)].SetPen(line.pen);
    }
    // A stored line the table does not have is shown as the first.
    const int active = v.liveLine >= 0 && v.liveLine < kSectionLines ? v.liveLine : 0;
    // CheckRadioButton clears every id between the first and the last and checks one, so the ten
    // active ids must stay consecutive, 1451 to 1460. A stored line of 12 checks 1451; the stored
    // value itself stays 12 until OK.
    CheckRadioButton(kLines[0].active, kLines[kSectionLines - 1].active, kLines[active].active);
    CheckDlgButton(kShowLayers, v.showLayers != 0 ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(kShowKerbs, v.showKerbs != 0 ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(kShowCrossingPipes, v.showCrossingPipes != 0 ? BST_CHECKED : BST_UNCHECKED);
    c.crossingPipePen.SubclassDlgItem(kCrossingPipePen, this);
    c.crossingPipePen.SetPen(v.crossingPipePen);
    const char* layerTip = "Select the road layer from which the cross section should be taken";
    const char* displayTip = "Check this option to display the cross section";
    const char* penTip = "Click this button to define the colour in which to display the cross section";
    const char* activeTip = "Select which of the cross section will be active";
    dbfSetDialogToolTips(*this, {{kLines[0].layer, layerTip}, {kLines[1].layer, layerTip},
                                 {kLines[2].layer, layerTip}, {kLines[3].layer, layerTip},
                                 {kLines[4].layer, layerTip}, {kLines[5].layer, layerTip},
                                 {kLines[6].layer, layerTip}, {kLines[7].layer, layerTip},
                                 {kLines[8].layer, layerTip}, {kLines[9].layer, layerTip},
                                 {kLines[0].display, displayTip}, {kLines[1].display, displayTip},
                                 {kLines[2].display, displayTip}, {kLines[3].display, displayTip},
                                 {kLines[4].display, displayTip}, {kLines[5].display, displayTip},
                                 {kLines[6].display, displayTip}, {kLines[7].display, displayTip},
                                 {kLines[8].display, displayTip}, {kLines[9].display, displayTip},
                                 {kLines[0].pen, penTip}, {kLines[1].pen, penTip},
                                 {kLines[2].pen, penTip}, {kLines[3].pen, penTip},
                                 {kLines[4].pen, penTip}, {kLines[5].pen, penTip},
                                 {kLines[6].pen, penTip}, {kLines[7].pen, penTip},
                                 {kLines[8].pen, penTip}, {kLines[9].pen, penTip},
                                 {kLines[0].active, activeTip}, {kLines[1].active, activeTip},
                                 {kLines[2].active, activeTip}, {kLines[3].active, activeTip},
                                 {kLines[4].active, activeTip}, {kLines[5].active, activeTip},
                                 {kLines[6].active, activeTip}, {kLines[7].active, activeTip},
                                 {kLines[8].active, activeTip}, {kLines[9].active, activeTip}});
    return TRUE;
}

BOOL CRoadLineDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    // The box has already changed when its click arrives, so checking it opens the pipe dialog
    // while clearing it does not. Other commands, OK and Cancel among them, must go on to the base
    // class.
    if (LOWORD(wParam) == kShowCrossingPipes && HIWORD(wParam) == BN_CLICKED) {
        // The services to show are chosen as the box is checked; without them it stays clear.
        if (IsDlgButtonChecked(kShowCrossingPipes) == BST_CHECKED && dbfDisplayPipeCrossingDlg(this, 0) == 0)
            CheckDlgButton(kShowCrossingPipes, BST_UNCHECKED);
        return TRUE;
    }
    return CDialog::OnCommand(wParam, lParam);
}

void CRoadLineDlg::OnOK() {
    // A reference to the shared values, not a copy: each assignment below changes what the section
    // editor holds, before anything is stored in the project.
    SectionEditValues& v = roadModules().sectionEdit;
    Controls& c = *m_controls;
    for (int n = 0; n < kSectionLines; ++n) {
        SectionLine& line = v.lines[static_cast<std::size_t>(n)];
        line.shown = IsDlgButtonChecked(kLines[n].display) == BST_CHECKED ? 1 : 0;
        // The function that filled the box also reads the choice back, here with 0 in place of the
        // layer to select.
        line.layer = static_cast<short>(dbfRoadLayerBox(&c.layers[static_cast<std::size_t>(n)], 0, 0));
        line.pen = c.pens[static_cast<std::size_t>(n)].GetPen();
        // The radio buttons exclude one another, so one row at most sets the live line; if none
        // were checked the earlier value would stay.
        if (IsDlgButtonChecked(kLines[n].active) == BST_CHECKED)
            v.liveLine = n;
    }
    v.showLayers = IsDlgButtonChecked(kShowLayers) == BST_CHECKED ? 1 : 0;
    v.showKerbs = IsDlgButtonChecked(kShowKerbs) == BST_CHECKED ? 1 : 0;
    v.showCrossingPipes = IsDlgButtonChecked(kShowCrossingPipes) == BST_CHECKED ? 1 : 0;
    v.crossingPipePen = c.crossingPipePen.GetPen();
    // Stores the values just taken rather than reading the controls again. Keys count from 1 and
    // the array from 0, so lines[0] goes to Line1 and lines[9] to Line10, whose six characters and
    // terminator fit the key's 8.
    for (int n = 1; n <= kSectionLines; ++n) {
        const SectionLine& line = v.lines[static_cast<std::size_t>(n - 1)];
        char key[8];
        char text[48];
        std::snprintf(key, sizeof key, "Line%d", n);
        // The order is layer, pen, shown: layer 128 with pen 3 and a checked box is stored as
        // "128,3,1".
        std::snprintf(text, sizeof text, "%d,%d,%d", line.layer, line.pen, line.shown);
        coreSetJobDefault("Vazuv", key, text);
    }
    coreSetJobDefaultInt("Vazuv", "LiveLine", v.liveLine);
    coreSetJobDefaultInt("Vazuv", "ShowLayers", v.showLayers);
    coreSetJobDefaultInt("Vazuv", "ShowKerbs", v.showKerbs);
    coreSetJobDefaultInt("Vazuv", "ShowCrossPipes", v.showCrossingPipes);
    char pipes[32];
    // The crossing pipes switch is stored twice, alone in ShowCrossPipes and here before its pen,
    // as "1,5" when shown with pen 5. Both come from the same value, so a change to one has to be
    // made to the other.
    std::snprintf(pipes, sizeof pipes, "%d,%d", v.showCrossingPipes, v.crossingPipePen);
    coreSetJobDefault("Vazuv", "CrossCrossingPipes", pipes);
    CDialog::OnOK();
}

BOOL CRoadLineDlg::OnHelpInfo(void* /*helpInfo*/) {
    dbfShowDialogHelp(m_hWnd, "Vazuv/Dialogs/Section_Lines_Dialog.htm");
    return TRUE;
}
