#pragma once
// The check grids on an owner window that hands over its pen as the
// dialogs do, inside a started Database library (its project and CAD
// window), and what the CAD window drew or holds read back as circles.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "cad/base/cad_library.h"
#include "cad/window/cad_window.h"
#include "database_fixture.h"
#include "pipes/check_grid.h"
#include "platform/ui/modal_answers.h"
#include "platform/ui/win_app.h"

// The owning dialog's part: asked for the pen, it copies its own in.
class PenHandingOwner : public CWnd {
public:
    CCheckGrid* grid = nullptr;
    int pen = 5;
    int asked = 0;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == CCheckGrid::kWantPenMessage) {
            ++asked;
            grid->SetMarkerPen(pen);
            return 0;
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

// A circle as a drawing holds it: centre, radius, pen and layer.
struct DrawnCircle {
    double h = 0, v = 0, radius = 0;
    long pen = 0;
    short layer = 0;
};

// Every full circle of a CAD window's drawing on a layer (-1: all layers).
inline std::vector<DrawnCircle> CirclesOf(CCadWindow& cad, short layer) {
    std::vector<DrawnCircle> circles;
    const long handle = cad.gsGetListHandle(4, layer, 0, 0, 0, 0, 0, 0, 0);
    for (int kind; (kind = cad.gsGetNextPrim(handle)) > 0;) {
        if (kind != 4)
            continue;
        double sx = 0, sy = 0, cx = 0, cy = 0, ex = 0, ey = 0;
        short reverse = 0, type = 0, mark = 0, lineType = 0, symbol = 0;
        float ratio = 0, rotation = 0, width = 0;
        long identifier = 0, fill = 0;
        DrawnCircle circle;
        cad.gsGetArc(sx, sy, cx, cy, ex, ey, reverse, ratio, rotation);
        cad.gsGetPrimHeader(type, identifier, mark, circle.layer, circle.pen, lineType, width, fill, symbol);
        circle.h = cx, circle.v = cy, circle.radius = std::hypot(sx - cx, sy - cy);
        circles.push_back(circle);
    }
    cad.gsFreeListHandle(handle);
    return circles;
}

template <class Grid>
class CheckGridTest : public DatabaseTest {
protected:
    void SetUp() override {
        DatabaseTest::SetUp();
        ASSERT_TRUE(m_owner.Create(nullptr, "owner", WS_POPUP, RECT{0, 0, 900, 400}, nullptr, 0));
        m_owner.grid = &m_grid;
        ASSERT_TRUE(m_grid.Create(RECT{0, 0, 880, 380}, &m_owner, 1215));
        m_grid.Initialize(&m_owner);
        m_grid.SetMaxCol(9);
        for (int col = 1; col <= 9; ++col) {
            m_grid.SetColumn(col, GRIDCOL_NUMBER, 12, "Value");
            m_grid.SetMinMax(col, -9999999.999, 9999999.999, 3);
        }
    }
    void TearDown() override {
        Cad().gsSetDisplayToCopy(nullptr);
        m_copy.reset();
        m_grid.DestroyWindow();
        m_owner.DestroyWindow();
        DatabaseTest::TearDown();
    }

    void Row(int row, const std::vector<double>& values) {
        if (m_grid.GetMaxRow() < row)
            m_grid.SetMaxRow(row);
        for (int col = 1; col <= static_cast<int>(values.size()); ++col)
            m_grid.SetNumberRC(row, col, values[col - 1]);
    }
    // A right click at the middle of a cell, the menu answered with a
    // command number ("" closes it without a pick), its command delivered.
    void RightClick(int row, int col, const std::string& pick) {
        RECT cell{};
        ASSERT_TRUE(m_grid.GetCellRect(row, col, &cell));
        uiQueueAnswer(pick.empty() ? IDCANCEL : IDOK, pick);
        m_grid.OnRButtonDown(0, CPoint((cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2));
        PeekAndPump();
    }
    // What the window shows from now on is copied into a drawing of its own.
    CCadWindow& CopyShown() {
        m_copy = std::make_unique<CCadWindow>(nullptr);
        EXPECT_TRUE(m_copy->CreateView(200, 200));
        cadSetCurrentView(&Cad());
        Cad().gsSetDisplayToCopy(m_copy.get());
        return *m_copy;
    }

    PenHandingOwner m_owner;
    Grid m_grid;
    std::unique_ptr<CCadWindow> m_copy;
};
