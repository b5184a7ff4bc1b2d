/*
 * Runs the modal dialog that edits a text together with its height and attributes. It works on
 * copies: OnInitDialog takes the record's text defaults into m_font and the text into m_buffer,
 * the handlers change those, and OnOK writes them back to the caller and, if asked, to the
 * drawing's text default. ReadValues carries the controls into the copies and ShowValues carries
 * the copies into the controls, so a handler must read before it shows or the user's typing is
 * lost. The window size and the return key choice are kept in the settings between runs.
 */
#include "cad/macro/text_entry_dlg.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <new>

#include "cad/base/all_paths.h"
#include "cad/base/app_info.h"
#include "cad/base/dialog_settings.h"
#include "cad/base/message_boxes.h"
#include "cad/base/text_lines.h"
#include "cad/base/window_services.h"
#include "cad/engine/cad_engine.h"
#include "cad/input/cad_view.h"
#include "cad/macro/text_defaults_dialog.h"
#include "cad/macro/verb_dispatcher.h"
#include "cad/store/byte_io.h"
#include "cad/store/drawing_state.h"
#include "cad/store/element_records.h"
#include "cad/store/record_header.h"
#include "core/ini_list.h"
#include "core/number_edit.h"
#include "platform/ui/controls.h"
#include "platform/ui/message_box.h"

namespace {

using D = CTextEntryDlg;

// The view defaults' text-height unit index (int16).
constexpr std::int32_t kViewTextUnit = 52;
// Both limits are in the unit shown to the user, not in stored paper units: ReadHeight tests
// against them before it converts.
constexpr double kMinHeight = 0.001;
constexpr double kMaxHeight = 99999999.999;
constexpr const char* kSection = "TEXTEDIT";

// This is the starting layout. The thick frame lets the user resize the window, after which OnSize
// places the controls by kResizeTable.
const DlgTemplate kTextEntryTemplate{
    D::IDD,
    "Text Entry Dialog",
    {
        {D::kText, DlgKind::MultiLineEdit, "", nullptr, 7, 36, 286, 94},
        {D::kHeightGroup, DlgKind::GroupBox, "", nullptr, 7, 4, 286, 28},
        {-1, DlgKind::Static, "Text &Height", nullptr, 14, 16, 44, 8},
        {D::kHeight, DlgKind::Edit, "", nullptr, 60, 14, 64, 12},
        {D::kUnitName, DlgKind::Static, "", nullptr, 128, 16, 40, 8},
        {D::kTextDefaults, DlgKind::PushButton, "Text &Defaults >>", nullptr, 212, 13, 74, 14},
        {D::kReturnGroup, DlgKind::GroupBox, "", nullptr, 72, 134, 156, 32},
        {D::kAcceptReturn, DlgKind::CheckBox, "&Accept Return", nullptr, 79, 145, 64, 10},
        {D::kReturnKey, DlgKind::Static, "Press Ctrl-Enter", nullptr, 148, 142, 76, 8},
        {D::kReturnHint, DlgKind::Static, "to move to next line", nullptr, 148, 152, 76, 8},
        {IDOK, DlgKind::DefPushButton, "OK", nullptr, 7, 146, 50, 14},
        {IDCANCEL, DlgKind::PushButton, "Cancel", nullptr, 243, 146, 50, 14},
    },
    300,
    172,
    WS_THICKFRAME,
};

// How a control follows the dialog's size: moved across and down, and grown,
// by these shares of the change in width and height.
struct tResizeRule {
    int id;
    int acrossHalves;  // 2: with the right edge, 1: half-way (stays centred)
    int down;
    int wider;
    int taller;
};
// With the client area 40 wider and 10 taller, Cancel moves 40 across and 10 down, the return
// group moves 20 across and 10 down, and the text field grows by 40 and 10. Controls not listed
// here stay where they are.
constexpr tResizeRule kResizeTable[] = {
    {D::kHeightGroup, 0, 0, 1, 0}, {D::kTextDefaults, 2, 0, 0, 0}, {IDOK, 0, 1, 0, 0},
    {IDCANCEL, 2, 1, 0, 0},        {D::kReturnGroup, 1, 1, 0, 0},  {D::kAcceptReturn, 1, 1, 0, 0},
    {D::kReturnKey, 1, 1, 0, 0},   {D::kReturnHint, 1, 1, 0, 0},   {D::kText, 0, 0, 1, 1},
};

// The id must be in the table, since the result of the search is dereferenced without a test.
// OnSize meets this because m_placed is filled from the same table.
const tResizeRule& RuleOf(int id) {
    return *std::find_if(std::begin(kResizeTable), std::end(kResizeTable),
                         [id](const tResizeRule& rule) { return rule.id == id; });
}

INI_LIST* CadIni() {
    const AllPaths* paths = cadFindAllPaths();
    return paths != nullptr ? paths->Settings() : nullptr;
}

const char* ProductName() {
    // Static so that the returned pointer outlives the call; the next call overwrites the string.
    static std::string product;
    product = GetAppInfo()->GetProduct();
    return product.c_str();
}

// At most limit bytes of text, not cutting a character in two.
std::size_t CutUtf8(const std::string& text, std::size_t limit) {
    if (text.size() <= limit)
        return text.size();
    std::size_t cut = limit;
    // Bytes of the form 10xxxxxx continue a character, so the cut steps back to the byte that
    // starts it. With limit 5 and a three-byte character at 4 to 6, the cut lands on 4 and the
    // whole character is left out.
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80)
        --cut;
    return cut;
}

}  // namespace

