/*
 * Edits the drawing's view defaults through a main dialog and a point style dialog, and offers the
 * ruler switch as a verb of its own. Both dialogs and the ruler verb work directly on one raw byte
 * record, reading and writing each field at its offset with a fixed width. Tables pair control ids
 * with fields, and the main dialog loads and stores by walking the same tables. Its controls reach
 * the record only in OnOK, while the point style dialog writes at its own OK, before the main
 * dialog is closed. The verbs then refresh the window and mark the drawing modified.
 */
#include "cad/window/view_settings_dlg.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "cad/base/cad_library.h"
#include "cad/base/dialog_settings.h"
#include "cad/base/macro_state.h"
#include "cad/base/window_services.h"
#include "cad/engine/cad_engine.h"
#include "cad/macro/live_verbs.h"
#include "cad/macro/macro_prompts.h"
#include "cad/macro/verb_dispatcher.h"
#include "cad/render/display_settings.h"
#include "cad/store/byte_io.h"
#include "cad/store/drawing_state.h"
#include "cad/window/cad_window.h"
#include "cad/window/colour_button.h"
#include "cad/window/control_bar_area.h"
#include "core/number_edit.h"
#include "platform/ui/control_looks.h"
#include "platform/ui/controls.h"

namespace {

using P = CPointStyleDlg;
using W = CViewSettingsDlg;
using V = ViewDefaultsLayout;

constexpr int kStyleCount = 5;
constexpr const char* kStyleNames[kStyleCount] = {"Point", "None", "Cross", "X Cross", "Blip"};
// The low five bits of a style hold the index into kStyleNames and the next three bits add the
// surrounding shapes. A cross in a circle is 2 + 32 = 34.
constexpr int kStyleMask = 31, kCircleBit = 32, kBoxBit = 64, kDiamondBit = 128;
constexpr double kMaxPointSize = 100;

const DlgTemplate kPointStyleTemplate{
    P::IDD,
    "Point Style",
    {
        {P::kStyle, DlgKind::ComboDropList, "", "style"},
        {P::kCircle, DlgKind::CheckBox, "Add &Circle", "around"},
        {P::kBox, DlgKind::CheckBox, "Add &Box", "around"},
        {P::kDiamond, DlgKind::CheckBox, "Add &Diamond", "around"},
        {-1, DlgKind::Static, "Point Si&ze (mm)", "size"},
        {P::kSize, DlgKind::Edit, "", "size"},
        {IDOK, DlgKind::DefPushButton, "OK"},
        {IDCANCEL, DlgKind::PushButton, "Cancel"},
        {IDHELP, DlgKind::PushButton, "&Help"},
    },
};

constexpr tDialogToolTip kPointStyleTips[] = {
    {P::kSize,
     "Enter a value for the point size. A negative value is interpreted as a percentage of the screen size "
     "regardless of magnification"},
};

const DlgTemplate kViewSettingsTemplate{
    W::IDD,
    "View Settings",
    {
        {W::kCoordinates, DlgKind::CheckBox, "Show &coordinates", "show"},
        {W::kPolar, DlgKind::CheckBox, "&Polar coordinates", "show"},
        {W::kGeometry, DlgKind::CheckBox, "Show &geometry", "show"},
        {W::kArcCentres, DlgKind::CheckBox, "Show a&rc centers", "show"},
        {W::kBigCursor, DlgKind::CheckBox, "Big C&ursor", "show"},
        {W::kRuler, DlgKind::CheckBox, "Ru&ler", "show"},
        {W::kScrollBars, DlgKind::CheckBox, "Display &scroll bars", "scroll"},
        {-1, DlgKind::Static, "Set scroll &interval to", "scroll"},
        {W::kScrollInterval, DlgKind::Edit, "", "scroll"},
        {-1, DlgKind::Static, "&Annotation to draw", "annotation"},
        {W::kAnnotations, DlgKind::ComboDropList, "", "annotation"},
        {-1, DlgKind::Static, "&Hatch to draw", "hatch"},
        {W::kHatches, DlgKind::ComboDropList, "", "hatch"},
        {-1, DlgKind::Static, "Bit&maps to draw", "bitmaps"},
        {W::kBitmaps, DlgKind::ComboDropList, "", "bitmaps"},
        {-1, DlgKind::Static, "Sho&w Data Items", "data"},
        {W::kDataItems, DlgKind::ComboDropList, "", "data"},
        {-1, DlgKind::Static, "Text to &boxes at", "boxes"},
        {W::kTextToBoxes, DlgKind::Edit, "", "boxes"},
        {-1, DlgKind::Static, "% of screen", "boxes"},
        {-1, DlgKind::Static, "Text to &dots at", "dots"},
        {W::kTextToDots, DlgKind::Edit, "", "dots"},
        {-1, DlgKind::Static, "% of screen", "dots"},
        {-1, DlgKind::Static, "&Objects drawn at", "objects"},
        {W::kObjectsAsBoxes, DlgKind::Edit, "", "objects"},
        {-1, DlgKind::Static, "% of screen", "objects"},
        {W::kBackground, DlgKind::PushButton, "Bac&kground Color", "buttons", 0, 0, 0, 0, BS_OWNERDRAW},
        {W::kPointStyle, DlgKind::PushButton, "Poi&nt Style...", "buttons"},
        {W::kBarFont, DlgKind::PushButton, "Control Bar Font", "buttons"},
        {IDOK, DlgKind::DefPushButton, "OK"},
        {IDCANCEL, DlgKind::PushButton, "Cancel"},
        {IDHELP, DlgKind::PushButton, "&Help"},
    },
};

constexpr tDialogToolTip kViewSettingsTips[] = {
    {W::kPolar, "Check this and 'Show coordinates' to display polar coordinates"},
    {W::kArcCentres, "Check this to display the centre of a circle or arc. (These are never printed)"},
    {W::kScrollInterval, "Enter the a value which determines the sensitivity of the scroll bar"},
    {W::kTextToBoxes,
     "Enter a value as a percentage of screen size below which the text is displayed as a box"},
    {W::kTextToDots,
     "Enter a value as a percentage of screen size below which the text is displayed as a dot"},
    {W::kObjectsAsBoxes,
     "Enter a value as a percentage of screen size below which any object is displayed as a box"},
};

// The lists of the dialog, each with its field and its names in index order.
struct tViewList {
    int id;
    std::int32_t field;
    // The position of a name is the number kept in the record, so inserting or reordering names
    // changes what existing drawings show.
    std::initializer_list<const char*> names;
};
const tViewList kLists[] = {
    {W::kAnnotations, V::kAnnotations, {"None", "All", "Text Only", "Dimensions Only", "Text to Boxes"}},
    {W::kHatches, V::kHatches, {"None", "All", "Selected"}},
    {W::kBitmaps, V::kBitmaps, {"Normal", "All", "None"}},
    {W::kDataItems, V::kDataItems, {"Normal", "All", "None"}},
};

// The check boxes, each with its field (the ruler box shows the field inverted).
struct tViewCheck {
    int id;
    std::int32_t field;
    // True when the record holds the opposite of what the box says. Loading and storing both
    // compare with this flag, so one loop serves both kinds.
    bool inverted;
};
constexpr tViewCheck kChecks[] = {
    {W::kCoordinates, V::kCoordinates, false}, {W::kPolar, V::kPolar, false},
    {W::kGeometry, V::kGeometry, false},       {W::kArcCentres, V::kArcCentres, false},
    {W::kBigCursor, V::kBigCursor, false},     {W::kRuler, V::kRulerHidden, true},
    {W::kScrollBars, V::kScrollBars, false},
};

// The size edits in the order of CViewSettingsDlg::m_sizes, each a fraction of the screen.
struct tViewSize {
    int id;
    std::int32_t field;
};
constexpr tViewSize kSizes[] = {{W::kTextToBoxes, V::kTextToBoxes},
                                {W::kTextToDots, V::kTextToDots},
                                {W::kObjectsAsBoxes, V::kObjectsAsBoxes}};

// The cast is unchecked: the id must belong to a combo box of the dialog's template.
CComboBox* Combo(CWnd& dialog, int id) {
    return static_cast<CComboBox*>(dialog.GetDlgItem(id));
}

// A number edit's text read as a number; false when it lies outside the edit's range.
bool InRange(CFloatEdit& edit) {
    std::string text;
    edit.GetWindowText(text);
    // Text that does not begin with a number reads as 0, so an empty field passes whenever the
    // range includes 0.
    const double value = std::atof(text.c_str());
    return value >= edit.GetMin() && value <= edit.GetMax();
}

}  // namespace

