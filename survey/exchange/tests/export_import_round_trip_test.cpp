// Points exported by SURVEYEXPORTYXZ (fixed columns and delimited) and
// SURVEYEXPORTMMAKEREXCHANGE, then read back by the layout import's passes
// into the emptied database: the same names, positions, heights, surfaces
// and lines, but for what each form cannot carry (a point at Y = X = 0 and
// the line to it, a name's inner blanks in fixed columns, feature lines and
// surface flags in an exchange file).

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "ascii_import_fixture.h"
#include "database/points/point_lines.h"
#include "survey/exchange/ascii_layout_settings.h"
#include "survey/exchange/layout_point_file.h"
#include "survey/exchange/point_export.h"
#include "survey/exchange/point_limits_scan.h"

namespace {

struct RoundTripPoint {
    std::string name;
    double y, x, z;
    std::uint16_t surface;
};

// What a form gives back of a point's name, surface word and line.
struct RoundTripForm {
    const char* what;
    bool fixed, exchange;
};

class ExportImportRoundTrip : public AsciiImportTest {
protected:
    void SetUp() override {
        AsciiImportTest::SetUp();
        const Grid grid = DatabaseGrid();
        cy = grid.centreY;
        cx = grid.centreX;
        // Eighths and quarters: three decimals carry them exactly.
        const RoundTripPoint points[] = {
            {"MH 12", cy + 101.125, cx - 202.5, 10.25, 1},
            {"B2", cy - 350.875, cx + 400, 0, 2},
            {"C3", cy + 0.5, cx - 0.25, -4.5, 0x4000 | 1},
            {"D4", cy - 12.375, cx + 99.75, 1234.5, 1},
            {"E5", cy + 7, cx + 8, 9, 2},
        };
        for (const RoundTripPoint& p : points)
            refs[p.name] = AddPoint(p.name.c_str(), p.y, p.x, p.z, p.surface);
        // Y = X = 0 is no point any file carries.
        refs["ORIGIN"] = AddPoint("ORIGIN", 0, 0, 9);
        Join("MH 12", "C3", true);
        Join("MH 12", "ORIGIN", false);
        Join("B2", "E5", false);
        Join("D4", "MH 12", false);
        Join("D4", "C3", true);
    }
    void Join(const char* from, const char* to, bool feature) {
        ASSERT_EQ(dbfAddLine(refs[from], refs[to], feature ? 1 : 0, 0), 1) << from << " " << to;
    }

    // The database's points and own lines as the form brings them back.
    static std::map<std::string, SURVCOORD> Expected(const RoundTripForm& form,
                                                     std::map<std::string, std::set<Line>>& lines) {
        std::map<std::string, SURVCOORD> points;
        for (auto [name, point] : StoredPoints()) {
            if (name == "ORIGIN")
                continue;
            if (form.exchange)
                point.surface &= 0xFF;
            points[Carried(form, name)] = point;
        }
        lines.clear();
        for (const auto& [name, owned] : OwnLines())
            for (auto [other, feature] : owned)
                if (other != "ORIGIN")
                    lines[Carried(form, name)].insert({Carried(form, other), feature && !form.exchange});
        return points;
    }
    static std::string Carried(const RoundTripForm& form, std::string name) {
        if (form.fixed)
            std::erase(name, ' ');
        return name;
    }

    // Every point of the database removed, with its lines.
    static void EmptyDatabase() {
        SURVCOORD rec{};
        for (unsigned ref = dbfStartCoord(rec, nullptr); ref != 0; ref = dbfStartCoord(rec, nullptr))
            dbfRemCoord(ref);
    }
    // The layout import's passes on the file, as its command runs them.
    void Import(const RoundTripForm& form) {
        ASCII_LAYOUT layout = surveyExchangeLayout();
        if (form.fixed)
            layout = surveyDefaultLayoutColumns();
        Options(form.exchange ? kImportExchange : kImportAscii, form.fixed ? 0 : ',');
        PointScan scan;
        ASSERT_TRUE(ScanPointLimits(layout, file.c_str(), scan));
        surveyRescaleForImport(scan.square);
        ASSERT_TRUE(AddPointFile(layout, file.c_str(), scan.count));
    }

