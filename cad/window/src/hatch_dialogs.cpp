/*
 * Runs the dialog that picks a hatch pattern or solid fill, and the one that chooses which hatch
 * attributes are applied. The fill dialog edits a working copy of the settings; on accept, apply
 * or take-from it copies them to the caller and ends with a result that cadRunHatchDialog acts on.
 * Taking from an existing hatch opens the dialog again with that hatch's values. The scale goes
 * through the shared hatch table instead of the settings, and the apply flags are shared as well.
 * Registration hands both runners to the hatch commands.
 */
#include "cad/window/hatch_dialogs.h"

#include <cmath>

#include "cad/base/cad_library.h"
#include "cad/base/dialog_settings.h"
#include "cad/base/window_services.h"
#include "cad/engine/cad_engine.h"
#include "cad/input/cad_view.h"
#include "cad/store/hatch_table.h"
#include "cad/window/cad_window.h"
#include "cad/window/colour_button.h"
#include "cad/window/graphic_menu.h"
#include "core/number_edit.h"
#include "platform/ui/control_looks.h"
#include "platform/ui/controls.h"

namespace {

using H = CHatchSolidFillDlg;
using A = CHatchApply;

// Marks a style as a solid fill, with the colour in the low 24 bits: a pure red fill is
// 0x100000FF.
constexpr std::int32_t kSolidBit = 0x10000000;
// Index 1 is the fallback pattern when a style's index does not fit the table.
constexpr std::int32_t kFirstPattern = kHatchPatternBits + 1;
constexpr std::int32_t kByLayer = 256;
constexpr std::int32_t kByBlock = 0;

const DlgTemplate kFillTemplate{
    H::IDD,
    "Hatch or Solid Fill",
    {
        {H::kHatch, DlgKind::RadioButton, "&Hatch", "mode"},
        {H::kSolid, DlgKind::RadioButton, "&Solid fill", "mode"},
        {H::kPatterns, DlgKind::ListBox, "", "pattern"},
        {H::kPreview, DlgKind::PushButton, "Pre&View patterns", "pattern"},
        {H::kColour, DlgKind::PushButton, "S&et Color...", "pattern", 0, 0, 0, 0, BS_OWNERDRAW},
        {H::kScaleLabel, DlgKind::Static, "Sc&ale", "scale"},
        {H::kScale, DlgKind::Edit, "", "scale"},
        {H::kAngleLabel, DlgKind::Static, "&Rotate pattern", "scale"},
        {H::kAngle, DlgKind::Edit, "", "scale"},
        {H::kPenGroup, DlgKind::GroupBox, "Pen", "pen"},
        {H::kOverride, DlgKind::CheckBox, "Ove&rride default pen", "pen"},
        {H::kPen, DlgKind::PushButton, "With &Pen", "pen", 0, 0, 0, 0, BS_OWNERDRAW},
        {H::kTakeFrom, DlgKind::PushButton, "&Take from", "buttons"},
        {H::kApply, DlgKind::PushButton, "Appl&y", "buttons"},
        {H::kOk, DlgKind::DefPushButton, "&OK", "buttons"},
        {IDCANCEL, DlgKind::PushButton, "&Cancel", "buttons"},
    },
};

constexpr tDialogToolTip kFillTips[] = {
    {H::kHatch, "Select this to display the hatch options"},
    {H::kSolid, "Select this to display solid fill options"},
    {H::kPatterns, "Select a hatch pattern from the list"},
    {H::kPreview, "Select this to preview the hatch patterns in the list"},
    {H::kColour, "Click this to select a fill colour from the colour palette"},
    {H::kScale, "Enter a value for the hatch pattern scale"},
    {H::kOverride, "Select this to override the default hatch pen color specified in the hatch.pat file"},
    {H::kTakeFrom, "Select this to select the hatch attributes to an existing hatch"},
    {H::kApply, "Apply the hatch attributes to selected entities"},
    {H::kAngle, "Enter a value for the hatch angle (0..360)"},
};

const DlgTemplate kApplyTemplate{
    A::IDD,
    "Apply What ?",
    {
        {A::kAll, DlgKind::CheckBox, "&All", "flags"},
        {A::kStyle, DlgKind::CheckBox, "&Fill /hatch style", "flags"},
        {A::kPen, DlgKind::CheckBox, "&Hatch Pen", "flags"},
        {A::kScale, DlgKind::CheckBox, "Hatch &Scale", "flags"},
        {A::kAngle, DlgKind::CheckBox, "Hatch &Angle", "flags"},
        {IDOK, DlgKind::DefPushButton, "OK", "buttons"},
        {IDCANCEL, DlgKind::PushButton, "Cancel", "buttons"},
    },
};

constexpr tDialogToolTip kApplyTips[] = {
    {A::kAll, "Check this to apply all hatch attributes"},
    {A::kStyle, "Check this to apply fill or hatch style attribute"},
    {A::kPen, "Check this to apply pen color attribute"},
    {A::kScale, "Check this to apply hatch scale attribute"},
    {A::kAngle, "Check this to apply hatch angle attribute"},
};

// Looks only at the bits that tell the kind of style, so the index in the low bits and the top bit
// do not affect the answer.
bool IsPattern(std::int32_t value) {
    return (value & 0x7F000000) == kHatchPatternBits;
}

// A missing table counts as having no patterns.
int PatternCount(const tHatchTable* table) {
    return table != nullptr ? static_cast<int>(table->patterns.size()) : 0;
}

}  // namespace

