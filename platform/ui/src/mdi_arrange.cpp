// The window commands of a multiple-document frame: cascading, tiling and
// lining up the minimised child frames.

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStyle>
#include <algorithm>
#include <vector>

#include "mdi_private.h"
#include "platform/ui/mdi_frame_wnd.h"

namespace {

// The shown child frames, the active (front) one first.
std::vector<QMdiSubWindow*> ShownChildren(QMdiArea& area, bool minimised) {
    std::vector<QMdiSubWindow*> children;
    // Stacking order runs from the back to the front, so the walk below goes in reverse to put the
    // front window first.
    const QList<QMdiSubWindow*> stack = area.subWindowList(QMdiArea::StackingOrder);
    for (auto it = stack.rbegin(); it != stack.rend(); ++it) {
        QMdiSubWindow* sub = *it;
        // A sub-window that no longer leads to a child frame can still be in the area; it is left
        // out along with the hidden ones.
        if (tvui::ChildOfSubWindow(sub) != nullptr && !sub->isHidden() && sub->isMinimized() == minimised)
            children.push_back(sub);
    }
    return children;
}

// The height of a minimised child frame, the row the icon arrangement uses.
int IconHeight(const std::vector<QMdiSubWindow*>& icons) {
    int height = 0;
    for (QMdiSubWindow* icon : icons)
        height = std::max(height, icon->height());
    return height;
}

}  // namespace

void CMDIFrameWnd::MDIIconArrange() {
    if (!m_frame->area)
        return;
    QMdiArea& area = *m_frame->area;
    std::vector<QMdiSubWindow*> icons = ShownChildren(area, true);
    // The icons keep their order of creation, as the window list shows them.
    const QList<QMdiSubWindow*> created = area.subWindowList(QMdiArea::CreationOrder);
    std::sort(icons.begin(), icons.end(),
              [&](QMdiSubWindow* a, QMdiSubWindow* b) { return created.indexOf(a) < created.indexOf(b); });
    const QSize client = area.viewport()->size();
    int x = 0;
    // y is the bottom edge of the current row, and rows build upwards from the bottom of the
    // client area. In a client of 400 by 300, icons of 160 by 30 land at (0, 270) and (160, 270);
    // the third would reach 480, so it starts a new row at (0, 240).
    int y = client.height();
    int rowHeight = 0;
    for (QMdiSubWindow* icon : icons) {
        const QSize size = icon->size();
        if (x > 0 && x + size.width() > client.width()) {
            x = 0;
            y -= rowHeight;
            rowHeight = 0;
        }
        // A row is as high as its tallest icon, which sets how far the next row moves up.
        rowHeight = std::max(rowHeight, size.height());
        icon->move(x, y - size.height());
        x += size.width();
    }
}

void CMDIFrameWnd::MDICascade() {
    if (!m_frame->area)
        return;
    QMdiArea& area = *m_frame->area;
    const std::vector<QMdiSubWindow*> windows = ShownChildren(area, false);
    if (windows.empty())
        return;
    const QSize client = area.viewport()->size();
    // Each window is shifted by at least a title bar's height, so the titles of those behind stay
    // visible.
    const int step = std::max(
        20, windows.front()->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, windows.front()));
    const int count = static_cast<int>(windows.size());
    // Shrinks the windows so the whole cascade fits, but not below two thirds of the client. At
    // width 1000 and step 30, 4 windows get 910 each; 20 windows would get 430, so they get 666
    // instead.
    const int width = std::max(client.width() - step * (count - 1), client.width() * 2 / 3);
    const int height = std::max(client.height() - step * (count - 1), client.height() * 2 / 3);
    // The one furthest back is placed first; the active one ends in front, lowest.
    for (int i = count - 1, place = 0; i >= 0; --i, ++place) {
        QMdiSubWindow* sub = windows[static_cast<std::size_t>(i)];
        // A maximised window is restored first, so that the geometry set below applies to its
        // normal state.
        if (sub->isMaximized())
            sub->showNormal();
        const int offset = step * place;
        // The offset wraps before a window would pass the edge. With client width 1000 and window
        // width 666 the divisor is 335, so an offset of 360 becomes 25.
        sub->setGeometry(offset % std::max(1, client.width() - width + 1),
                         offset % std::max(1, client.height() - height + 1), width, height);
    }
    area.setActiveSubWindow(windows.front());
    windows.front()->raise();
}

void CMDIFrameWnd::MDITile(int type) {
    if (!m_frame->area)
        return;
    QMdiArea& area = *m_frame->area;
    const std::vector<QMdiSubWindow*> windows = ShownChildren(area, false);
    if (windows.empty())
        return;
    QSize client = area.viewport()->size();
    // Leaves one row free at the bottom for the minimised children, while keeping at least one
    // pixel of height.
    client.setHeight(std::max(1, client.height() - IconHeight(ShownChildren(area, true))));
    const int count = static_cast<int>(windows.size());
    for (int i = 0; i < count; ++i) {
        QMdiSubWindow* sub = windows[static_cast<std::size_t>(i)];
        if (sub->isMaximized())
            sub->showNormal();
        if (type == MDITILE_HORIZONTAL) {
            // Both edges come from the full height, so rounding leaves no gaps: a height of 100
            // for 3 windows gives tops 0, 33 and 66 and heights 33, 33 and 34.
            const int top = client.height() * i / count;
            sub->setGeometry(0, top, client.width(), client.height() * (i + 1) / count - top);
        } else {
            // The same division across the width; the active window, first in the list, gets the
            // leftmost column.
            const int left = client.width() * i / count;
            sub->setGeometry(left, 0, client.width() * (i + 1) / count - left, client.height());
        }
    }
}