CTextEntryDlg::CTextEntryDlg(int setDefault, std::uint8_t* record, std::string& text, CWnd* parent)
    : CDialog(kTextEntryTemplate, parent),
      m_engine(cadCurrentEngine()),
      m_record(record),
      m_setDefault(setDefault != 0),
      m_text(text),
      m_heightEdit(std::make_unique<CFloatEdit>()) {}

CTextEntryDlg::~CTextEntryDlg() {
    FreeBuffer();
    if (m_hWnd != nullptr)
        DestroyWindow();
}

void CTextEntryDlg::FreeBuffer() {
    m_buffer.reset();
}

int CTextEntryDlg::TextUnit() const {
    const std::uint8_t* view = m_engine->GetDrawingState().GetViewDefaults();
    // The result serves as an index into kPaperUnitNames, so a stored value outside the range is
    // pulled to its nearer end: -1 becomes 0.
    return std::clamp<int>(cadGet<std::int16_t>(view, kViewTextUnit), 0, kPaperUnitCount - 1);
}

BOOL CTextEntryDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    // Without a drawing there is nothing to edit: closing as cancelled leaves
    // the caller's text and record as they are.
    if (m_engine == nullptr || m_record == nullptr) {
        EndDialog(IDCANCEL);
        return TRUE;
    }
    std::memcpy(m_font.data(), m_record + TextLayout::kDefaults, m_font.size());
    m_startFont = m_font;
    // The nothrow form gives null on failure, which the test below relies on; plain new would
    // throw past it. The extra byte holds the terminator.
    m_buffer.reset(new (std::nothrow) char[kTextLimit + 1]);
    if (!m_buffer) {
        ::MessageBox(m_hWnd, "Cannot allocate Text Buffer", ProductName(), MB_OK | MB_ICONERROR);
        // 0 is not IDOK, so the callers of DoModal take this as not accepted.
        EndDialog(0);
        return TRUE;
    }
    // Converted first and cut afterwards, because the limit applies to the text in the form the
    // edit control holds.
    const std::string edit = cadTextToEditControl(m_text);
    const std::size_t length = CutUtf8(edit, kTextLimit);
    std::memcpy(m_buffer.get(), edit.data(), length);
    m_buffer[length] = '\0';
    m_length = static_cast<int>(length);
    static_cast<CEdit*>(GetDlgItem(kText))->LimitText(kTextLimit);
    m_heightEdit->SubclassDlgItem(kHeight, this);
    m_heightEdit->SetParameters(kMinHeight, kMaxHeight, "%lg");
    INI_LIST* ini = CadIni();
    // Off unless the settings exist and hold exactly 1.
    m_acceptReturn = ini != nullptr && ini->GetInt(kSection, "TAKERETURN", 0) == 1;

    GetWindowRect(&m_startRect);
    RECT client{};
    GetClientRect(&client);
    // The starting client size and the rectangles below are the fixed base for OnSize. They must
    // be taken before ApplySavedSize, which may already resize the window.
    m_startWidth = client.right - client.left;
    m_startHeight = client.bottom - client.top;
    m_placed.clear();
    for (const tResizeRule& rule : kResizeTable) {
        RECT r{};
        GetDlgItem(rule.id)->GetWindowRect(&r);
        // GetWindowRect gives screen coordinates, but MoveWindow on a child control expects those
        // of the parent's client area.
        ScreenToClient(&r);
        m_placed.push_back({rule.id, r});
    }
    // Set once the base positions are known and before ApplySavedSize: its MoveWindow brings a
    // size message at once, and OnSize ignores those that come before this flag.
    m_initialised = true;
    ApplySavedSize();
    ShowValues();
    if (cadToolTips)
        EnableToolTips(TRUE);
    cadCentreWindow(0, this);
    return TRUE;
}