// ---- CHatchSolidFillDlg ----

CHatchSolidFillDlg::CHatchSolidFillDlg(const char* message, tHatchSettings& settings, CWnd* parent,
                                       tCadView* window)
    : CDialog(kFillTemplate, parent),
      m_message(message != nullptr ? message : ""),
      m_caller(settings),
      m_settings(settings),
      m_window(window != nullptr ? window : static_cast<tCadView*>(cadGetCurrentView())),
      m_colour(std::make_unique<CColourButton>()),
      m_pen(std::make_unique<CColourButton>()),
      m_scale(std::make_unique<CFloatEdit>()),
      m_angle(std::make_unique<CFloatEdit>()) {
    // This is one past the last valid pattern style: with three patterns the valid styles are
    // kHatchPatternBits + 0 to + 2, and this is + 3.
    m_highest = kHatchPatternBits + PatternCount(cadHatchTable());
}

CHatchSolidFillDlg::~CHatchSolidFillDlg() {
    // The window is destroyed here because the button and edit objects attached to its controls
    // are freed after this body; they must outlive the controls.
    if (m_hWnd != nullptr)
        DestroyWindow();
}

BOOL CHatchSolidFillDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    if (m_window == nullptr) {
        // Without a view there is no engine to work on, so the dialog ends with the same result as
        // a cancel.
        EndDialog(-1);
        return FALSE;
    }
    tCadEngine& engine = m_window->Engine();
    // The controls must be attached to their objects before LoadControls, which sets colours, pen
    // and numbers through those objects.
    m_colour->SubclassDlgItem(kColour, this);
    m_pen->SubclassDlgItem(kPen, this);
    m_scale->SubclassDlgItem(kScale, this);
    m_scale->SetParameters(0.001, 1000, "%lg");
    m_angle->SubclassDlgItem(kAngle, this);
    m_angle->SetParameters(0, 360, "%lg");

    // Apply is disabled only when all three hold: the dialog was opened for a polyline, no
    // selected hatch was collected, and the apply switch is 0.
    const bool noApply = m_message == "Hatch for Polyline" && cadCollectSelectedHatch(engine) == 0 &&
                         cadHatchApplySwitch() == 0;
    GetDlgItem(kApply)->EnableWindow(!noApply);
    GetDlgItem(kTakeFrom)->EnableWindow(TRUE);

    auto* list = static_cast<CListBox*>(GetDlgItem(kPatterns));
    // The patterns are added in table order because the list row is used as the table index, both
    // when a style is shown and when it is read back.
    if (const tHatchTable* table = cadHatchTable())
        for (const tHatchPattern& pattern : table->patterns)
            list->AddString(pattern.GetName());
    if (IsPattern(m_settings.style)) {
        // The own-pens flag is removed so that subtracting kHatchPatternBits leaves a plain index;
        // ReadControls sets it again from the override box. An index past the end of the table
        // falls back to pattern 1.
        m_settings.style &= ~kHatchOwnPens;
        if (m_settings.style >= m_highest)
            m_settings.style = kFirstPattern;
    }
    LoadControls();
    if (cadToolTips)
        EnableToolTips(TRUE);
    cadSetToolTips(*this, kFillTips);
    cadCentreWindow(0, this);
    return TRUE;
}

