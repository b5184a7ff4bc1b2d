// STRINGSPOLYLINE: polylines of the drawing picked one after the other, each
// made the master string of a family of its own, read back from its file.

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "cad/base/macro_state.h"
#include "cad_drawing_fixture.h"
#include "core/defaults.h"
#include "core/file_functions.h"
#include "core/ui_list.h"
#include "database/points/terrain_string_names.h"
#include "database/strings/string_records.h"
#include "database/strings/strings_file.h"
#include "long_section_fixture.h"
#include "string_polyline.h"
#include "string_route_vertices.h"
#include "strings_family_file.h"
#include "terrain/strings_commands.h"
#include "terrain_families.h"

namespace {

struct PolylineStringVertex {
    double across, up, z, chainage;
    char kind;
};

struct PolylineString {
    bool found = false;
    STR_HEADER header{};
    int closed = 0;
    std::vector<PolylineStringVertex> vertices;
};

class StringPolyline : public CadDrawingTest {
protected:
    void SetUp() override {
        CadDrawingTest::SetUp();
        m_cad->gsSetSnapMode(0);
        // Fixed at 12.5, arcs walked every 2.
        Heights("1,12.5,1,100,0,2");
    }
    void TearDown() override {
        Picks("");
        cadMacroState().TextActive = 0;
        CadDrawingTest::TearDown();
    }
    static void Heights(const char* list) { coreSetJobDefault("TerrainStrings", "ConvPline", list); }
    // The picks "[h,v] ... [#]", Escape last.
    static void Picks(const char* text) {
        tMacroState& state = cadMacroState();
        ASSERT_TRUE(state.SetTypedAhead(text));
        state.TextActive = 1;
    }
    static std::string Pick(double h, double v) {
        char text[64];
        std::snprintf(text, sizeof text, "[%.4f,%.4f] ", h, v);
        return text;
    }
    // The polyline drawn, then layer 0 made current again (adding a drawing
    // element makes its layer current).
    void Draw(const std::vector<PolyVertex>& vertices, bool closed = false, short layer = 0) {
        CadPolyline(vertices, closed, layer);
        m_cad->gsSetCurrentLayer(0);
    }
    // The command run on one pick, the define dialog naming the string.
    void ConvertAt(double h, double v, const std::string& name) {
        uiQueueAnswer(IDOK, "type 10302 " + name);
        Picks((Pick(h, v) + "[#]").c_str());
        stringsPolyline();
    }

