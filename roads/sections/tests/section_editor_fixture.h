#pragma once
// The graphical section editor on a real road: five chainages 0 to 80 a
// metre north of each other per chainage metre, three layers of sections
// stored at each, the editor opened by its command on the road window and
// driven by the events the window hands its hook.

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "core/defaults.h"
#include "database/road/road_opening.h"
#include "database/road/section_file.h"
#include "database/roadwindow/road_window.h"
#include "database/roadwindow/road_window_calls.h"
#include "database/roadwindow/road_wnd.h"
#include "hor_alignment_fixture.h"
#include "platform/gdi/recording_dc.h"
#include "platform/ui/modal_answers.h"
#include "roads/road_sections.h"
#include "sections/section_editor.h"
#include "sections/section_editor_state.h"

struct tEditorPoint {
    double offset;
    double level;
    double value = 0;
    int code = 0;
};

class SectionEditorTest : public HorAlignmentTerrainTest {
protected:
    static constexpr double kChainages[5] = {0, 20, 40, 60, 80};

    void TearDown() override {
        if (sectionEditor().active && dbfRoadWnd() != nullptr) {
            sectionEditor().changed.fill(0);
            Send(kRoadClosed);
        }
        sectionEditor() = SectionEditorState{};
        dbfCloseRoadWindow();
        uiClearAnswers();
        HorAlignmentTerrainTest::TearDown();
    }

    // Line n's points at a chainage: a ground line on layer 1, a design
    // line 0.5 m above on layer 2 and a coded shoulder line on layer 3, each
    // rising 1 m every 20 m of chainage.
    static std::vector<tEditorPoint> LayerPoints(int layer, double chainage) {
        const double rise = chainage / 20.0 + (layer - 1) * 0.5;
        if (layer == 3)
            return {{-6, 100 + rise, 7, 101}, {0, 100.2 + rise, 8, 0}, {6, 100 + rise, 9, -101}};
        return {{-10, 99 + rise}, {-4, 100 + rise}, {0, 100.5 + rise}, {4, 100 + rise}, {10, 99.2 + rise}};
    }

    static XSECTION SectionOf(const std::vector<tEditorPoint>& points) {
        XSECTION s{};
        s.capacity = kSectionCapacity;
        for (const tEditorPoint& p : points)
            s.points[s.count++] = {p.offset, p.level, p.value, static_cast<signed char>(p.code)};
        return s;
    }

    // The road stored and the editor opened on it; extra lines of the
    // project's [Vazuv] and [Section] and of the design file before it opens.
    void Open(const std::string& range = "0,80", const char* offsets = nullptr, const std::string& design = "") {
        dbfKillCurrentClass();
        uiQueueAnswer(IDNO);
        dbfRoadInit(0, 1);
        uiClearAnswers();
        dbfResetDesFile();
        WriteDesign(1, "[Vazuv]\nRange=" + range + "\n" + design);
        ASSERT_EQ(dbfRoadOpen(), 1);
        for (const CHGBASE& r : Records())
            dbfDelChainage(r.chainage);
        for (double c : kChainages) {
            CHGBASE record{};
            const unsigned at = dbfInsertChainage(c, &record);
            record.x = 1000 + c;
            record.y = 5000;
            dbfStoreChg(at, &record);
            for (short layer = 1; layer <= 3; ++layer) {
                XSECTION s = SectionOf(LayerPoints(layer, c));
                dbfStoreSect(c, layer, &s);
            }
        }
        dbfRoadClose();
        if (offsets)
            coreSetJobDefault("Section", "Offsets", offsets);
        else
            coreDeleteJobItem("Section", "Offsets");
        // Equal scales across and down, so a view is its frame widened one way.
        coreSetDefaultInt("Vazuv", "Ratio", 1);
        uiClearAnswers();
        roadSectionGraphicalEdit();
        ASSERT_EQ(sectionEditor().active, 1);
        ASSERT_NE(dbfRoadWnd(), nullptr);
    }

