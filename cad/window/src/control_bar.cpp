/*
 * Runs a strip of controls in a child window and reports what happens in it through callbacks.
 * Create makes the window, and Layout fills it with one control set after taking down the set
 * before. Messages go from tBarWindow through DialogProc to Dispatch, which asks the set's
 * callback, the owner's callback or the control itself. DoModal shows a set, pumps messages until
 * the run is ended, and puts the earlier set back. The control arrays end in a null pointer and
 * are not owned by the bar, so they must live as long as they are laid out.
 */
#include "cad/window/control_bar.h"

#include <algorithm>
#include <cstring>

#include "cad/base/cad_library.h"
#include "cad/base/dialog_units.h"
#include "cad/macro/input_flags.h"
#include "cad/macro/verb_dispatcher.h"
#include "cad/window/bar_controls.h"
#include "cad/window/cad_window.h"
#include "cad/window/prompt_area_bars.h"
#include "platform/gdi/gdi_objects.h"
#include "platform/ui/controls.h"
#include "platform/ui/paint_dc.h"
#include "platform/ui/win_app.h"
#include "platform/ui/window_font.h"

namespace {

constexpr int kLeftMargin = 4, kRightMargin = 4;
// A control's window id is this plus its index in the array, so id 103 is the fourth control. Ids
// 1 and 2 stay free for OK and Cancel.
constexpr int kFirstWindowId = 100;
constexpr std::size_t kMaxFaceName = 79;
constexpr UINT kOwnerPostedMessage = WM_USER + 40;

// The bar window: its messages reach the bar it belongs to. The bar is held
// as a whole pointer, never split into parts.
class tBarWindow : public CWnd {
public:
    // The bar must outlive its window. Messages already arrive while Create runs, before BarWnd is
    // set, so the bar's handlers must cope with an empty BarWnd.
    explicit tBarWindow(gControlBar& bar) : m_bar(bar) {}
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        const LRESULT answer = m_bar.DialogProc(message, wParam, lParam);
        // Zero means not handled and leads to the default handling, except for WM_COMMAND, where
        // the bar's answer is final.
        if (answer != 0 || message == WM_COMMAND)
            return answer;
        return CWnd::WindowProc(message, wParam, lParam);
    }
    // The strip is the menu colour, one pixel past the client area at the
    // left, right and bottom.
    BOOL OnEraseBkgnd(CDC* dc) override {
        RECT r;
        GetClientRect(&r);
        --r.left;
        ++r.right;
        ++r.bottom;
        dc->FillSolidRect(&r, GetSysColor(COLOR_MENU));
        return TRUE;
    }
    // The keys of the bar's controls: Enter and Escape become OK and Cancel.
    BOOL PreTranslateMessage(MSG* msg) override {
        return cadModelessDialogMessage(msg) != 0 ? TRUE : CWnd::PreTranslateMessage(msg);
    }

private:
    gControlBar& m_bar;
};

// The shared OK and Cancel buttons the Enter and Escape keys stand for.
class tKeyButton : public gButtonControl {
public:
    tKeyButton(const char* label, int id) : gButtonControl(label, id) {}
};

}  // namespace

// Only the pointer to the array is kept, so the caller must keep the array alive and end it with
// null.
gControlSet::gControlSet(gControl** controls, gNotifyFunction callback, void* data)
    : Controls(controls), Callback(callback), Data(data) {}

void gControlSet::SetDescription(const char* text) {
    if (text != nullptr)
        Description = text;
}

// An empty description is reported as null, which lets Dispatch leave out the help text.
const char* gControlSet::GetDescription() const {
    return Description.empty() ? nullptr : Description.c_str();
}

// These two are not part of a set. Dispatch names them as the control when command 1 or 2 arrives,
// so that a callback gets a control in those cases too.
gControlBar::gControlBar()
    : OkButton(std::make_unique<tKeyButton>("OK", 1)),
      CancelButton(std::make_unique<tKeyButton>("Cancel", 2)) {}

gControlBar::~gControlBar() {
    // Done while the members still exist, because destroying the window sends messages back into
    // this object.
    DestroyBar();
}

