#pragma once
// What a toolbar keeps behind its header: its buttons, their images and
// where each lies in the bar.

#include <vector>

#include "platform/ui/toolbar.h"

struct CToolBar::ToolData {
    DWORD ctrlStyle = 0;
    CRect borders;
    std::vector<TBBUTTON> buttons;
    CImageList* images = nullptr;
    CSize buttonSize{23, 22};
    std::vector<CRect> itemRects;  // in the client area, as last laid out
    int pressed = -1;              // the button the left mouse button went down on
    bool pressedShown = false;     // the mouse is over it, so it shows pressed
    // The floating width the user last chose; -1 keeps the wraps as the buttons carry them.
    int mruWidth = -1;
    int helpShown = -1;  // the button whose fly-by help the frame shows
};

namespace tvui {

// How the buttons are laid out: in one row, one column, or rows as their
// wrap states say.
enum class ToolbarShape { Row, Column, Wrapped };

// Lays the buttons out (setting item rectangles); returns the bar's size.
CSize LayOutButtons(CToolBar::ToolData& tool, ToolbarShape shape);
// Sets the wrap states so that no row is wider than width (at least one item a row).
void WrapToWidth(CToolBar::ToolData& tool, int width);
// Sets the wrap states for about that many rows.
void WrapToRows(CToolBar::ToolData& tool, int rows);
int CountRows(const CToolBar::ToolData& tool);

}  // namespace tvui
