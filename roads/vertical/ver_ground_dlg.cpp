/*
 * Builds the dialog's template in code, fills its controls from the stored values in OnInitDialog
 * and takes them back in OnOK. The sign of a ground line's layer carries the choice between an
 * offset and a point code, so loading and storing must agree on it. Edits to the lines stay in the
 * controls and the grid until OK. The grid reports changes and right clicks as window messages,
 * which WindowProc hands to the methods that recolour a pen cell or flip a plot cell. The grid may
 * fail to attach, and m_grid is then null.
 */
#include "vertical/ver_ground_dlg.h"

#include <strings.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <vector>

#include "cad/render/pen_colours.h"
#include "cad/window/cad_window.h"
#include "cad/window/colour_button.h"
#include "core/defaults.h"
#include "core/grid_window.h"
#include "core/ini_list.h"
#include "core/number_edit.h"
#include "database/points/crossing_pipes_dlg.h"
#include "database/points/database_utilities.h"
#include "database/points/dialog_help.h"
#include "database/road/road_layer_names.h"
#include "platform/ui/controls.h"
#include "platform/ui/ui_defs.h"
#include "shell/design_section.h"
#include "shell/module_values.h"
#include "shell/road_state.h"
#include "shell/setting_list.h"

namespace {

using D = CVerGroundDlg;

// Sizes the arrays below and bounds every loop over kLines. That table has four entries, and the
// tool tips name the same four by index, so a new count has to reach those places too.
constexpr int kGroundLines = 4;

const char* const kLineLabels[kGroundLines] = {"Line 1", "Line 2", "Line 3", "Line 4"};

DlgTemplate MakeTemplate() {
    DlgTemplate t{D::kResourceId, "Ground Line Details", {}, 312, 318};
    const struct {
        const char* text;
        int x;
    } headings[] = {{"On", 7}, {"Layer", 52}, {"PLC", 147}, {"Offset", 197}, {"Height", 240}, {"Pen", 281}};
    // Controls with the id -1 are plain texts that no code looks up later.
    for (const auto& h : headings)
        t.controls.push_back({-1, DlgKind::Static, h.text, nullptr, h.x, 7, 40, 8});
    for (int n = 0; n < kGroundLines; ++n) {
        const D::LineControls& c = D::kLines[n];
        // Rows are 16 units apart: the fourth starts at 19 + 3 * 16 = 67 and its tallest control
        // ends at 81, just above the heading of the user lines at 86.
        const int y = 19 + n * 16;
        // The check boxes are lower than the fields beside them, so they start two units further
        // down to look level with them.
        t.controls.push_back({c.on, DlgKind::CheckBox, kLineLabels[n], nullptr, 7, y + 2, 42, 10});
        t.controls.push_back({c.layer, DlgKind::ComboDropList, "", nullptr, 52, y, 90, 14});
        t.controls.push_back({c.plc, DlgKind::CheckBox, "", nullptr, 147, y + 2, 10, 10});
        t.controls.push_back({c.plcValue, DlgKind::Edit, "", nullptr, 159, y, 34, 12});
        t.controls.push_back({c.offset, DlgKind::Edit, "", nullptr, 197, y, 40, 12});
        t.controls.push_back({c.height, DlgKind::Edit, "", nullptr, 240, y, 36, 12});
        // BS_OWNERDRAW leaves the painting of the button to the program; OnInitDialog binds each
        // pen button to a CColourButton.
        t.controls.push_back({c.pen, DlgKind::PushButton, "", nullptr, 281, y, 24, 13, BS_OWNERDRAW});
    }
    t.controls.push_back({-1, DlgKind::Static, "User Defined Lines", nullptr, 7, 86, 120, 8});
    // A plain static only reserves the id and the rectangle; OnInitDialog attaches the grid window
    // to it.
    t.controls.push_back({D::kGrid, DlgKind::Static, "", nullptr, 7, 96, 298, 150});
    t.controls.push_back(
        {D::kGradeLimits, DlgKind::CheckBox, "Show Grade limits from Design criteria", nullptr, 7, 252, 200, 10});
    t.controls.push_back({D::kCrossingPipes, DlgKind::CheckBox, "Show Crossing pipes", nullptr, 7, 266, 150, 10});
    t.controls.push_back({D::kCrossingPen, DlgKind::PushButton, "", nullptr, 160, 264, 24, 13, BS_OWNERDRAW});
    t.controls.push_back(
        {D::kTieIns, DlgKind::CheckBox, "Show Intersection Tie-in points", nullptr, 7, 280, 150, 10});
    t.controls.push_back({D::kTieInPen, DlgKind::PushButton, "", nullptr, 160, 278, 24, 13, BS_OWNERDRAW});
    t.controls.push_back({IDOK, DlgKind::DefPushButton, "OK", nullptr, 145, 298, 50, 14});
    t.controls.push_back({IDCANCEL, DlgKind::PushButton, "Cancel", nullptr, 200, 298, 50, 14});
    t.controls.push_back({IDHELP, DlgKind::PushButton, "&Help", nullptr, 255, 298, 50, 14});
    return t;
}

// Built once, at the first call, and kept until the program ends, so the reference given to
// CDialog's constructor does not dangle.
const DlgTemplate& Template() {
    static const DlgTemplate t = MakeTemplate();
    return t;
}

// A stored point code as the integer field shows it; a value that is no
// number, or none an int holds, must not reach the conversion.
int PointCodeOf(double value) {
    // Infinities are answered with 0 like NaN, not clamped to the nearest int.
    if (!std::isfinite(value))
        return 0;
    constexpr double kLeast = std::numeric_limits<int>::min();
    constexpr double kMost = std::numeric_limits<int>::max();
    // Cuts the fraction first and then clamps: -7.9 gives -7 and 3e9 gives 2147483647. A double
    // holds both int bounds exactly, so the cast stays in range.
    return static_cast<int>(std::fmax(kLeast, std::fmin(kMost, std::trunc(value))));
}

// The layer a box shows for a stored layer of either sign.
int LayerShown(int layer) {
    // Widened before the sign is dropped, because the magnitude of the least int does not fit an
    // int. The result is held to 1 to 128: -5 shows 5, 0 shows 1 and 300 shows 128.
    const long long magnitude = std::llabs(static_cast<long long>(layer));
    return static_cast<int>(magnitude < 1 ? 1 : magnitude > 128 ? 128 : magnitude);
}

// Compares with BST_CHECKED, so a box in the indeterminate state would count as clear.
bool Checked(CWnd& dialog, int id) {
    return dialog.IsDlgButtonChecked(id) == BST_CHECKED;
}

}  // namespace