// Returns 0, or -1 without an owner or when the window cannot be made; after -1 the bar has no
// window. A zero point size or a null face keeps the earlier value. The controls appear only with
// Layout.
int gControlBar::Create(CWnd* parent, void* instance, CWnd* adopt, int offsetX, int offsetY, int height,
                        const char* faceName, int pointSize) {
    if (pointSize != 0)
        FontSize = pointSize;
    if (faceName != nullptr)
        FaceName = std::string(faceName).substr(0, kMaxFaceName);
    if (!FaceName.empty()) {
        CClientDC screen(nullptr);
        // Pixels per point, cut to a whole number: 96 dpi gives 1.33 and so 1, 144 dpi gives 2. At
        // 96 dpi a size of 10 becomes a height of -10, where the minus sign asks for character
        // height.
        const int k = static_cast<int>(screen.GetDeviceCaps(LOGPIXELSY) * 0.01389);
        Font = std::make_unique<CFont>();
        Font->CreateFont(-(FontSize * k), 0, 0, 0, 700, 0, 0, 0, 0, 0, 0, 0, 0, FaceName.c_str());
    }
    ParentWnd = parent;
    Instance = instance;
    Height = height != 0 ? height : cadDialogUnitsX(15);
    OffsetX = offsetX;
    OffsetY = offsetY;
    DestroyBar();
    auto window = std::make_unique<tBarWindow>(*this);
    // The adopted window is the host's prompt window: its prompt text takes
    // the top line, so the bar fills it and the controls sit below the text.
    CWnd* owner = adopt != nullptr ? adopt : parent;
    // The width stays zero unless a window is adopted; Reposition gives the bar its real size.
    RECT place{0, 0, 0, Height};
    WindowTop = 0;
    if (adopt != nullptr) {
        // The strip below the prompt text, so that the text stays visible.
        adopt->GetClientRect(&place);
        LineOffset = cadDialogUnitsY(8) + 4;
        // The window starts two pixels above LineOffset. If cadDialogUnitsY(8) gives 16,
        // LineOffset is 20 and the top is 18, and Layout adds the difference of 2 to the controls'
        // centre.
        WindowTop = LineOffset - 2;
        place.top = WindowTop;
    }
    if (owner == nullptr || !window->Create(nullptr, "", WS_CHILD | WS_VISIBLE, place, owner, 0))
        return -1;
    BarWnd = std::move(window);
    return 0;
}

// Replaces the font but does not lay the set out again, as SetFont does. The height is rounded: 10
// points at 96 dpi give 13 pixels.
void gControlBar::CreateBarFont(const char* face, int pointSize, int weight, int italic, int charset,
                                int pitchAndFamily) {
    FaceName = std::string(face != nullptr ? face : "").substr(0, kMaxFaceName);
    FontSize = pointSize;
    CClientDC screen(nullptr);
    Font = std::make_unique<CFont>();
    Font->CreateFont(-MulDiv(pointSize, screen.GetDeviceCaps(LOGPIXELSY), 72), 0, 0, 0, weight,
                     static_cast<BYTE>(italic), 0, 0, static_cast<BYTE>(charset), 0, 0, 0,
                     static_cast<BYTE>(pitchAndFamily), FaceName.c_str());
}

void gControlBar::GetLogFont(LOGFONT& font) const {
    if (Font) {
        font = Font->Description();
        return;
    }
    font = LOGFONT{};
    std::strcpy(font.lfFaceName, "System");
}

void gControlBar::SetFont(const LOGFONT& font) {
    Font = std::make_unique<CFont>();
    Font->CreateFontIndirect(&font);
    // Laying out the same set again recreates the control windows with the new font; the callback
    // sees the set hidden and shown.
    Layout(CurrentSet);
}

gControl* gControlBar::ControlAt(int index) const {
    if (Controls == nullptr || index < 0)
        return nullptr;
    // The array has no stored length, so the walk starts at the front and stops at the null. With
    // three controls, index 5 stops at entry 3 and reads nothing beyond it.
    for (int i = 0; i <= index; ++i)
        if (Controls[i] == nullptr)
            return nullptr;
    return Controls[index];
}

