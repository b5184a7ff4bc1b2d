// The shoulder, median edge and median strings of a small dual road on disk
// (two curves, 400 m): every edge on GEOS's mitred offset of its pivot at
// the edge width, the pivots on the centre line's at their offsets, levels
// from the crossfalls, the median components by which carriageway lies
// lower, a second run, and a road missing a pivot.

#include <geos_c.h>

#include <cmath>
#include <functional>
#include <cstring>
#include <string>
#include <vector>

#include "database/road/chainage_names.h"
#include "shoulder_strings_fixture.h"

namespace {

constexpr double kOnOffset = 2e-4;
constexpr double kStoredOffset = 2e-5;

// Pivots 5 m left and 6 m right of the centre line, shoulders 3.5 m and
// 4 m beyond them, median edges 1 m and 1.5 m inside them; 2 % falls.
const char* const kDualEdges =
    "[Carriageways]\nDual=1\n[DesignCriteria]\nTRH_Method=0\n"
    "[SuperElevation_Grade]\n0,-2,-2,0,0\n400,-2,-2,0,0\n"
    "[SuperElevation_Width]\n0,5,3.5,1,6,4,1.5\n400,5,3.5,1,6,4,1.5\n"
    "[SuperElevation_Template]\n0,Split,,,,,,,,,\n";

// GEOS's offset of a string's plan line (E = Y, N = X), positive to the
// left as GEOS takes it, mitred at its corners.
class GeosOffset {
public:
    GeosOffset(const std::vector<CVertexEle>& line, double leftDistance) : m_handle(GEOS_init_r()) {
        GEOSCoordSequence* coords = GEOSCoordSeq_create_r(m_handle, static_cast<unsigned>(line.size()), 2);
        for (std::size_t k = 0; k < line.size(); ++k)
            GEOSCoordSeq_setXY_r(m_handle, coords, static_cast<unsigned>(k), line[k].m_y, line[k].m_x);
        GEOSGeometry* source = GEOSGeom_createLineString_r(m_handle, coords);
        m_offset = GEOSOffsetCurve_r(m_handle, source, leftDistance, 8, GEOSBUF_JOIN_MITRE, 100.0);
        GEOSGeom_destroy_r(m_handle, source);
    }
    ~GeosOffset() {
        if (m_offset)
            GEOSGeom_destroy_r(m_handle, m_offset);
        GEOS_finish_r(m_handle);
    }
    GeosOffset(const GeosOffset&) = delete;
    GeosOffset& operator=(const GeosOffset&) = delete;

    double DistanceTo(const CVertexEle& v) const {
        GEOSGeometry* point = GEOSGeom_createPointFromXY_r(m_handle, v.m_y, v.m_x);
        double distance = 1e9;
        GEOSDistance_r(m_handle, m_offset, point, &distance);
        GEOSGeom_destroy_r(m_handle, point);
        return distance;
    }

private:
    GEOSContextHandle_t m_handle;
    GEOSGeometry* m_offset = nullptr;
};

const CVertexEle* AtChainage(const std::vector<CVertexEle>& vertices, double chainage) {
    for (const CVertexEle& v : vertices)
        if (std::fabs(v.m_chainage - chainage) < 1e-6)
            return &v;
    return nullptr;
}

}  // namespace

class DualShoulderStrings : public ShoulderStringsTest {
protected:
    // The road's design file, its main string and pivots laid out by the
    // alignment's rebuild; the control made on it, the road open.
    CEdgeControl* DualRoad(const std::string& extra = "") {
        const std::string split =
            TemplateFile("Split", kTemplateDual, {{0.5, -0.2, 0}, {1.0, -0.3, 0}}, {{0.8, 0.1, 0}});
        CEdgeControl* control = Road(std::string(kDualEdges) + kDualElements + kDualLevels + "[TemplateIndex]\n1," +
                                     split + ",Split\n" + extra);
        PutString("M_STRING", 0, "M_LPIVOT", "M_RPIVOT", {}, 0);
        PutString("M_LPIVOT", -101, "", "", {});
        PutString("M_RPIVOT", 101, "", "", {});
        CRoadStrings builder;
        builder.RebuildMainString(*dbfGetDesFile());
        return control;
    }
};

