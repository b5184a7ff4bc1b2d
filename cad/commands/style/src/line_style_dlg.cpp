/*
 * Edits a line style (line type, symbol, pen and width) in a dialog, and sets the global flags
 * that tell which attributes to apply. cadRunLineStyleDialog lowers the caller's line type by one,
 * runs a dialog and raises it again, so CLineStyleDlg works with a shifted form of the value. That
 * dialog changes its own copy, m_style, and hands it back only on OK, while Apply and Take From
 * work on the same copy. CLineDefApply keeps its state in the gApply globals, not in members, so
 * its Cancel has to reset them.
 */
#include "cad/style/line_style_dlg.h"

#include "cad/style/line_type_combo.h"
#include "cad/style/pen_prompt.h"
#include "cad/style/symbol_line_dlg.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "cad/base/cad_library.h"
#include "cad/base/dialog_settings.h"
#include "cad/base/message_boxes.h"
#include "cad/base/window_services.h"
#include "cad/engine/cad_engine.h"
#include "cad/input/cad_view.h"
#include "cad/render/line_types.h"
#include "cad/render/pen_colours.h"
#include "cad/store/byte_io.h"
#include "cad/store/drawing_state.h"
#include "cad/store/style_list.h"
#include "core/number_edit.h"
#include "platform/ui/common_dialogs.h"
#include "platform/ui/controls.h"

namespace {

// The view defaults' width-unit index (int16).
constexpr std::int32_t kViewWidthUnit = 54;
// Upper limit of the number typed in the width edit, whichever unit is chosen.
constexpr double kMaxWidth = 216;
// Dialog-form line types.
constexpr int kFormByLayer = 254;
// Each dialog-form value is one below the caller's: 0 there is -1 here, 255 is 254 and 240 is 239.
constexpr int kFormByBlock = -1;
constexpr int kFormSymbol = 239;

// The line type list is owner-drawn; its rows are painted by CLineTypeCombo once OnInitDialog has
// subclassed the control.
const DlgTemplate kLineStyleTemplate{
    CLineStyleDlg::IDD,
    "LineStyle",
    {
        {-1, DlgKind::Static, "Line &Type", "type"},
        {CLineStyleDlg::kLineTypeList, DlgKind::ComboDropList, "", "type", 0, 0, 0, 0, CBS_OWNERDRAWFIXED},
        {CLineStyleDlg::kPen, DlgKind::PushButton, "&Pen", "pen"},
        {-1, DlgKind::Static, "&Width", "width"},
        {CLineStyleDlg::kWidth, DlgKind::Edit, "", "width"},
        {CLineStyleDlg::kUnits, DlgKind::ComboDropList, "", "width"},
        {CLineStyleDlg::kTakeFrom, DlgKind::PushButton, "&Take From", "selection"},
        {CLineStyleDlg::kApply, DlgKind::PushButton, "&Apply", "selection"},
        {IDOK, DlgKind::DefPushButton, "OK"},
        {IDCANCEL, DlgKind::PushButton, "Cancel"},
    },
};

const DlgTemplate kApplyTemplate{
    CLineDefApply::IDD,
    "Apply what?",
    {
        {CLineDefApply::kAll, DlgKind::CheckBox, "&All"},
        {CLineDefApply::kLineType, DlgKind::CheckBox, "&LineType"},
        {CLineDefApply::kPen, DlgKind::CheckBox, "&Pen"},
        {CLineDefApply::kWidth, DlgKind::CheckBox, "&Width"},
        {CLineDefApply::kSymbol, DlgKind::CheckBox, "S&ymbol"},
        {CLineDefApply::kSpline, DlgKind::CheckBox, "&Spline"},
        {CLineDefApply::kFill, DlgKind::CheckBox, "&Fill Color/hatch"},
        {CLineDefApply::kClosed, DlgKind::CheckBox, "&Closed"},
        {IDOK, DlgKind::DefPushButton, "OK"},
        {IDCANCEL, DlgKind::PushButton, "Cancel"},
    },
};

constexpr tDialogToolTip kLineStyleTips[] = {
    {CLineStyleDlg::kLineTypeList, "Select a linetype from the list"},
    {CLineStyleDlg::kPen, "Select a pen colour from the colour palette for the line"},
    {CLineStyleDlg::kWidth, "Enter the line width. '0' allows you to assign each pen a width when you print"},
    {CLineStyleDlg::kUnits, "Specify the units for the line width (mm, inches or points)"},
    {CLineStyleDlg::kTakeFrom, "Match the line attributes to a currently selected entity"},
    {CLineStyleDlg::kApply, "Apply the line attributes to selected entities"},
};
constexpr tDialogToolTip kApplyTips[] = {
    {CLineDefApply::kAll, "Check this to apply all line attributes"},
    {CLineDefApply::kLineType, "Check this to apply the line type attribute"},
    {CLineDefApply::kPen, "Check this to apply the pen colour attribute"},
    {CLineDefApply::kWidth, "Check this to apply the line width attribute"},
    {CLineDefApply::kSymbol, "Check this to apply the symbol attribute"},
    {CLineDefApply::kSpline, "Check this to apply the spline attribute"},
    {CLineDefApply::kFill, "Check this to apply the fill colour or hatch attribute"},
    {CLineDefApply::kClosed, "Check this to apply the 'closed' polyline attribute"},
};

// Ties a check box to the global flag it edits. ShowFlags and ReadFlags both walk the table below,
// so a box without a row there is neither shown nor read. The All handling in OnCommand names the
// flags itself and has to be extended separately.
struct tFlagBox {
    int id;
    std::int32_t* flag;
};
const tFlagBox kFlagBoxes[] = {
    {CLineDefApply::kAll, &gApplyAll},       {CLineDefApply::kLineType, &gApplyLineType},
    {CLineDefApply::kPen, &gApplyPen},       {CLineDefApply::kWidth, &gApplyWidth},
    {CLineDefApply::kSymbol, &gApplySymbol}, {CLineDefApply::kSpline, &gApplySpline},
    {CLineDefApply::kFill, &gApplyFill},     {CLineDefApply::kClosed, &gApplyClosed},
};

}  // namespace

