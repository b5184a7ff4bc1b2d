// The road family recalculated from its main string.

#include <filesystem>
#include <string>
#include <vector>

#include "core/defaults.h"
#include "database/strings/derived_strings.h"
#include "road_strings_fixture.h"

// The pivots are read, the family is recalculated from the main string in the open strings file,
// and the pivots are read again and compared vertex by vertex.
TEST_F(RoadStringsTest, RecalculatingFromTheMainStringKeepsThePivotsLevels) {
    for (const int dual : {1, 0}) {
        SCOPED_TRACE(dual);
        // Each pass starts without the work copy of the pass before, so a right pivot left by the
        // dual road cannot reach the single one.
        std::filesystem::remove(RoadFile(1, "sbk"));
        Rebuild(SmallRoad("1003.2,100,0\n1200,104,80\n1405.900857,101,0\n",
                          "1003.2,99.5,0\n1250,97,-60.4\n1405.900857,100,0\n",
                          "1003.2,3.5,0,0,4.25\n1405.900857,3.5,0,0,4.25\n", dual));
        std::vector<const char*> names{kLeftPivotName};
        if (dual != 0)
            names.push_back(kRightPivotName);
        std::vector<RoadStringRead> before;
        for (const char* name : names)
            before.push_back(Read(name));

        // The recalculation takes the strings file that is open at the time, so it stands between
        // the open and the close.
        ASSERT_EQ(dbfStringOpenFile(RoadFile(1, "sbk").c_str()), 1);
        dbfRecalcStrings(kMainStringName, 0, dbfRoadStringsFile(), 0, 0);
        dbfRoadStringsClose();

        for (std::size_t n = 0; n < names.size(); ++n) {
            SCOPED_TRACE(names[n]);
            const RoadStringRead after = Read(names[n]);
            ASSERT_TRUE(before[n].found);
            ASSERT_TRUE(after.found);
            ASSERT_EQ(after.vertices.size(), before[n].vertices.size());
            for (std::size_t i = 0; i < after.vertices.size(); ++i) {
                const CVertexEle& a = after.vertices[i];
                const CVertexEle& b = before[n].vertices[i];
                SCOPED_TRACE(b.m_chainage);
                // The lowest level in the design lists is 97, so this shows that real levels were
                // read; otherwise two lists of zeros would agree.
                ASSERT_GT(b.m_z, 95.0);
                EXPECT_NEAR(a.m_z, b.m_z, 1e-4);
                // A single road's pivot lies on the main string.
                if (dual == 0) {
                    EXPECT_NEAR(a.m_x, b.m_x, 1e-6);
                    EXPECT_NEAR(a.m_y, b.m_y, 1e-6);
                }
            }
        }
    }
}
