/*
 * Computes where the items of a toolbar lie and where its rows break. WrapToWidth and WrapToRows
 * only set TBSTATE_WRAP on the last item of a row; LayOutButtons then turns those bits into
 * rectangles and a total size, so it has to run after them. Hidden items take no part in this.
 */
#include "toolbar_private.h"

#include <algorithm>

namespace {

constexpr int kMargin = 2;
constexpr int kSeparator = 8;

bool IsShown(const TBBUTTON& b) {
    return !(b.fsState & TBSTATE_HIDDEN);
}

bool IsSeparator(const TBBUTTON& b) {
    return (b.fsStyle & TBSTYLE_SEP) != 0;
}

// An item's length along its row.
int ItemWidth(const CToolBar::ToolData& tool, const TBBUTTON& b) {
    if (!IsSeparator(b)) {
        return tool.buttonSize.cx;
    }
    // A separator uses iBitmap as its width, with 8 pixels when that is not positive.
    return b.iBitmap > 0 ? b.iBitmap : kSeparator;
}

}  // namespace

namespace tvui {

CSize LayOutButtons(CToolBar::ToolData& tool, ToolbarShape shape) {
    // Resets all rectangles, so hidden buttons end up with empty ones and the two vectors match in
    // length.
    tool.itemRects.assign(tool.buttons.size(), CRect());
    const int left = kMargin + tool.borders.left;
    const int top = kMargin + tool.borders.top;
    int x = left;
    int y = top;
    int right = left;
    int bottom = top;
    for (std::size_t i = 0; i < tool.buttons.size(); ++i) {
        const TBBUTTON& b = tool.buttons[i];
        if (!IsShown(b)) {
            continue;
        }
        CRect rect;
        if (shape == ToolbarShape::Column) {
            // Down a column separators lie across.
            const int height = IsSeparator(b) ? kSeparator : tool.buttonSize.cy;
            rect = CRect(left, y, left + tool.buttonSize.cx, y + height);
            y += height;
        } else {
            rect = CRect(x, y, x + ItemWidth(tool, b), y + tool.buttonSize.cy);
            x = rect.right;
            // The item that carries the bit still belongs to the old row; the next shown one
            // starts at the left.
            if (shape == ToolbarShape::Wrapped && (b.fsState & TBSTATE_WRAP)) {
                x = left;
                y += tool.buttonSize.cy;
            }
        }
        tool.itemRects[i] = rect;
        right = std::max<int>(right, rect.right);
        bottom = std::max<int>(bottom, rect.bottom);
    }
    // With nothing shown the bar keeps the height of one button: 26 pixels with default buttons
    // and no borders.
    if (bottom == top) {
        bottom = top + tool.buttonSize.cy;
    }
    return CSize(right + kMargin + tool.borders.right, bottom + kMargin + tool.borders.bottom);
}

void WrapToWidth(CToolBar::ToolData& tool, int width) {
    const int limit = width - 2 * kMargin - tool.borders.left - tool.borders.right;
    int x = 0;
    TBBUTTON* last = nullptr;
    for (TBBUTTON& b : tool.buttons) {
        b.fsState &= ~TBSTATE_WRAP;
        if (!IsShown(b)) {
            continue;
        }
        const int w = ItemWidth(tool, b);
        // For a width of 75 without borders the limit is 71: three buttons of 23 take 69, a fourth
        // would reach 92, so the third gets the wrap. An item wider than the limit gets a row to
        // itself.
        if (last != nullptr && x > 0 && x + w > limit) {
            last->fsState |= TBSTATE_WRAP;
            x = 0;
        }
        x += w;
        last = &b;
    }
}

void WrapToRows(CToolBar::ToolData& tool, int rows) {
    const auto shown = std::count_if(tool.buttons.begin(), tool.buttons.end(), IsShown);
    // Rounds up: ten items in four rows give three a row, hence 3, 3, 3 and 1. Six items in five
    // rows give two a row and so only three rows. A row count below 1 is taken as 1.
    const int perRow = std::max(1, static_cast<int>((shown + std::max(rows, 1) - 1) / std::max(rows, 1)));
    int inRow = 0;
    TBBUTTON* last = nullptr;
    for (TBBUTTON& b : tool.buttons) {
        b.fsState &= ~TBSTATE_WRAP;
        if (!IsShown(b)) {
            continue;
        }
        if (inRow == perRow && last != nullptr) {
            last->fsState |= TBSTATE_WRAP;
            inRow = 0;
        }
        ++inRow;
        last = &b;
    }
}

int CountRows(const CToolBar::ToolData& tool) {
    int rows = 1;
    const TBBUTTON* lastShown = nullptr;
    for (const TBBUTTON& b : tool.buttons) {
        if (IsShown(b)) {
            lastShown = &b;
        }
    }
    for (const TBBUTTON& b : tool.buttons) {
        // A wrap on the last shown item starts no row, since nothing follows it.
        if (IsShown(b) && (b.fsState & TBSTATE_WRAP) && &b != lastShown) {
            ++rows;
        }
    }
    return rows;
}

}  // namespace tvui