// The record is borrowed and written in OnOK, so it must outlive the dialog.
CPointStyleDlg::CPointStyleDlg(CWnd* parent, std::uint8_t* record)
    : CDialog(kPointStyleTemplate, parent), m_record(record), m_size(std::make_unique<CFloatEdit>()) {}

CPointStyleDlg::~CPointStyleDlg() = default;

BOOL CPointStyleDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    CComboBox* styles = Combo(*this, kStyle);
    for (const char* name : kStyleNames)
        styles->AddString(name);
    const int style = cadGet<std::int16_t>(m_record, V::kPointStyle);
    // The remainder drops the shape bits: 34 % 32 gives 2, Cross. An index past the end of the
    // list shows the last name, so 7 selects Blip.
    styles->SetCurSel(std::min(style % 32, kStyleCount - 1));
    CheckDlgButton(kCircle, (style & kCircleBit) != 0 ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(kBox, (style & kBoxBit) != 0 ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(kDiamond, (style & kDiamondBit) != 0 ? BST_CHECKED : BST_UNCHECKED);
    m_size->SubclassDlgItem(kSize, this);
    // Negative sizes are allowed because they mean a percentage of the screen instead of
    // millimetres.
    m_size->SetParameters(-kMaxPointSize, kMaxPointSize, "%.1f");
    m_size->SetValue(cadGet<double>(m_record, V::kPointSize));
    cadCentreWindow(0, this);
    EnableToolTips(TRUE);
    cadSetToolTips(*this, kPointStyleTips);
    return TRUE;
}

BOOL CPointStyleDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (LOWORD(wParam) == IDHELP && HIWORD(wParam) == BN_CLICKED)
        return OnHelpInfo(nullptr);
    return CDialog::OnCommand(wParam, lParam);
}

