// A context's drawn notice is how a client-area context asks its window to
// show what it drew: every pixel a line changes lies in a rectangle told,
// also for a line whose far end lies at the limits of int.
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "platform/gdi/dc.h"

namespace drawn_notice_limits {

TEST(DrawnNotice, ALineEndingAtTheIntLimitsIsToldWhereItDrew) {
    struct tLine {
        const char* what;
        POINT from, to;
    };
    const tLine lines[] = {
        {"to the right limit", {20, 10}, {INT_MAX, 10}}, {"from the right limit", {INT_MAX, 12}, {20, 12}},
        {"to the left limit", {30, 14}, {INT_MIN, 14}},  {"down to the limit", {8, 3}, {8, INT_MAX}},
        {"up to the limit", {9, 40}, {9, INT_MIN}},
    };
    for (const tLine& l : lines) {
        SCOPED_TRACE(l.what);
        CDC dc;
        CBitmap bitmap;
        dc.CreateCompatibleDC(nullptr);
        bitmap.CreateCompatibleBitmap(&dc, 64, 48);
        dc.SelectObject(&bitmap);
        const RECT all{0, 0, 64, 48};
        dc.FillSolidRect(&all, RGB(255, 255, 255));
        std::vector<RECT> told;
        dc.SetDrawnNotice([&](const RECT& r) { told.push_back(r); });
        CPen pen(PS_SOLID, 0, RGB(200, 0, 40));
        dc.SelectObject(&pen);
        dc.LineFromTo(l.from.x, l.from.y, l.to.x, l.to.y);
        dc.SetDrawnNotice(nullptr);
        int drawn = 0, untold = 0;
        for (int y = 0; y < 48; ++y) {
            for (int x = 0; x < 64; ++x) {
                if (dc.GetPixel(x, y) == RGB(255, 255, 255))
                    continue;
                ++drawn;
                bool inside = false;
                for (const RECT& r : told)
                    inside = inside || (x >= r.left && x < r.right && y >= r.top && y < r.bottom);
                untold += inside ? 0 : 1;
            }
        }
        EXPECT_GT(drawn, 0);
        EXPECT_EQ(untold, 0) << "pixels drawn but never told";
    }
}

}  // namespace drawn_notice_limits
