/*
 * Shows and edits the parallel line defaults in a dialog with a grid of nine rows, one per line.
 * CNewParallelLineDlg works on its own copy of the record and writes it back only on OK, so a
 * cancel changes nothing. CParallelDefGrid attaches edit controls to the cells, fills them from
 * the copy and later reads back what the user changed. On opening, the grid must be set up before
 * it is given data, since the data selects entries in lists that the setup fills. The count
 * decides which rows can be edited.
 */
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "cad/base/dialog_settings.h"
#include "cad/base/message_boxes.h"
#include "cad/base/window_services.h"
#include "cad/draw/parallel_lines.h"
#include "cad/engine/cad_engine.h"
#include "cad/input/cad_view.h"
#include "cad/render/line_types.h"
#include "cad/render/pen_colours.h"
#include "cad/store/angle_text.h"
#include "cad/store/byte_io.h"
#include "cad/store/drawing_state.h"
#include "cad/store/value_format.h"
#include "core/number_edit.h"
#include "platform/ui/common_dialogs.h"
#include "platform/ui/controls.h"

namespace {

using Dlg = CNewParallelLineDlg;
using Grid = CParallelDefGrid;

// The view defaults' width-unit index (int16).
constexpr std::int32_t kViewWidthUnit = 54;
constexpr double kMaxWidth = 72;
// Equal parts of 128 for red, green and blue: 128 * 65536 + 128 * 256 + 128.
constexpr std::uint32_t kGrey = 8421504;
// These indices also fix the order of kColumns, kHeadings and kHints, and form part of each cell's
// control id. Moving a column means changing all of them together.
constexpr int kPenColumn = 0, kLineTypeColumn = 1, kWidthColumn = 2, kOffsetColumn = 3;

// Grid placement in dialog units.
constexpr int kGridTop = 52, kRowHeight = 13, kCellHeight = 12;
struct tColumnPlace {
    int x;
    int cx;
};
// Each column starts 2 units or more after the one before it ends: the pen column ends at 28 + 28
// = 56 and the line types start at 58.
constexpr tColumnPlace kColumns[Grid::kColumns] = {{28, 28}, {58, 88}, {150, 40}, {194, 58}};
const char* const kHeadings[Grid::kColumns] = {"Pen", "Line Type", "Width", "Offset"};
// Indexed by row number; the rows start at 1, so the first entry is not shown.
const char* const kSideHeadings[Grid::kRows + 1] = {"", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
const char* const kHints[Grid::kColumns] = {
    "Right click to select the pen",
    "Select the layer line type from the drop down list",
    "Enter the line width",
    "Enter the offset from the layout line",
};

// Lays the dialog out in code, so the grid's cells come from a loop over the same row and column
// numbers that CellId uses.
DlgTemplate MakeTemplate() {
    DlgTemplate t{Dlg::IDD, "Multiple Parallel Lines", {}, 264, 236};
    auto add = [&](int id, DlgKind kind, const char* text, const char* group, int x, int y, int cx, int cy) {
        t.controls.push_back(DlgControl{id, kind, text, group, x, y, cx, cy});
    };
    // Both radio buttons carry the group "source", which ties them together as one choice.
    add(Dlg::kDrawFresh, DlgKind::RadioButton, "Draw &Fresh", "source", 7, 7, 110, 10);
    add(Dlg::kExistingPerimeter, DlgKind::RadioButton, "Around &Existing Perimeter", "source", 7, 19, 110,
        10);
    add(Dlg::kLineArcLine, DlgKind::CheckBox, "&Line-arc-line", nullptr, 130, 7, 90, 10);
    add(-1, DlgKind::Static, "Number of Parallel Lines", nullptr, 130, 21, 90, 8);
    add(Dlg::kCount, DlgKind::Edit, "", nullptr, 222, 19, 24, 12);
    add(Dlg::kCountSpin, DlgKind::Spin, "", nullptr, 246, 19, 10, 12);
    add(Dlg::kGridFrame, DlgKind::GroupBox, "", nullptr, 7, 34, 250, 142);
    for (int c = 0; c < Grid::kColumns; ++c)
        add(-1, DlgKind::Static, kHeadings[c], nullptr, kColumns[c].x, 41, kColumns[c].cx, 8);
    for (int r = 1; r <= Grid::kRows; ++r) {
        // Row 1 starts at 52 and row 9 at 52 + 8 * 13 = 156. With a height of 12 that row ends at
        // 168, inside the frame, whose bottom is at 34 + 142 = 176. A taller row would need a
        // larger frame and lower controls beneath it.
        const int y = kGridTop + (r - 1) * kRowHeight;
        add(-1, DlgKind::Static, kSideHeadings[r], nullptr, 13, y + 2, 12, 8);
        for (int c = 0; c < Grid::kColumns; ++c) {
            const DlgKind kind = c == kLineTypeColumn ? DlgKind::ComboDropList : DlgKind::Edit;
            add(Grid::CellId(r, c), kind, "", nullptr, kColumns[c].x, y, kColumns[c].cx, kCellHeight);
        }
    }
    add(Dlg::kCloseEnds, DlgKind::CheckBox, "&Close off ends", nullptr, 7, 182, 90, 10);
    add(Dlg::kFillet, DlgKind::CheckBox, "F&illet corners", nullptr, 7, 196, 90, 10);
    add(-1, DlgKind::Static, "Starting angle", nullptr, 110, 183, 55, 8);
    add(Dlg::kStartAngle, DlgKind::Edit, "", nullptr, 170, 181, 40, 12);
    add(-1, DlgKind::Static, "Ending angle", nullptr, 110, 197, 55, 8);
    add(Dlg::kEndAngle, DlgKind::Edit, "", nullptr, 170, 195, 40, 12);
    add(IDOK, DlgKind::DefPushButton, "OK", nullptr, 90, 215, 50, 14);
    add(IDCANCEL, DlgKind::PushButton, "Cancel", nullptr, 145, 215, 50, 14);
    return t;
}

// Built on first use and kept for the life of the program, so the reference stays valid for every
// dialog.
const DlgTemplate& Template() {
    static const DlgTemplate t = MakeTemplate();
    return t;
}

// Only the controls outside the grid are listed; OnInitDialog adds a tip for each cell from the
// column hints.
constexpr tDialogToolTip kTips[] = {
    {Dlg::kDrawFresh,
     "Select this to draw a new perimeter (a setting-out line) along which to generate parallel "
     "lines"},
    {Dlg::kExistingPerimeter, "Select this to generate parallel lines around an existing perimeter"},
    {Dlg::kLineArcLine, "Check this option to have new perimeters drawn as line-arc-line combinations"},
    {Dlg::kCount, "Spefcify the number of lines to be drawn parallel to the setting-out line"},
    {Dlg::kCloseEnds, "Check this option to have the ends of the parallel lines closed off (capped)"},
    {Dlg::kFillet, "Check this option to have corners less than 90\u00b0 filleted automatically"},
    {Dlg::kStartAngle,
     "Specify the angle at which to start the generated parallel lines relative to the original "
     "line"},
    {Dlg::kEndAngle,
     "Specify the angle at which to end the generated parallel lines relative to the original line"},
};

// The cast is not checked, so the id must belong to a combo box, which in the grid means the line
// type column.
CComboBox* Combo(CDialog& dialog, int id) {
    return static_cast<CComboBox*>(dialog.GetDlgItem(id));
}

// Shared by all grids. While it is null, a right click on a pen cell opens no chooser.
tParallelPenChooser gPenChooser = nullptr;

}  // namespace

// A pen cell: a number from 1 to 256, and the pen chooser on a right click.
class CParallelPenCell : public CIntEdit {
public:
    // The cell keeps a reference to the grid, so the grid must outlive it.
    CParallelPenCell(CParallelDefGrid& grid, int row) : m_grid(grid), m_row(row) {}
    void OnRButtonUp(UINT flags, CPoint point) override {
        CIntEdit::OnRButtonUp(flags, point);
        m_grid.OnPenRightClick(m_row);
    }

private:
    CParallelDefGrid& m_grid;
    int m_row;
};

void cadSetParallelPenChooser(tParallelPenChooser chooser) {
    gPenChooser = chooser;
}

// The unit index is clamped because it comes from the drawing and then indexes kPaperUnitNames.
// Without a window there is no drawing to ask, and the member's initial unit stands. The unit's
// name becomes part of the format, so widths are shown with it.
CParallelDefGrid::CParallelDefGrid(tCadView* window, CDialog& dialog) : m_window(window), m_dialog(dialog) {
    if (m_window != nullptr) {
        const std::uint8_t* view = m_window->Engine().GetDrawingState().GetViewDefaults();
        m_widthUnit = std::clamp<int>(cadGet<std::int16_t>(view, kViewWidthUnit), 0, kPaperUnitCount - 1);
    }
    m_widthFormat = std::string("%.2f ") + kPaperUnitNames[m_widthUnit];
}

CParallelDefGrid::~CParallelDefGrid() = default;

int CParallelDefGrid::LineTypeCount() const {
    return cadLineTypes().GetCount();
}

// Attaches the edit objects to controls that already exist, so it can run only once the dialog's
// window has been created.
void CParallelDefGrid::OnSetup() {
    tLineTypeTable& types = cadLineTypes();
    char text[80];
    for (int r = 1; r <= kRows; ++r) {
        m_pens[r] = std::make_unique<CParallelPenCell>(*this, r);
        m_pens[r]->SubclassDlgItem(CellId(r, kPenColumn), &m_dialog);
        m_pens[r]->SetParameters(1, 256, "%d");
        m_widths[r] = std::make_unique<CFloatEdit>();
        m_widths[r]->SubclassDlgItem(CellId(r, kWidthColumn), &m_dialog);
        m_widths[r]->SetParameters(0, kMaxWidth, m_widthFormat.c_str());
        CComboBox* list = Combo(m_dialog, CellId(r, kLineTypeColumn));
        // Line type n lands at list position n - 1, which leaves position GetCount() for the entry
        // added after the loop. SetData and GetData both rely on this order.
        for (int n = 1; n <= types.GetCount(); ++n) {
            std::snprintf(text, sizeof text, "%d %s", n, types.Get(n)->name.c_str());
            list->AddString(text);
        }
        // Last in the list: the layer's line type.
        list->AddString("ByLayer");
    }
}

// A drop-down list is read through its selection and gives an empty text when nothing is selected;
// the other cells give their window text.
std::string CParallelDefGrid::CellText(int row, int column) const {
    std::string text;
    if (column == kLineTypeColumn) {
        CComboBox* list = Combo(m_dialog, CellId(row, column));
        const int selected = list->GetCurSel();
        if (selected >= 0)
            list->GetLBText(selected, text);
    } else {
        m_dialog.GetDlgItemText(CellId(row, column), text);
    }
    return text;
}

// Fills the rows and repairs what the controls can't show: a pen outside 1 to 256 and an unknown
// line type both become 1. The dialog passes its copy, so these repairs reach the drawing only on
// OK.
void CParallelDefGrid::SetData(tParallelDefaults d) {
    const int count = LineTypeCount();
    char text[64];
    for (int k = 1; k <= kRows; ++k) {
        if (d.GetPen(k) < 1 || d.GetPen(k) > 256)
            d.SetPen(k, 1);
        m_pens[k]->SetValue(d.GetPen(k));

        const std::int16_t lineType = d.GetLineType(k);
        if (lineType != kParallelLineTypeByLayer && (lineType < 1 || lineType > count))
            d.SetLineType(k, 1);
        // With 5 line types, type 3 selects position 2 and the layer's line type selects position
        // 5, the last.
        const int position = d.GetLineType(k) == kParallelLineTypeByLayer ? count : d.GetLineType(k) - 1;
        Combo(m_dialog, CellId(k, kLineTypeColumn))->SetCurSel(position);

        // The record holds widths in paper units; GetData converts the other way with the same
        // unit index.
        m_widths[k]->SetValue(cadFromPaperUnits(d.GetWidth(k), m_widthUnit));

        std::string offset;
        if (m_window != nullptr) {
            offset = cadFormatDistanceText(m_window->Engine(), d.GetOffset(k));
        } else {
            std::snprintf(text, sizeof text, "%g", d.GetOffset(k));
            offset = text;
        }
        m_dialog.SetDlgItemText(CellId(k, kOffsetColumn), offset.c_str());
        // Read back from the controls after they are filled, so GetData compares with the text as
        // the control shows it and not with the stored number.
        for (int c = 0; c < kColumns; ++c)
            m_shown[k][static_cast<std::size_t>(c)] = CellText(k, c);
    }
}

// Reads all nine rows, including those above the count, so their settings are kept for when the
// count grows.
void CParallelDefGrid::GetData(tParallelDefaults d) {
    const int count = LineTypeCount();
    const bool feetInches =
        m_window != nullptr && cadGet<std::int16_t>(m_window->Engine().GetDrawingState().GetDrawingDefaults(),
                                                    DrawingDefaultsLayout::kUnitsCode) == kUnitsFeetInches;
    for (int k = 1; k <= kRows; ++k) {
        auto changed = [&](int c) { return CellText(k, c) != m_shown[k][static_cast<std::size_t>(c)]; };
        if (changed(kPenColumn))
            d.SetPen(k, m_pens[k]->GetValue());
        // Written without a comparison, since a list position maps back exactly: position 2 gives
        // type 3 again. With no selection the stored type stays.
        const int position = Combo(m_dialog, CellId(k, kLineTypeColumn))->GetCurSel();
        if (position >= 0)
            d.SetLineType(
                k, static_cast<std::int16_t>(position == count ? kParallelLineTypeByLayer : position + 1));
        // Shown values are rounded: an untouched cell keeps the stored value.
        if (changed(kWidthColumn))
            d.SetWidth(k, static_cast<float>(cadToPaperUnits(m_widths[k]->GetValue(), m_widthUnit)));
        if (changed(kOffsetColumn)) {
            const std::string text = CellText(k, kOffsetColumn);
            // strtod takes the number at the front and ignores what follows, so "12.5 m" gives
            // 12.5. Drawings in feet and inches need their own parser.
            const double value =
                feetInches ? cadParseFeetInches(text.c_str()) : std::strtod(text.c_str(), nullptr);
            // strtod also accepts words such as "inf" and "nan"; these are refused and the old
            // offset stays.
            if (std::isfinite(value))
                d.SetOffset(k, value);
        }
    }
}

// Acts on the first given number of columns, but the flag it stores stands for the whole row.
void CParallelDefGrid::SetRowReadOnly(int row, int columns, bool readOnly) {
    if (row < 1 || row > kRows)
        return;
    for (int c = 0; c < std::min(columns, kColumns); ++c) {
        CWnd* cell = m_dialog.GetDlgItem(CellId(row, c));
        if (cell == nullptr)
            continue;
        // A combo box has no read-only state as an edit has, so it is disabled instead.
        if (c == kLineTypeColumn)
            cell->EnableWindow(!readOnly);
        else
            static_cast<CEdit*>(cell)->SetReadOnly(readOnly);
    }
    m_readOnly[static_cast<std::size_t>(row)] = readOnly;
}

// With a count of 3, rows 1 to 3 can be edited and rows 4 to 9 are read-only; their contents stay
// on show.
void CParallelDefGrid::EnableRows(int count) {
    for (int r = 1; r <= kRows; ++r)
        SetRowReadOnly(r, kColumns, r > count);
}

void CParallelDefGrid::OnPenRightClick(int row) {
    if (gPenChooser == nullptr || IsRowReadOnly(row) || row < 1 || row > kRows)
        return;
    // The cell may hold a number that is out of range while it is being typed, so the chooser
    // starts from pen 1 in that case.
    int pen = m_pens[row]->GetValue();
    if (pen < 1 || pen > 256)
        pen = 1;
    m_pens[row]->SetValue(gPenChooser(&m_dialog, m_window, pen));
}

const char* CParallelDefGrid::OnHint(int column) {
    return column >= 0 && column < kColumns ? kHints[column] : "";
}

// A row outside the grid counts as editable here, so callers that index by row still check the
// range themselves.
bool CParallelDefGrid::IsRowReadOnly(int row) const {
    return row >= 1 && row <= kRows && m_readOnly[static_cast<std::size_t>(row)];
}

std::uint32_t CParallelDefGrid::RowTextColour(int row) const {
    return IsRowReadOnly(row) ? kGrey : 0;
}

// Takes the id apart again: 32 past CellId(0, 0) is row 3, column 2, the width. A null result
// means the control is no edit cell of the grid and gets the default colours.
HBRUSH CParallelDefGrid::CellColours(CDC& dc, int id) {
    const int row = (id - CellId(0, 0)) / 10, column = (id - CellId(0, 0)) % 10;
    if (row < 1 || row > kRows || column >= kColumns || column == kLineTypeColumn)
        return nullptr;
    dc.SetTextColor(RowTextColour(row));
    if (column != kPenColumn || m_window == nullptr)
        return GetStockBrush(WHITE_BRUSH);
    // Asked at every paint, so a typed or chosen pen shows its colour at once.
    CBrush& brush = m_penBrushes[static_cast<std::size_t>(row)];
    // The old brush has to go first, as a brush object can hold only one handle. It is a member
    // because the handle must stay valid after this call, while the cell is painted.
    brush.DeleteObject();
    brush.CreateSolidBrush(cadGetPenRGB(m_window->Engine().GetLayerTable(), m_pens[row]->GetValue(), -1));
    return &brush;
}

// Copies the whole record at once. The grid is given the dialog before its window exists, which
// works because the grid's constructor only stores the reference.
CNewParallelLineDlg::CNewParallelLineDlg(tCadView* window, tParallelDefaults defaults, CWnd* parent)
    : CDialog(Template(), parent),
      m_window(window),
      m_target(defaults),
      m_grid(std::make_unique<CParallelDefGrid>(window, *this)),
      m_countEdit(std::make_unique<CIntEdit>()),
      m_startEdit(std::make_unique<CFloatEdit>()),
      m_endEdit(std::make_unique<CFloatEdit>()) {
    std::copy_n(defaults.Record(), kParallelDefaultsLength, m_copy.begin());
}

CNewParallelLineDlg::~CNewParallelLineDlg() = default;

BOOL CNewParallelLineDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    // Without a window the dialog closes at once. EndDialog does not go through OnOK, so nothing
    // is copied back, yet DoModal still returns IDOK and cadParallelDefaults goes on as after an
    // accepted dialog.
    if (m_window == nullptr) {
        EndDialog(IDOK);
        return TRUE;
    }
    tParallelDefaults copy(m_copy.data());
    // A stored count of 0 is shown as 1, and the spin button and the editable rows use the same
    // clamped value.
    const int count = std::clamp<int>(copy.GetCount(), 1, kMaxParallelLines);
    m_countEdit->SubclassDlgItem(kCount, this);
    m_countEdit->SetParameters(1, kMaxParallelLines, "%d");
    m_countEdit->SetValue(count);
    m_startEdit->SubclassDlgItem(kStartAngle, this);
    m_startEdit->SetParameters(0, 180, "%lg");
    m_startEdit->SetValue(copy.GetStartAngle());
    m_endEdit->SubclassDlgItem(kEndAngle, this);
    m_endEdit->SetParameters(0, 180, "%lg");
    m_endEdit->SetValue(copy.GetEndAngle());