    static std::string FamilyPath(const char* name) {
        char safe[32];
        std::snprintf(safe, sizeof safe, "%s", name);
        char path[PATH_MAX] = "";
        dbfTerrainStringsFileName(safe, path);
        return path;
    }
    static PolylineString ReadString(const char* name) {
        PolylineString out;
        const std::string path = FamilyPath(name);
        FILE* file = coreFileExist(path.c_str()) ? coreFileOpen(path.c_str(), "rb") : nullptr;
        if (file == nullptr)
            return out;
        const std::uint32_t position = dbfGetStringHeader(name, &out.header, file);
        UI_LIST list(dbfStringCompareFunc);
        out.found = position != 0 && dbfGetStringData(position, &list, 0, 0, file) != 0;
        out.closed = dbfIsStringClosed(file);
        coreFileClose(file);
        for (auto* v = static_cast<CVertexEle*>(list.First()); v != nullptr; v = v->Next(true))
            out.vertices.push_back({v->m_y, v->m_x, v->m_z, v->m_chainage, v->m_code});
        list.Destroy();
        return out;
    }
    static std::string SelectedFamily() {
        char path[PATH_MAX] = "";
        coreGetJobDefault("TerrainStrings", "Selected", "", path, sizeof path);
        return path;
    }
    short Visibility(short layer) {
        char name[64] = {};
        short visibility = -1, lock = 0, lineType = 0;
        long pen = 0;
        float width = 0, magnification = 0, second = 0;
        m_cad->gsGetLayerDefIndex(layer, name, &visibility, &lock, &pen, &lineType, &width, &magnification,
                                  &second);
        return visibility;
    }
};

void ExpectPolylineVertex(const PolylineStringVertex& v, double across, double up, double chainage) {
    EXPECT_NEAR(v.across, across, 1e-6);
    EXPECT_NEAR(v.up, up, 1e-6);
    EXPECT_NEAR(v.chainage, chainage, 1e-9);
    EXPECT_NEAR(v.z, 12.5, 1e-9);
    EXPECT_EQ(v.kind, 's');
}

TEST_F(StringPolyline, OneStraightSegmentGivesTwoVerticesItsLengthCutDownToTheMillimetre) {
    Draw({{{1100.1234, 2100.5678}, 0}, {{1107.7777, 2103.3333}, 0}});
    ConvertAt(1104, 2102, "EDGE");
    const PolylineString s = ReadString("EDGE");
    ASSERT_TRUE(s.found);
    ASSERT_EQ(s.vertices.size(), 2u);
    ExpectPolylineVertex(s.vertices[0], 1100.1234, 2100.5678, 0);
    // hypot(7.6543, 2.7655) = 8.13856859... (python3)
    ExpectPolylineVertex(s.vertices[1], 1107.7777, 2103.3333, 8.138);
    EXPECT_STREQ(s.header.name, "EDGE");
    EXPECT_EQ(s.header.master, 0);
    EXPECT_EQ(s.header.selected, 1);
    EXPECT_EQ(s.closed, 0);
    EXPECT_EQ(SelectedFamily(), FamilyPath("EDGE"));
    // On the current layer: no question about it.
    EXPECT_TRUE(Boxes("Set layer visibility").empty());
    EXPECT_EQ(Prompt(), "");
}

TEST_F(StringPolyline, ARectangleEndingOnItsFirstPointOrDrawnClosedStartsInTheMiddleOfItsFirstSide) {
    const struct {
        const char* name;
        bool repeated;
        bool closed;
    } cases[] = {{"REPEATED", true, false}, {"FLAGGED", false, true}, {"BOTH", true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const double v = 2050 + 60 * (&c - cases);
        std::vector<PolyVertex> corners = {
            {{1100, v}, 0}, {{1120, v}, 0}, {{1120, v + 10}, 0}, {{1100, v + 10}, 0}};
        if (c.repeated)
            corners.push_back({{1100, v}, 0});
        Draw(corners, c.closed);
        ConvertAt(1110, v + 0.1, c.name);
        const PolylineString s = ReadString(c.name);
        ASSERT_TRUE(s.found);
        ASSERT_EQ(s.vertices.size(), 5u);
        ExpectPolylineVertex(s.vertices[0], 1110, v, 0);
        ExpectPolylineVertex(s.vertices[1], 1120, v, 10);
        ExpectPolylineVertex(s.vertices[2], 1120, v + 10, 20);
        ExpectPolylineVertex(s.vertices[3], 1100, v + 10, 40);
        ExpectPolylineVertex(s.vertices[4], 1100, v, 50);
        EXPECT_EQ(s.closed, 1);
    }
}

// An arc of radius 10 about (1150, 2150) and 5 long, from the point east of
// the centre, walked every 2: chords at 2 and 4 along it, then its end.
TEST_F(StringPolyline, AnArcFiveLongAtIntervalTwoGivesVerticesAtTwoFourAndItsEnd) {
    const struct {
        const char* name;
        short kind;
        PNT_2D_record at2, at4, end;  // python3: centre + 10 (sin b, cos b), b = pi/2 +- s/10
    } cases[] = {
        {"CLOCKWISE",
         kPolyArcClockwise,
         {1159.800665778, 2148.013306692},
         {1159.210609940, 2146.105816577},
         {1158.775825619, 2145.205744614}},
        {"ANTICLOCKWISE",
         kPolyArcAnticlockwise,
         {1159.800665778, 2151.986693308},
         {1159.210609940, 2153.894183423},
         {1158.775825619, 2154.794255386}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RemoveAllPoints();
        const double shift = c.kind == kPolyArcClockwise ? 0 : 100;
        Draw({{{1160 + shift, 2150}, 0}, {{1150 + shift, 2150}, c.kind}, {{c.end.x + shift, c.end.y}, 0}});
        ConvertAt(1160 + shift, 2150, c.name);
        const PolylineString s = ReadString(c.name);
        ASSERT_TRUE(s.found);
        ASSERT_EQ(s.vertices.size(), 4u);
        // Chords 2 sin(0.1) * 10 twice, then 2 sin(0.05) * 10, the sums cut down.
        ExpectPolylineVertex(s.vertices[0], 1160 + shift, 2150, 0);
        ExpectPolylineVertex(s.vertices[1], c.at2.x + shift, c.at2.y, 1.996);
        ExpectPolylineVertex(s.vertices[2], c.at4.x + shift, c.at4.y, 3.993);
        ExpectPolylineVertex(s.vertices[3], c.end.x + shift, c.end.y, 4.992);
        // No DTM points are made.
        EXPECT_EQ(PointCount(), 0);
    }
}

TEST_F(StringPolyline, AnArcKindOnTheFirstVertexMakesAPlainVertexWithoutChainage) {
    Draw({{{1100, 2100}, kPolyArcClockwise}, {{1110, 2100}, 0}, {{1110, 2110}, 0}});
    ConvertAt(1105, 2100, "FIRST");
    const PolylineString s = ReadString("FIRST");
    ASSERT_TRUE(s.found);
    ASSERT_EQ(s.vertices.size(), 3u);
    ExpectPolylineVertex(s.vertices[0], 1100, 2100, 0);
    ExpectPolylineVertex(s.vertices[1], 1110, 2100, 10);
    ExpectPolylineVertex(s.vertices[2], 1110, 2110, 20);
}

// A line back to the grid's vertical axis, then a quarter circle about
// (0, 2110) from (0, 2100) to (10, 2110): the vertex on the axis is a
// previous point like any other.
TEST_F(StringPolyline, AnArcAfterAVertexOnTheGridAxisStaysAnArc) {
    Draw({{{1150, 2100}, 0}, {{0, 2100}, 0}, {{0, 2110}, kPolyArcAnticlockwise}, {{10, 2110}, 0}});
    ConvertAt(1100, 2100, "AXIS");
    const PolylineString s = ReadString("AXIS");
    ASSERT_TRUE(s.found);
    // 15.708 long: 7 points inside at 2 apart, then the end.
    ASSERT_EQ(s.vertices.size(), 2u + 8u);
    ExpectPolylineVertex(s.vertices[0], 1150, 2100, 0);
    ExpectPolylineVertex(s.vertices[1], 0, 2100, 1150);
    for (std::size_t i = 2; i < s.vertices.size(); ++i) {
        EXPECT_NEAR(std::hypot(s.vertices[i].across, s.vertices[i].up - 2110), 10, 1e-6) << i;
        // Anticlockwise from south to east: through the south-east quarter.
        EXPECT_GT(s.vertices[i].across, 0) << i;
        EXPECT_LT(s.vertices[i].up, 2110 + 1e-6) << i;
        EXPECT_GT(s.vertices[i].chainage, s.vertices[i - 1].chainage) << i;
    }
    ExpectPolylineVertex(s.vertices.back(), 10, 2110, s.vertices.back().chainage);
    // Seven chords of 20 sin(0.1), then the rest of the quarter.
    const double chords = 7 * 20 * std::sin(0.1) + 20 * std::sin((5 * M_PI - 14) / 20);
    EXPECT_LE(s.vertices.back().chainage, 1150 + chords);
    EXPECT_GE(s.vertices.back().chainage, 1150 + chords - 0.008);
}

// With no interval an arc adds nothing, not even its end, and the vertex
// after it runs on from the last vertex made. The dialog takes 0.001 at the
// least, so the builders are driven as the conversion drives them.
TEST_F(StringPolyline, WithoutAnIntervalArcsAddNoPointsAndTheChainageFollowsTheString) {
    terrainFamilies().strings.heightMode = 1;
    terrainFamilies().strings.fixedHeight = 12.5;
    const auto arc = [](PNT_2D_record start, PNT_2D_record centre, PNT_2D_record end, int clockwise) {
        CSegEle e;
        e.start = start;
        e.centre = centre;
        e.end = end;
        e.clockwise = clockwise;
        return e;
    };
    const struct {
        const char* name;
        std::vector<CSegEle> arcs;
        PNT_2D_record last;
    } cases[] = {
        {"one arc", {arc({100, 100}, {105, 100}, {110, 100}, 1)}, {110, 120}},
        {"two arcs",
         {arc({100, 100}, {105, 100}, {110, 100}, 1), arc({110, 100}, {115, 100}, {120, 100}, 0)},
         {120, 120}},
        {"a full circle", {arc({100, 100}, {105, 100}, {100, 100}, 1)}, {100, 120}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        terrainFamilies().strings.chainage = 0;
        StringRouteBuild build;
        UI_LIST vertices(dbfStringCompareFunc);
        stringsAddLineVertex(build, {100, 100}, vertices);
        for (const CSegEle& e : c.arcs)
            stringsAddArcVertices(build, e, vertices);
        stringsAddLineVertex(build, c.last, vertices);
        std::vector<PolylineStringVertex> made;
        for (auto* v = static_cast<CVertexEle*>(vertices.First()); v != nullptr; v = v->Next(true))
            made.push_back({v->m_y, v->m_x, v->m_z, v->m_chainage, v->m_code});
        vertices.Destroy();
        ASSERT_EQ(made.size(), 2u);
        ExpectPolylineVertex(made[0], 100, 100, 0);
        // The plan distance of the string as it runs: straight from the first vertex.
        ExpectPolylineVertex(made[1], c.last.x, c.last.y,
                             std::floor(std::hypot(c.last.x - 100, c.last.y - 100) * 1000) / 1000);
    }
}

// A full circle walked every 2 has no end point: an arc from the circle's
// start runs on from the circle's last point, where the string is.
TEST_F(StringPolyline, AnArcAfterAFullCircleRunsOnFromTheCirclesLastPoint) {
    terrainFamilies().strings.chainage = 2;
    CSegEle circle;
    circle.start = {100, 90};
    circle.end = {100, 90};
    circle.centre = {100, 100};
    CSegEle after;
    after.start = circle.start;
    after.centre = {100, 80};
    after.end = {110, 80};
    after.clockwise = 1;
    StringRouteBuild build;
    UI_LIST vertices(dbfStringCompareFunc);
    stringsAddLineVertex(build, circle.start, vertices);
    stringsAddArcVertices(build, circle, vertices);
    stringsAddArcVertices(build, after, vertices);
    std::vector<PolylineStringVertex> made;
    for (auto* v = static_cast<CVertexEle*>(vertices.First()); v != nullptr; v = v->Next(true))
        made.push_back({v->m_y, v->m_x, v->m_z, v->m_chainage, v->m_code});
    vertices.Destroy();
    // 62.832 round: 31 points inside, the start not repeated; then the
    // quarter's 7 and its end.
    ASSERT_EQ(made.size(), 1u + 31u + 8u);
    const PolylineStringVertex& before = made[31];
    const PolylineStringVertex& next = made[32];
    // 2 along the clockwise quarter from north of (100, 80).
    EXPECT_NEAR(next.across, 100 + 10 * std::sin(0.2), 1e-9);
    EXPECT_NEAR(next.up, 80 + 10 * std::cos(0.2), 1e-9);
    // The circle's 31 chords of 20 sin(0.1), then the step on, cut down.
    const double step = std::hypot(next.across - before.across, next.up - before.up);
    EXPECT_NEAR(next.chainage, std::floor((31 * 20 * std::sin(0.1) + step) * 1000) / 1000, 1e-9);
}

TEST_F(StringPolyline, APolylineOnAnotherLayerAsksToHideItAndItsNameIsProposed) {
    const short roads = Layer("ROADS");
    const short kerbs = Layer("KERBS");
    Draw({{{1100, 2100}, 0}, {{1110, 2100}, 0}}, false, roads);
    Draw({{{1100, 2150}, 0}, {{1110, 2150}, 0}}, false, kerbs);
    uiQueueAnswer(IDOK);   // the proposed name
    uiQueueAnswer(IDYES);  // hide ROADS
    uiQueueAnswer(IDOK);
    uiQueueAnswer(IDNO);  // keep KERBS
    Picks((Pick(1105, 2100) + Pick(1105, 2150) + "[#]").c_str());
    stringsPolyline();
    const std::vector<ModalRecord> asked = Boxes("Set layer visibility");
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(
        asked[0].text,
        "The cad lines of the polyline will obscure the drawing of the string.\nTo avoid this, you can make "
        "the cad layer not visible.\n\nDo you want to make layer ROADS not visible?");
    EXPECT_EQ(asked[0].type, static_cast<UINT>(MB_YESNO | MB_ICONQUESTION));
    EXPECT_NE(asked[1].text.find("layer KERBS not visible"), std::string::npos);
    EXPECT_EQ(Visibility(roads), 0);
    EXPECT_NE(Visibility(kerbs), 0);
    EXPECT_TRUE(ReadString("ROADS").found);
    EXPECT_TRUE(ReadString("KERBS").found);
    // The last one made is the selected family.
    EXPECT_EQ(SelectedFamily(), FamilyPath("KERBS"));
}

TEST_F(StringPolyline, FailuresAreToldAndTheNextPickIsTaken) {
    Draw({{{1100, 2100}, 0}, {{1110, 2100}, 0}});
    // Away from any polyline, the dialog cancelled, every family slot taken.
    for (int slot = 1; slot <= 64; ++slot)
        coreSetJobDefault("TerrainStrings", ("StrName" + std::to_string(slot)).c_str(),
                          ("F" + std::to_string(slot)).c_str());
    uiQueueAnswer(IDOK);  // "Could not get polyline info"
    uiQueueAnswer(IDCANCEL);
    uiQueueAnswer(IDOK, "type 10302 FULL");
    uiQueueAnswer(IDOK);  // no free slot
    Picks((Pick(1300, 2280) + Pick(1105, 2100) + Pick(1105, 2100) + "[#]").c_str());
    stringsPolyline();
    const std::vector<ModalRecord> errors = Boxes("Error");
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0].text, "Could not get polyline info");
    EXPECT_NE(errors[1].text.find("64 string families"), std::string::npos) << errors[1].text;
    EXPECT_FALSE(ReadString("FULL").found);
    EXPECT_TRUE(Boxes("Set layer visibility").empty());
    EXPECT_EQ(Prompt(), "");

    // A slot free again: the same polyline is made a string.
    coreSetJobDefault("TerrainStrings", "StrName64", "");
    uiClearAnswers();
    ConvertAt(1105, 2100, "MADE");
    EXPECT_TRUE(ReadString("MADE").found);
    EXPECT_TRUE(Boxes("Error").empty());
}

// Three quarters of a circle of radius 10 about (1150, 2150) from the point
// east of it, either way round: the centre lies on the arc's side of the
// chord. Walked every 2: 23 points at 2 apart, then the end.
TEST_F(StringPolyline, ArcsOfMoreThanAHalfTurnKeepTheirWayRound) {
    const struct {
        const char* name;
        short kind;
        double turn;                 // +1 clockwise: bearings grow
        PNT_2D_record twelfth, end;  // python3
    } cases[] = {
        {"CLOCKWISE", kPolyArcClockwise, 1, {1142.626062845, 2143.245368194}, {1150, 2160}},
        {"ANTICLOCKWISE", kPolyArcAnticlockwise, -1, {1142.626062845, 2156.754631806}, {1150, 2140}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RemoveAllPoints();
        const double shift = c.kind == kPolyArcClockwise ? 0 : 100;
        Draw({{{1160 + shift, 2150}, 0}, {{1150 + shift, 2150}, c.kind}, {{c.end.x + shift, c.end.y}, 0}});
        ConvertAt(1160 + shift, 2150, c.name);
        const PolylineString s = ReadString(c.name);
        ASSERT_TRUE(s.found);
        ASSERT_EQ(s.vertices.size(), 1u + 24u);
        for (std::size_t k = 1; k < 24; ++k) {
            const double bearing = M_PI / 2 + c.turn * 0.2 * static_cast<double>(k);
            EXPECT_NEAR(s.vertices[k].across, 1150 + shift + 10 * std::sin(bearing), 1e-9) << k;
            EXPECT_NEAR(s.vertices[k].up, 2150 + 10 * std::cos(bearing), 1e-9) << k;
        }
        ExpectPolylineVertex(s.vertices[12], c.twelfth.x + shift, c.twelfth.y, 23.96);
        ExpectPolylineVertex(s.vertices[24], c.end.x + shift, c.end.y, 47.046);
    }
}

// An interval longer than the arc: the arc's end alone.
TEST_F(StringPolyline, AnIntervalLongerThanTheArcGivesItsEndAlone) {
    Heights("1,12.5,1,100,0,10");
    Draw({{{1160, 2150}, 0}, {{1150, 2150}, kPolyArcClockwise}, {{1158.775825619, 2145.205744614}, 0}});
    ConvertAt(1160, 2150, "LONGSTEP");
    const PolylineString s = ReadString("LONGSTEP");
    ASSERT_TRUE(s.found);
    ASSERT_EQ(s.vertices.size(), 2u);
    // The chord of the arc 5 long: 20 sin(0.25) (python3: 4.948079...).
    ExpectPolylineVertex(s.vertices[1], 1158.775825619, 2145.205744614, 4.948);
}

// Two vertices drawn closed: a ring out and back along the one side.
TEST_F(StringPolyline, TwoVerticesDrawnClosedMakeARingFromTheMiddleOfTheSide) {
    Draw({{{1100, 2100}, 0}, {{1110, 2100}, 0}}, true);
    ConvertAt(1105, 2100, "TWO");
    const PolylineString s = ReadString("TWO");
    ASSERT_TRUE(s.found);
    ASSERT_EQ(s.vertices.size(), 3u);
    ExpectPolylineVertex(s.vertices[0], 1105, 2100, 0);
    ExpectPolylineVertex(s.vertices[1], 1110, 2100, 5);
    ExpectPolylineVertex(s.vertices[2], 1100, 2100, 15);
    EXPECT_EQ(s.closed, 1);
}

// A layer name of the longest a layer holds is proposed whole.
TEST_F(StringPolyline, ALayerNameOfThirtyOneCharactersNamesTheString) {
    const std::string name(31, 'L');
    const short layer = Layer(name.c_str());
    Draw({{{1100, 2100}, 0}, {{1110, 2100}, 0}}, false, layer);
    uiQueueAnswer(IDOK);
    uiQueueAnswer(IDNO);
    Picks((Pick(1105, 2100) + "[#]").c_str());
    stringsPolyline();
    const PolylineString s = ReadString(name.c_str());
    ASSERT_TRUE(s.found);
    EXPECT_EQ(std::string(s.header.name), name);
    const std::vector<ModalRecord> asked = Boxes("Set layer visibility");
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_NE(asked[0].text.find("layer " + name + " not visible?"), std::string::npos);
}

// Two half circles of radius 10 one after the other, clockwise over the
// top about (1110, 2100), then anticlockwise under about (1130, 2100): the
// second runs on from the first one's end.
TEST_F(StringPolyline, TwoArcsInARowTurnEachTheirOwnWay) {
    Draw({{{1100, 2100}, 0},
          {{1110, 2100}, kPolyArcClockwise},
          {{1120, 2100}, 0},
          {{1130, 2100}, kPolyArcAnticlockwise},
          {{1140, 2100}, 0}});
    ConvertAt(1100, 2100, "SCURVE");
    const PolylineString s = ReadString("SCURVE");
    ASSERT_TRUE(s.found);
    // python3: 15 points inside each half, each half's end.
    ASSERT_EQ(s.vertices.size(), 33u);
    ExpectPolylineVertex(s.vertices[8], 1110.291995223, 2109.995736030, 15.973);
    ExpectPolylineVertex(s.vertices[16], 1120, 2100, 31.364);
    ExpectPolylineVertex(s.vertices[24], 1130.291995223, 2090.004263970, 47.338);
    ExpectPolylineVertex(s.vertices[32], 1140, 2100, 62.729);
    for (std::size_t i = 1; i < 16; ++i)
        EXPECT_GT(s.vertices[i].up, 2100) << i;
    for (std::size_t i = 17; i < 32; ++i)
        EXPECT_LT(s.vertices[i].up, 2100) << i;
}

// At a centimetre the two halves make thousands of vertices, stored over
// many blocks of the family file and read back whole and in order.
TEST_F(StringPolyline, AFineIntervalGivesThousandsOfVerticesReadBackInOrder) {
    Heights("1,12.5,1,100,0,0.01");
    Draw({{{1100, 2100}, 0},
          {{1110, 2100}, kPolyArcClockwise},
          {{1120, 2100}, 0},
          {{1130, 2100}, kPolyArcAnticlockwise},
          {{1140, 2100}, 0}});
    ConvertAt(1100, 2100, "FINE");
    const PolylineString s = ReadString("FINE");
    ASSERT_TRUE(s.found);
    // 10 pi / 0.01: 3141 points inside each half, and its end.
    ASSERT_EQ(s.vertices.size(), 1u + 2u * 3142u);
    for (std::size_t i = 1; i < s.vertices.size(); ++i) {
        const double centre = i <= 3142 ? 1110 : 1130;
        ASSERT_NEAR(std::hypot(s.vertices[i].across - centre, s.vertices[i].up - 2100), 10, 1e-6) << i;
        ASSERT_GT(s.vertices[i].chainage, s.vertices[i - 1].chainage) << i;
    }
    ExpectPolylineVertex(s.vertices.back(), 1140, 2100, s.vertices.back().chainage);
    // The chords fall short of the arcs by under a millimetre in all.
    EXPECT_NEAR(s.vertices.back().chainage, 20 * M_PI, 0.01);
}

// Every vertex's chainage is the plan length of the string up to it, cut
// down to the millimetre; the cuts do not add up along the string. Each
// zigzag step is sqrt 2 long, which cut alone would lose 0.214 mm a step.
TEST_F(StringPolyline, ChainagesAreThePlanLengthCutDownNotTheCutsAddedUp) {
    std::vector<PolyVertex> zigzag;
    for (int i = 0; i <= 500; ++i)
        zigzag.push_back({{1000.0 + i, 2000.0 + (i % 2)}, 0});
    Draw(zigzag);
    ConvertAt(1000.5, 2000.5, "ZIGZAG");
    const PolylineString zig = ReadString("ZIGZAG");
    ASSERT_TRUE(zig.found);
    ASSERT_EQ(zig.vertices.size(), 501u);
    // python3: floor(250 sqrt 2 * 1000) / 1000, and at 500 steps.
    ExpectPolylineVertex(zig.vertices[250], 1250, 2000, 353.553);
    ExpectPolylineVertex(zig.vertices[500], 1500, 2000, 707.106);

    // The quarter of radius 10 about (1150, 2150) walked every 2, from east
    // to south; python3: the chords' sums cut down.
    Draw({{{1160, 2150}, 0}, {{1150, 2150}, kPolyArcClockwise}, {{1150, 2140}, 0}});
    ConvertAt(1160, 2150, "QUARTER");
    const PolylineString quarter = ReadString("QUARTER");
    ASSERT_TRUE(quarter.found);
    std::vector<double> chainages;
    for (const PolylineStringVertex& v : quarter.vertices)
        chainages.push_back(v.chainage);
    EXPECT_EQ(chainages, (std::vector<double>{0, 1.996, 3.993, 5.99, 7.986, 9.983, 11.98, 13.976, 15.682}));
}

// An arc vertex between two vertices at one point is a whole circle about
// it; the string comes back round to that point like any other arc's end,
// so a loop in the middle goes on from there and a circle alone is a ring.
TEST_F(StringPolyline, AWholeCircleComesBackToItsStartingPoint) {
    Draw({{{1130, 2150}, 0},
          {{1160, 2150}, 0},
          {{1150, 2150}, kPolyArcClockwise},
          {{1160, 2150}, 0},
          {{1160, 2170}, 0}});
    ConvertAt(1130, 2150, "LOOP");
    const PolylineString loop = ReadString("LOOP");
    ASSERT_TRUE(loop.found);
    // python3: 31 points 2 apart round the circle of radius 10, then back.
    ASSERT_EQ(loop.vertices.size(), 35u);
    ExpectPolylineVertex(loop.vertices[1], 1160, 2150, 30);
    ExpectPolylineVertex(loop.vertices[32], 1150 + 10 * std::sin(M_PI / 2 + 6.2),
                         2150 + 10 * std::cos(M_PI / 2 + 6.2), 91.896);
    ExpectPolylineVertex(loop.vertices[33], 1160, 2150, 92.728);
    ExpectPolylineVertex(loop.vertices[34], 1160, 2170, 112.728);
    EXPECT_EQ(loop.closed, 0);

    Draw({{{1260, 2150}, 0}, {{1250, 2150}, kPolyArcClockwise}, {{1260, 2150}, 0}});
    ConvertAt(1260, 2150, "CIRCLE");
    const PolylineString circle = ReadString("CIRCLE");
    ASSERT_TRUE(circle.found);
    EXPECT_EQ(circle.closed, 1);
    // Started in the middle of the first chord, ended back at the first point.
    ASSERT_EQ(circle.vertices.size(), 33u);
    ExpectPolylineVertex(circle.vertices[0], 1259.900332889, 2149.006653346, 0);
    EXPECT_NEAR(circle.vertices[1].chainage, 0.997665834, 1e-9);
    ExpectPolylineVertex(circle.vertices[32], 1260, 2150, 61.729279082);
}

// A closed polyline whose last vertex is an arc's centre closes with that
// arc, from the vertex before round to the first vertex, as the drawing
// shows it; the centre itself is no vertex of the string.
TEST_F(StringPolyline, AClosedPolylineEndingOnAnArcCentreClosesWithTheArc) {
    Draw({{{1100, 2110}, 0},
          {{1100, 2100}, 0},
          {{1120, 2100}, 0},
          {{1120, 2110}, 0},
          {{1110, 2110}, kPolyArcAnticlockwise}},
         true);
    ConvertAt(1110, 2100, "ARCHED");
    const PolylineString s = ReadString("ARCHED");
    ASSERT_TRUE(s.found);
    EXPECT_EQ(s.closed, 1);
    // From the middle of the first side, three corners, 15 points 2 apart
    // over the top of the half circle, and the first point.
    ASSERT_EQ(s.vertices.size(), 20u);
    ExpectPolylineVertex(s.vertices[0], 1100, 2105, 0);
    ExpectPolylineVertex(s.vertices[3], 1120, 2110, 35);
    for (std::size_t i = 4; i < 19; ++i) {
        const double bearing = M_PI / 2 - 0.2 * static_cast<double>(i - 3);
        EXPECT_NEAR(s.vertices[i].across, 1110 + 10 * std::sin(bearing), 1e-9) << i;
        EXPECT_NEAR(s.vertices[i].up, 2110 + 10 * std::cos(bearing), 1e-9) << i;
        EXPECT_GT(s.vertices[i].chainage, s.vertices[i - 1].chainage) << i;
    }
    ExpectPolylineVertex(s.vertices[19], 1100, 2110, s.vertices[19].chainage);
    EXPECT_GT(s.vertices[19].chainage, s.vertices[18].chainage);
}

// Heights without a surface: none, or the fixed height without the
// constant; the define dialog offers no "own height plus constant", so a
// stored method 3 comes back as none.
TEST_F(StringPolyline, HeightsAreNoneOrTheFixedHeight) {
    const struct {
        const char* name;
        const char* settings;
        double z;
    } cases[] = {
        {"NONE", "0,7.25,1,100,0.5,2", 0},
        {"FIXED", "1,7.25,1,100,0.5,2", 7.25},
        {"OWN", "3,7.25,1,100,0.5,2", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const double v = 2100 + 20 * static_cast<double>(&c - cases);
        Heights(c.settings);
        Draw({{{1100, v}, 0}, {{1110, v}, 0}, {{1120, v + 5}, 0}, {{1100, v}, 0}});
        ConvertAt(1105, v, c.name);
        const PolylineString s = ReadString(c.name);
        ASSERT_TRUE(s.found);
        ASSERT_EQ(s.vertices.size(), 4u);
        for (const PolylineStringVertex& vertex : s.vertices)
            EXPECT_EQ(vertex.z, c.z);
    }
}

// What the worker returns for the view's refresh: whether the last
// polyline that got as far as writing was written; a cancel or an Escape
// after it leaves that as it was.
TEST_F(StringPolyline, TheResultTellsWhetherTheLastPolylineWrittenWasWritten) {
    Draw({{{1100, 2100}, 0}, {{1110, 2100}, 0}});
    const struct {
        const char* name;
        std::vector<int> answers;  // the define dialog's, one per pick
        int result;
    } cases[] = {
        {"Escape at once", {}, 0},
        {"cancelled", {IDCANCEL}, 0},
        {"written", {IDOK}, 1},
        {"written, then cancelled", {IDOK, IDCANCEL}, 1},
        {"cancelled, then written", {IDCANCEL, IDOK}, 1},
    };
    int made = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        uiClearAnswers();
        std::string picks;
        for (const int answer : c.answers) {
            if (answer == IDOK)
                uiQueueAnswer(IDOK, "type 10302 R" + std::to_string(++made));
            else
                uiQueueAnswer(IDCANCEL);
            picks += Pick(1105, 2100);
        }
        Picks((picks + "[#]").c_str());
        EXPECT_EQ(stringsPolylineToString(), c.result);
        EXPECT_EQ(stringsFamilyFile(), nullptr);
        EXPECT_EQ(Prompt(), "");
    }
    for (int i = 1; i <= made; ++i)
        EXPECT_TRUE(ReadString(("R" + std::to_string(i)).c_str()).found) << i;
}

// On a triangulated tilted plane, heights from the surface plus the
// constant: every vertex on the plane, one wherever a side crosses a
// triangle edge.
class StringPolylineDraped : public LongSectionTest {};

TEST_F(StringPolylineDraped, HeightsFromTheSurfaceDrapeTheStringOnIt) {
    Site(Plane);
    coreSetJobDefault("TerrainStrings", "ConvPline", "2,0,1,100,0.5,2");
    m_cad->gsSetSnapMode(0);
    m_cad->gsSetPolylineheader(0, 0, 0, 0, 0.0f, 0);
    m_cad->gsSetPrimHeader(36, 0, 0, 0, 1, 1, 0.0f, 0, 0);
    m_cad->gsSetPolyvertex(1025, 2035, 0, 0, 0, 0);
    m_cad->gsSetPolyvertex(1175, 2045, 0, 0, 0, 0);
    m_cad->gsSetPolyvertex(1165, 2175, 0, 0, 0, 0);
    ASSERT_EQ(m_cad->gsAddPrim(), 0);
    uiQueueAnswer(IDOK, "type 10302 DRAPED");
    ASSERT_TRUE(cadMacroState().SetTypedAhead("[1100,2040] [#]"));
    cadMacroState().TextActive = 1;
    stringsPolyline();
    cadMacroState().TextActive = 0;
    cadMacroState().SetTypedAhead("");

    char name[] = "DRAPED";
    char path[PATH_MAX] = "";
    dbfTerrainStringsFileName(name, path);
    FILE* file = coreFileOpen(path, "rb");
    ASSERT_NE(file, nullptr);
    STR_HEADER header{};
    UI_LIST list(dbfStringCompareFunc);
    const std::uint32_t position = dbfGetStringHeader("DRAPED", &header, file);
    ASSERT_NE(position, 0u);
    ASSERT_NE(dbfGetStringData(position, &list, 0, 0, file), 0);
    coreFileClose(file);
    std::vector<CVertexEle> made;
    for (auto* v = static_cast<CVertexEle*>(list.First()); v != nullptr; v = v->Next(true))
        made.push_back(*v);
    list.Destroy();
    // Each side crosses several grid lines and diagonals of the 20 m grid.
    ASSERT_GT(made.size(), 10u);
    EXPECT_NEAR(made.front().m_y, 1025, 1e-9);
    EXPECT_NEAR(made.back().m_y, 1165, 1e-9);
    EXPECT_NEAR(made.back().m_x, 2175, 1e-9);
    for (std::size_t i = 0; i < made.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(made[i].m_z, Plane(made[i].m_y, made[i].m_x) + 0.5, 1e-6);
        if (i > 0) {
            EXPECT_NEAR(made[i].m_chainage - made[i - 1].m_chainage,
                        std::hypot(made[i].m_y - made[i - 1].m_y, made[i].m_x - made[i - 1].m_x), 1e-3);
        }
    }
}

// A ring draped on the plane: its closing edge, from the former first point
// back to the middle of the first side, is a segment like the others and
// gets a vertex wherever it crosses a triangle edge.
TEST_F(StringPolylineDraped, ARingIsDrapedAlongItsClosingEdgeToo) {
    Site(Plane);
    coreSetJobDefault("TerrainStrings", "ConvPline", "2,0,1,100,0.5,2");
    m_cad->gsSetSnapMode(0);
    m_cad->gsSetPolylineheader(0, 1, 0, 0, 0.0f, 0);
    m_cad->gsSetPrimHeader(36, 0, 0, 0, 1, 1, 0.0f, 0, 0);
    m_cad->gsSetPolyvertex(1025, 2035, 0, 0, 0, 0);
    m_cad->gsSetPolyvertex(1175, 2045, 0, 0, 0, 0);
    m_cad->gsSetPolyvertex(1165, 2175, 0, 0, 0, 0);
    ASSERT_EQ(m_cad->gsAddPrim(), 0);
    uiQueueAnswer(IDOK, "type 10302 RING");
    ASSERT_TRUE(cadMacroState().SetTypedAhead("[1100,2040] [#]"));
    cadMacroState().TextActive = 1;
    stringsPolyline();
    cadMacroState().TextActive = 0;
    cadMacroState().SetTypedAhead("");

    char name[] = "RING";
    char path[PATH_MAX] = "";
    dbfTerrainStringsFileName(name, path);
    FILE* file = coreFileOpen(path, "rb");
    ASSERT_NE(file, nullptr);
    STR_HEADER header{};
    UI_LIST list(dbfStringCompareFunc);
    const std::uint32_t position = dbfGetStringHeader("RING", &header, file);
    ASSERT_NE(position, 0u);
    ASSERT_NE(dbfGetStringData(position, &list, 0, 0, file), 0);
    EXPECT_EQ(dbfIsStringClosed(file), 1);
    coreFileClose(file);
    std::vector<CVertexEle> made;
    for (auto* v = static_cast<CVertexEle*>(list.First()); v != nullptr; v = v->Next(true))
        made.push_back(*v);
    list.Destroy();
    ASSERT_FALSE(made.empty());
    // It starts in the middle of the first side.
    EXPECT_NEAR(made.front().m_y, 1100, 1e-9);
    EXPECT_NEAR(made.front().m_x, 2040, 1e-9);
    // From (1025, 2035) to (1100, 2040) the edge crosses the grid lines
    // across 1040, 1060 and 1080 of the 20 m grid; each crossing a vertex.
    for (const double across : {1040.0, 1060.0, 1080.0}) {
        SCOPED_TRACE(across);
        bool met = false;
        for (const CVertexEle& v : made)
            met = met || (std::fabs(v.m_y - across) < 1e-6 &&
                          std::fabs(v.m_x - (2035 + (across - 1025) / 15)) < 1e-6);
        EXPECT_TRUE(met);
    }
    for (std::size_t i = 0; i < made.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(made[i].m_z, Plane(made[i].m_y, made[i].m_x) + 0.5, 1e-6);
        if (i > 0) {
            EXPECT_NEAR(made[i].m_chainage - made[i - 1].m_chainage,
                        std::hypot(made[i].m_y - made[i - 1].m_y, made[i].m_x - made[i - 1].m_x), 1e-3);
        }
    }
    // The closing edge's vertices run on after the former first point, in order.
    std::size_t former = made.size();
    for (std::size_t i = 0; i < made.size(); ++i)
        if (std::fabs(made[i].m_y - 1025) < 1e-9 && std::fabs(made[i].m_x - 2035) < 1e-9)
            former = i;
    ASSERT_LT(former, made.size());
    EXPECT_GT(made.size() - former, 3u);
}

}  // namespace