TEST_F(DualShoulderStrings, EachEdgeLiesOnItsPivotsOffsetAtTheEdgeWidthWithTheCrossfallsLevel) {
    CEdgeControl* control = DualRoad();
    ASSERT_NE(control, nullptr);
    Build(*control);

    // The centre line at the pivots' chainages, as the alignment lays it.
    std::vector<CVertexEle> centre;
    {
        CRoadStrings along;
        along.ReadMainElements(*dbfGetDesFile());
        UI_LIST line(dbfStringCompareFunc);
        along.VerticesAlongElements(line);
        for (auto* v = static_cast<CVertexEle*>(line.First()); v; v = v->Next(false))
            centre.push_back(*v);
    }
    const Read leftPivot = ReadString("M_LPIVOT");
    const Read rightPivot = ReadString("M_RPIVOT");
    ASSERT_GE(centre.size(), 40u);
    ASSERT_EQ(leftPivot.vertices.size(), centre.size());
    ASSERT_EQ(rightPivot.vertices.size(), centre.size());
    EXPECT_STREQ(leftPivot.header.child1, "L_SHOULDER");
    EXPECT_STREQ(leftPivot.header.child2, "L_MEDIAN");
    EXPECT_STREQ(rightPivot.header.child1, "R_MEDIAN");
    EXPECT_STREQ(rightPivot.header.child2, "R_SHOULDER");

    // Pivots on the main string's offsets; each edge on its pivot's. GEOS
    // takes the left positive, the strings the right.
    const GeosOffset leftOfMain(centre, 5.0);
    const GeosOffset rightOfMain(centre, -6.0);
    for (const CVertexEle& v : leftPivot.vertices)
        EXPECT_LT(leftOfMain.DistanceTo(v), kOnOffset) << "M_LPIVOT " << v.m_chainage;
    for (const CVertexEle& v : rightPivot.vertices)
        EXPECT_LT(rightOfMain.DistanceTo(v), kOnOffset) << "M_RPIVOT " << v.m_chainage;

    const struct {
        const char* name;
        const Read& pivot;
        double offset;     // signed, right positive
        double levelDrop;  // below the pivot's level
        int code;
    } edges[] = {
        {"L_SHOULDER", leftPivot, -3.5, 3.5 * 0.02, -100},
        {"L_MEDIAN", leftPivot, 1.0, -1.0 * 0.02, -101},
        {"R_MEDIAN", rightPivot, -1.5, -1.5 * 0.02, 101},
        {"R_SHOULDER", rightPivot, 4.0, 4.0 * 0.02, 100},
    };
    for (const auto& e : edges) {
        SCOPED_TRACE(e.name);
        const Read edge = ReadString(e.name);
        EXPECT_EQ(static_cast<signed char>(edge.header.carried1), e.code);
        ASSERT_EQ(edge.vertices.size(), e.pivot.vertices.size());
        const GeosOffset offset(e.pivot.vertices, -e.offset);
        for (std::size_t i = 0; i < edge.vertices.size(); ++i) {
            const CVertexEle& v = edge.vertices[i];
            const CVertexEle& p = e.pivot.vertices[i];
            EXPECT_NEAR(v.m_offset, e.offset, kStoredOffset) << v.m_chainage;
            EXPECT_LT(offset.DistanceTo(v), kOnOffset) << v.m_chainage;
            EXPECT_NEAR(v.m_z, p.m_z - e.levelDrop, 1e-4) << v.m_chainage;
        }
    }
}

