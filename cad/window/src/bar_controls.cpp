/*
 * Puts small controls on a control bar and ties them to variables of the caller. Create works out
 * the place from the control's own width and height and has MakeWindow make the child window;
 * Refresh carries the variable to the window, and OnNotify carries the user's change back. The
 * callback is asked first in OnNotify, and its answer 1 ends the handling there. Variables, text
 * buffers and item arrays are held by pointer, so they must outlive the control. A control can
 * lose its window and be created again, as its description stays in the object.
 */
#include "cad/window/bar_controls.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

#include "cad/base/dialog_units.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/gdi_objects.h"
#include "platform/ui/controls.h"

namespace {

// The kinds 7, 8 and 10 are used in bar_owner_controls.cpp, so a new kind must avoid them as well.
constexpr int kKindCheck = 1, kKindStatic = 2, kKindEdit = 3, kKindButton = 4, kKindCombo = 5, kKindSpace = 6,
              kKindRightAlign = 9, kKindInteger = 11, kKindDouble = 12;
constexpr int kDefaultComboUnits = 72;
// The most characters of a number field that are read back; the rest is cut off.
constexpr int kValueTextLength = 100;
// Styles the platform layer takes but does not name.
constexpr DWORD kEditAutoHScroll = 0x0080, kComboAutoHScroll = 0x0040;

// A control's window made by the platform layer, or none when it refuses.
template <class Window, class... Args>
std::unique_ptr<CWnd> CreatedWindow(Args&&... args) {
    auto window = std::make_unique<Window>();
    if (!window->Create(std::forward<Args>(args)...))
        return nullptr;
    return window;
}

}  // namespace

gControl::gControl(int kind, std::uint32_t style, gNotifyFunction callback, int id)
    : Kind(kind), Style(style), Id(id), Callback(callback) {}

// Unlike DestroyControlWindow this does not tell the callback. IsWindow covers a window that has
// already gone, for instance together with its parent.
gControl::~gControl() {
    if (Hwnd && Hwnd->IsWindow())
        Hwnd->DestroyWindow();
}

void gControl::Show(int command) {
    if (Hwnd)
        Hwnd->ShowWindow(command);
}

void gControl::Enable(int flag) {
    if (Hwnd)
        Hwnd->EnableWindow(flag != 0);
}

// The answer 1 means that the callback has dealt with the message; the OnNotify overrides then
// skip their own work, storing the value included. Without a callback the answer is 0.
int gControl::CallCallback(gControlNotify* notify) {
    return Callback != nullptr ? Callback(notify) : 0;
}

LRESULT gControl::OnNotify(gControlNotify* notify) {
    return CallCallback(notify);
}

// Calls the callback directly, past OnNotify, so the built-in handling never sees these two codes.
// The notification has no message parameters, and nothing is sent while there is no window.
int gControl::TellLife(int code) {
    if (!Hwnd || Callback == nullptr)
        return 0;
    gControlNotify notify{nullptr, this, Id, code, 0, 0};
    return Callback(&notify);
}

void gControl::DestroyControlWindow() {
    if (Hwnd) {
        // Told first, while the window still exists and the callback can read from it.
        TellLife(kControlDestroyed);
        if (Hwnd->IsWindow())
            Hwnd->DestroyWindow();
    }
    Hwnd.reset();
    WindowId = 0;
}

// Gives the width used, so that the caller can go on to the next control, or 0 when no window was
// made. With fromRight, x is the right edge: x = 200 and a width of 50 put the left edge at 150. A
// height of 20 around centreY = 15 puts the top at 5.
int gControl::Create(gControlBar& bar, int x, int centreY, int windowId, int fromRight) {
    Bar = &bar;
    const int width = GetWidth(bar), height = GetHeight();
    if (fromRight)
        x -= width;
    X = x;
    Y = centreY - height / 2;
    CWnd* parent = bar.GetHwnd();
    if (parent == nullptr)
        return 0;
    const RECT place{X, Y, X + width, Y + height};
    std::unique_ptr<CWnd> window = MakeWindow(place, *parent, windowId);
    if (!window)
        return 0;
    // Must be set before TellLife, which stays silent without a window.
    Hwnd = std::move(window);
    WindowId = windowId;
    TellLife(kControlCreated);
    return width;
}

