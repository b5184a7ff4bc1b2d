// Export then import, over cross sections, cards and long sections, in the
// delimited files the exports write and in the same numbers set in fixed
// columns: a road made by the test (sections of both signs, uneven
// levels, whole values up to 255, a full section of 200 points) comes back
// on another layer equal within the files' three decimals. Each exported
// file is also read plainly by the test and must hold the road's sections.

#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "database/strings/section_points.h"
#include "section_exchange_fixture.h"

namespace {

using Sections = std::map<double, std::vector<tPoint>>;

XSECTION MadeSection(double c, int n) {
    XSECTION s{};
    s.capacity = kSectionCapacity;
    for (int k = 0; k < n; ++k) {
        const double offset = -12.25 + 21.5 * k / (n - 1) + (k % 3) * 0.0371;
        const double level = 100 + c / 29.0 + (offset < 0 ? 0.0137 : -0.0291) * offset + (k % 5) * 0.01234;
        s.points[s.count++] = {offset, level, double((k * 53 + int(c)) % 256), 0};
    }
    return s;
}

struct Trip {
    const char* name;
    void (*exporter)();
    void (*importer)();
    bool fixed;  // the exported numbers set in fixed columns before the import
    const char* layout;
};

// The exported file read plainly: its sections by chainage.
Sections ReadExported(void (*exporter)(), const std::string& text) {
    Sections sections;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        if (line.size() < 2)
            continue;
        std::vector<double> f;
        std::stringstream fields(line);
        std::string field;
        while (std::getline(fields, field, ','))
            f.push_back(field.empty() || field == "Chainage" || field == "Pts" ? 0 : std::stod(field));
        if (exporter == roadExportCross) {
            std::vector<tPoint>& points = sections[f[1]];
            for (int i = 0; i < int(f[3]) && std::getline(in, line); ++i) {
                double o = 0, e = 0, v = 0;
                std::sscanf(line.c_str(), "%lf,%lf,%lf", &o, &e, &v);
                points.push_back({o, e, v});
            }
        } else if (exporter == roadExportCardsCross) {
            sections[f[0]].push_back({f[1], f[2], 0});
        } else {
            sections[f[0]].push_back({0, f[1], 0});
        }
    }
    return sections;
}

// The same numbers in fixed columns of ten (values in five): the cross
// file with the count after its chainage, for the counter.
std::string FixedColumns(void (*exporter)(), const Sections& sections) {
    std::string text;
    char line[96];
    for (const auto& [c, points] : sections) {
        if (exporter == roadExportCross) {
            std::snprintf(line, sizeof line, "%10.3f%5d\n", c, int(points.size()));
            text += line;
        }
        for (const tPoint& p : points) {
            if (exporter == roadExportCross)
                std::snprintf(line, sizeof line, "%10.3f%10.3f%5d\n", p.offset, p.elevation, int(p.value));
            else if (exporter == roadExportCardsCross)
                std::snprintf(line, sizeof line, "%10.3f%10.3f%10.3f\n", c, p.offset, p.elevation);
            else
                std::snprintf(line, sizeof line, "%10.3f%10.3f\n", c, p.elevation);
            text += line;
        }
    }
    return text;
}

// What each file carries of layer 1: cross sections whole, cards without
// values, the long section's level at offset 0.
Sections Carried(void (*exporter)(), const std::map<double, XSECTION>& road) {
    Sections carried;
    for (const auto& [c, s] : road) {
        if (exporter == roadExportLong) {
            double level = 0;
            if (dbfSectElevation(0.0, &s, level) != 0)
                carried[c].push_back({0, level, 0});
            continue;
        }
        for (int i = 0; i < s.count; ++i)
            carried[c].push_back({s.points[i].offset, s.points[i].elevation,
                                  exporter == roadExportCross ? s.points[i].identifier : 0});
    }
    return carried;
}

