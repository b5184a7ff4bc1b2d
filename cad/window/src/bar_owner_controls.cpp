/*
 * Adds the bar controls that need the drawing or paint themselves: a length field in the drawing's
 * units, a picture button and an owner-drawn combo. The length field works like the other number
 * fields but has its text converted by the engine of the current CAD window, and without such a
 * window it shows and reads nothing. The other two get WM_MEASUREITEM and WM_DRAWITEM through
 * OnNotify, after the callback has declined them. The button only reads its state variable;
 * changing it is up to the owner, who then calls Refresh or SetState.
 */
#include "cad/window/bar_owner_controls.h"

#include "cad/base/cad_library.h"
#include "cad/base/dialog_units.h"
#include "cad/engine/cad_engine.h"
#include "cad/window/cad_window.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/gdi_objects.h"
#include "platform/ui/control_looks.h"
#include "platform/ui/controls.h"
#include "platform/ui/paint_dc.h"

namespace {

constexpr int kKindOwnerButton = 7, kKindOwnerCombo = 8, kKindWorldUnits = 10;
constexpr int kDefaultComboUnits = 72;
constexpr int kValueTextLength = 100;
// Must match kW and kH in bar_bitmaps.cpp, as Paint copies exactly this area.
constexpr int kPictureWidth = 16, kPictureHeight = 15;
// A tolerance control turns a length of nothing into this many drawing units.
constexpr int kToleranceId = 109;
constexpr double kToleranceFallback = 10;
constexpr DWORD kComboDisableNoScroll = 0x0800;

// Asked anew at each use and not kept, because another window with other units may have become the
// current one.
tCadEngine* CurrentEngine() {
    CCadWindow* window = cadGetCurrentView();
    return window != nullptr ? &window->Engine() : nullptr;
}

}  // namespace

// World units -------------------------------------------------------------

gWorldUnitsControl::gWorldUnitsControl(double* value, int width, gNotifyFunction callback, int id)
    : gEditControl(nullptr, kValueTextLength, width, callback, id), Value(value) {
    Kind = kKindWorldUnits;
}

void gWorldUnitsControl::Refresh() {
    if (RefreshTakenByCallback())
        return;
    tCadEngine* engine = CurrentEngine();
    if (Hwnd && Value != nullptr && engine != nullptr)
        Hwnd->SetWindowText(engine->FormatLength(*Value));
}

// Without an engine the result is 0 and the variable keeps its value, as the text cannot be
// converted.
double gWorldUnitsControl::GetValue() {
    tCadEngine* engine = CurrentEngine();
    if (engine == nullptr)
        return 0;
    double value = engine->ParseLength(WindowText(kValueTextLength).c_str());
    // Only the control with the tolerance id is corrected: there 0 or -5 becomes 10 while 0.5
    // stays. In other length fields zero and negative values are kept.
    if (Id == kToleranceId && value <= 1e-12)
        value = kToleranceFallback;
    if (Value != nullptr)
        *Value = value;
    return value;
}

// The variable takes the value even when it cannot be shown, so a later Refresh can show it.
void gWorldUnitsControl::SetValue(double value) {
    tCadEngine* engine = CurrentEngine();
    if (Hwnd && engine != nullptr)
        Hwnd->SetWindowText(engine->FormatLength(value));
    if (Value != nullptr)
        *Value = value;
}

LRESULT gWorldUnitsControl::OnNotify(gControlNotify* notify) {
    if (CallCallback(notify) == 1)
        return 1;
    if (!LostFocus(notify) || CurrentEngine() == nullptr)
        return 0;
    GetValue();
    return 1;
}

// Owner button --------------------------------------------------------------

gOwnerButtonControl::gOwnerButtonControl(const char* bitmapName, int id, int width, int height, int* state,
                                         const char* bitmap2Name, gNotifyFunction callback)
    : gControl(kKindOwnerButton, WS_CHILD | WS_TABSTOP | BS_OWNERDRAW, callback, id),
      Width(width),
      Height(height),
      BitmapName(bitmapName != nullptr ? bitmapName : ""),
      Bitmap2Name(bitmap2Name != nullptr ? bitmap2Name : ""),
      State(state) {}

// Defined here, where CBitmap is a complete type, which the owning pointers need in order to
// delete the pictures.
gOwnerButtonControl::~gOwnerButtonControl() = default;

int gOwnerButtonControl::GetWidth(const gControlBar&) const {
    return cadDialogUnitsX(Width != 0 ? Width : 12);
}

int gOwnerButtonControl::GetHeight() const {
    return cadDialogUnitsY(Height != 0 ? Height : 12);
}

std::unique_ptr<CWnd> gOwnerButtonControl::MakeWindow(const RECT& place, CWnd& parent, int windowId) {
    auto button = std::make_unique<CButton>();
    if (!button->Create("", Style, place, &parent, static_cast<UINT>(windowId)))
        return nullptr;
    return button;
}