BOOL CPointStyleDlg::OnHelpInfo(void*) {
    cadShowDialogHelp(m_hWnd, "Dialogs/Point_Style_Dialog.htm");
    return TRUE;
}

// The size is checked before anything is written, so a refused value leaves the record untouched
// and the dialog open.
void CPointStyleDlg::OnOK() {
    if (!InRange(*m_size)) {
        m_size->GetValue();  // the range message, and the nearest bound shown
        GotoDlgCtrl(m_size.get());
        return;
    }
    // With no selection GetCurSel is negative; the first style, Point, is taken then so that the
    // sum below cannot borrow from the shape bits.
    const int index = std::max(0, Combo(*this, kStyle)->GetCurSel());
    const int style = index + (IsDlgButtonChecked(kCircle) ? kCircleBit : 0) +
                      (IsDlgButtonChecked(kBox) ? kBoxBit : 0) +
                      (IsDlgButtonChecked(kDiamond) ? kDiamondBit : 0);
    // The masks together keep the low eight bits. X Cross in a box is 3 + 64 = 67 and passes
    // unchanged.
    cadPut(m_record, V::kPointStyle,
           static_cast<std::int16_t>(style & (kStyleMask | kCircleBit | kBoxBit | kDiamondBit)));
    cadPut(m_record, V::kPointSize, m_size->GetValue());
    CDialog::OnOK();
}