// The whole text, however wide the numbers: a hand-edited file may hold
// values no field of the dialog allows, and a cut row would read back as another.
template <class... Values>
static std::string Printed(const char* format, Values... values) {
    // The first call writes nothing and only returns the length needed; the second fills a string
    // of that size. A negative answer, which means a formatting error, yields an empty string.
    const int size = std::snprintf(nullptr, 0, format, values...);
    std::string text(static_cast<std::size_t>(size > 0 ? size : 0), '\0');
    // The added one is for the terminating zero, which lands in the place the string keeps behind
    // its last character.
    std::snprintf(text.data(), text.size() + 1, format, values...);
    return text;
}

// The sign of the layer is written as it stands, since it tells a reader what the third value
// means. Pen 3 at offset -5.25 on layer 2 gives "1,3,-5.250,2,0.000"; point code 12 on layer 4
// gives "1,3,12.000,-4,0.000".
std::string verticalGroundLineText(const GroundLine& line) {
    return Printed("%d,%d,%.3lf,%d,%.3f", line.shown, line.pen, line.offset, line.layer, line.height);
}

// A plotted line from chainage 100, elevation 50.5 to chainage 200, elevation 52 with pen 7 gives
// "1,100.000,50.500,200.000,52.000,7". Anything finer than three decimals is rounded away.
std::string verticalUserLineRow(const UserLine& line) {
    return Printed("%d,%.3lf,%.3lf,%.3lf,%.3lf,%d", line.plot, line.fromChainage, line.fromElevation,
                   line.toChainage, line.toElevation, line.pen);
}

// The objects that OnInitDialog binds to the dialog's controls, indexed by ground line. Defined
// here so that the header needs no control classes.
struct CVerGroundDlg::Fields {
    std::array<CComboBox, kGroundLines> layers;
    std::array<CIntEdit, kGroundLines> plcValues;
    std::array<CFloatEdit, kGroundLines> offsets;
    std::array<CFloatEdit, kGroundLines> heights;
    std::array<CColourButton, kGroundLines> pens;
    CColourButton crossingPen;
    CColourButton tieInPen;
};