// Keeps the caller's style for OnOK to write and copies it into m_style for editing, so the
// caller's object must outlive the dialog. The line type must already be in dialog form.
CLineStyleDlg::CLineStyleDlg(tCadView* window, tLineStyle& style, int layerPen, CWnd* parent)
    : CDialog(kLineStyleTemplate, parent),
      m_window(window),
      m_callerStyle(style),
      m_style(style),
      m_layerPen(layerPen),
      m_widthEdit(std::make_unique<CFloatEdit>()),
      m_lineTypes(std::make_unique<CLineTypeCombo>()) {
    // The stored unit index is clamped because it selects a row of the units list: a negative
    // value becomes 0, and one past the end becomes the last unit. Without a window the view
    // defaults are not read, and OnInitDialog then cancels the dialog.
    if (m_window != nullptr) {
        const std::uint8_t* view = m_window->Engine().GetDrawingState().GetViewDefaults();
        m_unit = std::clamp<int>(cadGet<std::int16_t>(view, kViewWidthUnit), 0, kPaperUnitCount - 1);
    }
}

CLineStyleDlg::~CLineStyleDlg() = default;

int CLineStyleDlg::LineTypeCount() const {
    return cadLineTypes().GetCount();
}

// Turns a dialog-form line type into its zero-based row. The table's line types come first,
// followed by by-layer, by-block and symbol. With a count of 10, type 3 is row 3, 254 is row 10,
// -1 is row 11 and 239 is row 12. The three special values are tested before the plain case, so
// they never serve as row numbers.
int cadLineTypeListPosition(int lineType, int count) {
    switch (lineType) {
        case kFormByLayer:
            return count;
        case kFormByBlock:
            return count + 1;
        case kFormSymbol:
            return count + 2;
        default:
            return lineType;
    }
}

