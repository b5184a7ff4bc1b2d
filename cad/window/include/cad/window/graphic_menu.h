#pragma once
// The graphical menu (`CGmenu`, "GMenu"): a scrolling grid of 5 rows of 6
// owner-drawn picture buttons, each drawn by the caller's callback, from
// which the user picks one item. The dialog's own vertical scroll bar moves
// it by rows.

#include <string>

#include "cad/base/cad_export.h"
#include "platform/ui/dialog.h"

class CDC;

// Draws item into the rectangle (pixels) of the device context.
using tGraphicMenuDraw = void (*)(CDC* dc, int left, int top, int right, int bottom, int item);

class CAD_EXPORT CGmenu : public CDialog {
public:
    static constexpr int IDD = 105;
    static constexpr int kFirstButton = 101;
    static constexpr int kButtons = 30;

    explicit CGmenu(CWnd* parent = nullptr);
    ~CGmenu() override;

    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnVScroll(UINT code, UINT position, CScrollBar* bar) override;
    void OnOK() override;
    void OnCancel() override;

    int result = -1;  // the item picked, -1 for none
    tGraphicMenuDraw draw = nullptr;
    int first = 0;  // the item of the first button
    int rows = 5;
    int columns = 6;
    int count = 0;
    int current = 0;
    std::string caption;

private:
    void FocusCurrent();
};

// Runs the menu over count items starting at current: the item picked, or -1.
CAD_EXPORT int cadGraphicMenu(const char* caption, int count, tGraphicMenuDraw draw, int current);
// The pattern menu's callback: pattern item drawn as a hatched square with its
// name beneath, rendered once and kept until the pattern table changes.
CAD_EXPORT void cadDrawPatternThumbnail(CDC* dc, int left, int top, int right, int bottom, int item);
