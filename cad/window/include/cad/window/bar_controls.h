/*
 * Declares the controls that a bar places along a line, from a common base down to spacers without
 * a window. The bar works through the base: it asks for width and height, and Create takes a
 * position and tells how much width was used. Kinds that edit a value hold a plain pointer to the
 * caller's variable; Refresh and OnNotify are the points where such a kind meets its window. A
 * callback given at construction can take part in both the control's life and its refresh.
 */
#pragma once
// The small controls of a control set, laid out by the control bar on one
// line. Each keeps its window only while its set is shown.

#include <cstdint>
#include <memory>
#include <string>

#include "cad/base/cad_export.h"
#include "cad/window/control_bar.h"

// Abstract: a kind has to supply its width, its height and MakeWindow. Copying is ruled out
// because the control is the sole owner of its window object.
class CAD_EXPORT gControl {
public:
    gControl(int kind, std::uint32_t style, gNotifyFunction callback = nullptr, int id = 0);
    virtual ~gControl();
    gControl(const gControl&) = delete;
    gControl& operator=(const gControl&) = delete;

    virtual int GetWidth(const gControlBar& bar) const = 0;
    virtual int GetHeight() const = 0;
    // Does nothing unless overridden, so a kind without a label, such as the edits, ignores the
    // text.
    virtual void SetText(const char*) {}
    int GetKind() const { return Kind; }
    virtual void Refresh() {}
    virtual void Show(int command);
    virtual void Enable(int flag);
    virtual LRESULT OnNotify(gControlNotify* notify);
    virtual void DestroyControlWindow();
    // Returns the width taken, 0 when the window could not be made.
    virtual int Create(gControlBar& bar, int x, int centreY, int windowId, int fromRight);
    virtual void Move(int x, int y, int fromRight);

    // Borrowed: the control keeps ownership. It is null until a window has been made, and stays
    // null for the spacers, so callers must test it.
    CWnd* GetHwnd() const { return Hwnd.get(); }
    int GetWindowId() const { return WindowId; }
    void SetId(int id) { Id = id; }
    int GetId() const { return Id; }
    POINT GetPosition() const { return POINT{X, Y}; }
    void SetToolTip(const char* text);
    // Null when empty.
    const char* GetToolTip() const;
    LRESULT SendMessage(UINT message, WPARAM wParam, LPARAM lParam);
    POINT GetCentre() const;
    int CallCallback(gControlNotify* notify);

protected:
    // The window of the kind, not yet created.
    virtual std::unique_ptr<CWnd> MakeWindow(const RECT& place, CWnd& parent, int windowId) = 0;
    // Tells the own callback of the control's life; its answer.
    int TellLife(int code);
    // A nonzero answer means the callback has dealt with the refresh itself; 0 leaves it to the
    // control.
    bool RefreshTakenByCallback() { return TellLife(kControlRefresh) != 0; }
    // The keyboard focus back to the drawing.
    void FocusDrawing() const;

    std::unique_ptr<CWnd> Hwnd;
    int WindowId = 0;
    int Kind = 0;
    std::uint32_t Style = 0;
    int Id = 0;
    gNotifyFunction Callback = nullptr;
    int X = 0, Y = 0;
    std::string ToolTip;
    // Not owned and null at first, so code that needs the bar must allow for a control that has
    // none yet.
    gControlBar* Bar = nullptr;
};

class CAD_EXPORT gCheckBox : public gControl {
public:
    gCheckBox(int* value, const char* label);
    int GetWidth(const gControlBar& bar) const override;
    int GetHeight() const override;
    // Null becomes an empty label, since a std::string must not be assigned a null pointer. Only
    // the stored text changes here; a window already shown is not touched.
    void SetText(const char* text) override { Label = text != nullptr ? text : ""; }
    void Refresh() override;
    LRESULT OnNotify(gControlNotify* notify) override;

protected:
    std::unique_ptr<CWnd> MakeWindow(const RECT& place, CWnd& parent, int windowId) override;
    // The caller's variable, not a copy, so it has to outlive the control. The label, by contrast,
    // is held as the control's own string.
    int* Value;
    std::string Label;
};

// Several buttons can be bound to one variable, each with its own ButtonValue: for a variable
// holding 2, the button made with 2 is the chosen one. Size and window come from the check box.
class CAD_EXPORT gRadioButton : public gCheckBox {
public:
    gRadioButton(int* value, int buttonValue, const char* label, int groupStart,
                 gNotifyFunction callback = nullptr, int id = 0);
    void Refresh() override;
    LRESULT OnNotify(gControlNotify* notify) override;

private:
    int ButtonValue;
};

