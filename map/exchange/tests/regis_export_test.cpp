// The Regis writer over a real project: the file's lines, its map
// coordinates taken back by PROJ, the label field's answers, and the file
// read again by the Regis import to the same objects, rings clockwise.

#include <gtest/gtest.h>

#include <cerrno>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/atomic_file.h"
#include "map/exchange/regis_import.h"
#include "map/exchange/theme_export.h"
#include "theme_export_fixture.h"

namespace {

// A square and a triangle stored clockwise, lines, two points; each
// theme's keys out of order.
const std::vector<tMapObject> kPlots = {
    {5, {{18.5, -33.5}, {18.4, -33.6}, {18.4, -33.4}, {18.6, -33.4}, {18.6, -33.6}}},
    {2, {{19.2, -34.1}, {19.1, -34.2}, {19.2, -34.0}, {19.3, -34.2}}},
};
const std::vector<tMapObject> kMains = {
    {3, {{19.5, -34.5}, {19.5, -34.5}, {19.125, -34.75}}},
    {1, {{18.55, -33.55}, {18.5, -33.5}, {18.75, -33.25}, {19.25, -33.125}}},
};
const std::vector<tMapObject> kBores = {
    {9, {{19.375, -34.625}, {19.375, -34.625}}},
    {4, {{18.625, -33.125}, {18.625, -33.125}}},
};

class RegisExportTest : public ThemeExportTest {
protected:
    void OpenThemes() {
        OpenProject(
            CoordTable("Plots_Crd") + "CREATE TABLE Plots_Atr (GG_ID LONG, OWNER CHAR(80), USE CHAR(8));" +
            "INSERT INTO Plots_Atr VALUES (5, 'Van der Merwe   ', 'Farm'), (2, '" + std::string(60, 'x') +
            "', NULL);" + ThemeRow("Plots", 2, "Plots_Crd", "Plots_Atr") + Rows(kPlots, "Plots_Crd") +
            CoordTable("Mains_Crd") + "CREATE TABLE Mains_Atr (GG_ID LONG, SIZE CHAR(8));" +
            "INSERT INTO Mains_Atr VALUES (3, '75.5'), (1, '110');" +
            ThemeRow("Mains", 1, "Mains_Crd", "Mains_Atr") + Rows(kMains, "Mains_Crd") +
            CoordTable("Bores_Crd") + "CREATE TABLE Bores_Atr (GG_ID LONG, NAME CHAR(16));" +
            "INSERT INTO Bores_Atr VALUES (9, 'Spring'), (4, 'Dry');" +
            ThemeRow("Bores", 0, "Bores_Crd", "Bores_Atr") + Rows(kBores, "Bores_Crd"));
        mapGetDatabase()->LoadThemes();
        mapState().projectOpen = 1;
    }
    // The themes exported, each label field answered in turn (an empty
    // answer cancels); the file's path.
    std::string Export(const std::vector<std::string>& themes, const std::vector<std::string>& fields,
                       int level, int latLong, const std::string& name = "Export.fea") {
        CMultiSelectThemeDlg& chosen = Choose(themes);
        for (const std::string& field : fields)
            uiQueueAnswer(field.empty() ? IDCANCEL : IDOK, field.empty() ? "" : "select 3114 " + field);
        const std::string path = m_out + "/" + name;
        mapExportRegis(path, level, latLong, chosen);
        return path;
    }
    std::vector<std::string> Lines(const std::string& path) const {
        std::vector<std::string> lines;
        std::istringstream text(FileText(path));
        for (std::string line; std::getline(text, line);)
            lines.push_back(line);
        return lines;
    }
    // A theme's objects in key order: their vertices (SEQUENCE 1 on), "x y"
    // pairs to 7 decimals.
    std::vector<std::string> Objects(const std::string& table) const {
        std::vector<std::string> objects;
        std::istringstream rows(ProjectSqlite(
            "SELECT group_concat(printf('%.7f %.7f', LONGITUDE, LATITUDE), ' ') FROM (SELECT * FROM [" +
            table + "] WHERE SEQUENCE > 0 ORDER BY ID, SEQUENCE) GROUP BY ID ORDER BY ID;"));
        for (std::string line; std::getline(rows, line);)
            objects.push_back(line);
        return objects;
    }
};

TEST_F(RegisExportTest, EveryObjectIsAFeatureInKeyOrderLabelledFromTheChosenField) {
    OpenThemes();
    const std::string path = Export({"Plots", "Mains", "Bores"}, {"OWNER", "SIZE", "NAME"}, 2, 0);
    EXPECT_TRUE(Messages().empty()) << ::testing::PrintToString(Messages());
    std::vector<std::string> heads;
    std::string points;
    for (const std::string& line : Lines(path)) {
        if (line[0] == 'p')
            points += line.substr(3) + "\n";
        else
            heads.push_back(line);
    }
    const std::string x52(52, 'x');
    EXPECT_EQ(heads, (std::vector<std::string>{
                         "G4.2   1", "F Plots(Plots)[3] NONE 52 " + x52, "E",
                         "F Plots(Plots)[3] NONE 13 Van der Merwe", "E", "F Mains(Mains)[3] NONE 3 110", "E",
                         "F Mains(Mains)[3] NONE 4 75.5", "E", "F Bores(Bores)[3] NONE 3 Dry", "E",
                         "F Bores(Bores)[3] NONE 6 Spring", "E"}));
    // The map coordinates are the stored degrees on the Lo 19 system, as
    // PROJ has it (the southern system's axes point west and south); a
    // region ends on its first vertex, a point gives its one vertex.
    const std::vector<std::string> back = Python(R"(
import sys
from pyproj import Transformer
back = Transformer.from_crs('+proj=tmerc +lat_0=0 +lon_0=19 +k=1 +x_0=0 +y_0=0 +ellps=WGS84 +units=m +no_defs',
                            'EPSG:4326', always_xy=True)
for line in open(sys.argv[1]):
    x, y, z = [float(t) for t in line.split()]
    lon, lat = back.transform(-x, -y)
    print('%.7f %.7f %s' % (lon, lat, z))
)",
                                                 points);
    std::vector<std::string> expected;
    for (const auto* objects : {&kPlots, &kMains, &kBores})
        for (const int i : {1, 0}) {  // key order
            const auto& rows = (*objects)[i].rows;
            std::vector<std::pair<double, double>> vertices(
                rows.begin() + 1, objects == &kBores ? rows.begin() + 2 : rows.end());
            if (objects == &kPlots)
                vertices.push_back(rows[1]);
            for (const auto& [lon, lat] : vertices) {
                char text[64];
                std::snprintf(text, sizeof text, "%.7f %.7f 0.0", lon, lat);
                expected.emplace_back(text);
            }
        }
    EXPECT_EQ(back, expected);
}

