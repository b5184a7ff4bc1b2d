// The kerb profiles over the section editor's sections, drawn through a
// recording device of the road window and compared with the profiles worked
// out by hand from the kerb library's steps.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "database/road/section_file.h"
#include "edges/edge_kerb_words.h"
#include "section_editor_fixture.h"
#include "section_overlay_drawing.h"
#include "sections/section_kerbs.h"
#include "shell/road_state.h"

namespace {

// Kerb 100 a barrier whose back is the flagged step's end (0.15 out, 0.15
// up); 101 a mountable kerb; 102 a semi-mountable one.
const char* kKerbLibrary =
    "[Lookup]\nkerb1=Barrier\nkerb2=Mountable\nkerb3=Semi\n"
    "[Barrier]\ngeom0=-0.150,0.000,0\ngeom1=0.000,0.150,0\ngeom2=0.150,0.000,1\ngeom3=0.300,-0.050,0\n"
    "[Mountable]\ngeom0=0,0,0\ngeom1=0.200,0.100,0\ngeom2=0.100,0.000,1\n"
    "[Semi]\ngeom0=0,0,0\ngeom1=0.050,0.120,1\n";

constexpr int kKerbPenNumber = 9;

using tKerbPoints = std::vector<std::pair<double, double>>;

class SectionKerbsTest : public SectionEditorTest {
protected:
    void OpenWithKerbs() {
        const std::string library = (m_jobs / "Urban.krb").string();
        Write(library, kKerbLibrary);
        Open("0,80", nullptr, "[KerbFiles]\npath1=" + library + "\n");
        roadState().kerbPen = kKerbPenNumber;
        sectionEditValues().showKerbs = 1;
    }
    // The layer record of line 1's layer at the chainage shown names the
    // kerbs at its left shoulder, left median, right median and right
    // shoulder.
    static void NameKerbs(int leftShoulder, int leftMedian, int rightMedian, int rightShoulder, short layer = 1) {
        LAYBASE record{};
        ASSERT_NE(dbfGrabLayer(sectionChainage(), layer, &record), 0);
        edgePutKerbWord(record, kLeftShoulderKerbWord, leftShoulder);
        edgePutKerbWord(record, kLeftMedianKerbWord, leftMedian);
        edgePutKerbWord(record, kRightMedianKerbWord, rightMedian);
        edgePutKerbWord(record, kRightShoulderKerbWord, rightShoulder);
        ASSERT_NE(dbfStoreLayer(sectionChainage(), layer, &record), 0);
    }
    // A section with its shoulder and median points and, on the left, the
    // point the shoulder kerb's back reaches: 0.3 out and 0.2 up.
    static std::vector<tEditorPoint> KerbedPoints() {
        return {{-10, 99, 0, 0},    {-4.3, 100.2, 0, -103}, {-4, 100, 0, -100}, {-1, 100.3, 0, -101},
                {0, 100.5, 0, 0},   {1, 100.3, 0, 101},     {4, 100, 0, 100},   {10, 99.2, 0, 0}};
    }
    static std::vector<std::string> KerbLines(const std::vector<std::string>& calls) {
        return overlayLinesInColour(calls, Colour());
    }
    static COLORREF Colour() { return roadState().cad->gsGetPenColor(kKerbPenNumber); }
    static void Zoom(double left, double right, double bottom, double top) {
        _bsRECT rect{};
        rect.left = left, rect.right = right, rect.bottom = bottom, rect.top = top;
        dbfRoadZoom(rect);
    }
    static std::vector<std::string> Outlines(const std::vector<tKerbPoints>& outlines) {
        std::vector<std::string> lines;
        for (const tKerbPoints& outline : outlines) {
            const std::vector<std::string> one = overlayPixelPolyline(outline);
            lines.insert(lines.end(), one.begin(), one.end());
        }
        std::sort(lines.begin(), lines.end());
        return lines;
    }
};

// The left shoulder's barrier stretched to the -103 point: its steps' x
// doubled (0.15 of the back over 0.3 to reach) and sheared up by 0.05 over
// the 0.3, so its back lands 0.3 out and 0.2 up; the right shoulder's
// barrier of the same library, without a 103 point, as the library holds
// it; the medians' kerbs towards the centre line. A vertical face steps a
// millimetre out.
TEST_F(SectionKerbsTest, EachKerbIsDrawnFromItsPointOutwardsOrTowardsTheCentreStretchedOnlyToAFarPoint) {
    OpenWithKerbs();
    NameKerbs(100, 101, 102, 100);
    sectionEditor().sections[0] = SectionOf(KerbedPoints());
    const std::vector<tKerbPoints> expected = {
        {{-4, 100}, {-4.001, 100.15}, {-4.301, 100.2}, {-4.901, 100.25}, {-4, 100}},
        {{-1, 100.3}, {-0.8, 100.4}, {-0.7, 100.4}, {-1, 100.3}},
        {{1, 100.3}, {0.95, 100.42}, {1, 100.3}},
        {{4, 100}, {4.001, 100.15}, {4.151, 100.15}, {4.451, 100.1}, {4, 100}},
    };
    Zoom(-5, 5, 99.5, 101);
    EXPECT_EQ(KerbLines(Drawn([] { DrawSectionKerbs(0); })), Outlines(expected));
    // Close up on the stretched kerb, where a step off by a centimetre shows.
    Zoom(-5, -3.9, 99.9, 100.4);
    const std::vector<std::string> close = KerbLines(Drawn([] { DrawSectionKerbs(0); }));
    for (const std::string& line : overlayPixelPolyline(expected[0]))
        EXPECT_NE(std::find(close.begin(), close.end(), line), close.end()) << line;
}

// Every kerb stretched to its own back point, two of them below their kerb
// point and two above: the barrier's back step lands a millimetre (its
// vertical face) beyond each back point, on its level.
TEST_F(SectionKerbsTest, EachKerbIsStretchedToItsOwnBackPointAboveOrBelow) {
    OpenWithKerbs();
    NameKerbs(100, 100, 100, 100);
    sectionEditor().sections[0] = SectionOf({{-10, 99, 0, 0},      {-4.2, 99.9, 0, -103}, {-4, 100, 0, -100},
                                             {-1, 100.3, 0, -101}, {-0.8, 100.2, 0, -104}, {0, 100.5, 0, 0},
                                             {0.7, 100.45, 0, 104}, {1, 100.3, 0, 101},   {4, 100, 0, 100},
                                             {4.25, 100.3, 0, 103}, {10, 99.2, 0, 0}});
    const std::vector<tKerbPoints> expected = {
        {{-4, 100}, {-4.001, 100.15}, {-4.201, 99.9}, {-4.601, 99.35}, {-4, 100}},
        {{-1, 100.3}, {-0.999, 100.45}, {-0.799, 100.2}, {-0.399, 99.65}, {-1, 100.3}},
        {{1, 100.3}, {0.999, 100.45}, {0.699, 100.45}, {0.099, 100.4}, {1, 100.3}},
        {{4, 100}, {4.001, 100.15}, {4.251, 100.3}, {4.751, 100.55}, {4, 100}},
    };
    Zoom(-5, 5, 99, 101);
    EXPECT_EQ(KerbLines(Drawn([] { DrawSectionKerbs(0); })), Outlines(expected));
}

TEST_F(SectionKerbsTest, NothingIsDrawnWithoutTheLeftShoulderPointTheSwitchOrTheLineOrItsLayerRecord) {
    OpenWithKerbs();
    std::vector<tEditorPoint> noLeftShoulder = KerbedPoints();
    noLeftShoulder.erase(noLeftShoulder.begin() + 2);
    struct Case {
        const char* what;
        std::vector<tEditorPoint> points;
        int showKerbs;
        int index;
        short layer;
    } cases[] = {
        {"no -100 point, the medians' and right shoulder's there", noLeftShoulder, 1, 0, 1},
        {"kerbs not shown", KerbedPoints(), 0, 0, 1},
        {"line index past the ten", KerbedPoints(), 1, kSectionLines, 1},
        {"line index below the first", KerbedPoints(), 1, -1, 1},
        {"a layer without a record at the chainage", KerbedPoints(), 1, 0, 40},
    };
    NameKerbs(100, 101, 102, 100);
    Zoom(-5, 5, 99.5, 101);
    for (const Case& c : cases) {
        sectionEditor().sections[0] = SectionOf(c.points);
        sectionEditValues().showKerbs = c.showKerbs;
        sectionEditValues().lines[0].layer = c.layer;
        EXPECT_TRUE(KerbLines(Drawn([&] { DrawSectionKerbs(c.index); })).empty()) << c.what;
    }
    // A kerb no library holds is passed over: the others are drawn.
    sectionEditor().sections[0] = SectionOf(KerbedPoints());
    sectionEditValues().showKerbs = 1;
    sectionEditValues().lines[0].layer = 1;
    NameKerbs(900, 0, 0, 100);
    EXPECT_EQ(KerbLines(Drawn([] { DrawSectionKerbs(0); })),
              Outlines({{{4, 100}, {4.001, 100.15}, {4.151, 100.15}, {4.451, 100.1}, {4, 100}}}));
}

// The editor's picture draws the kerbs of the shown lines that have a
// template, each from its own layer's record.
TEST_F(SectionKerbsTest, ThePictureDrawsTheKerbsOfTheLinesWithATemplateOnly) {
    OpenWithKerbs();
    NameKerbs(0, 0, 0, 100, 1);
    NameKerbs(0, 0, 0, 101, 2);
    SectionEditValues& v = sectionEditValues();
    sectionEditor().sections[0] = SectionOf(KerbedPoints());
    sectionEditor().sections[1] = SectionOf(KerbedPoints());
    v.lines[0].name = "Urban";
    v.lines[1].name.clear();
    Zoom(-5, 5, 99.5, 101);
    const std::vector<std::string> barrier =
        Outlines({{{4, 100}, {4.001, 100.15}, {4.151, 100.15}, {4.451, 100.1}, {4, 100}}});
    EXPECT_EQ(KerbLines(Drawn([] { RedrawSectionEditor(); })), barrier);
    v.lines[0].name.clear();
    v.lines[1].name = "Urban";
    EXPECT_EQ(KerbLines(Drawn([] { RedrawSectionEditor(); })),
              Outlines({{{4, 100}, {4.2, 100.1}, {4.3, 100.1}, {4, 100}}}));
}

}  // namespace
