/*
 * Keeps a frame's bars in rows on its four sides, or floating. The rows in DockData are the
 * record: docking or floating a bar changes them first, and ArrangeSide then rebuilds the main
 * window's dock area from them. A side accepts bars only once EnableDocking has made its dockBar,
 * so that call has to come before DockControlBar. AddBar and RemoveBar keep the list that
 * RecalcLayout and GetControlBar walk, and the frame does not own the bars in it.
 */
#include "platform/ui/frame_wnd.h"

#include <QDockWidget>
#include <QLayout>
#include <QMainWindow>
#include <algorithm>

#include "control_bar_private.h"
#include "frame_private.h"
#include "window_impl.h"

namespace {

// In the order of DockData::sides, since the constructor pairs the two by index.
constexpr UINT kSideIds[] = {AFX_IDW_DOCKBAR_TOP, AFX_IDW_DOCKBAR_LEFT, AFX_IDW_DOCKBAR_RIGHT,
                             AFX_IDW_DOCKBAR_BOTTOM};
// The order in which a bar docked without a side looks for one.
constexpr UINT kFirstChoice[] = {AFX_IDW_DOCKBAR_TOP, AFX_IDW_DOCKBAR_BOTTOM, AFX_IDW_DOCKBAR_LEFT,
                                 AFX_IDW_DOCKBAR_RIGHT};

Qt::DockWidgetArea AreaOf(UINT dockBarId) {
    switch (dockBarId) {
        case AFX_IDW_DOCKBAR_LEFT:
            return Qt::LeftDockWidgetArea;
        case AFX_IDW_DOCKBAR_RIGHT:
            return Qt::RightDockWidgetArea;
        case AFX_IDW_DOCKBAR_BOTTOM:
            return Qt::BottomDockWidgetArea;
        default:
            return Qt::TopDockWidgetArea;
    }
}

// The side's window of the frame: a bar standing for a dock side, found by its id.
class DockSideBar : public CControlBar {
public:
    explicit DockSideBar(UINT id) { Data().id = id; }
};

// Where a rectangle goes on a side: the row it lies in (by its leading edge,
// within half the thickness of the row's first placed bar), else a new row
// among the others by that edge.
void InsertByRect(CFrameWnd::DockData::Side& side, CControlBar* bar, const CRect& rect) {
    const bool horz = tvui::IsHorizontalSide(side.id);
    // On a horizontal side rows are told apart by top and ordered by left; on a vertical side it
    // is the other way round.
    auto lead = [horz](const CRect& r) { return horz ? r.top : r.left; };
    auto along = [horz](const CRect& r) { return horz ? r.left : r.top; };
    auto thickness = [horz](const CRect& r) { return horz ? r.Height() : r.Width(); };
    // The row count stands for "no row beyond the rectangle found yet", which puts a new row last.
    std::size_t rowIndex = side.rows.size();
    for (std::size_t i = 0; i < side.rows.size(); ++i) {
        const auto& row = side.rows[i];
        auto placed = std::find_if(row.begin(), row.end(),
                                   [](const CControlBar* b) { return !b->Bar().dockRect.IsRectEmpty(); });
        // A row whose bars were all docked without a rectangle has no place to compare with.
        if (placed == row.end()) {
            continue;
        }
        const CRect& first = (*placed)->Bar().dockRect;
        // Doubling the distance avoids rounding half the thickness. For a row at 100 that is 26
        // thick, a rectangle at 112 joins it (24 < 26), while one at 113 does not (26 < 26 fails).
        if (std::abs(lead(first) - lead(rect)) * 2 < std::max(thickness(first), 1)) {
            auto& target = side.rows[i];
            // The bar goes before the first placed bar that starts further along, and after one
            // that starts at the same point. Bars without a place are passed over.
            auto at = std::find_if(target.begin(), target.end(), [&](const CControlBar* b) {
                return !b->Bar().dockRect.IsRectEmpty() && along(b->Bar().dockRect) > along(rect);
            });
            target.insert(at, bar);
            return;
        }
        // Only the first row beyond is noted, and the search goes on because a later row may still
        // take the bar. With rows 26 thick at 100 and 126, a rectangle at 113 joins neither and
        // gets a new row between them.
        if (lead(first) > lead(rect) && rowIndex == side.rows.size()) {
            rowIndex = i;
        }
    }
    side.rows.insert(side.rows.begin() + static_cast<std::ptrdiff_t>(rowIndex), {bar});
}

}  // namespace

CFrameWnd::DockData::DockData() {
    for (std::size_t i = 0; i < sides.size(); ++i) {
        sides[i].id = kSideIds[i];
    }
}

CFrameWnd::DockData::Side* CFrameWnd::DockData::SideOf(UINT dockBarId) {
    for (Side& side : sides) {
        if (side.id == dockBarId) {
            return &side;
        }
    }
    return nullptr;
}