// Returns the set shown before, so that a caller can restore it. A null set empties the bar.
// Without a window the set is only remembered.
gControlSet* gControlBar::Layout(gControlSet* set) {
    gControlSet* previous = CurrentSet;
    auto takeSet = [&] {
        CurrentSet = set;
        Controls = set != nullptr ? set->Controls : nullptr;
        Callback = set != nullptr ? set->Callback : nullptr;
        Data = set != nullptr ? set->Data : nullptr;
    };
    if (!BarWnd) {
        takeSet();
        return previous;
    }
    // The old set hears that it is inactive and hidden while its control windows still exist and
    // before takeSet replaces its callback.
    if (Controls != nullptr) {
        if (Active && Callback != nullptr) {
            gControlNotify off{this, nullptr, 0, kBarActivate, 0, 0};
            Callback(&off);
        }
        gControlNotify hidden{this, nullptr, 0, kSetHidden, 0, 0};
        CallSet(hidden);
        for (gControl** c = Controls; *c != nullptr; ++c)
            (*c)->DestroyControlWindow();
    }
    takeSet();
    if (Controls == nullptr)
        return previous;
    RECT client{};
    BarWnd->GetClientRect(&client);
    // Below the prompt text, yet inside the window however low it is.
    const int centre = std::min(Height / 2 + LineOffset - WindowTop, client.bottom - cadDialogUnitsY(12) / 2);
    int x = kLeftMargin;
    for (int i = 0; Controls[i] != nullptr; ++i) {
        gControl& control = *Controls[i];
        // Kind 9 splits the row, and what follows it goes to the right. In a client area 400 wide
        // with 120 of controls to follow, x jumps to 280, or stays at 320 if the row has already
        // come that far.
        if (control.GetKind() == 9 && x >= 0) {
            int after = 0;
            for (int j = i + 1; Controls[j] != nullptr; ++j)
                after += Controls[j]->GetWidth(*this);
            // Flush right when there is room; never over the controls before.
            x = std::max(x, client.right - after);
        }
        x += control.Create(*this, x, centre, kFirstWindowId + i, 0);
        if (Font && control.GetHwnd() != nullptr)
            SetWindowFont(control.GetHwnd(), Font->Description());
    }
    // Needs every control created, as it moves the right group to its final place before the
    // controls are shown.
    AlignRight(client.right);
    for (gControl** c = Controls; *c != nullptr; ++c)
        (*c)->Show(SW_SHOWNORMAL);
    // The set is told it is shown before its values are refreshed, and activation comes last, so
    // the callback meets a complete bar.
    gControlNotify shown{this, nullptr, 0, kSetShown, 0, 0};
    CallSet(shown);
    RefreshValues();
    gControlNotify activation{this, nullptr, 0, kBarActivate, static_cast<std::uint32_t>(Active ? 1 : 0), 0};
    CallOwner(activation);
    CallSet(activation);
    return previous;
}

// Moves the controls behind the first kind 9 entry against the right margin and keeps their
// height. With 120 of them and 100 on the left, a width of 400 starts them at 276. A width of 200
// would give 76, so they start at 104, behind the left group, and run past the edge instead of
// covering it.
void gControlBar::AlignRight(int clientWidth) {
    if (Controls == nullptr)
        return;
    int marker = -1, last = -1;
    for (int i = 0; Controls[i] != nullptr; ++i) {
        if (marker < 0 && Controls[i]->GetKind() == 9)
            marker = i;
        last = i;
    }
    if (marker < 0)
        return;
    int x = clientWidth - kRightMargin;
    for (int i = last; i > marker; --i)
        x -= Controls[i]->GetWidth(*this);
    int leftEnd = kLeftMargin;
    for (int i = 0; i < marker; ++i)
        leftEnd += Controls[i]->GetWidth(*this);
    x = std::max(x, leftEnd);
    for (int i = marker + 1; i <= last; ++i) {
        gControl& control = *Controls[i];
        control.Move(x, control.GetPosition().y, 0);
        control.Refresh();
        x += control.GetWidth(*this);
    }
}

void gControlBar::DoModal(gControlSet* set, int lock) {
    CCadWindow* window = cadGetCurrentView();
    if (window == nullptr || !BarWnd)
        return;
    gControlSet* before = Layout(set);
    // Only transparent ('#') command lines run while the bar waits.
    if (lock != 0)
        window->Engine().Commands().SetCommandLock(1);
    cadLibrary().controlBarModal = true;
    Running = 1;
    Break = 0;
    CWinApp* app = AfxGetApp();
    // Blocks for the next message; the callbacks or the user break end the run.
    while (Running != 0 && Break != 2 && cadAbortFlag != 2)
        if (!(app != nullptr ? app->PumpMessage() : PeekAndPump()))
            break;
    Running = 0;
    cadLibrary().controlBarModal = false;
    // A message handled in the loop may have closed or changed the view, so the old pointer is
    // compared before it is used.
    if (cadGetCurrentView() == window)
        window->Engine().Commands().SetCommandLock(0);
    Layout(before);
}

// Only marks the end of the run; DoModal itself restores the set after its loop.
void gControlBar::EndModal() {
    if (ParentWnd != nullptr && ParentWnd->IsWindow())
        ParentWnd->EnableWindow(TRUE);
    Running = 0;
}

int gControlBar::Notify(gControlNotify* notify) {
    return Callback != nullptr ? Callback(notify) : 0;
}