// The mode buttons and the override box must be set before ShowMode at the end, because the pen
// button's state is worked out from them.
void CHatchSolidFillDlg::LoadControls() {
    const bool hatch = IsPattern(m_settings.style);
    CheckDlgButton(kHatch, hatch ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(kSolid, hatch ? BST_UNCHECKED : BST_CHECKED);
    auto* list = static_cast<CListBox*>(GetDlgItem(kPatterns));
    if (hatch) {
        // The row is the style less the pattern bits, so kHatchPatternBits + 5 selects row 5.
        list->SetCurSel(m_settings.style - kHatchPatternBits);
        m_colour->SetButtonColour(0);
    } else {
        m_colour->SetButtonColour(static_cast<COLORREF>(m_settings.style & 0xFFFFFF));
        // A row is selected even for a solid fill, so that switching to Hatch starts with a
        // pattern chosen.
        list->SetCurSel(1);
    }
    CheckDlgButton(kOverride, m_settings.penOverride != 0 ? BST_CHECKED : BST_UNCHECKED);
    ShowPen();
    const tHatchTable* table = cadHatchTable();
    const double scale = table != nullptr ? table->scale : 1.0;
    // A scale of practically zero is shown as 1, since the field's range starts at 0.001.
    m_scale->SetValue(std::fabs(scale) <= 1e-12 ? 1.0 : scale);
    m_angle->SetValue(m_settings.angle);
    ShowMode(hatch);
}

void CHatchSolidFillDlg::ShowMode(bool hatch) {
    for (int id :
         {kPatterns, kPreview, kPenGroup, kOverride, kPen, kScaleLabel, kScale, kAngleLabel, kAngle}) {
        GetDlgItem(id)->ShowWindow(hatch ? SW_SHOW : SW_HIDE);
        GetDlgItem(id)->EnableWindow(hatch);
    }
    GetDlgItem(kColour)->ShowWindow(hatch ? SW_HIDE : SW_SHOW);
    GetDlgItem(kColour)->EnableWindow(!hatch);
    // This must follow the loop, which enables the pen button for each hatch; the button has to be
    // disabled again when the override is off.
    ShowPenEnabled();
}

// The pen button works only for a hatch whose default pen is overridden, so it has to be checked
// again after a change of either the mode or the override box.
void CHatchSolidFillDlg::ShowPenEnabled() {
    const bool on = IsDlgButtonChecked(kOverride) == BST_CHECKED && IsDlgButtonChecked(kHatch) == BST_CHECKED;
    GetDlgItem(kPen)->EnableWindow(on);
    if (cadToolTips)
        GetDlgItem(kPen)->SetToolTip(on ? "Select a hatch pattern colour from the colour palette"
                                        : "Check the 'Override default pen' to enable this");
}

void CHatchSolidFillDlg::ShowPen() {
    const std::int32_t pen = m_settings.pen;
    // Pens 256 and 0 are shown by name, as ByLayer and ByBlock; other pens get the plain button
    // label.
    const char* label = pen == kByLayer ? "ByLayer" : pen == kByBlock ? "ByBlock" : "With &Pen";
    m_pen->SetPen(pen, label, -1);
}

// Builds the settings from the controls, so the window must still exist. The scale goes straight
// into the shared table, where it takes effect without the copy made in Finish.
void CHatchSolidFillDlg::ReadControls() {
    if (IsDlgButtonChecked(kHatch) == BST_CHECKED) {
        // GetCurSel gives -1 when no row is selected, and pattern 1 is used then.
        const int selected = static_cast<CListBox*>(GetDlgItem(kPatterns))->GetCurSel();
        m_settings.style = kHatchPatternBits + (selected >= 0 ? selected : 1);
    } else {
        // The colour fills the low 24 bits below the solid bit: colour 0x00FF00 gives 0x1000FF00.
        m_settings.style = static_cast<std::int32_t>(m_colour->GetButtonColour() & 0xFFFFFF) + kSolidBit;
    }
    m_settings.penOverride = IsDlgButtonChecked(kOverride) == BST_CHECKED ? 1 : 0;
    m_settings.pen = m_pen->GetPen();
    if (tHatchTable* table = cadHatchTable())
        table->scale = m_scale->GetValue();
    m_settings.angle = m_angle->GetValue();
    // A pattern without an override is marked as using its own pens. A solid fill never gets this
    // flag here.
    if (IsPattern(m_settings.style) && m_settings.penOverride == 0)
        m_settings.style |= kHatchOwnPens;
}

void CHatchSolidFillDlg::Finish(int result) {
    ReadControls();
    // This is where the caller's settings change; until then the dialog works on its own copy, so
    // a cancel leaves them alone.
    m_caller = m_settings;
    EndDialog(result);
}

void CHatchSolidFillDlg::PreviewPatterns() {
    auto* list = static_cast<CListBox*>(GetDlgItem(kPatterns));
    const int picked = cadGraphicMenu(m_message.c_str(), PatternCount(cadHatchTable()),
                                      cadDrawPatternThumbnail, list->GetCurSel());
    // A result of -1 means no thumbnail was picked, and the current row stays selected.
    if (picked != -1)
        list->SetCurSel(picked);
}

// Notifications from the handled controls are consumed even when their code is not the one acted
// on. The OK button has its own id here, so it ends through Finish and not through the base
// class's OnOK.
BOOL CHatchSolidFillDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    const int id = LOWORD(wParam);
    const int code = HIWORD(wParam);
    if (m_window == nullptr)
        return CDialog::OnCommand(wParam, lParam);
    switch (id) {
        case kHatch:
        case kSolid:
            if (code == BN_CLICKED)
                ShowMode(id == kHatch);
            return TRUE;
        case kOverride:
            if (code == BN_CLICKED)
                ShowPenEnabled();
            return TRUE;
        case kPreview:
            if (code == BN_CLICKED)
                PreviewPatterns();
            return TRUE;
        case kPatterns:
            // A double click on a pattern accepts the dialog, just as OK does.
            if (code == LBN_DBLCLK)
                Finish(0);
            return TRUE;
        case kOk:
            if (code == BN_CLICKED)
                Finish(0);
            return TRUE;
        case kApply:
            if (code == BN_CLICKED)
                Finish(kApplyResult);
            return TRUE;
        case kTakeFrom:
            if (code == BN_CLICKED)
                Finish(kTakeFromResult);
            return TRUE;
        default:
            return CDialog::OnCommand(wParam, lParam);
    }
}

