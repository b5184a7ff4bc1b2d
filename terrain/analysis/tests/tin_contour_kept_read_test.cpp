// A run on an unchanged model takes the last run's read of it, and only a
// run of the same view, heights to widen and surface does; any change of the
// model since must give the contours a first run on the changed model gives.

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "contour_tracking.h"
#include "database/points/point_lines.h"
#include "database/points/point_records.h"
#include "database/points/site_display.h"
#include "terrain_families.h"
#include "tin_contour_fixture.h"

namespace {

constexpr int kKeptSide = 9;
constexpr double kKeptSpacing = 20;

struct KeptReadCase {
    const char* what;
    void (*edit)();
};

std::string KeptName(int i, int j) {
    return "K" + std::to_string(i) + "_" + std::to_string(j);
}

unsigned KeptRef(int i, int j) {
    SURVCOORD rec{};
    unsigned ref = 0;
    dbfFindName(const_cast<char*>(KeptName(i, j).c_str()), ref, rec);
    return ref;
}

// The middle point's record changed by change and stored again.
template <class Change>
void EditMiddle(Change change) {
    const unsigned ref = KeptRef(4, 4);
    SURVCOORD rec{};
    ASSERT_TRUE(dbfGrabCoord(rec, ref));
    change(rec);
    dbfStoreCoord(rec, ref, 0);
}

const KeptReadCase kKeptReadCases[] = {
    {"a height raised", [] { EditMiddle([](SURVCOORD& rec) { rec.z += 3; }); }},
    {"a point moved", [] { EditMiddle([](SURVCOORD& rec) { rec.y += 4; }); }},
    {"a diagonal removed", [] { EXPECT_EQ(dbfDelLine(KeptRef(4, 4), KeptRef(5, 5), 0, 1), 1); }},
    {"a point added in a triangle",
     [] {
         // At the middle of the triangle, lined to its corners.
         const unsigned corners[] = {KeptRef(4, 4), KeptRef(5, 4), KeptRef(5, 5)};
         double y = 0, x = 0;
         for (const unsigned corner : corners) {
             SURVCOORD rec{};
             ASSERT_TRUE(dbfGrabCoord(rec, corner));
             y += rec.y / 3;
             x += rec.x / 3;
         }
         SURVCOORD rec{};
         dbfPackStruct(const_cast<char*>("KNEW"), y, x, 20, 1, rec);
         unsigned added = 0;
         ASSERT_EQ(dbfAddCoord(rec, added), 1);
         for (const unsigned corner : corners)
             EXPECT_EQ(dbfAddLine(added, corner, 0, 0), 1);
     }},
};

class TinContourKept : public TinContourTest {
protected:
    // A rolling site joined as a grid, the same points in the same order
    // each time, so that two databases built so number them alike.
    static void KeptSite() {
        std::vector<std::vector<unsigned>> refs(kKeptSide, std::vector<unsigned>(kKeptSide));
        for (int i = 0; i < kKeptSide; ++i)
            for (int j = 0; j < kKeptSide; ++j) {
                const double dy = i * kKeptSpacing, dx = j * kKeptSpacing;
                refs[i][j] = Point(KeptName(i, j), kY0 + dy, kX0 + dx,
                                   10 + 3 * std::sin(dx / 37) * std::cos(dy / 29) + dy / 50);
            }
        JoinGrid(refs, kKeptSide, kKeptSide);
    }
    // The site's database made afresh, as SetUp makes it.
    void NewDatabase() {
        uiQueueAnswer(IDNO);
        dbfTerrainInit(0);
        uiClearAnswers();
        uiQueueAnswer(IDOK, "type 1601 1000; type 1602 2000; type 1603 800; press 1");
        ASSERT_EQ(terrainNewFile((m_jobs / "Site.dtm").c_str(), 1), 1);
        uiClearAnswers();
        View(kViewLeft, kViewBottom, kViewLeft + kViewWidth, kViewBottom + kViewHeight);
    }
    // The contour lines after a run by interval, every field to the bit
    // (the header holds the view, which a new database's zoom moves).
    std::string Contoured() {
        ByInterval(0.5);
        std::string text;
        char field[64];
        for (const tStoredContour& line : ReadContours().lines) {
            const CONTLINE& r = line.record;
            std::snprintf(field, sizeof field, "%d %d %a %d %d %d:", r.kind, r.count, r.height, r.startLabel,
                          r.endLabel, r.orientation);
            text += field;
            for (const PNT_2D_record& p : line.points) {
                std::snprintf(field, sizeof field, " %a,%a", p.x, p.y);
                text += field;
            }
            text += "\n";
        }
        return text;
    }
};

class TinContourKeptRead : public TinContourKept, public ::testing::WithParamInterface<KeptReadCase> {};

TEST_P(TinContourKeptRead, AChangedModelIsReadAgain) {
    // The changed model's contours as a first run gives them.
    KeptSite();
    GetParam().edit();
    const std::string fresh = Contoured();
    ASSERT_FALSE(ReadContours().lines.empty());

    NewDatabase();
    KeptSite();
    const std::string before = Contoured();
    EXPECT_EQ(Contoured(), before) << "an unchanged model contours the same from the kept read";
    GetParam().edit();
    const std::string after = Contoured();
    EXPECT_NE(after, before) << "the change shows in the contours";
    EXPECT_EQ(after, fresh);
    EXPECT_EQ(Contoured(), fresh);
}

// What a run's filling of its work file is asked for, as the command asks
// it: the view, the heights the model's range widens and the surface.
struct KeptFill {
    RRect view;
    double low = 2147483647, high = -2147483647;
    std::uint16_t surface = 1;
};

struct KeptFillCase {
    const char* what;
    void (*change)(KeptFill&);
    bool kept;
};

const KeptFillCase kKeptFillCases[] = {
    {"the same view heights and surface", [](KeptFill&) {}, true},
    {"a view a hair wider", [](KeptFill& f) { f.view.minX = std::nextafter(f.view.minX, -HUGE_VAL); }, false},
    {"a view moved across",
     [](KeptFill& f) {
         f.view.minY += 5;
         f.view.maxY += 5;
     },
     false},
    {"a lower height to widen", [](KeptFill& f) { f.low = 5; }, false},
    {"a higher height to widen", [](KeptFill& f) { f.high = 40; }, false},
    {"another surface", [](KeptFill& f) { f.surface = 2; }, false},
};

class TinContourKeptFill : public TinContourKept, public ::testing::WithParamInterface<KeptFillCase> {
protected:
    // The read the work file's filling gives the levels to trace through.
    static std::shared_ptr<ContourView> Filled(const KeptFill& fill) {
        ContourFamily& family = terrainFamilies().contour;
        const std::uint16_t surface = family.surface;
        family.surface = fill.surface;
        std::FILE* work = terrainOpenContourWork();
        EXPECT_NE(work, nullptr);
        double low = fill.low, high = fill.high;
        EXPECT_EQ(terrainInitContourWork(low, high, work, &fill.view), 1);
        std::shared_ptr<ContourView> read = family.viewPoints;
        terrainCloseContourWork(work);
        family.surface = surface;
        return read;
    }
};

TEST_P(TinContourKeptFill, OnlyTheSameAskTakesTheKeptRead) {
    KeptSite();
    KeptFill asked;
    dbfGetViewRect(asked.view);
    ByInterval(0.5);
    // Held here, a read let go cannot come back at the same address.
    const std::shared_ptr<ContourView> kept = Filled(asked);
    ASSERT_NE(kept, nullptr);
    const std::string contours = Contoured();
    EXPECT_EQ(Filled(asked), kept) << "the command's run on the unchanged model took the kept read";
    EXPECT_EQ(Contoured(), contours);

    KeptFill other = asked;
    GetParam().change(other);
    const std::shared_ptr<ContourView> read = Filled(other);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read == kept, GetParam().kept);
    EXPECT_EQ(Contoured(), contours);
}

template <class Case>
std::string KeptCaseName(const ::testing::TestParamInfo<Case>& info) {
    std::string name;
    for (const char* c = info.param.what; *c != 0; ++c)
        if (std::isalnum(static_cast<unsigned char>(*c)))
            name += *c;
    return name;
}

INSTANTIATE_TEST_SUITE_P(Changes, TinContourKeptRead, ::testing::ValuesIn(kKeptReadCases),
                         KeptCaseName<KeptReadCase>);
INSTANTIATE_TEST_SUITE_P(Asks, TinContourKeptFill, ::testing::ValuesIn(kKeptFillCases),
                         KeptCaseName<KeptFillCase>);

}  // namespace