// Each mode's file imported again: every object's vertices as stored, in
// the same order, so regions stay clockwise (shapely) whatever their corner
// count; a point comes back as the one vertex of a feature without a text.
TEST_F(RegisExportTest, WrittenAndReadAgainInEitherModeTheObjectsAreTheSame) {
    OpenThemes();
    for (const int latLong : {0, 1}) {
        SCOPED_TRACE(latLong);
        uiClearAnswers();
        const std::string file = latLong ? "Degrees.fea" : "Metres.fea";
        const std::string path =
            Export({"Plots", "Mains", "Bores"}, {"OWNER", "SIZE", "NAME"}, 0, latLong, file);
        EXPECT_EQ(Lines(path).front(), latLong ? "G4.2   3" : "G4.2   1");
        mapImportRegis(path);
        EXPECT_TRUE(Messages().empty()) << ::testing::PrintToString(Messages());
        const std::string base = latLong ? "Degrees" : "Metres";
        for (const char* theme : {"Plots", "Mains", "Bores"})
            EXPECT_EQ(Objects(base + theme + "_Crd"), Objects(std::string(theme) + "_Crd")) << theme;
        EXPECT_EQ(ProjectSqlite("SELECT Type FROM Themes WHERE Name LIKE '" + base + "%' ORDER BY rowid;"),
                  "2\n1\n1\n");
        EXPECT_EQ(ProjectSqlite("SELECT group_concat(KeyName, '|') FROM (SELECT * FROM [" + base +
                                "Plots_Atr] ORDER BY GG_ID);"),
                  std::string(52, 'x') + "|Van der Merwe\n");
        std::string rings;
        for (const std::string& ring : Objects(base + "Plots_Crd"))
            rings += ring + "\n";
        EXPECT_EQ(Python("import sys\nfrom shapely.geometry import LinearRing\n"
                         "for line in open(sys.argv[1]):\n"
                         "    v = [float(t) for t in line.split()]\n"
                         "    print(len(v) // 2, LinearRing(list(zip(v[0::2], v[1::2]))).is_ccw)\n",
                         rings),
                  (std::vector<std::string>{"3 False", "4 False"}));
    }
}