// Creates the control objects unbound; they have no windows until OnInitDialog subclasses them.
CVerGroundDlg::CVerGroundDlg(CWnd* parent) : CDialog(Template(), parent), m_fields(std::make_unique<Fields>()) {}

// Defaulted here and not in the header, because the unique_ptr members can only delete Fields and
// CGridWindow where both are complete types.
CVerGroundDlg::~CVerGroundDlg() = default;

BOOL CVerGroundDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    const VerticalValues& v = roadModules().vertical;
    Fields& f = *m_fields;
    // Without criteria there are no limits to show, and OK clears the flag.
    CheckDlgButton(kGradeLimits, v.designCriteria != 0 && v.showEnvelopes != 0 ? BST_CHECKED : BST_UNCHECKED);
    GetDlgItem(kGradeLimits)->EnableWindow(v.designCriteria != 0 ? TRUE : FALSE);

    for (int n = 0; n < kGroundLines; ++n) {
        const GroundLine& line = v.groundLines[static_cast<std::size_t>(n)];
        const LineControls& c = kLines[n];
        const std::size_t i = static_cast<std::size_t>(n);
        CheckDlgButton(c.on, line.shown != 0 ? BST_CHECKED : BST_UNCHECKED);
        f.layers[i].SubclassDlgItem(c.layer, this);
        // OnOK calls the same function with 0 and uses the answer as the chosen layer, so the
        // layer passed here must not be 0; LayerShown sees to that.
        dbfRoadLayerBox(&f.layers[i], LayerShown(line.layer), 0);
        f.plcValues[i].SubclassDlgItem(c.plcValue, this);
        f.plcValues[i].SetParameters(-102, 102, "%d");
        f.offsets[i].SubclassDlgItem(c.offset, this);
        f.offsets[i].SetParameters(-1000.0, 1000.0, "%.3lf");
        f.heights[i].SubclassDlgItem(c.height, this);
        f.heights[i].SetParameters(-99.0, 99.0, "%.3lf");
        f.heights[i].SetValue(line.height);
        f.pens[i].SubclassDlgItem(c.pen, this);
        f.pens[i].SetPen(line.pen);
        // A layer below 1 marks a point code, and 0 counts as one too. Layer -4 with the value 12
        // shows layer 4, code 12 and offset 0; layer 4 with the value 12 shows offset 12.000 and
        // code 0.
        const bool pointCode = line.layer < 1;
        CheckDlgButton(c.plc, pointCode ? BST_CHECKED : BST_UNCHECKED);
        f.plcValues[i].SetValue(pointCode ? PointCodeOf(line.offset) : 0);
        f.offsets[i].SetValue(pointCode ? 0.0 : line.offset);
        // Called directly because CheckDlgButton sends no click notification. It reads the check
        // box, so it must come after the box is set.
        OnPlc(n);
    }

    // The setting holds the flag first and the pen second, the order in which OnOK writes them.
    // Defaults are 0 for the flag and 1 for the pen.
    const SettingList pipes = SettingList::Job("LongSection", "VertAlignFlag");
    CheckDlgButton(kCrossingPipes, pipes.Int(1, 0) != 0 ? BST_CHECKED : BST_UNCHECKED);
    f.crossingPen.SubclassDlgItem(kCrossingPen, this);
    f.crossingPen.SetPen(pipes.Int(2, 1));
    CheckDlgButton(kTieIns, coreGetJobDefaultInt("Intersections", "VertShow", 1) != 0 ? BST_CHECKED : BST_UNCHECKED);
    f.tieInPen.SubclassDlgItem(kTieInPen, this);
    f.tieInPen.SetPen(coreGetJobDefaultInt("Intersections", "VertPen", 1));
    // Both tie-in controls are filled and then hidden; OnOK does not read them.
    GetDlgItem(kTieIns)->ShowWindow(SW_HIDE);
    GetDlgItem(kTieInPen)->ShowWindow(SW_HIDE);

    m_grid = std::make_unique<CGridWindow>();
    if (m_grid->AttachGrid(this, kGrid)) {
        CGridWindow& grid = *m_grid;
        // Repainting stays off while the cells are filled and is turned on again at the end of
        // this block.
        grid.SetRepaint(0);
        grid.SetMaxCol(6);
        grid.SetMaxRow(kUserLines);
        grid.SetSH_Width(40);
        grid.SetColumn(kPlot, GRIDCOL_TEXT, 4, "Plot");
        grid.SetColumn(kFromChainage, GRIDCOL_NUMBER, 5, "From", "Chainage");
        grid.SetMinMax(kFromChainage, -10000.0, 1000000.0, 3);
        grid.SetColumn(kFromElevation, GRIDCOL_NUMBER, 5, "From", "Elevation");
        grid.SetMinMax(kFromElevation, -10000.0, 10000.0, 3);
        grid.SetColumn(kToChainage, GRIDCOL_NUMBER, 5, "To", "Chainage");
        grid.SetMinMax(kToChainage, -10000.0, 1000000.0, 3);
        grid.SetColumn(kToElevation, GRIDCOL_NUMBER, 5, "To", "Elevation");
        grid.SetMinMax(kToElevation, -10000.0, 10000.0, 3);
        grid.SetColumn(kPenColumn, GRIDCOL_NUMBER, 3, "Pen");
        grid.SetMinMax(kPenColumn, 1, 255, 0);
        // Grid rows count from 1 and the array from 0, hence row - 1 here and in OnOK.
        for (long row = 1; row <= kUserLines; ++row) {
            const UserLine& line = v.userLines[static_cast<std::size_t>(row - 1)];
            grid.SetRowText(row, std::to_string(row).c_str());
            grid.SetTextRC(row, kPlot, line.plot != 0 ? "Yes" : "No");
            grid.SetNumberRC(row, kFromChainage, line.fromChainage);
            grid.SetNumberRC(row, kFromElevation, line.fromElevation);
            grid.SetNumberRC(row, kToChainage, line.toChainage);
            grid.SetNumberRC(row, kToElevation, line.toElevation);
            grid.SetIntRC(row, kPenColumn, line.pen);
            // Reads the pen back from the cell, so the number has to be set before this call.
            ShowPenColour(row);
        }
        grid.FitToWindow(0, 5);
        grid.SetEditable(true);
        grid.SetModifiedFlag(false);
        grid.SetRepaint(1);
    } else {
        // A null m_grid is the sign that there is no grid. The cell handlers then do nothing, and
        // OnOK writes the user lines as they stand in memory.
        m_grid.reset();
    }

    dbfSetDialogToolTips(
        *this,
        {{kLines[0].on, "Check this option to turn on the display of the selected line"},
         {kLines[1].on, "Check this option to turn on the display of the selected line"},
         {kLines[2].on, "Check this option to turn on the display of the selected line"},
         {kLines[3].on, "Check this option to turn on the display of the selected line"},
         {kLines[0].layer, "Select the layer from which the longsection should be extracted"},
         {kLines[1].layer, "Select the layer from which the longsection should be extracted"},
         {kLines[2].layer, "Select the layer from which the longsection should be extracted"},
         {kLines[3].layer, "Select the layer from which the longsection should be extracted"},
         {kLines[0].plcValue, "Enter the PLC value here"},
         {kLines[1].plcValue, "Enter the PLC value here"},
         {kLines[2].plcValue, "Enter the PLC value here"},
         {kLines[3].plcValue, "Enter the PLC value here"},
         {kLines[0].offset, "Enter the offset of the points that form the longsection"},
         {kLines[1].offset, "Enter the offset of the points that form the longsection"},
         {kLines[2].offset, "Enter the offset of the points that form the longsection"},
         {kLines[3].offset, "Enter the offset of the points that form the longsection"},
         {kLines[0].height, "Enter a height constant for the selected ground line"},
         {kLines[1].height, "Enter a height constant for the selected ground line"},
         {kLines[2].height, "Enter a height constant for the selected ground line"},
         {kLines[3].height, "Enter a height constant for the selected ground line"},
         {kLines[0].pen, "Click this button to select the pen in which the selected line should be drawn"},
         {kLines[1].pen, "Click this button to select the pen in which the selected line should be drawn"},
         {kLines[2].pen, "Click this button to select the pen in which the selected line should be drawn"},
         {kLines[3].pen, "Click this button to select the pen in which the selected line should be drawn"},
         {kLines[0].plc, "Check this option and enter the PLC of the points that form the longsection"},
         {kLines[1].plc, "Check this option and enter the PLC of the points that form the longsection"},
         {kLines[2].plc, "Check this option and enter the PLC of the points that form the longsection"},
         {kLines[3].plc, "Check this option and enter the PLC of the points that form the longsection"},
         {kGradeLimits, "Check this option to display the grade envelopes from the Design Criteria"},
         {kCrossingPipes, "Check this option to display crossing pipes on the Vertical Alignment View"},
         {kCrossingPen, "Click this button to select the pen in which the crossing pipes must be drawn"},
         {kTieInPen, "Click this button to select the pen in which the tie-in points must be drawn"},
         {kTieIns, "Check this option to display the tie in points of intersecting roads"}});
    return TRUE;
}