    const bool fresh = copy.GetDrawFresh() != 0;
    CheckRadioButton(kDrawFresh, kExistingPerimeter, fresh ? kDrawFresh : kExistingPerimeter);
    // Line-arc-line matters only for a newly drawn run, so it is disabled for an existing
    // perimeter.
    GetDlgItem(kLineArcLine)->EnableWindow(fresh);
    // The box is the reverse of the stored flag: checked means not straight. OnOK turns it round
    // again.
    CheckDlgButton(kLineArcLine, copy.GetStraight() == 0);
    CheckDlgButton(kCloseEnds, copy.GetCloseEnds() != 0);
    CheckDlgButton(kFillet, copy.GetFillet() != 0);
    auto* spin = static_cast<CSpinButtonCtrl*>(GetDlgItem(kCountSpin));
    spin->SetRange(1, kMaxParallelLines);
    spin->SetPos(count);

    m_grid->OnSetup();
    m_grid->SetData(copy);
    m_grid->EnableRows(count);

    std::vector<tDialogToolTip> tips(std::begin(kTips), std::end(kTips));
    for (int r = 1; r <= CParallelDefGrid::kRows; ++r)
        for (int c = 0; c < CParallelDefGrid::kColumns; ++c)
            tips.push_back({CParallelDefGrid::CellId(r, c), CParallelDefGrid::OnHint(c)});
    cadSetToolTips(*this, tips);
    cadCentreWindow(0, this);
    return TRUE;
}