// Inverse of cadLineTypeListPosition, using the same count. With 10 line types, row 11 gives -1
// and row 4 gives 4. A negative position, which GetCurSel returns when nothing is selected, leaves
// lineType as it was.
void cadLineTypeOfListPosition(int position, int count, std::int16_t& lineType) {
    if (position == count)
        lineType = kFormByLayer;
    else if (position == count + 1)
        lineType = kFormByBlock;
    else if (position == count + 2)
        lineType = kFormSymbol;
    else if (position >= 0)
        lineType = static_cast<std::int16_t>(position);
}

int CLineStyleDlg::ListPosition() const {
    return cadLineTypeListPosition(m_style.lineType, LineTypeCount());
}

BOOL CLineStyleDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    // The code below and the command handlers use the engine through m_window, so the dialog
    // closes as cancelled before any of them can run.
    if (m_window == nullptr) {
        EndDialog(IDCANCEL);
        return TRUE;
    }
    tCadEngine& engine = m_window->Engine();
    m_widthEdit->SubclassDlgItem(kWidth, this);
    m_widthEdit->SetParameters(0, kMaxWidth, "%lg");

    m_lineTypes->SubclassDlgItem(kLineTypeList, this);
    // The symbol is set before Setup fills the list, so the symbol row is painted with the style's
    // own symbol from the start. Setup expects a one-based position, hence the + 1.
    m_lineTypes->SetSymbolIndex(m_style.symbol);
    m_lineTypes->Setup(ListPosition() + 1);

    // Apply needs at least one selected line element and Take From exactly one, since it copies a
    // single entity's style. The count is taken once, when the dialog opens.
    const int selected = cadCountSelectedLineElements(engine);
    GetDlgItem(kApply)->EnableWindow(selected != 0);
    GetDlgItem(kTakeFrom)->EnableWindow(selected == 1);

    auto* units = static_cast<CComboBox*>(GetDlgItem(kUnits));
    for (const char* name : kPaperUnitNames)
        units->AddString(name);
    units->SetCurSel(m_unit);
    ShowValues();
    cadCentreWindow(0, this);
    cadSetToolTips(*this, kLineStyleTips);
    return TRUE;
}

// Refreshes the controls from m_style. SetCurSel sends no CBN_SELCHANGE, so this does not run
// LineTypeChosen again. The width edit is overwritten, so Apply calls ReadValues first to keep
// what was typed.
void CLineStyleDlg::ShowValues() {
    static_cast<CComboBox*>(GetDlgItem(kLineTypeList))->SetCurSel(ListPosition());
    m_widthEdit->SetValue(cadFromPaperUnits(m_style.width, m_unit));
    ShowPen();
}

void CLineStyleDlg::ShowPen() {
    SetDlgItemText(kPen, cadPenCaption(m_style.pen));
}

// Takes the width and line type from the controls into m_style; pen and symbol are already there,
// stored when they were chosen. Apply and OK both come through here, so the unit goes into the
// view defaults at either, and a later Cancel does not take it back.
void CLineStyleDlg::ReadValues() {
    const double value = m_widthEdit->GetValue();
    std::uint8_t* view = m_window->Engine().GetDrawingState().GetViewDefaults();
    cadPut(view, kViewWidthUnit, static_cast<std::int16_t>(m_unit));
    // One width serves both ends of the line, so a differing endWidth is replaced.
    m_style.width = m_style.endWidth = cadToPaperUnits(value, m_unit);
    const int position = static_cast<CComboBox*>(GetDlgItem(kLineTypeList))->GetCurSel();
    cadLineTypeOfListPosition(position, LineTypeCount(), m_style.lineType);
}