// The record is borrowed for the life of the dialog and also handed to the point style dialog. The
// edit objects are made here but have no control until OnInitDialog attaches them.
CViewSettingsDlg::CViewSettingsDlg(tCadEngine& engine, std::uint8_t* record, CWnd* parent)
    : CDialog(kViewSettingsTemplate, parent),
      m_engine(engine),
      m_record(record),
      m_background(std::make_unique<CColourButton>()),
      m_interval(std::make_unique<CIntEdit>()) {
    for (auto& edit : m_sizes)
        edit = std::make_unique<CFloatEdit>();
}

CViewSettingsDlg::~CViewSettingsDlg() = default;

BOOL CViewSettingsDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    for (const tViewList& list : kLists) {
        CComboBox* combo = Combo(*this, list.id);
        for (const char* name : list.names)
            combo->AddString(name);
        // The names must be in the list before an index can be selected.
        combo->SetCurSel(cadGet<std::int16_t>(m_record, list.field));
    }
    for (const tViewCheck& check : kChecks) {
        // The comparison works as an exclusive or. For the ruler, a hidden field of 0 gives false
        // != true, so the box is checked; for the other boxes, inverted is false and the field's
        // state is shown as it is.
        const bool on = (cadGet<std::int16_t>(m_record, check.field) != 0) != check.inverted;
        CheckDlgButton(check.id, on ? BST_CHECKED : BST_UNCHECKED);
    }
    m_interval->SubclassDlgItem(kScrollInterval, this);
    m_interval->SetParameters(0, 100, "%d");
    m_interval->SetValue(cadGet<std::int16_t>(m_record, V::kScrollInterval));
    for (std::size_t i = 0; i < std::size(kSizes); ++i) {
        m_sizes[i]->SubclassDlgItem(kSizes[i].id, this);
        m_sizes[i]->SetParameters(0, 100, "%.1f");
        // The record keeps a fraction of the screen and the edit shows a percentage: 0.05 appears
        // as 5.0. OnOK divides by 100 again.
        m_sizes[i]->SetValue(cadGet<double>(m_record, kSizes[i].field) * 100);
    }
    m_background->SubclassDlgItem(kBackground, this);
    // Only the 24 colour bits go to the button, because the stored value can also carry
    // kChosenColourBit.
    m_background->SetButtonColour(static_cast<COLORREF>(cadGet<std::int32_t>(m_record, V::kBackground)) &
                                  0xFFFFFF);
    cadCentreWindow(0, this);
    EnableToolTips(TRUE);
    cadSetToolTips(*this, kViewSettingsTips);
    return TRUE;
}

BOOL CViewSettingsDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    // Edit and combo notifications share this handler with the buttons, so everything but a click
    // goes to the base class.
    if (HIWORD(wParam) != BN_CLICKED)
        return CDialog::OnCommand(wParam, lParam);
    switch (LOWORD(wParam)) {
        case kPointStyle: {
            // This dialog writes to the same record at its own OK. Cancelling the view settings
            // afterwards does not bring the old point style back.
            CPointStyleDlg dialog(this, m_record);
            dialog.DoModal();
            return TRUE;
        }
        case kBarFont:
            cadSetPowerBarFontCommand(m_engine);
            return TRUE;
        case IDHELP:
            return OnHelpInfo(nullptr);
        default:
            return CDialog::OnCommand(wParam, lParam);
    }
}

BOOL CViewSettingsDlg::OnHelpInfo(void*) {
    cadShowDialogHelp(m_hWnd, "Dialogs/View_Settings_Dialog.htm");
    return TRUE;
}