void CFrameWnd::DockData::RemoveFromRows(CControlBar* bar) {
    for (Side& side : sides) {
        for (auto& row : side.rows) {
            row.erase(std::remove(row.begin(), row.end(), bar), row.end());
        }
        // Emptied rows go too, so the rows left always have a bar in them.
        side.rows.erase(
            std::remove_if(side.rows.begin(), side.rows.end(), [](const auto& r) { return r.empty(); }),
            side.rows.end());
    }
}

namespace tvui {

QMainWindow* MainWindowOf(const CFrameWnd& frame) {
    return qobject_cast<QMainWindow*>(frame.Data().widget.data());
}

DWORD AlignmentOfSide(UINT dockBarId) {
    switch (dockBarId) {
        case AFX_IDW_DOCKBAR_TOP:
            return CBRS_ALIGN_TOP;
        case AFX_IDW_DOCKBAR_LEFT:
            return CBRS_ALIGN_LEFT;
        case AFX_IDW_DOCKBAR_RIGHT:
            return CBRS_ALIGN_RIGHT;
        case AFX_IDW_DOCKBAR_BOTTOM:
            return CBRS_ALIGN_BOTTOM;
        // No bit for an unknown id, so tests against the enabled alignments fail for it.
        default:
            return 0;
    }
}

void ArrangeSide(CFrameWnd& frame, CFrameWnd::DockData::Side& side) {
    QMainWindow* window = MainWindowOf(frame);
    if (window == nullptr) {
        return;
    }
    const Qt::DockWidgetArea area = AreaOf(side.id);
    const bool horz = IsHorizontalSide(side.id);
    for (const auto& row : side.rows) {
        for (CControlBar* bar : row) {
            // All holders come out before any goes back, so the area is built from the rows alone
            // and not added to its old arrangement.
            if (bar->Bar().holder) {
                window->removeDockWidget(bar->Bar().holder);
            }
        }
    }
    // Rows stack in screen order; the bars of a row lie side by side.
    for (const auto& row : side.rows) {
        QDockWidget* previous = nullptr;
        for (CControlBar* bar : row) {
            QDockWidget* holder = bar->Bar().holder;
            if (holder == nullptr) {
                continue;
            }
            if (previous == nullptr) {
                // The first bar with a holder opens the row, stacked across the side; the
                // following ones split the space of the bar before them.
                window->addDockWidget(area, holder, horz ? Qt::Vertical : Qt::Horizontal);
            } else {
                window->splitDockWidget(previous, holder, horz ? Qt::Horizontal : Qt::Vertical);
            }
            // A dock widget that floated outside the dock areas comes back floating.
            holder->setFloating(false);
            const QWidget* barWindow = bar->Data().widget;
            // removeDockWidget hid the holder, so it must be shown again. The test is isHidden
            // rather than isVisible, because a bar in a frame not yet shown is not visible though
            // nobody hid it.
            holder->setVisible(barWindow != nullptr && !barWindow->isHidden());
            previous = holder;
        }
    }
}

void AddBar(CFrameWnd& frame, CControlBar* bar) {
    frame.Docking().bars.push_back(bar);
}

// Clears the bar from the records only; the side is not laid out again here.
void RemoveBar(CFrameWnd& frame, CControlBar* bar) {
    auto& bars = frame.Docking().bars;
    bars.erase(std::remove(bars.begin(), bars.end(), bar), bars.end());
    frame.Docking().RemoveFromRows(bar);
}

}  // namespace tvui

namespace {

// A hidden bar is not laid out, yet its window stays where it was docked, so
// that its rectangle read back (a toolbar's kept place) is that one.
void KeepHiddenAt(CControlBar& bar, const RECT* rect) {
    QDockWidget* holder = bar.Bar().holder;
    const QWidget* window = bar.Data().widget;
    if (rect == nullptr || holder == nullptr || window == nullptr || !window->isHidden()) {
        return;
    }
    const QPoint wanted(rect->left, rect->top);
    // Moves the holder by what the bar's window lacks: with the window at (300, 200) and (320,
    // 210) wanted, the holder moves by (20, 10).
    holder->move(holder->pos() + wanted - window->mapToGlobal(QPoint(0, 0)));
}

}  // namespace

CFrameWnd::CFrameWnd() : m_docking(std::make_unique<DockData>()) {}

CFrameWnd::~CFrameWnd() {
    // Bars outliving the frame forget it.
    for (CControlBar* bar : m_docking->bars) {
        bar->Bar().frame = nullptr;
    }
}

