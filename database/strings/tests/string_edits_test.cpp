#include <gtest/gtest.h>

#include <cstring>
#include <fstream>

#include "core/ini_list.h"
#include "database/strings/derived_strings.h"
#include "database/strings/string_edits.h"
#include "string_family_fixture.h"

namespace {

using StringEdits = StringFamilyTest;

TEST_F(StringEdits, RemovingARangeKeepsItsEndsAndNamesTheFirstChild) {
    Write("EDGE", {{0, 0, 0}, {5, 5, 0}, {10, 10, 0}, {12.5, 12.5, 0}, {15, 15, 0}, {20, 20, 0}, {25, 25, 0}},
          "EDGE2");
    Write("EDGE2", {{0, 0, 1}, {15, 15, 1}, {30, 30, 1}});
    char name[32] = "EDGE";
    EXPECT_EQ(dbfRemoveRangeVertices(name, m_file, m_path.c_str(), 10.0, 20.0), 1);
    EXPECT_EQ(Chainages("EDGE"), (std::vector<double>{0, 5, 10, 20, 25}));
    EXPECT_STREQ(name, "EDGE2");

    EXPECT_EQ(dbfRemoveRangeVertices(name, m_file, m_path.c_str(), 10.0, 20.0), 1);
    EXPECT_EQ(Chainages("EDGE2"), (std::vector<double>{0, 30}));
    EXPECT_STREQ(name, "") << "the end of the family";

    std::strcpy(name, "EDGE");
    EXPECT_EQ(dbfRemoveRangeVertices(name, m_file, m_path.c_str(), 21.0, 24.0), 0) << "nothing between";
    std::strcpy(name, "NOWHERE");
    EXPECT_EQ(dbfRemoveRangeVertices(name, m_file, m_path.c_str(), 0.0, 100.0), 0);
    EXPECT_STREQ(name, "NOWHERE");
}

TEST_F(StringEdits, RescalingShiftsOrScalesOneStringAndMakesItAMaster) {
    Write("CENTRE", {{0, 100, 200, 10}, {10, 110, 200, 11}}, "EDGE");
    WriteChild("EDGE", {{0, 5}, {10, 5}});
    dbfRecalcStrings("CENTRE", 0, m_file, 0, 0);
    std::fflush(m_file);

    PNT_3D_record shift{1, 2, 3};
    dbfRescaleString("CENTRE", m_path.c_str(), shift, 1);
    PNT_3D_record scale{2, 0.5, 10};
    dbfRescaleString("CENTRE", m_path.c_str(), scale, 0);
    dbfStringsNew(m_file, m_path.c_str());

    UI_LIST centre(dbfStringCompareFunc);
    STR_HEADER header;
    Read("CENTRE", centre, &header);
    ASSERT_EQ(centre.Count(), 2);
    EXPECT_DOUBLE_EQ(vertexAt(centre, 1)->m_x, 222);
    EXPECT_DOUBLE_EQ(vertexAt(centre, 1)->m_y, 101);
    EXPECT_DOUBLE_EQ(vertexAt(centre, 1)->m_z, 140);
    EXPECT_EQ(header.master, 1);

    UI_LIST edge(dbfStringCompareFunc);
    Read("EDGE", edge, &header);
    ASSERT_EQ(edge.Count(), 2);
    EXPECT_NEAR(vertexAt(edge, 1)->m_x, 110, 1e-9) << "children are not recalculated";
    EXPECT_EQ(header.master, 0);

    dbfRescaleString("CENTRE", (m_jobs / "missing.str").string().c_str(), scale, 0);
    dbfRescaleString("", m_path.c_str(), scale, 0);
}

class HiddenRuns : public StringFamilyTest {
public:
    void SetUp() override {
        StringFamilyTest::SetUp();
        m_centre =
            Write("L_SHOULDER", {{0, 0, 0}, {10, 10, 0}, {20, 20, 0}, {30, 30, 0}, {40, 40, 0}, {50, 50, 0}},
                  "L_BANK");
        Write("L_BANK", {{0, 0, -5}, {10, 10, -5}, {20, 20, -5}, {30, 30, -5}, {40, 40, -5}, {50, 50, -5}},
              "L_DITCH");
        Write("L_DITCH", {{0, 0, -9}, {10, 10, -9}, {20, 20, -9}, {30, 30, -9}, {40, 40, -9}, {50, 50, -9}});
        m_design = m_jobs / "Site.3.des";
        std::ofstream(m_design) << "[Road]\nName=Main\n";
    }

    std::string Gap(const char* key) {
        INI_LIST design(m_design.c_str(), "=");
        char value[64] = "";
        design.GetString("InterGaps", key, value, sizeof value);
        return value;
    }

    void SetCodes(const char* name, const char* codes) {
        UI_LIST vertices(dbfStringCompareFunc);
        STR_HEADER header;
        Read(name, vertices, &header);
        int i = 0;
        for (auto* v = static_cast<CVertexEle*>(vertices.First()); v; v = v->Next(true)) {
            v->m_code = codes[i++];
        }
        dbfAddStringData(dbfGetStringHeader(name, &header, m_file), &vertices, 1, m_file);
    }
    std::string Codes(const char* name) {
        UI_LIST vertices(dbfStringCompareFunc);
        Read(name, vertices);
        std::string codes;
        for (auto* v = static_cast<CVertexEle*>(vertices.First()); v; v = v->Next(true)) {
            codes += v->m_code;
        }
        return codes;
    }

    std::uint32_t m_centre = 0;
    std::filesystem::path m_design;
};

TEST_F(HiddenRuns, AGapIsRecordedFromTheChildsVerticesInTheRoadsDesignFile) {
    struct GapCase {
        double from;
        double to;
        const char* range;
    };
    const GapCase cases[] = {
        {10, 27, "10.000,30.000,-1"},  // from a vertex on to the first vertex at or beyond to
        {12, 27, "12.000,27.000,-1"},  // from no vertex: recorded as given
        {30, 99, "30.000,50.000,-1"},  // past the child's end: to its last vertex
    };
    for (const GapCase& c : cases) {
        dbfHideString(m_centre, c.from, c.to, m_file, 3, 2, 3);
        EXPECT_EQ(Gap("Range6"), c.range) << c.from << ".." << c.to;
    }
    dbfHideString(m_centre, 40, 30, m_file, 3, 1, 1);
    EXPECT_EQ(Gap("Range1"), "") << "from beyond to records nothing";
    dbfHideString(m_centre, 10, 30, m_file, 4, 1, 1);
    EXPECT_FALSE(std::filesystem::exists(m_jobs / "Site.4.des")) << "a road without a design file";
    EXPECT_EQ(Codes("L_BANK"), "      ") << "the strings are not changed";
}

TEST_F(HiddenRuns, ShowingARunShowsItInEveryDescendant) {
    SetCodes("L_BANK", " xx x ");
    SetCodes("L_DITCH", " xx x ");
    dbfShowString(m_centre, 20, m_file);
    EXPECT_EQ(Codes("L_BANK"), "    x ");
    EXPECT_EQ(Codes("L_DITCH"), "    x ");

    SetCodes("L_BANK", "xx  x ");
    dbfShowString(m_centre, 10, m_file);
    EXPECT_EQ(Codes("L_BANK"), "    x ") << "a run hidden back to the start is shown from the first vertex";
}

}  // namespace