void gControlBar::RefreshValues() {
    // The callback comes first, so that values it sets are the ones the controls then refresh
    // with.
    gControlNotify refresh{this, nullptr, 0, kSetRefresh, 0, 0};
    CallSet(refresh);
    if (Controls != nullptr)
        for (gControl** c = Controls; *c != nullptr; ++c)
            (*c)->Refresh();
}

// Takes the same path as the Escape key and has finished when it returns.
void gControlBar::SendCancel() {
    if (BarWnd)
        BarWnd->SendMessage(WM_COMMAND, 2, 0);
}

// Returns at once; the owner's callback gets the id later, when the message loop reaches the
// posted message.
void gControlBar::PostToOwner(int id) {
    if (BarWnd)
        BarWnd->PostMessage(kOwnerPostedMessage, static_cast<WPARAM>(id), 0);
}

void gControlBar::DestroyBar() {
    // The controls may be gone already: only the bar's own window is touched.
    if (BarWnd && BarWnd->IsWindow())
        BarWnd->DestroyWindow();
    // Leaves BarWnd empty, so a second call does nothing; Create and the destructor both rely on
    // this.
    BarWnd.reset();
}

int gControlBar::GetTextWidth(const char* text) const {
    // Without a bar window this is the screen's context, so text can be measured before Create.
    CClientDC dc(BarWnd.get());
    CFont* old = Font ? dc.SelectObject(Font.get()) : nullptr;
    const int width = dc.GetTextExtent(text != nullptr ? text : "").cx;
    // The bar's font must not stay selected in a context that is about to go.
    if (old != nullptr)
        dc.SelectObject(old);
    return width;
}

gControl* gControlBar::FindControl(const CWnd* window) const {
    if (Controls == nullptr || window == nullptr)
        return nullptr;
    // Handles are compared too, because CWnd::FromHandle may return a different object for the
    // same window.
    for (gControl** c = Controls; *c != nullptr; ++c)
        if ((*c)->GetHwnd() == window ||
            ((*c)->GetHwnd() != nullptr && (*c)->GetHwnd()->m_hWnd == window->m_hWnd))
            return *c;
    return nullptr;
}

void gControlBar::SetHeight(int height) {
    Height = height;
    Reposition();
}

void gControlBar::Reposition() {
    if (!BarWnd || ParentWnd == nullptr)
        return;
    RECT client{};
    ParentWnd->GetClientRect(&client);
    // The bar takes the parent's full client width, and the right group is aligned to that same
    // width.
    BarWnd->MoveWindow(client.left + OffsetX, client.top + OffsetY, client.right, Height);
    AlignRight(client.right);
}

gControl* gControlBar::FirstControl(int& index) const {
    index = 0;
    return ControlAt(index);
}

// At the end the index stays on the last control, so PrevControl can carry on from there.
gControl* gControlBar::NextControl(int& index) const {
    gControl* control = ControlAt(index + 1);
    if (control != nullptr)
        ++index;
    return control;
}

// An empty bar leaves the caller's index untouched.
gControl* gControlBar::LastControl(int& index) const {
    if (Controls == nullptr || Controls[0] == nullptr)
        return nullptr;
    index = 0;
    while (Controls[index + 1] != nullptr)
        ++index;
    return Controls[index];
}

gControl* gControlBar::PrevControl(int& index) const {
    if (Controls == nullptr || index <= 0)
        return nullptr;
    return Controls[--index];
}

int gControlBar::CallSet(gControlNotify& notify) {
    return Callback != nullptr ? Callback(&notify) : 0;
}

// The owner's callback belongs to the bar and does not change with the set, unlike the one in
// CallSet.
int gControlBar::CallOwner(gControlNotify& notify) {
    return OwnerCallback != nullptr ? OwnerCallback(&notify) : 0;
}

void gControlBar::FocusParent() {
    // The frame would pass the focus on to its active view; the view takes it here.
    CCadWindow* window = cadGetCurrentView();
    if (window != nullptr && window->m_hWnd != nullptr)
        window->SetFocus();
    else if (ParentWnd != nullptr && ParentWnd->IsWindow())
        ParentWnd->SetFocus();
}

LRESULT gControlBar::DialogProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // Without a CAD window nothing the bar shows can act.
    CCadWindow* window = cadGetCurrentView();
    if (window == nullptr || window->m_hWnd == nullptr)
        return 0;
    switch (message) {
        case WM_ACTIVATE:
        case WM_SETFOCUS:
        case WM_KILLFOCUS:
            // The answer is dropped and 0 returned, so the default handling of activation and
            // focus still runs.
            Dispatch(message, wParam, lParam);
            return 0;
        case WM_SETCURSOR:
        case WM_COMMAND:
        case WM_CTLCOLORSTATIC:
        case WM_DRAWITEM:
        case WM_MEASUREITEM:
            return Dispatch(message, wParam, lParam);
        case kOwnerPostedMessage: {
            gControlNotify posted{this, nullptr, static_cast<int>(wParam), kOwnerPosted, 0, 0};
            CallOwner(posted);
            return 1;
        }
        default:
            return 0;
    }
}