void CFrameWnd::EnableDocking(DWORD dockStyle) {
    // The sides add up over calls, and a side once enabled keeps the same dockBar.
    m_docking->enabledSides |= dockStyle & CBRS_ALIGN_ANY;
    for (DockData::Side& side : m_docking->sides) {
        if ((m_docking->enabledSides & tvui::AlignmentOfSide(side.id)) && side.dockBar == nullptr) {
            side.dockBar = std::make_unique<DockSideBar>(side.id);
        }
    }
}

void CFrameWnd::DockControlBar(CControlBar* bar, UINT dockBarId, const RECT* rect) {
    if (bar == nullptr || tvui::FrameOf(*bar) != this) {
        return;
    }
    // With no side given, the first one that both bar and frame allow is taken. If there is none
    // the id stays 0, SideOf finds nothing and the bar stays where it was.
    if (dockBarId == 0) {
        const DWORD allowed = bar->GetEnabledAlignment() & m_docking->enabledSides;
        for (UINT id : kFirstChoice) {
            if (allowed & tvui::AlignmentOfSide(id)) {
                dockBarId = id;
                break;
            }
        }
    }
    // Bars dock only on sides both they and the frame allow.
    DockData::Side* side = m_docking->SideOf(dockBarId);
    if (side == nullptr || side->dockBar == nullptr ||
        !(bar->GetEnabledAlignment() & tvui::AlignmentOfSide(dockBarId))) {
        return;
    }
    CControlBar::BarData& d = bar->Bar();
    // Read before it is overwritten, as the side the bar leaves has to be laid out again too.
    const UINT oldSide = d.dockBarId;
    tvui::EndFloating(*bar);
    m_docking->RemoveFromRows(bar);
    d.dockBarId = dockBarId;
    // An empty rectangle marks the bar as having no place, which InsertByRect relies on.
    d.dockRect = rect != nullptr ? CRect(*rect) : CRect();
    d.style = (d.style & ~CBRS_ALIGN_ANY) | tvui::AlignmentOfSide(dockBarId);
    if (rect != nullptr) {
        InsertByRect(*side, bar, d.dockRect);
    } else {
        side->rows.push_back({bar});
    }
    // A bar that was floating has side 0 and so no old side. When the side is unchanged, the call
    // below covers it.
    if (DockData::Side* old = m_docking->SideOf(oldSide); old != nullptr && old != side) {
        tvui::ArrangeSide(*this, *old);
    }
    tvui::ArrangeSide(*this, *side);
    RecalcLayout();
    // Comes after the layout, so that the place set for a hidden bar is the last one written.
    KeepHiddenAt(*bar, rect);
}

void CFrameWnd::FloatControlBar(CControlBar* bar, CPoint point, DWORD style) {
    if (bar == nullptr || tvui::FrameOf(*bar) != this) {
        return;
    }
    CControlBar::BarData& d = bar->Bar();
    // Looked up before dockBarId is cleared below.
    DockData::Side* oldSide = m_docking->SideOf(d.dockBarId);
    m_docking->RemoveFromRows(bar);
    d.dockBarId = 0;
    d.dockRect = CRect();
    d.floatPoint = point;
    // Horizontal wins when the style names both orientations or neither; CBRS_ALIGN_LEFT alone
    // gives a vertical bar.
    d.floatHorz = (style & CBRS_ORIENT_HORZ) != 0 || (style & CBRS_ORIENT_VERT) == 0;
    tvui::MakeFloating(*bar);
    if (oldSide != nullptr) {
        tvui::ArrangeSide(*this, *oldSide);
    }
    RecalcLayout();
}

void CFrameWnd::ShowControlBar(CControlBar* bar, BOOL show, BOOL delay) {
    if (bar == nullptr) {
        return;
    }
    bar->ShowWindow(show ? SW_SHOWNOACTIVATE : SW_HIDE);
    // With delay the new layout is left to a later RecalcLayout.
    if (!delay) {
        RecalcLayout();
    }
}

void CFrameWnd::RecalcLayout(BOOL /*notify*/) {
    // Bars are fitted first, so that the main window's layout works with their new sizes.
    for (CControlBar* bar : m_docking->bars) {
        tvui::FitBar(*bar);
    }
    if (QMainWindow* window = tvui::MainWindowOf(*this); window != nullptr && window->layout() != nullptr) {
        window->layout()->activate();
    }
}

// Bars are searched before the sides, so a bar with a side's id is found first. A side's bar is
// found only once enabled, and it stays owned by the frame.
CControlBar* CFrameWnd::GetControlBar(UINT id) const {
    for (CControlBar* bar : m_docking->bars) {
        if (bar->GetDlgCtrlID() == static_cast<int>(id)) {
            return bar;
        }
    }
    for (const DockData::Side& side : m_docking->sides) {
        if (side.id == id && side.dockBar != nullptr) {
            return side.dockBar.get();
        }
    }
    return nullptr;
}