// Enables exactly one of the two fields. The disabled one keeps its number, so switching back and
// forth before OK loses nothing; OnOK stores only the field that the check box selects.
void CVerGroundDlg::OnPlc(int line) {
    const LineControls& c = kLines[line];
    const BOOL pointCode = Checked(*this, c.plc) ? TRUE : FALSE;
    GetDlgItem(c.plcValue)->EnableWindow(pointCode);
    GetDlgItem(c.offset)->EnableWindow(pointCode ? FALSE : TRUE);
}

void CVerGroundDlg::OnCrossingPipes() {
    // The services to show are chosen as the box is checked; without them it stays clear.
    if (Checked(*this, kCrossingPipes) && dbfDisplayPipeCrossingDlg(this, 0) == 0)
        CheckDlgButton(kCrossingPipes, BST_UNCHECKED);
}

// Paints the pen cell in the pen's own colour. Called at loading, after an edit and after the pen
// dialog; rows outside the grid are ignored.
void CVerGroundDlg::ShowPenColour(long row) {
    if (m_grid == nullptr || row < 1 || row > kUserLines)
        return;
    CCadWindow* cad = roadState().cad;
    const int pen = m_grid->GetIntRC(row, kPenColumn);
    // Without a CAD window there is no pen table to ask, so a fixed colour stands in.
    const COLORREF colour = cad != nullptr ? cad->gsGetPenColor(pen) : kNoPenColour;
    // These calls take the column first and count from 0, while the RC calls take the row first
    // and count from 1. Row 3 is read as (3, 6) and coloured as (5, 2).
    m_grid->QuickSetBackColor(kPenColumn - 1, row - 1, colour);
    // The pen's number would vanish on a dark pen.
    m_grid->QuickSetTextColor(kPenColumn - 1, row - 1, cadContrastColour(colour));
    m_grid->RedrawCell(kPenColumn - 1, row - 1);
}

