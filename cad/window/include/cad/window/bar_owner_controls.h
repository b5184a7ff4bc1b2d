#pragma once
// The control-bar controls that draw themselves or hold a length: the edit
// of a length in world units, the picture button and the owner-drawn list.

#include <memory>
#include <string>

#include "cad/window/bar_controls.h"

class CBitmap;
class CDC;

// An edit of a length: shown in the drawing's world units, kept in drawing units.
class CAD_EXPORT gWorldUnitsControl : public gEditControl {
public:
    gWorldUnitsControl(double* value, int width, gNotifyFunction callback = nullptr, int id = 0);
    void Refresh() override;
    LRESULT OnNotify(gControlNotify* notify) override;
    // The window's length in drawing units, also put into the bound value; 0
    // without a current CAD window.
    double GetValue();
    void SetValue(double value);

private:
    double* Value;
};

// A push button showing a 16 x 15 picture of the library by name; State
// (when given) chooses the look: 1 and 2 pressed, 4 disabled and inverted.
class CAD_EXPORT gOwnerButtonControl : public gControl {
public:
    gOwnerButtonControl(const char* bitmapName, int id, int width = 0, int height = 0, int* state = nullptr,
                        const char* bitmap2Name = nullptr, gNotifyFunction callback = nullptr);
    ~gOwnerButtonControl() override;
    int GetWidth(const gControlBar& bar) const override;
    int GetHeight() const override;
    void Refresh() override;
    LRESULT OnNotify(gControlNotify* notify) override;
    int Create(gControlBar& bar, int x, int centreY, int windowId, int fromRight) override;
    void DestroyControlWindow() override;
    void SetState(int* state);
    // Paints the button in a state (a borrowed context when dc is null).
    void Paint(int state, CDC* dc, bool focus);

protected:
    std::unique_ptr<CWnd> MakeWindow(const RECT& place, CWnd& parent, int windowId) override;

private:
    int Width, Height;
    std::string BitmapName, Bitmap2Name;
    int* State;
    std::unique_ptr<CBitmap> Bitmap, Bitmap2;
    int PixelWidth = 0, PixelHeight = 0;
};

// A drop-down list of ItemCount items that its callback draws.
class CAD_EXPORT gOwnerComboControl : public gControl {
public:
    gOwnerComboControl(int itemCount, int* selection, int width, int listHeight,
                       gNotifyFunction callback = nullptr, int id = 0);
    int GetWidth(const gControlBar& bar) const override;
    int GetHeight() const override;
    void Refresh() override;
    LRESULT OnNotify(gControlNotify* notify) override;
    int Create(gControlBar& bar, int x, int centreY, int windowId, int fromRight) override;
    void SetItemCount(int count) { ItemCount = count; }

protected:
    std::unique_ptr<CWnd> MakeWindow(const RECT& place, CWnd& parent, int windowId) override;

private:
    int Width, ListHeight;
    int ItemCount;
    int* Selection;
};

// The library's 16 x 15 picture of that name (case ignored); null for a name it lacks.
CAD_EXPORT std::unique_ptr<CBitmap> cadLoadBarBitmap(const std::string& name);