void CTextEntryDlg::ApplySavedSize() {
    INI_LIST* ini = CadIni();
    if (ini == nullptr || ini->GetString(kSection, "DLGBOXSIZE", "", m_sizeText, sizeof m_sizeText) == 0)
        return;
    int left = 0, top = 0, right = 0, bottom = 0;
    // All four numbers or none are used. They are window edges, so 100,50,500,400 means a window
    // 400 wide and 350 high.
    if (std::sscanf(m_sizeText, "%d,%d,%d,%d", &left, &top, &right, &bottom) != 4)
        return;
    // A size saved on a larger screen is kept to this one; one below the
    // starting size is raised to it when the window is sized.
    int width = right - left, height = bottom - top;
    // GetSystemMetrics returns 0 when it fails; the width is then left unlimited instead of being
    // cut to nothing.
    if (GetSystemMetrics(SM_CXSCREEN) > 0)
        width = std::min(width, GetSystemMetrics(SM_CXSCREEN));
    if (GetSystemMetrics(SM_CYSCREEN) > 0)
        height = std::min(height, GetSystemMetrics(SM_CYSCREEN));
    MoveWindow(left, top, width, height);
}

void CTextEntryDlg::ShowValues() {
    CheckDlgButton(kAcceptReturn, m_acceptReturn ? BST_CHECKED : BST_UNCHECKED);
    // The first argument removes style bits, the second adds them. With ES_WANTRETURN the field
    // takes Enter as a new line; without it Enter presses the default button and Ctrl-Enter breaks
    // the line.
    GetDlgItem(kText)->ModifyStyle(m_acceptReturn ? 0 : ES_WANTRETURN, m_acceptReturn ? ES_WANTRETURN : 0);
    SetDlgItemText(kReturnKey, m_acceptReturn ? "Press Enter" : "Press Ctrl-Enter");
    // Replaces whatever the field holds with the buffer, which is why the handlers call ReadValues
    // first.
    SetDlgItemText(kText, m_buffer ? m_buffer.get() : "");
    const int unit = TextUnit();
    m_heightEdit->SetValue(cadFromPaperUnits(cadGet<float>(m_font.data(), TextDefaultLayout::kHeight), unit));
    SetDlgItemText(kUnitName, kPaperUnitNames[unit]);
}

bool CTextEntryDlg::ReadHeight() {
    std::string typed;
    m_heightEdit->GetWindowText(typed);
    const double value = std::atof(typed.c_str());  // as the edit reads it
    // The edit puts a value out of range into it, with its message; the user
    // then sees what OK would take.
    const double height = m_heightEdit->GetValue();
    // Written as a negation so that a NaN, which fails both comparisons, is refused too. The last
    // test refuses a height the edit has replaced: if 0 was typed and 0.001 now stands there, the
    // user has to confirm it.
    if (!(height >= kMinHeight && height <= kMaxHeight) || height != value)
        return false;
    // Stored as a float in paper units, the reverse of the conversion in ShowValues.
    cadPut(m_font.data(), TextDefaultLayout::kHeight,
           static_cast<float>(cadToPaperUnits(height, TextUnit())));
    return true;
}

bool CTextEntryDlg::ReadValues() {
    // The height comes first because it is the step that can refuse. On false neither m_font nor
    // m_buffer has changed.
    if (!m_buffer || !ReadHeight())
        return false;
    std::string edit;
    GetDlgItemText(kText, edit);
    const std::size_t length = CutUtf8(edit, kTextLimit);
    std::memcpy(m_buffer.get(), edit.data(), length);
    m_buffer[length] = '\0';
    m_length = static_cast<int>(length);
    return true;
}

