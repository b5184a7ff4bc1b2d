#pragma once
// The control bar: one strip window in the host's prompt area that shows one
// control set at a time (a line of small controls, a callback, a data pointer
// and a help text). Commands swap sets in and out and may wait on a set.

#include <cstdint>
#include <memory>
#include <string>

#include "cad/base/cad_export.h"
#include "platform/gdi/gdi_defs.h"
#include "platform/ui/wnd.h"

class CFont;
class gControl;
class gControlBar;

// Notification codes beyond the window messages the bar passes on.
enum : int {
    kBarActivate = 6,
    kBarSetFocus = 7,
    kBarKillFocus = 8,
    kBarDrawItem = 43,
    kBarMeasureItem = 44,
    kBarCommand = 273,
    kBarStaticColour = 312,
    kSetShown = 1124,
    kSetRefresh = 1125,
    kSetHidden = 1126,
    kBarHelpText = 1130,
    kControlCreated = 1224,
    kControlRefresh = 1225,
    kControlDestroyed = 1226,
    // The owner's own notification, posted with PostToOwner: its Id is the
    // owner's code.
    kOwnerPosted = 1300,
};

struct gControlNotify {
    gControlBar* Bar = nullptr;
    gControl* Control = nullptr;
    int Id = 0;
    int Code = 0;
    // Wide enough to carry a device context (a static's colour request).
    std::uintptr_t WParam = 0;
    // Wide enough to carry a text or window address on 64-bit.
    std::intptr_t LParam = 0;
    // The control's notification code of a WM_COMMAND (the high word of WParam).
    int NotifyCode() const { return static_cast<int>((WParam >> 16) & 0xFFFF); }
};

using gNotifyFunction = int (*)(gControlNotify*);

class CAD_EXPORT gControlSet {
public:
    gControlSet(gControl** controls, gNotifyFunction callback, void* data);

    void SetDescription(const char* text);
    // Null when empty.
    const char* GetDescription() const;
    void SetData(void* data) { Data = data; }
    void SetSelectAll(int selectAll) { SelectAll = selectAll; }
    int GetSelectAll() const { return SelectAll; }

    gControl** Controls = nullptr;
    gNotifyFunction Callback = nullptr;
    void* Data = nullptr;
    std::string Description;
    int SelectAll = 1;
};

class CAD_EXPORT gControlBar {
public:
    gControlBar();
    virtual ~gControlBar();
    gControlBar(const gControlBar&) = delete;
    gControlBar& operator=(const gControlBar&) = delete;

    // 0, or -1 when no bar window could be made.
    int Create(CWnd* parent, void* instance, CWnd* adopt, int offsetX, int offsetY, int height,
               const char* faceName, int pointSize);
    void CreateBarFont(const char* face, int pointSize, int weight, int italic, int charset,
                       int pitchAndFamily);
    void GetLogFont(LOGFONT& font) const;
    void SetFont(const LOGFONT& font);
    // Shows set (or none) and returns the set shown before.
    gControlSet* Layout(gControlSet* set);
    void DoModal(gControlSet* set, int lock);
    void EndModal();
    int Notify(gControlNotify* notify);
    void RefreshValues();
    void SendCancel();
    // Tells the owner callback (code kOwnerPosted, Id = id) from the message
    // loop, once the handler posting it has returned: what it does may
    // destroy the control whose handler is running now.
    void PostToOwner(int id);
    void DestroyBar();

    CWnd* GetHwnd() const { return BarWnd.get(); }
    CWnd* GetParentWnd() const { return ParentWnd; }
    void* GetInstance() const { return Instance; }
    void* GetData() const { return Data; }
    int GetTextWidth(const char* text) const;
    gControl* FindControl(const CWnd* window) const;
    int IsActive() const { return Active; }
    void SetActive(int active) { Active = active; }
    int GetHeight() const { return Height; }
    void SetHeight(int height);
    void SetLineOffset(int pixels) { LineOffset = pixels; }
    int GetLineOffset() const { return LineOffset; }
    int IsRunning() const { return Running; }
    gControlSet* GetCurrentSet() const { return CurrentSet; }
    void SetOwnerCallback(gNotifyFunction callback) { OwnerCallback = callback; }
    CFont* GetFont() const { return Font.get(); }
    void Reposition();
    // The keyboard focus back to the drawing: the current CAD window, else ParentWnd.
    void FocusParent();
    void AlignRight(int clientWidth);

    gControl* FirstControl(int& index) const;
    gControl* NextControl(int& index) const;
    gControl* LastControl(int& index) const;
    gControl* PrevControl(int& index) const;

    // The bar window's procedure: messages of the bar window pass here first;
    // 0 lets the window's own handling go on.
    LRESULT DialogProc(UINT message, WPARAM wParam, LPARAM lParam);

    // Ends a modal wait from outside (the user break).
    void SetBreak(int flag) { Break = flag; }

private:
    LRESULT Dispatch(UINT message, WPARAM wParam, LPARAM lParam);
    int CallSet(gControlNotify& notify);
    int CallOwner(gControlNotify& notify);
    gControl* ControlAt(int index) const;

    std::unique_ptr<CFont> Font;
    int FontSize = 0;
    std::string FaceName;
    CWnd* ParentWnd = nullptr;
    std::unique_ptr<CWnd> BarWnd;
    void* Instance = nullptr;
    gControl** Controls = nullptr;
    int OffsetX = 0, OffsetY = 0;
    int Height = 20;
    void* Data = nullptr;
    int Active = 0;
    gNotifyFunction Callback = nullptr;
    gNotifyFunction OwnerCallback = nullptr;
    gControlSet* CurrentSet = nullptr;
    int Running = 0;
    int LineOffset = 0;
    // The top of the bar window inside an adopted window.
    int WindowTop = 0;
    int Break = 0;
    std::unique_ptr<gControl> OkButton, CancelButton;
};