TEST_F(RegisExportTest, ACancelledLabelFieldEndsTheFileAndAFileNotWrittenIsSaid) {
    OpenThemes();
    const std::string path = Export({"Plots", "Mains", "Bores"}, {"USE", ""}, 0, 0);
    std::vector<std::string> heads;
    for (const std::string& line : Lines(path))
        if (line[0] != 'p' && line[0] != 'E')
            heads.push_back(line);
    // A label field left empty gives an empty key text.
    EXPECT_EQ(heads, (std::vector<std::string>{"G4.2   1", "F Plots(Plots)[1] NONE 0 ",
                                               "F Plots(Plots)[1] NONE 4 Farm"}));
    EXPECT_TRUE(Messages().empty()) << ::testing::PrintToString(Messages());

    uiClearAnswers();
    std::filesystem::create_directories(m_out + "/Folder.fea");
    Export({"Plots"}, {"USE"}, 0, 0, "Folder.fea");
    EXPECT_EQ(Messages(), std::vector<std::string>{"Error opening export file " + m_out + "/Folder.fea"});
}

int DiskFull(AtomicFileStep step) {
    return step == AtomicFileStep::Sync ? ENOSPC : 0;
}

// A file the disk cannot take is said, not passed for written, and the old
// file of the name stays whole with nothing left beside it.
TEST_F(RegisExportTest, AFileNotWrittenIsSaidAndTheOldFileStays) {
    OpenThemes();
    const std::string old = "G4.2   1\nF Old(Old)[1] NONE 0 \np2 1 2\nE\n";
    {
        std::ofstream(m_out + "/Kept.fea") << old;
    }
    SetAtomicFileFault(DiskFull);
    const std::string path = Export({"Plots"}, {"USE"}, 0, 0, "Kept.fea");
    SetAtomicFileFault(nullptr);
    EXPECT_EQ(Messages(), std::vector<std::string>{"Error writing export file " + path});
    EXPECT_EQ(FileText(path), old);
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(m_out))
        files.push_back(entry.path().filename().string());
    EXPECT_EQ(files, std::vector<std::string>{"Kept.fea"});
}

// A label holding line breaks stays on its feature line: the file keeps
// one feature per object, the key text read back as written.
TEST_F(RegisExportTest, ALabelsLineBreaksDoNotBreakItsFeatureLine) {
    OpenThemes();
    ProjectSqlite("UPDATE Mains_Atr SET SIZE = '1' || char(10) || 'E' || char(13, 10) || 'p2' WHERE GG_ID = 1;");
    const std::string path = Export({"Mains"}, {"SIZE"}, 0, 0);
    EXPECT_TRUE(Messages().empty()) << ::testing::PrintToString(Messages());
    std::vector<std::string> heads;
    for (const std::string& line : Lines(path))
        if (line[0] != 'p')
            heads.push_back(line);
    EXPECT_EQ(heads, (std::vector<std::string>{"G4.2   1", "F Mains(Mains)[1] NONE 7 1 E  p2", "E",
                                               "F Mains(Mains)[1] NONE 4 75.5", "E"}));
}

}  // namespace

namespace {

// The feature line is read by its blanks: a theme name's own blanks would
// move the key's length and text, and every key would come back empty.
TEST_F(RegisExportTest, AThemeNamedWithBlanksIsReadBackWithItsKeys) {
    OpenThemes();
    ProjectSqlite("UPDATE Themes SET Name = 'Water Mains' WHERE Name = 'Mains';");
    mapGetDatabase()->LoadThemes();
    const std::string path = Export({"Water Mains"}, {"SIZE"}, 0, 0, "Blank.fea");
    const std::vector<std::string> lines = Lines(path);
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[1], "F Water_Mains(Water_Mains)[1] NONE 3 110");
    mapImportRegis(path);
    EXPECT_TRUE(Messages().empty()) << ::testing::PrintToString(Messages());
    EXPECT_EQ(ProjectSqlite("SELECT GG_ID, Attrib, KeyName FROM BlankWater_Mains_Atr ORDER BY GG_ID;"),
              "1|Water_Mains|110\n2|Water_Mains|75.5\n");
    EXPECT_EQ(Objects("BlankWater_Mains_Crd"), Objects("Mains_Crd"));
}

}  // namespace
