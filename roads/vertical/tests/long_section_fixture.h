#pragma once
// The vertical alignment shown in the road window's long section: a road's
// sections stored with the points each test gives, the alignment made with
// its sheet as the open command makes it, and what a redraw puts on the
// window read back as lines in pixels (road_window_drawing.h).

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "road_window_drawing.h"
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
        return roadWindowCalls(f);
    }
    static std::vector<tDrawnLine> Lines(const std::vector<std::string>& calls) { return roadDrawnLines(calls); }
    static std::vector<tDrawnText> Texts(const std::vector<std::string>& calls) { return roadDrawnTexts(calls); }
    static CPoint At(double chainage, double level) { return dbfRoadWindowCoords(chainage, level); }
    // The line between the two points was drawn in the pen, either way.
    static bool Drawn(const std::vector<tDrawnLine>& lines, COLORREF colour, int width, double x1, double y1,
                      double x2, double y2) {
        return roadLineDrawn(lines, colour, width, x1, y1, x2, y2);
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
