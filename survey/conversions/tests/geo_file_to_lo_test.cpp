// A geographical points file converted to LO on both paths and in both
// hemispheres against pyproj, the lines that hold no point, long names and
// the display order.

#include <cmath>
#include <string>
#include <vector>

#include "geo_lo_fixture.h"
#include "survey/conversions/conversion_state.h"
#include "survey/conversions/geo_lo_commands.h"

namespace {

struct GeoFilePoint {
    std::string name;
    double latitude;
    double longitude;
    double height;
};

// The angle as the file holds it: signed degrees, minutes, seconds.
std::string GeoFileAngle(double degrees) {
    const double magnitude = std::fabs(degrees);
    const int whole = static_cast<int>(magnitude);
    const int minutes = static_cast<int>((magnitude - whole) * 60);
    const double seconds = ((magnitude - whole) * 60 - minutes) * 60;
    char text[64];
    std::snprintf(text, sizeof text, "%s%d,%d,%.6f", degrees < 0 ? "-" : "", whole, minutes, seconds);
    return text;
}

class GeoFileToLo : public GeoLoTest {
protected:
    std::filesystem::path Input() const { return m_folder / "geo.csv"; }
    std::filesystem::path Output() const { return m_folder / "lo.dat"; }

    void Convert(const std::string& text, const char* loDialog = "") {
        std::ofstream(Input()) << text;
        std::filesystem::remove(Output());
        uiQueueAnswer(IDOK);  // the report window's print manager
        uiQueueAnswer(IDOK, loDialog);
        uiQueueAnswer(IDOK, Input().string());
        uiQueueAnswer(IDOK, Output().string());
        surveyConvertGeoTopo();
    }
};

TEST_F(GeoFileToLo, PointsLandWherePyprojPutsThemOnEitherPathAndHemisphere) {
    const std::string longName(95, 'N');
    for (const GeoLoProject& project : kGeoLoProjects) {
        SCOPED_TRACE(project.label);
        UseProject(project);
        m_report.Clear();
        uiClearAnswers();
        const double base = project.northern ? 51.23 : -26.41;
        const std::vector<GeoFilePoint> points = {
            {"A1", base + 0.217, project.lo - 0.83, 101.25},
            {"B22", base - 0.391, project.lo + 0.412, -3.5},
            {longName, base + 0.05, project.lo - 0.047, 0},
        };
        std::string text;
        std::vector<std::string> requests;
        for (const GeoFilePoint& p : points) {
            text += p.name + "," + GeoFileAngle(p.latitude) + "," + GeoFileAngle(p.longitude) + "," +
                    std::to_string(p.height) + "\n";
            requests.push_back(ToLoRequest(project.lo, p.latitude, p.longitude));
            if (&p == &points[0])
                text += "ZERO,0,0,0,0,0,0,5\n";  // no position: no point
        }
        Convert(text);
        const std::vector<GeoLoPair> expected = Reference(requests);
        const auto lines = ReadFields(Output());
        ASSERT_EQ(lines.size(), points.size());
        ASSERT_EQ(expected.size(), points.size());
        for (std::size_t i = 0; i < points.size(); ++i) {
            ASSERT_EQ(lines[i].size(), 4u);
            EXPECT_EQ(lines[i][0], points[i].name.substr(0, 80));
            EXPECT_NEAR(std::stod(lines[i][1]), expected[i].first, project.tolerance) << lines[i][0];
            EXPECT_NEAR(std::stod(lines[i][2]), expected[i].second, project.tolerance) << lines[i][0];
            EXPECT_NEAR(std::stod(lines[i][3]), points[i].height, 0.0005);
            // Listed with the same pair as written.
            const std::string listed = LineWith(" " + lines[i][0]);
            EXPECT_NE(listed.find(" " + lines[i][1] + " "), std::string::npos) << listed;
            EXPECT_NE(listed.find(" " + lines[i][2] + " "), std::string::npos) << listed;
        }
        EXPECT_EQ(LineWith("ZERO"), "");
    }
}

struct GeoFileOrderCase {
    bool northEast;
    const char* line;
    const char* heading;
};

// The built-in pair is turned into the projection layer's orientation: in
// the south x is the distance from the equator, positive.
TEST_F(GeoFileToLo, TheBuiltInPairTakesTheLayersOrientationInDisplayOrder) {
    coreSetDefault("Global", "SHAxisLabel", "Y,X");
    const GeoFileOrderCase cases[] = {
        {false, "P1,0.000,2876600.216,100.000", "Y             X"},
        {true, "P1,2876600.216,0.000,100.000", "X             Y"},
    };
    for (const GeoFileOrderCase& c : cases) {
        SCOPED_TRACE(c.line);
        UseProject({"built-in south", -1, 49, 0, 29, 0.002});
        NorthEast(c.northEast);
        m_report.Clear();
        uiClearAnswers();
        Convert("P1,-26,0,0,29,0,0,100\n");
        std::ifstream in(Output());
        std::string line;
        std::getline(in, line);
        EXPECT_EQ(line, c.line);
        EXPECT_NE(LineWith("Latitude").find(c.heading), std::string::npos) << LineWith("Latitude");
        EXPECT_NE(LineWith("Geographical to LO"), "");
        EXPECT_EQ(LineWith("Geographical to LO"), "  Geographical to LO 29E");
    }
}

TEST_F(GeoFileToLo, TheLoTypedIsTheOneConvertedTo) {
    UseProject({"built-in south", -1, 49, 0, 29, 0.002});
    Convert("Q,-26,0,0,31,0,0,0\n", "type 1001 31");
    std::ifstream in(Output());
    std::string line;
    std::getline(in, line);
    EXPECT_EQ(line, "Q,0.000,2876600.216,0.000");
    EXPECT_EQ(conversionState().destinationLo, 31);
}

TEST_F(GeoFileToLo, TheFileReplacedIsTheOneTheDialogFoundInAnotherCase) {
    UseProject({"built-in south", -1, 49, 0, 29, 0.002});
    const std::filesystem::path existing = m_folder / "Lo.DAT";
    std::ofstream(existing) << "old\n";
    std::ofstream(Input()) << "P1,-26,0,0,29,0,0,100\n";
    uiQueueAnswer(IDOK);  // the report window's print manager
    uiQueueAnswer(IDOK);
    uiQueueAnswer(IDOK, Input().string());
    uiQueueAnswer(IDOK, Output().string());
    uiQueueAnswer(IDYES);  // "lo.dat already exists."
    surveyConvertGeoTopo();
    EXPECT_EQ(Messages(), std::vector<std::string>{"lo.dat already exists.\nDo you want to replace it?"});
    std::ifstream in(existing);
    std::string line;
    std::getline(in, line);
    EXPECT_EQ(line, "P1,0.000,2876600.216,100.000");
    EXPECT_EQ(EntriesSpelled(m_folder, "lo.dat"), 0) << "a second file beside the one replaced";
}

// A file saved by a spreadsheet starts with the mark of UTF-8 text: no part
// of the first point's name, which is converted as the others are.
TEST_F(GeoFileToLo, AByteOrderMarkIsNoPartOfTheFirstName) {
    UseProject({"built-in south", -1, 49, 0, 29, 0.002});
    Convert("\xEF\xBB\xBFP1,-26,0,0,29,0,0,100\nP2,-26,0,0,29,0,0,5\n");
    std::ifstream in(Output());
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    EXPECT_EQ(lines, (std::vector<std::string>{"P1,0.000,2876600.216,100.000", "P2,0.000,2876600.216,5.000"}));
}

// A height that is no number would be written as "nan" or "inf", which no
// later reader takes as a height.
TEST_F(GeoFileToLo, AHeightThatIsNoNumberGivesNoPoint) {
    UseProject({"built-in south", -1, 49, 0, 29, 0.002});
    Convert("A,-26,0,0,29,0,0,nan\nB,-26,0,0,29,0,0,1e999\nC,-26,0,0,29,0,0,-inf\nD,-26,0,0,29,0,0,5\n");
    std::ifstream in(Output());
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    EXPECT_EQ(lines, std::vector<std::string>{"D,0.000,2876600.216,5.000"});
}

}  // namespace
