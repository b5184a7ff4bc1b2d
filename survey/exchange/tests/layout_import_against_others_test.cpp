// The layout import against what others make of the same files: a
// delimited file read by GDAL's CSV driver gives the names, values and
// surfaces the database holds after the import, and the lines its fields
// name, worked from OGR's record order; and the numbered point file the
// coordinate scaling writes from a database imports back into the same
// points and lines.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "ascii_import_fixture.h"
#include "database/points/point_lines.h"
#include "platform/ui/modal_answers.h"
#include "survey/conversions/unit_conversion.h"
#include "survey/exchange/layout_point_file.h"
#include "survey/exchange/point_limits_scan.h"

// After the window layer, whose TRUE and FALSE GDAL would define first.
#include <gdal.h>
#include <ogr_api.h>

namespace {

class LayoutImportAgainstOthers : public AsciiImportTest {
protected:
    bool Import(const std::string& path) {
        surveyImportState().lineReferences = false;
        PointScan scan;
        EXPECT_TRUE(ScanPointLimits(surveyExchangeLayout(), path.c_str(), scan));
        if (scan.count > 0)
            surveyRescaleForImport(scan.square);
        return AddPointFile(surveyExchangeLayout(), path.c_str(), scan.count);
    }
    // Every point removed, each removal starting a walk of its own (it
    // moves the references of its bucket's other points).
    static void EmptyDatabase() {
        SURVCOORD rec{};
        for (unsigned ref = dbfStartCoord(rec, nullptr); ref != 0; ref = dbfStartCoord(rec, nullptr))
            dbfRemCoord(ref);
    }
};

// The point database's name copy, worked apart: leading blanks skipped, 16
// characters, trailing blanks trimmed.
std::string CopiedName(std::string text) {
    const std::size_t first = text.find_first_not_of(' ');
    text.erase(0, first == std::string::npos ? text.size() : first);
    text = text.substr(0, 16);
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    return text;
}

double Number(std::string text) {
    std::erase(text, ' ');
    return std::strtod(text.c_str(), nullptr);
}

TEST_F(LayoutImportAgainstOthers, ADelimitedFileGivesWhatOgrReadsInItsFieldsAndTheLinesTheyName) {
    Options(kImportAscii, ';');
    std::mt19937 random(20270704u);
    std::uniform_real_distribution<double> offset(-900, 900);
    std::uniform_int_distribution<int> pick(0, 99);
    const int records = 300;
    std::ostringstream text;
    text.precision(12);
    // The first line holds all 13 fields, so that OGR takes 13 columns.
    text << "Name;Y;X;Height;Surface;L1;L2;L3;L4;L5;L6;L7;L8\n";
    for (int record = 2; record <= records; ++record) {
        if (pick(random) < 5) {
            text << "ZERO" << record << ";0;0;0\n";
            continue;
        }
        text << (pick(random) < 10 ? "  " : "") << "N" << record
             << (pick(random) < 10 ? "EXTENDEDPASTSIXTEEN" : "") << ";" << (pick(random) < 10 ? "1 " : "")
             << offset(random) << ";" << offset(random) << ";"
             << (pick(random) < 10 ? std::string() : std::to_string(offset(random) / 10)) << ";"
             << (pick(random) < 20 ? 2 : 1);
        // Lines to earlier records, past the end, to itself, feature lines.
        const int lines = pick(random) % 4;
        std::set<int> named;
        for (int l = 0; l < lines; ++l) {
            int to = 1 + pick(random) * (record - 1) / 100;
            if (pick(random) < 5)
                to = records + 1 + pick(random);
            if (pick(random) < 5)
                to = record;
            if (!named.insert(to).second)
                continue;
            text << ";" << (pick(random) < 30 ? -to : to);
        }
        text << "\n";
    }
    const std::string path = WriteFile("points.csv", text.str());
    ASSERT_TRUE(Import(path));

    GDALAllRegister();
    const char* options[] = {"HEADERS=NO", "AUTODETECT_TYPE=NO", "EMPTY_STRING_AS_NULL=NO", nullptr};
    const char* drivers[] = {"CSV", nullptr};
    GDALDatasetH dataset = GDALOpenEx(path.c_str(), GDAL_OF_VECTOR, drivers, options, nullptr);
    ASSERT_NE(dataset, nullptr);
    OGRLayerH layer = GDALDatasetGetLayer(dataset, 0);
    struct Record {
        std::string name;
        double y, x, z;
        int surface;
        std::vector<long> lines;
    };
    std::vector<Record> read;
    for (OGRFeatureH feature; (feature = OGR_L_GetNextFeature(layer)) != nullptr;) {
        const auto field = [&](int k) {
            return k < OGR_F_GetFieldCount(feature) && OGR_F_IsFieldSetAndNotNull(feature, k)
                       ? std::string(OGR_F_GetFieldAsString(feature, k))
                       : std::string();
        };
        Record r{CopiedName(field(0)),
                 Number(field(1)),
                 Number(field(2)),
                 Number(field(3)),
                 std::atoi(field(4).c_str()),
                 {}};
        for (int k = 5; k < 13; ++k)
            if (!field(k).empty())
                r.lines.push_back(std::strtol(field(k).c_str(), nullptr, 10));
        read.push_back(r);
        OGR_F_Destroy(feature);
    }
    GDALClose(dataset);
    ASSERT_EQ(read.size(), static_cast<std::size_t>(records));

    // Worked from OGR's records: a point for each that is not all zeros, a
    // line for each reference to another such record of its surface.
    const auto isPoint = [&](const Record& r) { return r.y != 0 || r.x != 0 || r.z != 0; };
    std::map<std::string, std::set<Line>> expectedLines;
    std::size_t expectedPoints = 0;
    const auto points = StoredPoints();
    for (std::size_t i = 0; i < read.size(); ++i) {
        const Record& r = read[i];
        if (!isPoint(r))
            continue;
        ++expectedPoints;
        SCOPED_TRACE(r.name);
        ASSERT_EQ(points.count(r.name), 1u);
        const SURVCOORD& stored = points.at(r.name);
        EXPECT_EQ(stored.y, r.y);
        EXPECT_EQ(stored.x, r.x);
        EXPECT_EQ(stored.z, r.z);
        EXPECT_EQ(stored.surface, r.surface);
        for (const long reference : r.lines) {
            const long to = std::labs(reference);
            if (to < 1 || to > records || to == static_cast<long>(i) + 1)
                continue;
            const Record& other = read[static_cast<std::size_t>(to - 1)];
            if (isPoint(other) && other.surface == r.surface)
                expectedLines[r.name].insert({other.name, reference < 0});
        }
    }
    EXPECT_EQ(points.size(), expectedPoints);
    // The file holds lines enough to tell.
    EXPECT_GT(expectedLines.size(), 100u);
    EXPECT_EQ(OwnLines(), expectedLines);
    EXPECT_TRUE(LinesCrossReferenced());
}

TEST_F(LayoutImportAgainstOthers, TheCoordinateScalingsNumberedPointFileImportsWithItsLines) {
    const unsigned a = AddPoint("A", 100.25, -200.5, 10, 1);
    const unsigned b = AddPoint("B", -50, 25.5, 0.125, 1);
    const unsigned c = AddPoint("C", 75, 80, -3, 1);
    const unsigned d = AddPoint("D", 5, 6, 1, 2);
    const unsigned e = AddPoint("E", 15, 16, 2, 2);
    ASSERT_EQ(dbfAddLine(a, b, 0, 0), 1);
    ASSERT_EQ(dbfAddLine(c, a, 0, 0), 1);
    ASSERT_EQ(dbfAddLine(b, c, 0, 0), 1);
    ASSERT_EQ(dbfAddLine(d, e, 0, 0), 1);
    const auto before = StoredPoints();
    const auto lines = OwnLines();
    const std::string path = (m_folder / "numbered.dat").string();
    uiQueueAnswer(IDOK);  // the print manager
    uiQueueAnswer(IDOK, "type 1848 1");
    uiQueueAnswer(IDOK);  // no constants
    uiQueueAnswer(IDOK);  // the filter, passing every point
    uiQueueAnswer(IDOK, path);
    surveyConvertUserCoord();
    ASSERT_TRUE(std::filesystem::exists(path));

    EmptyDatabase();
    ASSERT_TRUE(StoredPoints().empty());
    Options(kImportAscii, ',');
    ASSERT_TRUE(Import(path));
    const auto after = StoredPoints();
    ASSERT_EQ(after.size(), before.size());
    for (const auto& [name, rec] : before) {
        SCOPED_TRACE(name);
        EXPECT_EQ(after.at(name).y, rec.y);
        EXPECT_EQ(after.at(name).x, rec.x);
        EXPECT_EQ(after.at(name).z, rec.z);
        EXPECT_EQ(after.at(name).surface, rec.surface);
    }
    // Each line named by whichever end owns it in the file.
    const auto undirected = [](const std::map<std::string, std::set<Line>>& owned) {
        std::set<std::pair<std::string, std::string>> pairs;
        for (const auto& [name, ends] : owned)
            for (const Line& end : ends)
                pairs.insert(std::minmax(name, end.first));
        return pairs;
    };
    EXPECT_EQ(undirected(OwnLines()), undirected(lines));
    EXPECT_EQ(undirected(OwnLines()).size(), 4u);
    EXPECT_TRUE(LinesCrossReferenced());
}

}  // namespace