// The pixel size is kept for centring the picture in Paint. The pictures are loaded before the
// window is made, so the creation callback and the first painting find them.
int gOwnerButtonControl::Create(gControlBar& bar, int x, int centreY, int windowId, int fromRight) {
    PixelWidth = GetWidth(bar);
    PixelHeight = GetHeight();
    if (!Bitmap && !BitmapName.empty())
        Bitmap = cadLoadBarBitmap(BitmapName);
    if (!Bitmap2 && !Bitmap2Name.empty())
        Bitmap2 = cadLoadBarBitmap(Bitmap2Name);
    return gControl::Create(bar, x, centreY, windowId, fromRight);
}

// The pictures go first, so a Refresh from the destruction callback paints nothing. Create loads
// them again.
void gOwnerButtonControl::DestroyControlWindow() {
    Bitmap.reset();
    Bitmap2.reset();
    gControl::DestroyControlWindow();
}

// Keeps the pointer, not the number, so the variable must live on. Bit 4 disables the button; null
// enables it and counts as state 0. Refresh alone does not change whether the button is enabled,
// so that change has to come through here.
void gOwnerButtonControl::SetState(int* state) {
    State = state;
    Enable(state != nullptr && (*state & 4) != 0 ? 0 : 1);
    Refresh();
}

// Paints at once on the window instead of waiting for WM_DRAWITEM, and without the focus frame.
void gOwnerButtonControl::Refresh() {
    if (RefreshTakenByCallback() || !Hwnd)
        return;
    Paint(State != nullptr && Bitmap ? *State : 0, nullptr, false);
}

// State 0 is raised with the first picture, 1 pressed with the second, 2 pressed with the first,
// and 4 raised with the second and inverted. Without a second picture the first one is used
// throughout.
void gOwnerButtonControl::Paint(int state, CDC* dc, bool focus) {
    CBitmap* picture = (state != 0 && state != 2 && Bitmap2) ? Bitmap2.get() : Bitmap.get();
    if (picture == nullptr || !Hwnd)
        return;
    // Declared outside the block because dc points to it until the end of the method.
    std::unique_ptr<CClientDC> borrowed;
    if (dc == nullptr) {
        borrowed = std::make_unique<CClientDC>(Hwnd.get());
        dc = borrowed.get();
    }
    RECT client{};
    Hwnd->GetClientRect(&client);
    dc->FillSolidRect(&client, GetSysColor(COLOR_MENU));
    const int pressed = (state == 1 || state == 2) ? 2 : 0;
    CDC memory;
    memory.CreateCompatibleDC(dc);
    CBitmap* old = memory.SelectObject(picture);
    // Centres the picture and moves it two pixels right and down when pressed: with PixelWidth =
    // 24 it starts at x = 4, or at 6 when pressed.
    dc->BitBlt((PixelWidth - kPictureWidth) / 2 + pressed, (PixelHeight - kPictureHeight) / 2 + pressed,
               kPictureWidth, kPictureHeight, &memory, 0, 0, SRCCOPY);
    // The picture must leave the memory DC before that is deleted, as a bitmap can be selected
    // into only one DC at a time.
    memory.SelectObject(old);
    if (focus) {
        RECT f{client.left + 3 + pressed, client.top + 3 + pressed, client.right - 3 + pressed,
               client.bottom - 3 + pressed};
        CBrush dotted(GetSysColor(COLOR_BTNSHADOW));
        dc->FrameRect(&f, &dotted);
    }
    CBrush black(RGB(0, 0, 0)), white(RGB(255, 255, 255));
    CPen shadow(PS_SOLID, 1, GetSysColor(COLOR_BTNSHADOW));
    dc->FrameRect(&client, &black);
    CPen* oldPen = dc->SelectObject(&shadow);
    // A shadow along the top and left edges makes the button look sunken; a white inner frame with
    // the shadow at the bottom and right makes it look raised.
    if (pressed != 0) {
        dc->MoveTo(client.left + 1, client.bottom);
        dc->LineTo(client.left + 1, client.top + 1);
        dc->LineTo(client.right, client.top + 1);
    } else {
        RECT inner{client.left + 1, client.top + 1, client.right - 1, client.bottom - 1};
        dc->FrameRect(&inner, &white);
        dc->MoveTo(client.left + 2, client.bottom - 3);
        dc->LineTo(client.right - 3, client.bottom - 3);
        dc->LineTo(client.right - 3, client.top + 1);
    }
    // The shadow pen is a local and must not be deleted while it is selected.
    dc->SelectObject(oldPen);
    // Comes last so that the frame and the picture are inverted too.
    if (state == 4)
        dc->InvertRect(&client);
}