void ExpectWithinRounding(const Sections& got, const Sections& expected) {
    ASSERT_EQ(got.size(), expected.size());
    for (const auto& [c, points] : expected) {
        SCOPED_TRACE(c);
        ASSERT_EQ(got.count(c), 1u);
        const std::vector<tPoint>& back = got.at(c);
        ASSERT_EQ(back.size(), points.size());
        for (std::size_t i = 0; i < points.size(); ++i) {
            EXPECT_NEAR(back[i].offset, points[i].offset, 0.0005 + 1e-5) << i;
            EXPECT_NEAR(back[i].elevation, points[i].elevation, 0.0005 + 1e-5) << i;
            EXPECT_EQ(back[i].value, points[i].value) << i;
        }
    }
}

class SectionRoundTrip : public tSectionExchangeTest {
protected:
    void SetUp() override {
        tSectionExchangeTest::SetUp();
        std::vector<tSectionRoadStation> stations;
        for (double c : {0.0, 10.0, 20.0, 37.5, 50.0, 60.0, 70.0, 80.0, 90.0, 100.0}) {
            const XSECTION s = MadeSection(c, c == 50 ? 200 : 15 + int(c) % 23);
            stations.push_back({c, s, s});
        }
        MakeSectionRoad(stations);
        ASSERT_EQ(dbfRoadOpen(), 1);
        for (const tSectionRoadStation& s : stations) {
            XSECTION stored{};
            stored.capacity = kSectionCapacity;
            double at = s.chainage;
            ASSERT_NE(dbfFindChainage(at, 1), 0u);
            ASSERT_EQ(dbfGrabSect(at, 1, &stored), 1);
            m_road[s.chainage] = stored;
        }
        dbfRoadClose();
    }
    std::map<double, XSECTION> m_road;
};

}  // namespace

TEST_F(SectionRoundTrip, EachFileComesBackWithinItsRoundingDelimitedAndInFixedColumns) {
    const Trip trips[] = {
        {"cross sections", roadExportCross, roadImportCross, false, ""},
        {"cross sections in fixed columns, counted", roadExportCross, roadImportCross, true,
         "check 1008; type 1030 1; type 1040 10; type 1031 11; type 1041 15; type 1032 1; type 1042 10; "
         "type 1033 11; type 1043 20; type 1034 21; type 1044 25; check 1012"},
        {"cards", roadExportCardsCross, roadImportCardsCross, false,
         "check 1009; type 1060 1; type 1062 2; type 1063 3"},
        {"cards in fixed columns", roadExportCardsCross, roadImportCardsCross, true,
         "check 1008; type 1030 1; type 1040 10; type 1032 11; type 1042 20; type 1033 21; type 1043 30"},
        {"long section", roadExportLong, roadImportLong, false, ""},
        {"long section in fixed columns", roadExportLong, roadImportLong, true,
         "check 1008; type 1030 1; type 1040 10; type 1031 11; type 1041 20"},
    };
    int layer = 30;
    for (const Trip& t : trips) {
        SCOPED_TRACE(t.name);
        const std::string exported = (m_folder / ("exported" + std::to_string(layer) + ".dat")).string();
        uiClearAnswers();
        uiQueueAnswer(IDOK, "type 1019 0; type 1020 100; select 1197 Layer 1");
        uiQueueAnswer(IDOK, exported);
        t.exporter();
        const Sections carried = Carried(t.exporter, m_road);
        const Sections read = ReadExported(t.exporter, Contents(exported));
        ExpectWithinRounding(read, carried);

        const std::string imported =
            t.fixed ? File("fixed" + std::to_string(layer) + ".dat", FixedColumns(t.exporter, read))
                    : exported;
        Run(t.importer, imported, t.layout,
            "type 1019 0; type 1020 100; select 1197 Layer " + std::to_string(layer));
        ExpectWithinRounding(LayerSections(static_cast<short>(layer)), carried);
        ++layer;
    }
}