void CLineStyleDlg::LineTypeChosen() {
    const int position = static_cast<CComboBox*>(GetDlgItem(kLineTypeList))->GetCurSel();
    const int count = LineTypeCount();
    if (position < 0)
        return;
    if (position == count + 2) {
        // The symbol line dialog chooses the symbol; a drawing without blocks,
        // or no block chosen, gives the first line type.
        tCadEngine& engine = m_window->Engine();
        const StyleListbyHandle& blocks = engine.GetVirtualDrawing().GetBlocks();
        // The block lookup comes second because the symbol dialog may just have changed
        // m_style.symbol. If the dialog returns -1, the lookup is skipped.
        if (CreateLineSymbols(engine, m_style) == -1 || blocks.GetByHandle(m_style.symbol) == nullptr) {
            m_style.lineType = 0;
        } else {
            m_style.lineType = kFormSymbol;
            m_lineTypes->SetSymbolIndex(m_style.symbol);
        }
        // Moves the list to row 0 when no symbol was accepted, so that the row shown agrees with
        // m_style.
        ShowValues();
        return;
    }
    // Follows the mapping of cadLineTypeOfListPosition for the rows left over, as the symbol row
    // and an empty selection have returned above.
    m_style.lineType = static_cast<std::int16_t>(position == count       ? kFormByLayer
                                                 : position == count + 1 ? kFormByBlock
                                                                         : position);
}

// Keeps the width itself and changes only the number shown. The edit must be read with the old
// m_unit before the new one is stored; otherwise 1 inch would turn into 1 mm instead of 25.4 mm.
void CLineStyleDlg::UnitsChosen() {
    const double tenths = cadToPaperUnits(m_widthEdit->GetValue(), m_unit);
    const int chosen = static_cast<CComboBox*>(GetDlgItem(kUnits))->GetCurSel();
    if (chosen >= 0 && chosen < kPaperUnitCount)
        m_unit = chosen;
    m_widthEdit->SetValue(cadFromPaperUnits(tenths, m_unit));
}

BOOL CLineStyleDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    const int id = LOWORD(wParam);
    const int code = HIWORD(wParam);
    switch (id) {
        case kLineTypeList:
            if (code == CBN_SELCHANGE)
                LineTypeChosen();
            return TRUE;
        case kUnits:
            if (code == CBN_SELCHANGE)
                UnitsChosen();
            return TRUE;
        case kPen:
            if (code == BN_CLICKED) {
                // The pen is chosen in a local std::int32_t and then stored back, so m_style.pen
                // itself is not passed by reference.
                std::int32_t pen = m_style.pen;
                cadChoosePenFor(m_window->Engine(), pen, 0);
                m_style.pen = pen;
                ShowPen();
            }
            return TRUE;
        case kTakeFrom:
            // ShowValues reads the collected line type as a dialog-form value, as it does for
            // every m_style.
            cadCollectSelectedLineStyle(m_window->Engine(), m_style);
            ShowValues();
            return TRUE;
        case kApply:
            // The controls are read first so that a width typed just before the click is applied
            // too. The caller's style stays unchanged until OK.
            ReadValues();
            cadApplyLineStyle(m_window->Engine(), m_style, 0);
            ShowValues();
            return TRUE;
        default:
            return CDialog::OnCommand(wParam, lParam);
    }
}

BOOL CLineStyleDlg::OnHelpInfo(void*) {
    cadShowDialogHelp(m_hWnd, "Dialogs/Line_Defaults_Dialog.htm");
    return TRUE;
}

// The only place that writes the caller's style. The line type goes back in dialog form, and
// cadRunLineStyleDialog raises it afterwards.
void CLineStyleDlg::OnOK() {
    ReadValues();
    m_callerStyle = m_style;
    CDialog::OnOK();
}