    static std::vector<CHGBASE> Records() {
        std::vector<CHGBASE> records;
        double c = -1e9;
        unsigned at = dbfFindChainage(c, 1);
        while (at != 0 && c < kNoChainage) {
            CHGBASE r{};
            dbfGrabChg(at, &r);
            records.push_back(r);
            const double before = c;
            at = dbfNextChainage(c, 1);
            if (c == before)
                break;
        }
        return records;
    }

    static void Send(int kind, double x = 0, double y = 0, int key = 0) {
        EVENT e{};
        e.kind = kind;
        e.x = x;
        e.y = y;
        e.key = key;
        SectionEditorEvent(&e);
    }
    // A key as the road window hands it on.
    static void Key(int code) { Send(kRoadKey, 0, 0, code); }
    static void Click(double x, double y) { Send(kRoadButtonUp, x, y); }

    // The stored section of a layer at a chainage (the editor's file open).
    static std::vector<tEditorPoint> Stored(double chainage, short layer) {
        double c = chainage;
        dbfFindChainage(c, 1);
        XSECTION s{};
        s.capacity = kSectionCapacity;
        dbfGrabSect(c, layer, &s);
        double back = sectionChainage();
        dbfFindChainage(back, 1);
        return PointsOf(s);
    }
    static std::vector<tEditorPoint> PointsOf(const XSECTION& s) {
        std::vector<tEditorPoint> points;
        for (int i = 0; i < s.count; ++i)
            points.push_back({s.points[i].offset, s.points[i].elevation, s.points[i].identifier, s.points[i].code});
        return points;
    }
    static std::string Text(const std::vector<tEditorPoint>& points) {
        std::string text;
        char one[64];
        for (const tEditorPoint& p : points) {
            std::snprintf(one, sizeof one, "(%g,%g,%g,%d)", p.offset, p.level, p.value, p.code);
            text += one;
        }
        return text;
    }
    static _bsRECT View() {
        _bsRECT v{};
        dbfRoadGetViewLimits(v);
        return v;
    }
    // The window shows the frame it was given widened across or down to its
    // client area's shape, about the same centre.
    static ::testing::AssertionResult Shows(const _bsRECT& frame) {
        const _bsRECT v = View();
        const double w = frame.right - frame.left, h = frame.bottom - frame.top;
        const double vw = v.right - v.left, vh = v.bottom - v.top;
        const bool centred = std::fabs((v.left + v.right) - (frame.left + frame.right)) < 1e-3 &&
                             std::fabs((v.bottom + v.top) - (frame.bottom + frame.top)) < 1e-3;
        const bool fitted = (std::fabs(vw - w) < 1e-6 && vh >= h - 1e-6) || (std::fabs(vh - h) < 1e-6 && vw >= w - 1e-6);
        if (centred && fitted)
            return ::testing::AssertionSuccess();
        char text[160];
        std::snprintf(text, sizeof text, "view %g %g %g %g for the frame %g %g %g %g", v.left, v.right, v.bottom, v.top,
                      frame.left, frame.right, frame.bottom, frame.top);
        return ::testing::AssertionFailure() << text;
    }
    // The device calls the editor's drawing makes while f runs.
    template <class F>
    static std::vector<std::string> Drawn(F f, CRecordingDC* keep = nullptr) {
        CRecordingDC own(640, 480);
        CRecordingDC& dc = keep ? *keep : own;
        dbfRoadWnd()->SetDrawingDevice(&dc);
        dc.ClearCalls();
        f();
        dbfRoadWnd()->SetDrawingDevice(nullptr);
        return dc.GetCalls();
    }
    static std::vector<std::string> Boxes() {
        std::vector<std::string> boxes;
        for (const ModalRecord& r : uiModalRecords())
            boxes.push_back(r.caption + ": " + r.text);
        return boxes;
    }
};