LRESULT CHatchSolidFillDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // The pen button reports a new pen by its own message. The pen is stored at once and the
    // button's label refreshed, so that choosing pen 256 shows ByLayer.
    if (message == CColourButton::kPenChangedMessage && m_window != nullptr) {
        m_settings.pen = m_pen->GetPen();
        ShowPen();
        return 0;
    }
    return CDialog::WindowProc(message, wParam, lParam);
}

BOOL CHatchSolidFillDlg::OnHelpInfo(void*) {
    cadShowDialogHelp(m_hWnd, IsDlgButtonChecked(kHatch) == BST_CHECKED
                                  ? "Dialogs/Enter_Hatch_Dialog.htm"
                                  : "Dialogs/Enter_Solid_Fill_Dialog.htm");
    return TRUE;
}

void CHatchSolidFillDlg::OnCancel() {
    // The controls are not read, so neither the caller's settings nor the scale in the table
    // changes.
    EndDialog(-1);
}

// ---- CHatchApply ----

bool& CHatchApply::AllFlag() {
    // There is one flag for all instances, and it outlives the dialog, like the shared apply
    // flags.
    static bool all = true;
    return all;
}

void CHatchApply::OnSelectAll() {
    AllFlag() = true;
    cadHatchApplyFlags() = tHatchApplyFlags{};
}

CHatchApply::CHatchApply(CWnd* parent) : CDialog(kApplyTemplate, parent) {
    // Each new dialog starts from the defaults, so ticks from an earlier one do not carry over.
    OnSelectAll();
}