LRESULT gOwnerButtonControl::OnNotify(gControlNotify* notify) {
    if (CallCallback(notify) == 1)
        return 1;
    if (notify->Code == WM_MEASUREITEM) {
        auto* measure = reinterpret_cast<MEASUREITEMSTRUCT*>(notify->LParam);
        RECT client{};
        if (Hwnd)
            Hwnd->GetClientRect(&client);
        if (measure != nullptr) {
            measure->itemWidth = static_cast<UINT>(client.right);
            measure->itemHeight = static_cast<UINT>(client.bottom);
        }
        return 1;
    }
    if (notify->Code == WM_DRAWITEM) {
        auto* item = reinterpret_cast<DRAWITEMSTRUCT*>(notify->LParam);
        if (item == nullptr)
            return 1;
        // While the button is held down it looks pressed whatever its variable says; after release
        // the look follows the variable again, which the click itself does not change.
        const int state = (item->itemState & ODS_SELECTED) != 0 ? 1 : (State != nullptr ? *State : 0);
        Paint(state, CDC::FromHandle(item->hDC), (item->itemState & ODS_FOCUS) != 0);
        return 1;
    }
    if (notify->Code == WM_COMMAND && notify->NotifyCode() == 0)
        FocusDrawing();
    return 0;
}

// Owner combo ---------------------------------------------------------------

gOwnerComboControl::gOwnerComboControl(int itemCount, int* selection, int width, int listHeight,
                                       gNotifyFunction callback, int id)
    : gControl(
          kKindOwnerCombo,
          WS_CHILD | WS_VSCROLL | WS_TABSTOP | CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | kComboDisableNoScroll,
          callback, id),
      Width(width != 0 ? width : kDefaultComboUnits),
      ListHeight(listHeight != 0 ? listHeight : kDefaultComboUnits),
      ItemCount(itemCount),
      Selection(selection) {}

int gOwnerComboControl::GetWidth(const gControlBar&) const {
    return cadDialogUnitsX(Width);
}

int gOwnerComboControl::GetHeight() const {
    return cadDialogUnitsY(ListHeight);
}

int gOwnerComboControl::Create(gControlBar& bar, int x, int centreY, int windowId, int fromRight) {
    // Centred on its closed height, not the dropped-down one.
    return gControl::Create(bar, x, centreY - cadDialogUnitsY(12) / 2 + GetHeight() / 2, windowId, fromRight);
}

std::unique_ptr<CWnd> gOwnerComboControl::MakeWindow(const RECT& place, CWnd& parent, int windowId) {
    auto combo = std::make_unique<CComboBox>();
    if (!combo->Create(Style, cadClosedComboPlace(place), &parent, static_cast<UINT>(windowId)))
        return nullptr;
    return combo;
}

void gOwnerComboControl::Refresh() {
    if (RefreshTakenByCallback() || !Hwnd)
        return;
    auto& combo = static_cast<CComboBox&>(*Hwnd);
    combo.ResetContent();
    // Without CBS_HASSTRINGS the combo stores no text, and what AddString is given becomes the
    // item data. It is replaced by the item's index, which a drawing callback finds in itemData.
    for (int i = 0; i < ItemCount; ++i)
        combo.SetItemData(combo.AddString(""), static_cast<DWORD>(i));
    if (Selection != nullptr)
        combo.SetCurSel(*Selection);
}

LRESULT gOwnerComboControl::OnNotify(gControlNotify* notify) {
    if (CallCallback(notify) == 1)
        return 1;
    if (notify->Code == WM_COMMAND && notify->NotifyCode() == static_cast<int>(CBN_SELCHANGE) && Hwnd) {
        if (Selection != nullptr)
            *Selection = static_cast<CComboBox&>(*Hwnd).GetCurSel();
        FocusDrawing();
        return 1;
    }
    if (notify->Code == WM_DRAWITEM) {
        auto* item = reinterpret_cast<DRAWITEMSTRUCT*>(notify->LParam);
        // Only marks the selection, with a black frame, or a white one to wipe it; the content of
        // the item is left to the callback. A callback that draws it and does not answer 1 gets
        // this frame on top.
        if (item != nullptr && (item->itemAction & ODA_SELECT) != 0) {
            CBrush frame(RGB(0, 0, 0)), clear(RGB(255, 255, 255));
            CDC::FromHandle(item->hDC)->FrameRect(&item->rcItem,
                                                  (item->itemState & ODS_SELECTED) != 0 ? &frame : &clear);
        }
        return 1;
    }
    if (notify->Code == WM_MEASUREITEM) {
        auto* measure = reinterpret_cast<MEASUREITEMSTRUCT*>(notify->LParam);
        if (Hwnd && measure != nullptr) {
            RECT client{};
            Hwnd->GetClientRect(&client);
            // An itemID of -1 stands for the closed field, which is 9 units high, against 11 for a
            // list item. The member is unsigned, hence the cast.
            measure->itemHeight = static_cast<UINT>(
                static_cast<int>(measure->itemID) == -1 ? cadDialogUnitsY(9) : cadDialogUnitsY(11));
            measure->itemWidth = static_cast<UINT>(client.right);
        }
        return 1;
    }
    return 0;
}