// Resets the global flags before the window exists, so ShowFlags in OnInitDialog starts from the
// reset state and not from the last use.
CLineDefApply::CLineDefApply(CWnd* parent, int polylineFlag)
    : CDialog(kApplyTemplate, parent), m_polyline(polylineFlag != 0) {
    cadSetApplyPolylineFlag(m_polyline);
    cadResetApplyFlags();
}

BOOL CLineDefApply::OnInitDialog() {
    CDialog::OnInitDialog();
    // Spline can be ticked by hand only for polylines; the All box follows the same rule in
    // OnCommand.
    GetDlgItem(kSpline)->EnableWindow(m_polyline);
    ShowFlags();
    cadCentreWindow(0, this);
    cadSetToolTips(*this, kApplyTips);
    return TRUE;
}

void CLineDefApply::ShowFlags() {
    for (const tFlagBox& box : kFlagBoxes)
        CheckDlgButton(box.id, *box.flag != 0);
}

void CLineDefApply::ReadFlags() {
    for (const tFlagBox& box : kFlagBoxes)
        *box.flag = IsDlgButtonChecked(box.id) != 0 ? 1 : 0;
}

// A click on All copies its state to the other flags, both when ticked and when cleared. Without a
// polyline, ticking it sets the others to 1 but leaves Spline at 0, matching its disabled box.
BOOL CLineDefApply::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (LOWORD(wParam) == kAll && HIWORD(wParam) == BN_CLICKED) {
        ReadFlags();
        const std::int32_t all = gApplyAll != 0 ? 1 : 0;
        gApplyLineType = gApplyPen = gApplyWidth = gApplySymbol = gApplyFill = gApplyClosed = all;
        gApplySpline = all != 0 && m_polyline ? 1 : 0;
        ShowFlags();
        return TRUE;
    }
    return CDialog::OnCommand(wParam, lParam);
}

BOOL CLineDefApply::OnHelpInfo(void*) {
    cadShowDialogHelp(m_hWnd, "Dialogs/Apply_Line_Attributes_Dialog.htm");
    return TRUE;
}

void CLineDefApply::OnOK() {
    ReadFlags();
    CDialog::OnOK();
}

// A click on All has already written the globals, so closing without OK must reset them or those
// choices would remain.
void CLineDefApply::OnCancel() {
    cadResetApplyFlags();
    CDialog::OnCancel();
}

namespace {

// While this is null, polylines get the plain line style dialog as well.
tPolylineStyleDialog gPolylineDialog = nullptr;

}  // namespace

// Returns the previous dialog so that a caller can put it back later; null removes the
// replacement.
tPolylineStyleDialog cadSetPolylineStyleDialog(tPolylineStyleDialog dialog) {
    const tPolylineStyleDialog previous = gPolylineDialog;
    gPolylineDialog = dialog;
    return previous;
}

// Returns 1 when the dialog was cancelled and 0 otherwise. A null window gives 1 with the line
// style dialog, which then cancels itself.
int cadRunLineStyleDialog(tLineStyle& style, int polylineFlag, tCadView* window, int layerPen) {
    style.lineType = static_cast<std::int16_t>(style.lineType - 1);
    INT_PTR answer = IDCANCEL;
    if (polylineFlag != 0 && gPolylineDialog != nullptr) {
        answer = gPolylineDialog(window, style, layerPen);
    } else {
        CLineStyleDlg dialog(window, style, layerPen, cadParentWindow(window));
        answer = dialog.DoModal();
    }
    if (window != nullptr)
        window->HostWindow().SetFocus();
    // Undoes the shift for every answer. After Cancel in CLineStyleDlg, a line type of 5 went to 4
    // and is 5 again.
    style.lineType = static_cast<std::int16_t>(style.lineType + 1);
    // Done after Cancel too, because Apply may have changed entities before the dialog was closed.
    if (window != nullptr)
        window->SetDataDirty(true);
    return answer == IDCANCEL ? 1 : 0;
}