TEST_F(DualShoulderStrings, TheLowerCarriagewayTakesTheLowerMedianAndAMissingStringStartsANewPiece) {
    CEdgeControl* control = DualRoad();
    ASSERT_NE(control, nullptr);
    Build(*control);

    const Read leftEdge = ReadString("L_MEDIAN");
    const Read rightEdge = ReadString("R_MEDIAN");
    EXPECT_STREQ(leftEdge.header.child2, "L_MED0");
    EXPECT_STREQ(rightEdge.header.child1, "R_MED0");
    const Read l0 = ReadString("L_MED0");
    const Read l1 = ReadString("L_MED1");
    const Read r0 = ReadString("R_MED0");
    const Read r1 = ReadString("R_MED1");
    EXPECT_STREQ(l0.header.child1, "L_MED1");
    EXPECT_STREQ(r0.header.child2, "R_MED1");
    EXPECT_FALSE(ReadString("L_MED2").found);
    EXPECT_FALSE(ReadString("R_MED2").found);
    const Read leftPivot = ReadString("M_LPIVOT");
    ASSERT_EQ(l0.vertices.size(), leftPivot.vertices.size());
    ASSERT_EQ(r0.vertices.size(), leftPivot.vertices.size());

    // By the pivots' levels at each chainage: the lower takes the two
    // points, the other one; a tie (100, 300) gives the left the lower.
    for (const CVertexEle& p : leftPivot.vertices) {
        const double c = p.m_chainage;
        SCOPED_TRACE(c);
        const bool leftLower = c <= 100 + 1e-6 || c >= 300 - 1e-6;
        const CVertexEle* a = AtChainage(l0.vertices, c);
        const CVertexEle* b = AtChainage(r0.vertices, c);
        ASSERT_TRUE(a && b);
        EXPECT_NEAR(a->m_offset, leftLower ? 0.5 : 0.8, kStoredOffset);
        EXPECT_NEAR(a->m_heightChange, leftLower ? -0.2 : 0.1, kStoredOffset);
        EXPECT_NEAR(b->m_offset, leftLower ? -0.8 : -0.5, kStoredOffset);
        EXPECT_NEAR(b->m_heightChange, leftLower ? 0.1 : -0.2, kStoredOffset);
        EXPECT_EQ(AtChainage(l1.vertices, c) != nullptr, leftLower);
        EXPECT_EQ(AtChainage(r1.vertices, c) != nullptr, !leftLower);
        // Each median point derived from the one before it.
        const CVertexEle* edge = AtChainage(leftEdge.vertices, c);
        ASSERT_NE(edge, nullptr);
        EXPECT_NEAR(PlanDistance(*a, *edge), std::fabs(a->m_offset), 1e-3);
        EXPECT_NEAR(a->m_z, edge->m_z + a->m_heightChange, 1e-4);
    }
    // The left's second string stops at 100 and starts again at 300 with
    // a new piece; every string's last vertex ends its piece.
    const CVertexEle* again = AtChainage(l1.vertices, 300);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->m_gap, 1);
    for (const CVertexEle& v : l1.vertices) {
        if (v.m_chainage > 300 + 1e-6 && &v != &l1.vertices.back()) {
            EXPECT_EQ(v.m_gap, 0) << v.m_chainage;
        }
    }
    for (const Read* read : {&l0, &l1, &r0, &r1}) {
        ASSERT_FALSE(read->vertices.empty()) << read->header.name;
        EXPECT_EQ(read->vertices.back().m_gap, 1) << read->header.name;
        EXPECT_EQ(read->vertices.front().m_gap, 0) << read->header.name;
    }
}

TEST_F(DualShoulderStrings, ASecondRunReplacesTheFamilyAndLeavesOtherStringsAlone) {
    CEdgeControl* control = DualRoad();
    ASSERT_NE(control, nullptr);
    PutString("FENCE", 0, "", "", {{0, 10, 10, 1}, {5, 20, 10, 2}});
    Build(*control);
    const int blocks = [] {
        STR_FILEHEADER header{};
        unsigned char image[kStrFileHeaderSize] = {};
        std::fseek(dbfRoadStringsFile(), 0, SEEK_SET);
        EXPECT_EQ(std::fread(image, 1, sizeof image, dbfRoadStringsFile()), sizeof image);
        dbfDecodeFileHeader(image, header);
        return static_cast<int>(header.blocks);
    }();
    const Read shoulder = ReadString("R_SHOULDER");
    const Read median = ReadString("L_MED1");

    Build(*control);
    STR_FILEHEADER header{};
    unsigned char image[kStrFileHeaderSize] = {};
    std::fseek(dbfRoadStringsFile(), 0, SEEK_SET);
    ASSERT_EQ(std::fread(image, 1, sizeof image, dbfRoadStringsFile()), sizeof image);
    dbfDecodeFileHeader(image, header);
    EXPECT_EQ(header.blocks, blocks);
    const Read shoulderAgain = ReadString("R_SHOULDER");
    const Read medianAgain = ReadString("L_MED1");
    ASSERT_EQ(shoulderAgain.vertices.size(), shoulder.vertices.size());
    ASSERT_EQ(medianAgain.vertices.size(), median.vertices.size());
    for (std::size_t i = 0; i < shoulder.vertices.size(); ++i) {
        EXPECT_NEAR(shoulderAgain.vertices[i].m_x, shoulder.vertices[i].m_x, 1e-9);
        EXPECT_NEAR(shoulderAgain.vertices[i].m_y, shoulder.vertices[i].m_y, 1e-9);
    }
    EXPECT_EQ(ReadString("FENCE").vertices.size(), 2u);
}

