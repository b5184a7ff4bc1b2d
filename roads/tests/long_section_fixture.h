#pragma once
// The vertical alignment shown in the road window's long section: a road's
// sections stored with the points each test gives, the alignment made with
// its sheet as the open command makes it, and what a redraw puts on the
// window read back through a recording device as lines in pixels, so a
// test names what it expects in chainage and level.

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "database/roadwindow/road_window.h"
#include "database/roadwindow/road_window_calls.h"
#include "database/roadwindow/road_wnd.h"
#include "platform/gdi/recording_dc.h"
#include "vertical_sheet_fixture.h"

struct tLongSectionPoint {
    double offset;
    double level;
    int code = 0;
};

struct tLongSectionSection {
    double chainage;
    short layer;
    std::vector<tLongSectionPoint> points;
};

// One line as the window drew it.
struct tDrawnLine {
    COLORREF colour = 0;
    int width = 0;
    int style = 0;
    CPoint from;
    CPoint to;
};

// One text as the window drew it: its first line at its place.
struct tDrawnText {
    CPoint at;
    std::string text;
};

class LongSectionTest : public VerticalSheetTest {
protected:
    void SetUp() override {
        VerticalSheetTest::SetUp();
        coreSetDefault("Vazuv", "VerRatio", "2");
    }
    void TearDown() override {
        if (dbfRoadWnd() != nullptr)
            dbfRoadWnd()->SetDrawingDevice(nullptr);
        coreSetDefault("Vazuv", "VerRatio", nullptr);
        coreSetDefault("Vazuv", "ShowVPI", nullptr);
        VerticalSheetTest::TearDown();
    }

    static void StoreRoadSections(const std::vector<tLongSectionSection>& sections) {
        dbfRoadInit(1, 1);
        ASSERT_TRUE(dbfRoadOpen());
        for (const tLongSectionSection& s : sections) {
            CHGBASE record{};
            dbfInsertChainage(s.chainage, &record);
            auto section = std::make_unique<XSECTION>();
            section->capacity = kSectionCapacity;
            section->chainage = s.chainage;
            section->count = 0;
            for (const tLongSectionPoint& p : s.points)
                section->points[section->count++] = {p.offset, p.level, 0, static_cast<signed char>(p.code)};
            ASSERT_TRUE(dbfStoreSect(s.chainage, s.layer, section.get()));
        }
        dbfRoadClose();
    }

    // The window's calls while f runs.
    template <class F>
    static std::vector<std::string> Calls(F f) {
        CRecordingDC dc(640, 480);
        dbfRoadWnd()->SetDrawingDevice(&dc);
        dc.ClearCalls();
        f();
        dbfRoadWnd()->SetDrawingDevice(nullptr);
        return dc.GetCalls();
    }
    static std::vector<tDrawnLine> Lines(const std::vector<std::string>& calls) {
        std::vector<tDrawnLine> lines;
        tDrawnLine pen;
        for (const std::string& call : calls) {
            long long style = 0, width = 0, colour = 0;
            int x = 0, y = 0;
            if (std::sscanf(call.c_str(), "SelectPen(%lld,%lld,%lld)", &style, &width, &colour) == 3) {
                pen.style = static_cast<int>(style);
                pen.width = static_cast<int>(width);
                pen.colour = static_cast<COLORREF>(colour);
            } else if (std::sscanf(call.c_str(), "MoveTo(%d,%d)", &x, &y) == 2) {
                pen.from = CPoint(x, y);
            } else if (std::sscanf(call.c_str(), "LineTo(%d,%d)", &x, &y) == 2) {
                pen.to = CPoint(x, y);
                lines.push_back(pen);
                pen.from = pen.to;
            }
        }
        return lines;
    }
    static std::vector<tDrawnText> Texts(const std::vector<std::string>& calls) {
        std::vector<tDrawnText> texts;
        for (const std::string& call : calls) {
            int x = 0, y = 0;
            char text[256] = "";
            if (std::sscanf(call.c_str(), "TextOut(%d,%d,\"%255[^\"]", &x, &y, text) == 3)
                texts.push_back({CPoint(x, y), text});
        }
        return texts;
    }
    static CPoint At(double chainage, double level) { return dbfRoadWindowCoords(chainage, level); }
    // The line between the two points was drawn in the pen, either way.
    static bool Drawn(const std::vector<tDrawnLine>& lines, COLORREF colour, int width, double x1, double y1,
                      double x2, double y2) {
        const CPoint a = At(x1, y1);
        const CPoint b = At(x2, y2);
        for (const tDrawnLine& l : lines)
            if (l.colour == colour && l.width == width &&
                ((l.from == a && l.to == b) || (l.from == b && l.to == a)))
                return true;
        return false;
    }
    COLORREF Pen(int pen) const { return m_cad->gsGetPenColor(pen); }
    static _bsRECT View() {
        _bsRECT v{};
        dbfRoadGetViewLimits(v);
        return v;
    }
    // The window shows the frame widened across or down to its client
    // area's shape, about the same centre.
    static ::testing::AssertionResult ShowsFrame(double left, double right, double bottom, double top) {
        const _bsRECT v = View();
        // The view's levels run from its top field up to its bottom field.
        if (v.bottom < v.top)
            return ::testing::AssertionFailure() << "levels upside down: " << v.bottom << " below " << v.top;
        const double w = right - left, h = top - bottom;
        const double vw = v.right - v.left, vh = v.bottom - v.top;
        const bool centred = std::fabs((v.left + v.right) - (left + right)) < 1e-6 &&
                             std::fabs((v.bottom + v.top) - (bottom + top)) < 1e-6;
        const bool fitted =
            (std::fabs(vw - w) < 1e-6 && vh >= h - 1e-6) || (std::fabs(vh - h) < 1e-6 && vw >= w - 1e-6);
        if (centred && fitted)
            return ::testing::AssertionSuccess();
        char text[200];
        std::snprintf(text, sizeof text, "view %g..%g, %g..%g for the frame %g..%g, %g..%g", v.left, v.right,
                      v.bottom, v.top, left, right, bottom, top);
        return ::testing::AssertionFailure() << text;
    }
};