class CAD_EXPORT gStaticControl : public gControl {
public:
    gStaticControl(const char* label, int fixedWidth);
    int GetWidth(const gControlBar& bar) const override;
    int GetHeight() const override;
    void SetText(const char* text) override { Label = text != nullptr ? text : ""; }
    void Refresh() override;
    LRESULT OnNotify(gControlNotify* notify) override;

protected:
    std::unique_ptr<CWnd> MakeWindow(const RECT& place, CWnd& parent, int windowId) override;

private:
    int FixedWidth;
    std::string Label;
};

class CAD_EXPORT gEditControl : public gControl {
public:
    gEditControl(char* buffer, int bufferLength, int width, gNotifyFunction callback = nullptr, int id = 0);
    int GetWidth(const gControlBar& bar) const override;
    int GetHeight() const override;
    void Refresh() override;
    LRESULT OnNotify(gControlNotify* notify) override;

protected:
    std::unique_ptr<CWnd> MakeWindow(const RECT& place, CWnd& parent, int windowId) override;
    // The window text, at most limit characters.
    std::string WindowText(int limit) const;
    // Static because the notification alone decides; no control state is read.
    static bool LostFocus(const gControlNotify* notify);
    // Must match the array behind Buffer, as the pointer itself carries no size and a larger
    // number would let text run past its end.
    int BufferLength;
    char* Buffer;
    int Width;
};

// Keeps the edit's size and window and replaces Refresh and OnNotify, so that the bound variable
// is a number instead of a text buffer.
class CAD_EXPORT gIntegerControl : public gEditControl {
public:
    gIntegerControl(int* value, int width, gNotifyFunction callback = nullptr, int id = 0);
    void Refresh() override;
    LRESULT OnNotify(gControlNotify* notify) override;
    int GetValue();
    void SetValue(int value);

private:
    int* Value;
};

class CAD_EXPORT gDoubleControl : public gEditControl {
public:
    gDoubleControl(double* value, int width, gNotifyFunction callback = nullptr, int id = 0);
    void Refresh() override;
    LRESULT OnNotify(gControlNotify* notify) override;
    double GetValue();
    void SetValue(double value);

private:
    double* Value;
};

class CAD_EXPORT gButtonControl : public gControl {
public:
    gButtonControl(const char* label, int id, int width = 0, int height = 0);
    int GetWidth(const gControlBar& bar) const override;
    int GetHeight() const override;
    void SetText(const char* text) override { Label = text != nullptr ? text : ""; }
    // A button has no variable to show, so a refresh only informs the callback, and its answer is
    // dropped.
    void Refresh() override { TellLife(kControlRefresh); }
    LRESULT OnNotify(gControlNotify* notify) override;

protected:
    std::unique_ptr<CWnd> MakeWindow(const RECT& place, CWnd& parent, int windowId) override;

private:
    int Width, Height;
    std::string Label;
};

// A combo's window takes its closed height; the toolkit sizes its list itself.
RECT cadClosedComboPlace(const RECT& place);

class CAD_EXPORT gComboControl : public gControl {
public:
    // items: a null-terminated array of owned texts (the array stays the caller's).
    gComboControl(std::string** items, int* selection, int width, int listHeight,
                  gNotifyFunction callback = nullptr, int id = 0, int editable = 0);
    ~gComboControl() override;
    int GetWidth(const gControlBar& bar) const override;
    int GetHeight() const override;
    void Refresh() override;
    LRESULT OnNotify(gControlNotify* notify) override;
    int Create(gControlBar& bar, int x, int centreY, int windowId, int fromRight) override;

protected:
    std::unique_ptr<CWnd> MakeWindow(const RECT& place, CWnd& parent, int windowId) override;

private:
    int Width, ListHeight;
    // The array carries no count: a walk stops at the null entry, so {a, b, null} holds two items.
    // It must stay in place as long as the control uses it.
    std::string** Items;
    int* Selection;
};

class CAD_EXPORT gSpaceControl : public gControl {
public:
    explicit gSpaceControl(int width);
    int GetWidth(const gControlBar& bar) const override;
    int GetHeight() const override { return 0; }
    LRESULT OnNotify(gControlNotify*) override { return 0; }
    int Create(gControlBar& bar, int x, int centreY, int windowId, int fromRight) override;

protected:
    // The base requires this method, but a gap has no window. Create is therefore overridden as
    // well, so that width can be taken without one.
    std::unique_ptr<CWnd> MakeWindow(const RECT&, CWnd&, int) override { return nullptr; }

private:
    int Width;
};

class CAD_EXPORT gRightAlignControl : public gControl {
public:
    gRightAlignControl();
    int GetWidth(const gControlBar&) const override { return 0; }
    int GetHeight() const override { return 0; }
    LRESULT OnNotify(gControlNotify*) override { return 0; }
    // 0 is also the base's answer for a window that could not be made; for this kind it is the
    // normal result and no sign of failure.
    int Create(gControlBar&, int, int, int, int) override { return 0; }

protected:
    std::unique_ptr<CWnd> MakeWindow(const RECT&, CWnd&, int) override { return nullptr; }
};