TEST_F(DualShoulderStrings, ADualRoadMissingAPivotIsToldAndGetsNoEdges) {
    CEdgeControl* control = DualRoad();
    ASSERT_NE(control, nullptr);
    ASSERT_EQ(dbfDeleteString("M_RPIVOT", nullptr, ""), 1);
    PutString("M_STRING", 0, "M_LPIVOT", "M_RPIVOT", {}, 0);
    uiClearAnswers();
    Build(*control);
    EXPECT_EQ(EdgeMessagesShown("No Vertical Alignment String"), 1);
    EXPECT_FALSE(ReadString("L_SHOULDER").found);
    EXPECT_FALSE(ReadString("L_MED0").found);
}

TEST_F(DualShoulderStrings, TheMedianTemplatesChangeAtTheirRowsChainagesOverAChainageEquation) {
    // The pivots' vertices and the template rows both carry the chainages
    // the user reads; past the equation the running chainage of a vertex
    // lies 50 further on, so comparing that with a row's put the change at
    // 150 instead of 200.
    // The equations are the road library's own: none left for the next test.
    const struct Forget {
        std::function<void()> clear;
        ~Forget() { clear(); }
    } forget{[this] {
        WriteDesign(1, "");
        dbfLoadChgEquations();
    }};
    const std::string split = TemplateFile("Split", kTemplateDual, {{0.5, -0.2, 0}, {1.0, -0.3, 0}}, {{0.8, 0.1, 0}});
    const std::string wide = TemplateFile("Wide", kTemplateDual, {{2.0, -0.4, 0}}, {{2.0, 0.2, 0}});
    WriteDesign(1, "[Carriageways]\nDual=1\n[DesignCriteria]\nTRH_Method=0\n"
                   "[SuperElevation_Grade]\n0,-2,-2,0,0\n400,-2,-2,0,0\n"
                   "[SuperElevation_Width]\n0,5,3.5,1,6,4,1.5\n400,5,3.5,1,6,4,1.5\n"
                   "[SuperElevation_Template]\n0,Split,,,,,,,,,\n200,Wide,,,,,,,,,\n"
                   "[LongShort]\n100,1000,50\n" +
                       std::string(kDualElements) + kDualLevels + "[TemplateIndex]\n1," + split + ",Split\n2," + wide +
                       ",Wide\n");
    dbfLoadChgEquations();
    ASSERT_NEAR(dbfChgEquation(160), 210, 1e-9);
    CEdgeControl* control = CEdgeControl::Create(0);
    ASSERT_NE(control, nullptr);
    ASSERT_EQ(dbfRoadOpen(), 1);
    PutString("M_STRING", 0, "M_LPIVOT", "M_RPIVOT", {}, 0);
    PutString("M_LPIVOT", -101, "", "", {});
    PutString("M_RPIVOT", 101, "", "", {});
    CRoadStrings builder;
    builder.RebuildMainString(*dbfGetDesFile());
    Build(*control);

    const Read l0 = ReadString("L_MED0");
    const Read r0 = ReadString("R_MED0");
    ASSERT_GE(l0.vertices.size(), 40u);
    for (const Read* read : {&l0, &r0}) {
        for (const CVertexEle& v : read->vertices) {
            const bool wideHere = v.m_chainage >= 200 - 1e-6;
            EXPECT_EQ(std::fabs(std::fabs(v.m_offset) - 2.0) < kStoredOffset, wideHere)
                << read->header.name << " " << v.m_chainage << " " << v.m_offset;
        }
    }
}