BOOL CNewParallelLineDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    const int id = LOWORD(wParam);
    // Only clicks count, as the buttons can send other notifications under the same id. The
    // message still goes on to the base class.
    if ((id == kDrawFresh || id == kExistingPerimeter) && HIWORD(wParam) == BN_CLICKED)
        GetDlgItem(kLineArcLine)->EnableWindow(id == kDrawFresh);
    return CDialog::OnCommand(wParam, lParam);
}

// Edit controls that belong to the grid get its colours; for the others CellColours gives null and
// the base class decides.
HBRUSH CNewParallelLineDlg::OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor) {
    if (ctlColor == CTLCOLOR_EDIT && dc != nullptr && wnd != nullptr)
        if (HBRUSH brush = m_grid->CellColours(*dc, wnd->GetDlgCtrlID()))
            return brush;
    return CDialog::OnCtlColor(dc, wnd, ctlColor);
}

// Handles the step before the spin button makes it, so that the count edit and the grid's rows
// change together with it.
BOOL CNewParallelLineDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    auto* header = reinterpret_cast<NMHDR*>(lParam);
    if (header == nullptr || header->idFrom != static_cast<UINT_PTR>(kCountSpin) ||
        header->code != UDN_DELTAPOS)
        return CDialog::OnNotify(wParam, lParam, result);
    auto* change = reinterpret_cast<NMUPDOWN*>(lParam);
    // The step goes from the count shown, which may have been typed.
    BOOL read = FALSE;
    const int current = static_cast<int>(GetDlgItemInt(kCount, &read, TRUE));
    // If the spin button stands at 2 but 5 was typed, a step of +1 gives 6 and not 3. When the
    // text can't be read as a number, the button's own position is used.
    const int next = (read ? current : change->iPos) + change->iDelta;
    // A result of 1 refuses the step: at 9 a further +1 would give 10, so the count stays and no
    // row changes.
    if (next < 1 || next > kMaxParallelLines) {
        *result = 1;
        return TRUE;
    }
    // Keeps position plus step equal to the new count: for a count of 6 and a step of +1 the
    // position becomes 5.
    change->iPos = next - change->iDelta;
    SetDlgItemInt(kCount, static_cast<UINT>(next), TRUE);
    m_grid->EnableRows(next);
    *result = 0;
    return TRUE;
}