// Copies every control into the record, marks the drawing modified and ends the dialog last.
void CViewSettingsDlg::OnOK() {
    for (const tViewList& list : kLists) {
        const int index = Combo(*this, list.id)->GetCurSel();
        // A negative index means nothing is selected, and the field then keeps its earlier value.
        if (index >= 0)
            cadPut(m_record, list.field, static_cast<std::int16_t>(index));
    }
    for (const tViewCheck& check : kChecks) {
        const bool on = IsDlgButtonChecked(check.id) != 0;
        // The inverse of the test in OnInitDialog: a checked ruler box gives true != true, so the
        // hidden field becomes 0.
        cadPut(m_record, check.field, static_cast<std::int16_t>(on != check.inverted ? 1 : 0));
    }
    cadPut(m_record, V::kScrollInterval, static_cast<std::int16_t>(m_interval->GetValue()));
    for (std::size_t i = 0; i < std::size(kSizes); ++i)
        cadPut(m_record, kSizes[i].field, m_sizes[i]->GetValue() / 100);
    const COLORREF colour = m_background->GetButtonColour() & 0xFFFFFF;
    // The bit is added again on each store, since the button's colour has been masked to 24 bits.
    cadPut(m_record, V::kBackground, static_cast<std::int32_t>(colour | kChosenColourBit));
    // The change is reported through the view when the engine has one, otherwise to the engine
    // itself.
    if (tCadView* view = cadViewOf(m_engine))
        view->SetDataDirty(true);
    else
        m_engine.SetDataDirty(true);
    CDialog::OnOK();
}

namespace {

// Null when the engine has no view or its view is not a CCadWindow, so callers test the result
// before using it.
CCadWindow* WindowOf(tCadEngine& engine) {
    return dynamic_cast<CCadWindow*>(cadViewOf(engine));
}

void MarkModified(tCadEngine& engine) {
    if (tCadView* view = cadViewOf(engine))
        view->SetDataDirty(true);
    else
        engine.SetDataDirty(true);
}

}  // namespace

// Runs the dialog unless macro input is pending; in that case the settings stay as they are. The
// drawing is marked modified on every path, including Cancel, after which a point style may
// already have been stored. The result is 0 throughout.
std::int32_t cadViewSettingsCommand(tCadEngine& engine) {
    if (!cadMacroState().InputPending()) {
        CCadWindow* window = WindowOf(engine);
        CViewSettingsDlg dialog(engine, engine.GetDrawingState().GetViewDefaults(), window);
        const INT_PTR result = dialog.DoModal();
        // The handle is tested again after the modal loop, during which the window can have lost
        // it.
        if (window != nullptr && window->m_hWnd != nullptr)
            window->SetFocus();
        if (result == IDOK) {
            // The verb's point is the cursor, which goes to the middle of the view.
            cadLibrary().pointSource = 1;
            if (window != nullptr) {
                double cx = 0, cy = 0;
                window->GetVPort()->GetViewCentre(cx, cy);
                window->SetCursorPosition(cx, cy);
                // The ruler or scroll bars may have been switched, so the layout is worked out
                // again before the view is redrawn.
                window->AdjustSizeAndRuler();
                window->SetViewDirty();
                if (window->m_hWnd != nullptr)
                    window->Invalidate(TRUE);
            }
        }
    }
    MarkModified(engine);
    return 0;
}

// Asks whether to show the rulers and returns the state from before the question, not the answer.
// With hidden rulers and an answer of 1, the hidden field becomes 0 and the verb returns 0.
std::int32_t cadSetRulerCommand(tCadEngine& engine) {
    std::uint8_t* record = engine.GetDrawingState().GetViewDefaults();
    const std::int32_t shown = cadGet<std::int16_t>(record, V::kRulerHidden) == 0 ? 1 : 0;
    // The current state is the starting answer, so a prompt that leaves it alone changes nothing.
    std::int32_t answer = shown;
    engine.Commands().Prompts().AskInt("Show Rulers?", answer);
    // The field says hidden, so the answer is turned round: 0 stores 1, and any other number
    // stores 0.
    cadPut(record, V::kRulerHidden, static_cast<std::int16_t>(answer == 0 ? 1 : 0));
    if (CCadWindow* window = WindowOf(engine))
        window->AdjustSizeAndRuler();
    MarkModified(engine);
    return shown;
}

namespace {
const tVerbRegistration kViewSettingsVerbs{{"VIEWDEF", cadViewSettingsCommand},
                                           {"SETRULER", cadSetRulerCommand}};
}  // namespace