void CHatchApply::FlagsToBoxes() {
    const tHatchApplyFlags& flags = cadHatchApplyFlags();
    const auto show = [this](int id, bool on) { CheckDlgButton(id, on ? BST_CHECKED : BST_UNCHECKED); };
    show(kAll, AllFlag());
    show(kStyle, flags.style);
    show(kPen, flags.pen);
    show(kScale, flags.scale);
    show(kAngle, flags.angle);
}

void CHatchApply::BoxesToFlags() {
    tHatchApplyFlags& flags = cadHatchApplyFlags();
    const auto ticked = [this](int id) { return IsDlgButtonChecked(id) == BST_CHECKED; };
    AllFlag() = ticked(kAll);
    flags.style = ticked(kStyle);
    flags.pen = ticked(kPen);
    flags.scale = ticked(kScale);
    flags.angle = ticked(kAngle);
}

BOOL CHatchApply::OnInitDialog() {
    CDialog::OnInitDialog();
    FlagsToBoxes();
    if (cadToolTips)
        EnableToolTips(TRUE);
    cadSetToolTips(*this, kApplyTips);
    return TRUE;
}

BOOL CHatchApply::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (LOWORD(wParam) == kAll && HIWORD(wParam) == BN_CLICKED) {
        // The boxes are read first to get the new state of All, which is then copied to the four
        // attributes and shown: unticking All clears all four. Clicking a single attribute does
        // not change the All box.
        BoxesToFlags();
        tHatchApplyFlags& flags = cadHatchApplyFlags();
        flags.style = flags.pen = flags.scale = flags.angle = AllFlag();
        FlagsToBoxes();
        return TRUE;
    }
    return CDialog::OnCommand(wParam, lParam);
}

BOOL CHatchApply::OnHelpInfo(void*) {
    cadShowDialogHelp(m_hWnd, "Dialogs/Apply_Hatch_Attributes.htm");
    return TRUE;
}

void CHatchApply::OnOK() {
    // The ticks must be stored before the base class closes the dialog.
    BoxesToFlags();
    CDialog::OnOK();
}

// ---- Running them for the hatch commands ----

std::int16_t cadRunHatchDialog(tCadEngine& engine, const char* message, tHatchSettings& settings) {
    tCadView* window = cadViewOf(engine);
    // Without a view no dialog is shown, and 0 is returned with the settings unchanged.
    if (window == nullptr)
        return 0;
    for (;;) {
        // A new dialog is made on each round, so that it starts from the settings just taken from
        // a picked hatch.
        CHatchSolidFillDlg dialog(message, settings, cadParentWindow(window), window);
        const INT_PTR result = dialog.DoModal();
        if (result == 0)
            return 0;
        tHatchTable* table = cadHatchTable();
        if (result == H::kTakeFromResult) {
            // A failed pick ends the whole command instead of reopening the dialog.
            if (cadPickHatchIndex(engine) == -1 || table == nullptr)
                return -1;
            // After a pick, the style, pen and override are read from the same table slots that
            // the apply branch below fills.
            settings.style = table->currentHatch;
            settings.pen = table->spare[0];
            settings.penOverride = table->spare[1];
            settings.angle = cadCurrentHatchAngle();
            continue;
        }
        if (result == H::kApplyResult) {
            // The values go into the shared state first because cadApplyHatchStyle is given only
            // the engine, not the settings.
            cadCurrentHatchAngle() = settings.angle;
            if (table != nullptr) {
                table->currentHatch = settings.style;
                table->spare[0] = settings.pen;
                table->spare[1] = settings.penOverride;
            }
            cadApplyHatchStyle(engine);
        }
        // Apply ends with -1 just as a cancel does: its work is already done, and only 0 tells the
        // caller to go on with the settings.
        return -1;
    }
}

namespace {

// The parameter is not used because the dialog edits the shared flags directly.
bool RunApplyDialog(tHatchApplyFlags&) {
    CHatchApply dialog(cadParentWindow(static_cast<tCadView*>(cadGetCurrentView())));
    if (dialog.DoModal() == IDOK)
        return true;
    // A click on All writes the shared flags while the dialog is still open, so a cancel has to
    // put them back to their defaults.
    CHatchApply::OnSelectAll();
    return false;
}

}  // namespace

void cadRegisterHatchDialogs() {
    cadSetHatchDialog(cadRunHatchDialog);
    cadSetHatchApplyDialog(RunApplyDialog);
}