// The set's callback is asked first, and in most cases an answer of 1 keeps the message from the
// owner or the control. OK and Cancel always reach both callbacks, and the owner's answer counts.
LRESULT gControlBar::Dispatch(UINT message, WPARAM wParam, LPARAM lParam) {
    gControlNotify notify{this,  nullptr, 0, static_cast<int>(message), static_cast<std::uintptr_t>(wParam),
                          lParam};
    const int low = static_cast<int>(LOWORD(wParam));
    switch (message) {
        case WM_COMMAND: {
            if (low == 2) {
                // Escape ends a modal run before anybody is told.
                notify.Control = CancelButton.get();
                notify.Id = 2;
                EndModal();
                CallSet(notify);
                return CallOwner(notify);
            }
            if (low == 1) {
                notify.Control = OkButton.get();
                notify.Id = 1;
                CallSet(notify);
                return CallOwner(notify);
            }
            if (low < kFirstWindowId)
                return 0;
            // Turns the window id back into the array index: 103 gives 3. An id with no control
            // behind it hands the focus back to the view.
            gControl* control = ControlAt(low - kFirstWindowId);
            if (control == nullptr) {
                FocusParent();
                return 0;
            }
            notify.Control = control;
            notify.Id = control->GetId();
            if (CallSet(notify) == 1)
                return 1;
            return control->OnNotify(&notify);
        }
        case WM_CTLCOLORSTATIC: {
            gControl* control = FindControl(CWnd::FromHandle(reinterpret_cast<HWND>(lParam)));
            if (control == nullptr)
                return 0;
            notify.Control = control;
            notify.Id = control->GetId();
            // Any answer but zero is returned here, not just 1, since the result of this message
            // is a brush handle.
            if (const int answer = CallSet(notify))
                return answer;
            return control->OnNotify(&notify);
        }
        case WM_ACTIVATE:
            // 1 and 2 are the activation codes for activated and activated by a click; 0 means
            // deactivated.
            if (low == 1 || low == 2) {
                Active = 1;
                if (CallSet(notify) == 1 || CallOwner(notify) == 1)
                    return 0;
                int index = 0;
                // The focus goes to the first control that has a window and is not of kind 2 or 6.
                // An answer of 1 from a callback skips this.
                for (gControl* c = FirstControl(index); c != nullptr; c = NextControl(index))
                    if (c->GetKind() != 2 && c->GetKind() != 6 && c->GetHwnd() != nullptr) {
                        c->GetHwnd()->SetFocus();
                        break;
                    }
                return 0;
            }
            Active = 0;
            if (CallSet(notify) != 1)
                CallOwner(notify);
            return 0;
        case WM_SETFOCUS:
        case WM_KILLFOCUS:
            return (CallSet(notify) == 1 || CallOwner(notify) == 1) ? 1 : 0;
        case WM_SETCURSOR: {
            gControl* control = FindControl(CWnd::FromHandle(reinterpret_cast<HWND>(wParam)));
            gControlNotify help{this, control, 0, kBarHelpText, 0, 0};
            // Over a control with a tip the owner gets that tip; off the controls it gets the
            // set's description. A control without a tip sends nothing. The 0 returned below
            // leaves the cursor itself to the default handling.
            if (control != nullptr && control->GetToolTip() != nullptr) {
                help.Id = control->GetId();
                help.LParam = reinterpret_cast<std::intptr_t>(control->GetToolTip());
                CallOwner(help);
            } else if (control == nullptr && CurrentSet != nullptr &&
                       CurrentSet->GetDescription() != nullptr) {
                help.LParam = reinterpret_cast<std::intptr_t>(CurrentSet->GetDescription());
                CallOwner(help);
            }
            return 0;
        }
        // DialogProc lets only WM_DRAWITEM and WM_MEASUREITEM come this far; both carry the
        // control's window id in wParam.
        default: {
            gControl* control = ControlAt(static_cast<int>(wParam) - kFirstWindowId);
            if (static_cast<int>(wParam) < kFirstWindowId || control == nullptr)
                return 0;
            notify.Control = control;
            notify.Id = control->GetId();
            if (CallSet(notify) == 1)
                return 1;
            return control->OnNotify(&notify);
        }
    }
}