void CTextEntryDlg::OnAcceptReturn() {
    // The box already shows the new state while m_acceptReturn still holds the old one, which is
    // what puts the box back if the height is refused.
    const bool checked = IsDlgButtonChecked(kAcceptReturn) == BST_CHECKED;
    // A refused height leaves everything as it was, the user's text included.
    if (!ReadValues()) {
        CheckDlgButton(kAcceptReturn, m_acceptReturn ? BST_CHECKED : BST_UNCHECKED);
        return;
    }
    // Changed between reading and showing, so that ShowValues sets the style, hint and tick for
    // the new choice and then puts the text back.
    m_acceptReturn = checked;
    ShowValues();
    GotoDlgCtrl(GetDlgItem(kText));
}

void CTextEntryDlg::OnTextDefaults() {
    // Takes the typed height and text into the copies first. The defaults dialog then starts from
    // that height, and ShowValues does not bring back older text.
    if (!ReadValues())
        return;
    EnableWindow(FALSE);
    std::array<std::uint8_t, kTextDefaultLength> copy = m_font;
    // Only the low 16 bits count, and 0 means accepted. With no dialog set the result is -1, which
    // masks to 0xFFFF, so m_font stays as it was.
    if ((cadTextDefaultsDialog(copy.data()) & 0xFFFF) == 0) {
        m_font = copy;
        ShowValues();
    }
    // Enabled again on both outcomes; otherwise the dialog would stay shut to input after a
    // refusal.
    EnableWindow(TRUE);
    SetFocus();
}

BOOL CTextEntryDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    const int id = LOWORD(wParam);
    const UINT code = HIWORD(wParam);
    if (id == kAcceptReturn && code == BN_CLICKED) {
        OnAcceptReturn();
        return TRUE;
    }
    if (id == kTextDefaults && code == BN_CLICKED) {
        OnTextDefaults();
        return TRUE;
    }
    if (id == kText && code == EN_SETFOCUS) {
        // 0 to -1 selects the whole text, so after the field gains the focus, typing replaces
        // everything unless the user moves the caret first.
        static_cast<CEdit*>(GetDlgItem(kText))->SetSel(0, -1);
        return TRUE;
    }
    if (id == kText && code == EN_ERRSPACE) {
        ::MessageBox(m_hWnd, "Text Edit: Out of Memory", ProductName(), MB_OK);
        return TRUE;
    }
    if (id == kText && code == EN_MAXTEXT) {
        char text[80];
        std::snprintf(text, sizeof text, "Text insertion limit (=%d) exceeded, Text Truncated", kTextLimit);
        ::MessageBox(m_hWnd, text, ProductName(), MB_OK);
        return TRUE;
    }
    return CDialog::OnCommand(wParam, lParam);
}

BOOL CTextEntryDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    auto* header = reinterpret_cast<NMHDR*>(lParam);
    if (header == nullptr || header->code != TTN_NEEDTEXT)
        return CDialog::OnNotify(wParam, lParam, result);
    auto* tip = reinterpret_cast<TOOLTIPTEXT*>(lParam);
    // With TTF_IDISHWND set, idFrom is a window handle; otherwise it is a control id. Both forms
    // lead to the control, so the switch below can work on ids alone.
    const CWnd* control = (tip->uFlags & TTF_IDISHWND) != 0
                              ? CWnd::FromHandle(reinterpret_cast<HWND>(header->idFrom))
                              : GetDlgItem(static_cast<int>(header->idFrom));
    // A control that was not found counts as id 0, which matches no case and leaves the tip text
    // alone.
    switch (control != nullptr ? control->GetDlgCtrlID() : 0) {
        case kHeight:
            tip->lpszText =
                "Enter the height of the text in this field in current units (points, mm, inches)";
            break;
        case kTextDefaults:
            tip->lpszText = "Select this to change the text attributes";
            break;
        case kText:
            tip->lpszText = "Enter the text here";
            break;
        case kAcceptReturn:
            tip->lpszText = m_acceptReturn
                                ? "Press Enter to start a new line"
                                : "Press Ctrl-Enter to start a new line. Enter will close the dialog";
            break;
        default:
            break;
    }
    *result = 0;
    return TRUE;
}