void gControl::Move(int x, int y, int fromRight) {
    if (!Hwnd)
        return;
    RECT client{};
    Hwnd->GetClientRect(&client);
    if (fromRight && Bar != nullptr && Bar->GetHwnd() != nullptr) {
        RECT barClient{};
        Bar->GetHwnd()->GetClientRect(&barClient);
        x -= barClient.right;
    }
    X = x;
    Y = y;
    Hwnd->MoveWindow(x, y, client.right, client.bottom);
}

// Null keeps the present tip; an empty text removes it, since GetToolTip then gives null.
void gControl::SetToolTip(const char* text) {
    if (text != nullptr)
        ToolTip = text;
}

const char* gControl::GetToolTip() const {
    return ToolTip.empty() ? nullptr : ToolTip.c_str();
}

LRESULT gControl::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    return Hwnd ? Hwnd->SendMessage(message, wParam, lParam) : 0;
}

// In screen coordinates. Without a window the middle of the main screen stands in: 960,540 on a
// screen of 1920 x 1080.
POINT gControl::GetCentre() const {
    RECT r{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    if (Hwnd)
        Hwnd->GetWindowRect(&r);
    return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

void gControl::FocusDrawing() const {
    if (Bar != nullptr)
        Bar->FocusParent();
}

// Check box -------------------------------------------------------------

gCheckBox::gCheckBox(int* value, const char* label)
    : gControl(kKindCheck, WS_CHILD | WS_TABSTOP | BS_AUTOCHECKBOX),
      Value(value),
      Label(label != nullptr ? label : "") {}

// The ten units are room for the box beside the label; without a label they are the whole width.
int gCheckBox::GetWidth(const gControlBar& bar) const {
    return (Label.empty() ? 0 : bar.GetTextWidth(Label.c_str())) + cadDialogUnitsX(10);
}

int gCheckBox::GetHeight() const {
    return cadDialogUnitsY(8);
}

std::unique_ptr<CWnd> gCheckBox::MakeWindow(const RECT& place, CWnd& parent, int windowId) {
    return CreatedWindow<CButton>(Label.c_str(), Style, place, &parent, static_cast<UINT>(windowId));
}

void gCheckBox::Refresh() {
    if (RefreshTakenByCallback())
        return;
    if (Hwnd && Value != nullptr)
        static_cast<CButton&>(*Hwnd).SetCheck(*Value);
}

// The callback runs before the value is stored: during a click the box already shows its new state
// while *Value still holds the old one. A callback that answers 1 must store the value and return
// the focus itself.
LRESULT gCheckBox::OnNotify(gControlNotify* notify) {
    if (CallCallback(notify) == 1)
        return 1;
    // Notification code 0 is BN_CLICKED.
    if (notify->Code != WM_COMMAND || notify->NotifyCode() != 0 || !Hwnd)
        return 0;
    if (Value != nullptr)
        *Value = static_cast<CButton&>(*Hwnd).GetCheck();
    // Keyboard focus goes straight back to the drawing.
    FocusDrawing();
    return 1;
}

// The buttons of a group share one variable, and each stands for its own ButtonValue: with buttons
// for 0, 1 and 2, a variable of 1 checks the second one.
gRadioButton::gRadioButton(int* value, int buttonValue, const char* label, int groupStart,
                           gNotifyFunction callback, int id)
    : gCheckBox(value, label), ButtonValue(buttonValue) {
    // Replaces the check box style before Create uses it. WS_GROUP marks the first button of a
    // group; Windows clears the other automatic buttons only within the group, so a missing mark
    // would join two groups into one.
    Style = WS_CHILD | WS_TABSTOP | BS_AUTORADIOBUTTON | (groupStart != 0 ? WS_GROUP : 0);
    Callback = callback;
    Id = id;
}

void gRadioButton::Refresh() {
    if (RefreshTakenByCallback())
        return;
    // Only ever checks: the button checked before stays as it is.
    if (Hwnd && Value != nullptr && *Value == ButtonValue)
        static_cast<CButton&>(*Hwnd).SetCheck(1);
}

LRESULT gRadioButton::OnNotify(gControlNotify* notify) {
    if (CallCallback(notify) == 1)
        return 1;
    if (notify->Code != WM_COMMAND || notify->NotifyCode() != 0 || !Hwnd)
        return 0;
    // Only the button that is now checked writes, so one that has lost its check cannot overwrite
    // the shared variable.
    if (Value != nullptr && static_cast<CButton&>(*Hwnd).GetCheck() != 0)
        *Value = ButtonValue;
    FocusDrawing();
    return 1;
}

// Static ----------------------------------------------------------------

gStaticControl::gStaticControl(const char* label, int fixedWidth)
    : gControl(kKindStatic, WS_CHILD), FixedWidth(fixedWidth), Label(label != nullptr ? label : "") {}

// Create asks for the width once and Refresh does not resize, so a label whose text will grow
// needs a FixedWidth, given in dialog units. With 0 the width follows the present text.
int gStaticControl::GetWidth(const gControlBar& bar) const {
    if (FixedWidth != 0)
        return cadDialogUnitsX(FixedWidth);
    return Label.empty() ? 0 : bar.GetTextWidth(Label.c_str());
}

int gStaticControl::GetHeight() const {
    return cadDialogUnitsY(8);
}

std::unique_ptr<CWnd> gStaticControl::MakeWindow(const RECT& place, CWnd& parent, int windowId) {
    return CreatedWindow<CStatic>(Label.c_str(), Style, place, &parent, static_cast<UINT>(windowId));
}

void gStaticControl::Refresh() {
    if (RefreshTakenByCallback())
        return;
    if (Hwnd)
        Hwnd->SetWindowText(Label);
}

LRESULT gStaticControl::OnNotify(gControlNotify* notify) {
    if (CallCallback(notify) == 1)
        return 1;
    // Here the result is not a handled flag but the brush Windows fills the label's background
    // with. A callback that answers 1 to this message would have that 1 passed on as the result.
    if (notify->Code != WM_CTLCOLORSTATIC)
        return 0;
    // The text lies on the strip's own colour; the brush lives as long as the library.
    if (CDC* dc = CDC::FromHandle(reinterpret_cast<HDC>(notify->WParam)))
        dc->SetBkMode(TRANSPARENT);
    static CBrush menu(GetSysColor(COLOR_MENU));
    return reinterpret_cast<LRESULT>(static_cast<HBRUSH>(&menu));
}

// Edit ------------------------------------------------------------------

gEditControl::gEditControl(char* buffer, int bufferLength, int width, gNotifyFunction callback, int id)
    : gControl(kKindEdit, WS_CHILD | WS_BORDER | WS_TABSTOP | kEditAutoHScroll, callback, id),
      BufferLength(bufferLength),
      Buffer(buffer),
      Width(width) {}

int gEditControl::GetWidth(const gControlBar&) const {
    return cadDialogUnitsX(Width);
}

int gEditControl::GetHeight() const {
    return cadDialogUnitsY(12);
}

std::unique_ptr<CWnd> gEditControl::MakeWindow(const RECT& place, CWnd& parent, int windowId) {
    return CreatedWindow<CEdit>(Style, place, &parent, static_cast<UINT>(windowId));
}

// A negative limit gives the whole text. Without a window the text is empty.
std::string gEditControl::WindowText(int limit) const {
    std::string text;
    if (Hwnd)
        Hwnd->GetWindowText(text);
    if (limit >= 0 && text.size() > static_cast<std::size_t>(limit))
        text.resize(static_cast<std::size_t>(limit));
    return text;
}

// Edits are stored when the field loses the focus, not at each key, so a half-typed value does not
// reach the variable.
bool gEditControl::LostFocus(const gControlNotify* notify) {
    return notify->Code == WM_COMMAND && notify->NotifyCode() == static_cast<int>(EN_KILLFOCUS);
}

void gEditControl::Refresh() {
    if (RefreshTakenByCallback())
        return;
    if (Hwnd && Buffer != nullptr)
        Hwnd->SetWindowText(Buffer);
}

LRESULT gEditControl::OnNotify(gControlNotify* notify) {
    if (CallCallback(notify) == 1)
        return 1;
    if (!LostFocus(notify))
        return 0;
    // With BufferLength = 8 at most 7 characters are taken, and the zero goes to index 7 at the
    // latest. string::copy writes no terminating zero, so it is added separately.
    if (Buffer != nullptr && BufferLength > 0) {
        // The buffer holds BufferLength characters with the terminating zero.
        const std::string text = WindowText(BufferLength - 1);
        text.copy(Buffer, text.size());
        Buffer[text.size()] = '\0';
    }
    return 1;
}

// The base gets no buffer, as the value travels through Value instead. Kind is set here because
// the base constructor has already set it to the plain edit.
gIntegerControl::gIntegerControl(int* value, int width, gNotifyFunction callback, int id)
    : gEditControl(nullptr, kValueTextLength, width, callback, id), Value(value) {
    Kind = kKindInteger;
}

void gIntegerControl::Refresh() {
    if (RefreshTakenByCallback())
        return;
    if (Hwnd && Value != nullptr)
        Hwnd->SetWindowText(std::to_string(*Value));
}

// atoi reads the leading number: "12abc" gives 12, and an empty or wordy text gives 0. The result
// is also stored in the variable, so this is more than a plain getter.
int gIntegerControl::GetValue() {
    const int value = std::atoi(WindowText(kValueTextLength).c_str());
    if (Value != nullptr)
        *Value = value;
    return value;
}

// Sets both sides, so window and variable agree; without a window the variable still takes the
// value, and a later Refresh shows it.
void gIntegerControl::SetValue(int value) {
    if (Hwnd)
        Hwnd->SetWindowText(std::to_string(value));
    if (Value != nullptr)
        *Value = value;
}

LRESULT gIntegerControl::OnNotify(gControlNotify* notify) {
    if (CallCallback(notify) == 1)
        return 1;
    if (!LostFocus(notify))
        return 0;
    GetValue();
    return 1;
}

gDoubleControl::gDoubleControl(double* value, int width, gNotifyFunction callback, int id)
    : gEditControl(nullptr, kValueTextLength, width, callback, id), Value(value) {
    Kind = kKindDouble;
}

void gDoubleControl::Refresh() {
    if (RefreshTakenByCallback())
        return;
    // SetValue also writes *Value, but with the same number, so the variable does not change here.
    if (Hwnd && Value != nullptr)
        SetValue(*Value);
}

double gDoubleControl::GetValue() {
    const double value = std::atof(WindowText(kValueTextLength).c_str());
    if (Value != nullptr)
        *Value = value;
    return value;
}

void gDoubleControl::SetValue(double value) {
    char text[64];
    // Shows six significant digits at most: 1234.5678 appears as 1234.57, and 1234567 as
    // 1.23457e+06. The variable below takes the full value. 64 characters are ample, since this
    // format needs no more than about a dozen.
    std::snprintf(text, sizeof text, "%lg", value);
    if (Hwnd)
        Hwnd->SetWindowText(text);
    if (Value != nullptr)
        *Value = value;
}

LRESULT gDoubleControl::OnNotify(gControlNotify* notify) {
    if (CallCallback(notify) == 1)
        return 1;
    if (!LostFocus(notify))
        return 0;
    GetValue();
    return 1;
}

// Button ----------------------------------------------------------------

gButtonControl::gButtonControl(const char* label, int id, int width, int height)
    : gControl(kKindButton, WS_CHILD | WS_TABSTOP, nullptr, id),
      Width(width),
      Height(height),
      Label(label != nullptr ? label : "") {}

// An explicit Width is in dialog units and ignores the label. Otherwise the label is measured and
// eight units are added as margin; with neither, the button has no width.
int gButtonControl::GetWidth(const gControlBar& bar) const {
    if (Width != 0)
        return cadDialogUnitsX(Width);
    return Label.empty() ? 0 : bar.GetTextWidth(Label.c_str()) + cadDialogUnitsX(8);
}

int gButtonControl::GetHeight() const {
    return cadDialogUnitsY(Height != 0 ? Height : 12);
}

std::unique_ptr<CWnd> gButtonControl::MakeWindow(const RECT& place, CWnd& parent, int windowId) {
    return CreatedWindow<CButton>(Label.c_str(), Style, place, &parent, static_cast<UINT>(windowId));
}

// A button has no value to store, so a click only hands the focus back, and the answer remains 0.
// When the callback answers 1, the focus stays where it is.
LRESULT gButtonControl::OnNotify(gControlNotify* notify) {
    if (CallCallback(notify) == 1)
        return 1;
    if (notify->Code == WM_COMMAND && notify->NotifyCode() == 0)
        FocusDrawing();
    return 0;
}

// Combo -----------------------------------------------------------------

gComboControl::gComboControl(std::string** items, int* selection, int width, int listHeight,
                             gNotifyFunction callback, int id, int editable)
    : gControl(kKindCombo,
               WS_CHILD | WS_VSCROLL | WS_TABSTOP |
                   (editable != 0 ? (CBS_DROPDOWN | kComboAutoHScroll) : CBS_DROPDOWNLIST),
               callback, id),
      Width(width != 0 ? width : kDefaultComboUnits),
      ListHeight(listHeight != 0 ? listHeight : kDefaultComboUnits),
      Items(items),
      Selection(selection) {}

// The control owns the strings but not the array, which must end with a null pointer. Each string
// must come from new. Clearing the entries leaves the array empty, so a second control over the
// same array would delete nothing twice.
gComboControl::~gComboControl() {
    if (Items != nullptr)
        for (std::string** item = Items; *item != nullptr; ++item) {
            delete *item;
            *item = nullptr;
        }
}

int gComboControl::GetWidth(const gControlBar&) const {
    return cadDialogUnitsX(Width);
}

// The height with the list dropped down; Create and MakeWindow bring it back to the closed height.
int gComboControl::GetHeight() const {
    return cadDialogUnitsY(ListHeight);
}

// The base class subtracts half of GetHeight, so that half is added beforehand and cancels out.
// With centreY = 20, a closed height of 18 and a list height of 108, it passes 20 - 9 + 54 = 65,
// and the base sets the top to 65 - 54 = 11, which is 20 - 9.
int gComboControl::Create(gControlBar& bar, int x, int centreY, int windowId, int fromRight) {
    // Centred on its closed height, not the dropped-down one.
    return gControl::Create(bar, x, centreY - cadDialogUnitsY(12) / 2 + GetHeight() / 2, windowId, fromRight);
}

std::unique_ptr<CWnd> gComboControl::MakeWindow(const RECT& place, CWnd& parent, int windowId) {
    return CreatedWindow<CComboBox>(Style, cadClosedComboPlace(place), &parent, static_cast<UINT>(windowId));
}

void gComboControl::Refresh() {
    if (RefreshTakenByCallback())
        return;
    if (!Hwnd || Items == nullptr)
        return;
    auto& combo = static_cast<CComboBox&>(*Hwnd);
    // ResetContent also drops the selection, so it is set again after the filling. The style has
    // no CBS_SORT, so a list index is the index in Items.
    combo.ResetContent();
    for (std::string** item = Items; *item != nullptr; ++item)
        combo.AddString((*item)->c_str());
    if (Selection != nullptr)
        combo.SetCurSel(*Selection);
}

LRESULT gComboControl::OnNotify(gControlNotify* notify) {
    if (CallCallback(notify) == 1)
        return 1;
    // Only a choice from the list is stored. Text typed into an editable combo has to be picked up
    // by the callback.
    if (notify->Code != WM_COMMAND || notify->NotifyCode() != static_cast<int>(CBN_SELCHANGE) || !Hwnd)
        return 0;
    if (Selection != nullptr)
        *Selection = static_cast<CComboBox&>(*Hwnd).GetCurSel();
    FocusDrawing();
    return 1;
}

// Keeps the top, which Create has already worked out for the closed height, and shortens only the
// bottom. The owner-drawn combo uses it too.
RECT cadClosedComboPlace(const RECT& place) {
    RECT closed = place;
    closed.bottom = closed.top + cadDialogUnitsY(12);
    return closed;
}

// Space and right-align marker ------------------------------------------

gSpaceControl::gSpaceControl(int width) : gControl(kKindSpace, 0), Width(width) {}

int gSpaceControl::GetWidth(const gControlBar&) const {
    return cadDialogUnitsX(Width);
}

// Makes no window and calls no callback; it only reports its width, which leaves the gap. The base
// methods test Hwnd first and so do nothing for it.
int gSpaceControl::Create(gControlBar& bar, int x, int, int windowId, int fromRight) {
    Bar = &bar;
    X = fromRight ? x - GetWidth(bar) : x;
    WindowId = windowId;
    return GetWidth(bar);
}

gRightAlignControl::gRightAlignControl() : gControl(kKindRightAlign, 0) {}