    double cy = 0, cx = 0;
    std::map<std::string, unsigned> refs;
    std::string file = (m_folder / "round.txt").string();
};

TEST_F(ExportImportRoundTrip, EachFormGivesBackThePointsTheirHeightsSurfacesAndLines) {
    const RoundTripForm forms[] = {
        {"delimited", false, false},
        {"fixed columns", true, false},
        {"exchange", false, true},
    };
    for (const RoundTripForm& form : forms) {
        SCOPED_TRACE(form.what);
        std::map<std::string, std::set<Line>> lines;
        const std::map<std::string, SURVCOORD> expected = Expected(form, lines);
        uiClearAnswers();
        if (form.exchange) {
            uiQueueAnswer(IDOK);  // the point filter as the project has it
        } else {
            coreSetDefault("SurveyExport", "Switch", form.fixed ? "0,0,0,0,0" : "1,0,0,0,0");
            coreSetDefault("SurveyExport", "Setting", "3,0,0,0");
            uiQueueAnswer(0, "press 12324; wait 30; press 12325; wait 30");
        }
        uiQueueAnswer(IDOK, file);
        uiQueueAnswer(IDYES);  // the file of the form before replaced
        form.exchange ? surveyExportMMakerExchange() : surveyExportAscii();

        // Read back into the emptied database, then the points as they were
        // for the next form.
        const std::map<std::string, SURVCOORD> before = StoredPoints();
        const std::map<std::string, std::set<Line>> linesBefore = OwnLines();
        EmptyDatabase();
        ASSERT_TRUE(StoredPoints().empty());
        Import(form);
        const std::map<std::string, SURVCOORD> read = StoredPoints();
        ASSERT_EQ(read.size(), expected.size());
        for (const auto& [name, want] : expected) {
            SCOPED_TRACE(name);
            ASSERT_EQ(read.count(name), 1u);
            const SURVCOORD& got = read.at(name);
            EXPECT_EQ(got.y, want.y);
            EXPECT_EQ(got.x, want.x);
            EXPECT_EQ(got.z, want.z);
            EXPECT_EQ(got.surface, want.surface);
        }
        EXPECT_EQ(OwnLines(), lines);
        EXPECT_TRUE(LinesCrossReferenced());

        EmptyDatabase();
        for (const auto& [name, point] : before)
            refs[name] = AddPoint(name.c_str(), point.y, point.x, point.z, point.surface);
        for (const auto& [name, owned] : linesBefore)
            for (const auto& [other, feature] : owned)
                Join(name.c_str(), other.c_str(), feature);
    }
}

TEST_F(ExportImportRoundTrip, FarNegativeCoordinatesComeBackInAReorderedLayoutWithSixDecimals) {
    // A Lo-style site three thousand kilometres out, y negative, heights
    // below zero; the fields in an order of their own, X before the name and
    // the surface last. Lines join points of one surface only.
    ASCII_LAYOUT layout;
    const int fields[] = {2, 4, 1, 3, 7, 5, 6};  // name, Y, X, height, surface, line 1, line 2
    for (int item = 0; item < 7; ++item)
        layout.items[static_cast<std::size_t>(item)].field = static_cast<std::int16_t>(fields[item]);
    struct Far {
        const char* name;
        double y, x, z;
        int surface;
        int line1, line2;  // numbers in the file, negative for a feature line
    };
    const Far far[] = {
        {"F1", -2950123.4375, 3100456.0625, -12.5, 1, 4, -3},
        {"F2", -2950223.875, 3100356.125, 1.000001, 3, 0, 0},
        {"F3", -2949923.5, 3100656.9375, -0.0625, 1, 0, 4},
        {"F4", -2951000.000125, 3099999.999875, 2345.75, 1, 0, 0},
    };
    std::string text;
    char line[200];
    for (const Far& f : far) {
        // X, name, height, Y, line 1, line 2, surface
        std::snprintf(line, sizeof line, "%.6f,%s,%.6f,%.6f,%d,%d,%d\n", f.x, f.name, f.z, f.y, f.line1, f.line2,
                      f.surface);
        text += line;
    }
    EmptyDatabase();
    const std::string source = WriteFile("far.csv", text);
    Options(kImportAscii, ',');
    PointScan scan;
    ASSERT_TRUE(ScanPointLimits(layout, source.c_str(), scan));
    surveyRescaleForImport(scan.square);
    ASSERT_TRUE(AddPointFile(layout, source.c_str(), scan.count));
    const auto imported = StoredPoints();
    ASSERT_EQ(imported.size(), std::size(far));
    for (const Far& f : far) {
        SCOPED_TRACE(f.name);
        const SURVCOORD& got = imported.at(f.name);
        EXPECT_NEAR(got.y, f.y, 1e-9);
        EXPECT_NEAR(got.x, f.x, 1e-9);
        EXPECT_NEAR(got.z, f.z, 1e-9);
        EXPECT_EQ(got.surface, f.surface);
    }
    const std::map<std::string, std::set<Line>> lines = OwnLines();
    std::set<std::tuple<std::string, std::string, bool>> joined;
    for (const auto& [name, owned] : lines)
        for (const auto& [other, feature] : owned)
            joined.insert({std::min(name, other), std::max(name, other), feature});
    EXPECT_EQ(joined, (std::set<std::tuple<std::string, std::string, bool>>{
                          {"F1", "F3", true}, {"F1", "F4", false}, {"F3", "F4", false}}));

    // Out in the same layout with six decimals, each field where it went in.
    surveyWriteLayoutFields(layout, "SurveyImport", "Delimited");
    coreSetDefault("SurveyExport", "Switch", "1,0,0,0,0");
    coreSetDefault("SurveyExport", "Setting", "6,0,0,0");
    uiClearAnswers();
    uiQueueAnswer(0, "press 12324; wait 30; press 12325; wait 30");
    uiQueueAnswer(IDOK, file);
    uiQueueAnswer(IDYES);
    surveyExportAscii();
    std::ifstream in(file);
    std::map<std::string, std::vector<std::string>> written;
    for (std::string row; std::getline(in, row);) {
        std::vector<std::string> items;
        std::size_t from = 0;
        for (std::size_t comma; (comma = row.find(',', from)) != std::string::npos; from = comma + 1)
            items.push_back(row.substr(from, comma - from));
        items.push_back(row.substr(from));
        ASSERT_EQ(items.size(), 7u) << row;
        written[items[1]] = items;
    }
    ASSERT_EQ(written.size(), std::size(far));
    for (const Far& f : far) {
        SCOPED_TRACE(f.name);
        const std::vector<std::string>& items = written.at(f.name);
        char want[4][32];
        std::snprintf(want[0], sizeof want[0], "%.6f", f.x);
        std::snprintf(want[1], sizeof want[1], "%.6f", f.z);
        std::snprintf(want[2], sizeof want[2], "%.6f", f.y);
        std::snprintf(want[3], sizeof want[3], "%d", f.surface);
        EXPECT_EQ(items[0], want[0]);
        EXPECT_EQ(items[2], want[1]);
        EXPECT_EQ(items[3], want[2]);
        EXPECT_EQ(items[6], want[3]);
    }

    // And in again: the same points and lines.
    EmptyDatabase();
    Options(kImportAscii, ',');
    ASSERT_TRUE(ScanPointLimits(layout, file.c_str(), scan));
    surveyRescaleForImport(scan.square);
    ASSERT_TRUE(AddPointFile(layout, file.c_str(), scan.count));
    const auto back = StoredPoints();
    ASSERT_EQ(back.size(), imported.size());
    for (const auto& [name, want] : imported) {
        SCOPED_TRACE(name);
        EXPECT_EQ(back.at(name).y, want.y);
        EXPECT_EQ(back.at(name).x, want.x);
        EXPECT_EQ(back.at(name).z, want.z);
        EXPECT_EQ(back.at(name).surface, want.surface);
    }
    EXPECT_EQ(OwnLines(), lines);
    EXPECT_TRUE(LinesCrossReferenced());
}

}  // namespace