void CVerGroundDlg::OnCellChanged(long row, int col) {
    if (col == kPenColumn)
        ShowPenColour(row);
}

// On the pen column a right click opens the pen dialog, on the plot column it flips the cell, and
// elsewhere it does nothing.
void CVerGroundDlg::OnCellRightClick(long row, int col) {
    if (m_grid == nullptr || row < 1 || row > kUserLines)
        return;
    if (col == kPenColumn) {
        CCadWindow* cad = roadState().cad;
        if (cad == nullptr)
            return;
        // The dialog starts from the cell's present pen, and what it returns goes into the cell
        // before the colour is refreshed from there.
        const long pen = cad->gsSetupPenDialog("Select pen", m_grid->GetIntRC(row, kPenColumn), this);
        m_grid->SetIntRC(row, kPenColumn, static_cast<int>(pen));
        ShowPenColour(row);
    } else if (col == kPlot) {
        const std::string text = m_grid->GetTextRC(row, kPlot);
        // Only the first letter decides: "Yes" turns to "No", while any other text, or an empty
        // cell, turns to "Yes".
        m_grid->SetTextRC(row, kPlot, !text.empty() && (text[0] == 'Y' || text[0] == 'y') ? "No" : "Yes");
        m_grid->RedrawCell(kPlot - 1, row - 1);
    }
}

