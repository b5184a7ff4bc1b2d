// A run on an unchanged model takes the last run's read of it; any change of
// the model since must give the contours a first run on the changed model
// gives.

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "database/points/point_lines.h"
#include "database/points/point_records.h"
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

class TinContourKeptRead : public TinContourTest, public ::testing::WithParamInterface<KeptReadCase> {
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

INSTANTIATE_TEST_SUITE_P(Changes, TinContourKeptRead, ::testing::ValuesIn(kKeptReadCases),
                         [](const ::testing::TestParamInfo<KeptReadCase>& info) {
                             std::string name;
                             for (const char* c = info.param.what; *c != 0; ++c)
                                 if (std::isalnum(static_cast<unsigned char>(*c)))
                                     name += *c;
                             return name;
                         });

}  // namespace