void CTextEntryDlg::OnSize(UINT type, int cx, int cy) {
    CDialog::OnSize(type, cx, cy);
    // Size messages can arrive while the window is being created, before there are base positions
    // to work from.
    if (!m_initialised)
        return;
    // Measured from the starting size, not from the last one, so rounding does not add up over
    // many resizes.
    const int dx = cx - m_startWidth;
    const int dy = cy - m_startHeight;
    for (const tPlacedControl& placed : m_placed) {
        const tResizeRule& rule = RuleOf(placed.id);
        const RECT& r = placed.rect;
        // The halves are multiplied before dividing: for dx 41 a share of 1 gives 20 and a share
        // of 2 gives the full 41. FALSE holds back the repaint of each control, and Invalidate
        // below repaints them together.
        GetDlgItem(placed.id)->MoveWindow(r.left + rule.acrossHalves * dx / 2, r.top + rule.down * dy,
                                          r.right - r.left + rule.wider * dx,
                                          r.bottom - r.top + rule.taller * dy, FALSE);
    }
    GetWindowRect(&m_rect);
    Invalidate();
}

void CTextEntryDlg::OnGetMinMaxInfo(MINMAXINFO* info) {
    if (!m_initialised)
        return;
    // The starting client area within today's frame.
    RECT window{}, client{};
    GetWindowRect(&window);
    GetClientRect(&client);
    // The limit is for the whole window, so the present frame, window minus client, is added to
    // the starting client size. A starting width of 450 with a window of 516 around a client of
    // 500 gives 466.
    info->ptMinTrackSize.x = m_startWidth + (window.right - window.left) - (client.right - client.left);
    info->ptMinTrackSize.y = m_startHeight + (window.bottom - window.top) - (client.bottom - client.top);
}

BOOL CTextEntryDlg::OnHelpInfo(void*) {
    cadShowDialogHelp(m_hWnd, "Dialogs/Text_Entry_Dialog.htm");
    return TRUE;
}

void CTextEntryDlg::OnOK() {
    // A refused height keeps the dialog open, with nothing saved or written back.
    if (!ReadValues())
        return;
    // Without settings the text is still accepted; only the size and the return key choice are not
    // remembered.
    if (INI_LIST* ini = CadIni()) {
        ini->SetInt(kSection, "TAKERETURN", IsDlgButtonChecked(kAcceptReturn) == BST_CHECKED ? 1 : 0);
        // The edges of the whole window in screen coordinates, the same form that ApplySavedSize
        // hands to MoveWindow.
        GetWindowRect(&m_rect);
        std::snprintf(m_sizeText, sizeof m_sizeText, "%d,%d,%d,%d", static_cast<int>(m_rect.left),
                      static_cast<int>(m_rect.top), static_cast<int>(m_rect.right),
                      static_cast<int>(m_rect.bottom));
        ini->SetString(kSection, "DLGBOXSIZE", m_sizeText);
    }
    m_state = 0;
    // The caller's text changes only here, so that Cancel leaves it as it was.
    m_text = cadNormaliseTextLines(std::string(m_buffer.get(), static_cast<std::size_t>(m_length)));
    // Puts back the same span of bytes that OnInitDialog took out, so the rest of the record is
    // not touched here.
    std::memcpy(m_record + TextLayout::kDefaults, m_font.data(), m_font.size());
    if (m_setDefault) {
        // The default keeps its own record head: the text's copy of those
        // bytes may not be a text default's.
        std::uint8_t* textDefault = m_engine->GetDrawingState().GetTextDefault();
        // Both sides skip the head, so the length shrinks by the same amount and the copy ends
        // where m_font ends.
        std::memcpy(textDefault + RecordHeaderLayout::kSize, m_font.data() + RecordHeaderLayout::kSize,
                    m_font.size() - RecordHeaderLayout::kSize);
    }
    // Only now, since m_text was built from this buffer above.
    FreeBuffer();
    CDialog::OnOK();
}

void CTextEntryDlg::OnCancel() {
    m_state = -1;
    // Drops the edited copy without writing it anywhere, so the caller keeps the old text and
    // attributes.
    FreeBuffer();
    CDialog::OnCancel();
}

int cadTextEntryDialog(int setDefault, std::uint8_t* record, std::string& text) {
    tCadEngine* engine = cadCurrentEngine();
    // Without an engine the dialog gets no parent, and OnInitDialog then closes it as cancelled,
    // so the result is 1.
    CTextEntryDlg dialog(setDefault, record, text,
                         engine != nullptr ? cadParentWindow(cadViewOf(*engine)) : nullptr);
    return dialog.DoModal() == IDOK ? 0 : 1;
}