BOOL CNewParallelLineDlg::OnHelpInfo(void*) {
    cadShowDialogHelp(m_hWnd, "Dialogs/Parallel_Defaults_Dialog.htm");
    return TRUE;
}

// Gathers every control into the copy first and then replaces the drawing's record in one go. The
// controls must be read before the base class call, which ends the dialog.
void CNewParallelLineDlg::OnOK() {
    tParallelDefaults copy(m_copy.data());
    const int count = m_countEdit->GetValue();
    const double start = m_startEdit->GetValue();
    const double end = m_endEdit->GetValue();
    copy.SetDrawFresh(IsDlgButtonChecked(kDrawFresh) != 0 ? 1 : 0);
    copy.SetCloseEnds(IsDlgButtonChecked(kCloseEnds) != 0 ? 1 : 0);
    copy.SetFillet(IsDlgButtonChecked(kFillet) != 0 ? 1 : 0);
    // Stored as typed; cadParallelDefaults limits both angles once DoModal has returned.
    copy.SetStartAngle(start);
    copy.SetEndAngle(end);
    copy.SetStraight(IsDlgButtonChecked(kLineArcLine) != 0 ? 0 : 1);
    copy.SetCount(static_cast<std::int16_t>(std::clamp(count, 1, kMaxParallelLines)));
    m_grid->GetData(copy);
    std::copy(m_copy.begin(), m_copy.end(), m_target.Record());
    CDialog::OnOK();
}