void CVerGroundDlg::OnOK() {
    // The tie-in points are not offered here: OK switches them off.
    coreSetJobDefaultInt("Intersections", "VertPen", 0);
    coreSetJobDefaultInt("Intersections", "VertShow", 0);
    VerticalValues& v = roadModules().vertical;
    v.showEnvelopes = Checked(*this, kGradeLimits) ? 1 : 0;

    Fields& f = *m_fields;
    // The ground lines are gathered here first and copied into the vertical values only when no
    // field had to be corrected.
    std::array<GroundLine, kGroundLines> lines{};
    bool corrected = false;
    for (int n = 0; n < kGroundLines; ++n) {
        const std::size_t i = static_cast<std::size_t>(n);
        const LineControls& c = kLines[n];
        GroundLine& line = lines[i];
        line.shown = Checked(*this, c.on) ? 1 : 0;
        line.layer = dbfRoadLayerBox(&f.layers[i], 0, 0);
        const int pointCode = f.plcValues[i].GetValue();
        const double offset = f.offsets[i].GetValue();
        line.height = f.heights[i].GetValue();
        line.pen = f.pens[i].GetPen();
        // A single | does not short-circuit, so all three fields of every row are asked even after
        // one has reported a correction.
        corrected |= f.plcValues[i].TakeCorrection() | f.offsets[i].TakeCorrection() | f.heights[i].TakeCorrection();
        if (Checked(*this, c.plc)) {
            // The reverse of the loading: code 12 on layer 4 is stored as the value 12 with layer
            // -4.
            line.offset = pointCode;
            line.layer = -line.layer;
        } else {
            line.offset = offset;
        }
    }
    // Returning without the base call keeps the dialog open, so the user can see the corrected
    // numbers before pressing OK again.
    if (corrected)
        return;
    for (int n = 0; n < kGroundLines; ++n)
        v.groundLines[static_cast<std::size_t>(n)] = lines[static_cast<std::size_t>(n)];

    std::vector<std::string> rows;
    if (m_grid != nullptr) {
        for (long row = 1; row <= kUserLines; ++row) {
            UserLine& line = v.userLines[static_cast<std::size_t>(row - 1)];
            // Only the whole word "Yes", in either case, stores 1; other text, or an empty cell,
            // stores 0.
            line.plot = strcasecmp(m_grid->GetTextRC(row, kPlot).c_str(), "Yes") == 0 ? 1 : 0;
            line.fromChainage = m_grid->GetNumberRC(row, kFromChainage);
            line.fromElevation = m_grid->GetNumberRC(row, kFromElevation);
            line.toChainage = m_grid->GetNumberRC(row, kToChainage);
            line.toElevation = m_grid->GetNumberRC(row, kToElevation);
            line.pen = m_grid->GetIntRC(row, kPenColumn);
        }
    }
    // Built from the values in memory after the grid has been copied into them, so the design file
    // gets all the rows even when there is no grid.
    for (const UserLine& line : v.userLines)
        rows.push_back(verticalUserLineRow(line));

    for (int n = 0; n < kGroundLines; ++n) {
        char key[16];
        // Keys count from 1, so index 0 is written as "Line1".
        std::snprintf(key, sizeof key, "Line%d", n + 1);
        coreSetJobDefault("VertCurve", key, verticalGroundLineText(v.groundLines[static_cast<std::size_t>(n)]).c_str());
    }
    char pipes[32];
    std::snprintf(pipes, sizeof pipes, "%d,%d", Checked(*this, kCrossingPipes) ? 1 : 0, f.crossingPen.GetPen());
    coreSetJobDefault("LongSection", "VertAlignFlag", pipes);

    INI_LIST* design = dbfGetDesFile();
    roadWriteDesignSection(*design, "UserLines", rows);
    design->Save();
    // The base call closes the dialog, so it comes after the last read of a control or of the
    // grid.
    CDialog::OnOK();
}

BOOL CVerGroundDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    // The notification code is in the high word and the control's id in the low word. OK, Cancel
    // and whatever else is not matched below go on to the base class.
    if (HIWORD(wParam) == BN_CLICKED) {
        const int id = LOWORD(wParam);
        if (id == kCrossingPipes) {
            OnCrossingPipes();
            return TRUE;
        }
        for (int n = 0; n < kGroundLines; ++n)
            if (id == kLines[n].plc) {
                OnPlc(n);
                return TRUE;
            }
    }
    return CDialog::OnCommand(wParam, lParam);
}

// The grid's messages carry the row in wParam and the column in lParam, in the same counting from
// 1 as the column constants.
LRESULT CVerGroundDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_GRIDCELLCHANGED) {
        OnCellChanged(static_cast<long>(wParam), static_cast<int>(lParam));
        return 0;
    }
    if (message == WM_GRIDRBUTTONUP) {
        OnCellRightClick(static_cast<long>(wParam), static_cast<int>(lParam));
        return 0;
    }
    return CDialog::WindowProc(message, wParam, lParam);
}

void CVerGroundDlg::OnDestroy() {
    CDialog::OnDestroy();
    // Releases the grid with the window; from here on Grid() returns null and the cell handlers
    // return early.
    m_grid.reset();
}

BOOL CVerGroundDlg::OnHelpInfo(void* /*helpInfo*/) {
    dbfShowDialogHelp(m_hWnd, "Vazuv/Dialogs/Ground_Line_Details_Dialog.htm");
    return TRUE;
}
