#pragma once
// A project with an open terrain and sewer or storm tables for the minimum
// cover check: the ground made of grid points every step metres joined by
// lines across each square and its diagonal, heights from a function that is
// plane on every triangle, so the ground anywhere is known exactly; nodes
// written as table rows, their ground level (Z_COORD) that function's height
// unless a row gives its own.

#include <cmath>
#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "database/points/point_database.h"
#include "database/points/point_lines.h"
#include "database/points/point_records.h"
#include "database/points/site_display.h"
#include "database/points/surfaces.h"
#include "link_record_fixture.h"

// The network's link types and its soft material on surface 1.
inline const char* kCoverSettings =
    "[Link Type 1]\nName=Concrete\nType=Pipe\nSet1=300,290,360\nSet2=450,440,530\n"
    "[Link Type 2]\nName=Culvert\nType=Box\nSet1=1200,600,1300,700\nSet2=1200,900,1300,1050\n"
    "[Quorvale]\nSoft=1\nSoftSeek=50\n";

struct CoverNodeRow {
    const char* node;
    const char* next;
    double y, x;
    double inLevel, slope;  // invert at the node, fall in percent
    double minCover;
    const char* type = "Concrete";
    int size1 = 300, size2 = 0;
    std::optional<double> ground = std::nullopt;  // Z_COORD, when not the made ground's height
};

class CoverCheckTest : public LinkRecordTest {
public:
    void SetUp() override {
        LinkRecordTest::SetUp();
        dbfTerrainInit(1);
        ASSERT_TRUE(dbfTerrainIsOpen());
        dbfSetSurfaceStatus(1, 3, 0);
        uiClearAnswers();
    }
    void TearDown() override {
        uiClearAnswers();
        uiQueueAnswer(IDNO);  // the terrain's changes are not kept
        dbfTerrainInit(0);
        LinkRecordTest::TearDown();
    }

protected:
    using tHeight = std::function<double(double y, double x)>;

    // Ground over y in [yLow, yHigh] and x in [xLow, xHigh].
    void MakeGround(const tHeight& height, double yLow, double yHigh, double xLow, double xHigh,
                    double step = 10) {
        m_height = height;
        const int ny = static_cast<int>(std::lround((yHigh - yLow) / step)) + 1;
        const int nx = static_cast<int>(std::lround((xHigh - xLow) / step)) + 1;
        std::vector<unsigned> refs(static_cast<std::size_t>(ny * nx));
        auto at = [&](int i, int j) -> unsigned& { return refs[static_cast<std::size_t>(i * nx + j)]; };
        for (int i = 0; i < ny; ++i)
            for (int j = 0; j < nx; ++j) {
                const double y = yLow + step * i, x = xLow + step * j;
                at(i, j) = AddPoint(("G" + std::to_string(i * nx + j)).c_str(), y, x, height(y, x));
            }
        for (int i = 0; i < ny; ++i)
            for (int j = 0; j < nx; ++j) {
                if (j + 1 < nx) {
                    ASSERT_EQ(dbfAddLine(at(i, j), at(i, j + 1), 0, 0), 1);
                }
                if (i + 1 < ny) {
                    ASSERT_EQ(dbfAddLine(at(i, j), at(i + 1, j), 0, 0), 1);
                }
                if (i + 1 < ny && j + 1 < nx) {
                    ASSERT_EQ(dbfAddLine(at(i, j), at(i + 1, j + 1), 0, 0), 1);
                }
            }
    }

    Row NodeRow(const CoverNodeRow& n) const {
        const double ground = n.ground ? *n.ground : m_height ? m_height(n.y, n.x) : 0;
        return {{"NODE", n.node},
                {"NEXT_NODE", n.next},
                {"Y_COORD", std::to_string(n.y)},
                {"X_COORD", std::to_string(n.x)},
                {"Z_COORD", std::to_string(ground)},
                {"INLEVEL", std::to_string(n.inLevel)},
                {"SLOPE", std::to_string(n.slope)},
                {"MINCOVER", std::to_string(n.minCover)},
                {"L_TYPE", n.type},
                {"SIZE1", std::to_string(n.size1)},
                {"SIZE2", std::to_string(n.size2)}};
    }
    std::vector<Row> NodeRows(const std::vector<CoverNodeRow>& nodes) {
        std::vector<Row> rows;
        for (const CoverNodeRow& n : nodes)
            rows.push_back(NodeRow(n));
        return rows;
    }
    // The network of kind (0 sewer, 1 storm) of those nodes, open.
    void OpenNetwork(int kind, const std::vector<CoverNodeRow>& nodes,
                     const char* settings = kCoverSettings) {
        if (kind == 1)
            OpenStorm(NodeRows(nodes), settings);
        else
            OpenSewer(NodeRows(nodes), settings);
    }

private:
    tHeight m_height;

    static unsigned AddPoint(const char* name, double y, double x, double z) {
        SURVCOORD rec{};
        char copy[32];
        std::snprintf(copy, sizeof copy, "%s", name);
        dbfPackStruct(copy, y, x, z, 1, rec);
        unsigned ref = 0;
        EXPECT_EQ(dbfAddCoord(rec, ref), 1) << name;
        return ref;
    }
};
