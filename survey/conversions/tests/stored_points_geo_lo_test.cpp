// Typed positions stored as LO points, stored points converted to
// geographical coordinates and from one LO to another, with constants, on
// selected and all points, against pyproj on both paths and hemispheres.

#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "database/points/point_lines.h"
#include "escape_press_window.h"
#include "geo_lo_fixture.h"
#include "survey/conversions/conversion_state.h"
#include "survey/conversions/geo_lo_commands.h"

namespace {

// The steps are added to Centre() when the points are stored, so one table serves both
// hemispheres, while z is stored as it stands.
struct StoredGeoPoint {
    const char* name;
    double dy;  // from the site's centre
    double dx;
    double z;
};

// Points on either side of the meridian, off the centre by unequal steps.
const StoredGeoPoint kStoredPoints[] = {
    {"K1", -61234.5, 12345.25, 120.5},
    {"K2", 38765.125, -23456.75, 0},
    {"K3", 4321.875, 31987.5, -7.25},
};

// D.MMSS as typed: 25.3015 is 25 degrees 30 minutes 15 seconds.
std::string PackedDms(double degrees) {
    // The digits are built from the magnitude and the minus is put back as text, because a whole
    // degree of 0 has no sign of its own: -0.5 becomes "-0.30000000".
    const double magnitude = std::fabs(degrees);
    const int whole = static_cast<int>(magnitude);
    const int minutes = static_cast<int>((magnitude - whole) * 60);
    const double seconds = std::round(((magnitude - whole) * 60 - minutes) * 60 * 10000) / 10000;
    char text[64];
    // The seconds are padded to two digits before their point, so 5.25 is written "05.2500" and
    // the minutes and seconds keep their places in the packed digits.
    std::snprintf(text, sizeof text, "%s%d.%02d%07.4f", degrees < 0 ? "-" : "", whole, minutes, seconds);
    std::string packed = text;
    // The inner find stops at the point after the degrees and the outer one starts just past it,
    // so the second point is the one erased: "25.3015.0000" becomes "25.30150000".
    packed.erase(packed.find('.', packed.find('.') + 1), 1);  // the seconds' own point
    return packed;
}

// Degrees back from a packed value's parts.
double FromParts(const std::string& sign, int degrees, int minutes, double seconds) {
    // The sign is looked for in the field's text and not in the number, since "-0" read as an int
    // has lost it. The degrees must come in without their sign, or the minutes would be added the
    // wrong way.
    const double value = degrees + minutes / 60.0 + seconds / 3600.0;
    return sign.find('-') != std::string::npos ? -value : value;
}

// The tests here share one course: choose a project, store points, queue one answer for each
// dialog in the order the command opens them, run the command, then hold its file, listing or
// database against Reference(). An answer too many or too few shifts the later ones onto the wrong
// dialog.
class StoredGeoLo : public GeoLoTest {
protected:
    std::filesystem::path Output() const { return m_folder / "out.dat"; }

    // The site's centre, about 26 degrees from the equator either way, where
    // the built-in series keep to the millimetre.
    std::pair<double, double> Centre() const {
        // The centre follows m_project, so the project has to be in use before StorePoints(). In
        // the south K1 has y 22000 - 61234.5 = -39234.5 and K2 has 60765.125; in the north they
        // have -76234.5 and 23765.125, so both sides of the meridian are met either way.
        return m_project.northern ? std::pair{-15000.0, 2925000.0} : std::pair{22000.0, 2925000.0};
    }
    // The references come back in the table's order, so refs[0] is K1 and refs[2] is K3; the line
    // between two points relies on this.
    std::vector<unsigned> StorePoints() {
        std::vector<unsigned> refs;
        const auto [y0, x0] = Centre();
        for (const StoredGeoPoint& p : kStoredPoints)
            refs.push_back(AddPoint(p.name, y0 + p.dy, x0 + p.dx, p.z, 1));
        return refs;
    }
    static void ClearPoints() {
        // The search starts again from the first point after a removal, so it never steps on from
        // a record that has just gone. A reference of 0 ends it, at once if the database is empty.
        SURVCOORD rec{};
        for (unsigned ref = dbfStartCoord(rec, nullptr); ref != 0; ref = dbfStartCoord(rec, nullptr))
            dbfRemCoord(ref);
    }
    // The stored coordinates as the database holds them.
    static std::map<std::string, SURVCOORD> Stored() { return StoredPoints(); }
};

// The constants typed in are added to the stored y and x before the conversion, so the reference
// is asked for y - 1250.5 and x + 3400.25.
TEST_F(StoredGeoLo, AllPointsToGeographicalFileMatchPyprojInBothFormats) {
    for (const GeoLoProject& project : kGeoLoProjects) {
        for (const bool dms : {false, true}) {
            SCOPED_TRACE(std::string(project.label) + (dms ? " D.MMSS" : " decimal"));
            ClearPoints();
            UseProject(project);
            StorePoints();
            m_report.Clear();
            // Answers left over from the pass before would be taken by this pass's dialogs.
            uiClearAnswers();
            // With the last pass's file still there the command would ask whether to replace it,
            // and no answer is queued for that question.
            std::filesystem::remove(Output());
            uiQueueAnswer(IDOK);  // the report window's print manager
            uiQueueAnswer(IDOK, std::string("type 1002 -1250.5; type 1003 3400.25; check 1009; check ") +
                                    (dms ? "1006" : "1007"));
            uiQueueAnswer(IDOK);  // the point filter: every point
            uiQueueAnswer(IDOK, Output().string());
            surveyConvertLoLatLong();
            EXPECT_EQ(conversionState().dmsFormat, dms ? 1 : 0);
            const auto stored = Stored();
            // The requests are built from the file's own lines and looked up by name, so the test
            // does not depend on the order in which the database gives its points. A name that was
            // never stored throws in at().
            const auto lines = ReadFields(Output());
            ASSERT_EQ(lines.size(), stored.size());
            std::vector<std::string> requests;
            for (const auto& line : lines) {
                const SURVCOORD& rec = stored.at(line.at(0));
                requests.push_back(ToGeoRequest(project.lo, rec.y - 1250.5, rec.x + 3400.25));
            }
            const std::vector<GeoLoPair> expected = Reference(requests);
            // The reference must have answered for the whole file before it is indexed line by
            // line below.
            ASSERT_EQ(expected.size(), lines.size());
            // A millimetre is about 1e-8 degrees.
            const double tolerance = project.tolerance * 1e-5;
            for (std::size_t i = 0; i < lines.size(); ++i) {
                const auto& f = lines[i];
                double latitude = 0, longitude = 0, height = 0;
                if (dms) {
                    // In D.MMSS a line holds the name, three fields for latitude, three for
                    // longitude and the height. The degrees' first character is the sign's place,
                    // so it is cut off before stoi and the whole field goes to FromParts for the
                    // sign.
                    ASSERT_EQ(f.size(), 8u);
                    latitude = FromParts(f[1], std::stoi(f[1].substr(1)), std::stoi(f[2]), std::stod(f[3]));
                    longitude = FromParts(f[4], std::stoi(f[4].substr(1)), std::stoi(f[5]), std::stod(f[6]));
                    height = std::stod(f[7]);
                } else {
                    ASSERT_EQ(f.size(), 4u);
                    latitude = std::stod(f[1]);
                    longitude = std::stod(f[2]);
                    height = std::stod(f[3]);
                }
                // For a request to geographical coordinates the reference pair holds latitude
                // first. A project tolerance of 0.002 metres becomes 2e-8 degrees here.
                EXPECT_NEAR(latitude, expected[i].first, tolerance) << f[0];
                EXPECT_NEAR(longitude, expected[i].second, tolerance) << f[0];
                EXPECT_NEAR(height, stored.at(f[0]).z, 0.0005);
            }
        }
    }
}

// K3 is picked before K1, against the order of storing, so the listing has to follow the picking.
// The constants are 0, and the reference therefore takes the stored y and x unchanged.
TEST_F(StoredGeoLo, SelectedPointsAreListedAndNoFileIsAsked) {
    UseProject(kGeoLoProjects[2]);
    StorePoints();
    uiQueueAnswer(IDOK);  // the report window's print manager
    uiQueueAnswer(IDOK, "type 1002 0; check 1008; check 1007");
    uiQueueAnswer(IDOK, "type 1004 K3; press 1117; type 1004 K1; press 1117");
    surveyConvertLoLatLong();
    const auto stored = Stored();
    const std::vector<GeoLoPair> expected = Reference(
        {ToGeoRequest(31, stored.at("K3").y, stored.at("K3").x), ToGeoRequest(31, stored.at("K1").y, stored.at("K1").x)});
    ASSERT_EQ(expected.size(), 2u);
    const std::vector<std::string> listed = LinesFrom("  Constants");
    ASSERT_GE(listed.size(), 4u);
    char want[160];
    // The format's fixed columns fill 50 characters up to the latitude (2+16+2+13+1+12+4), so the
    // 60 compared below take in the name, y, x and the first ten characters of the latitude.
    std::snprintf(want, sizeof want, "  %16s  %13.3lf %12.3lf    %.10lf   %.10lf", "K3", stored.at("K3").y,
                  stored.at("K3").x, expected[0].first, expected[0].second);
    // The last digits are pyproj's and the layer's own.
    EXPECT_EQ(listed[2].substr(0, 60), std::string(want).substr(0, 60));
    EXPECT_NE(listed[3].find("K1"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(Output()));
}

// Here the constants come off after the conversion: the stored y is the converted y less 150.25,
// and the stored x is the converted x less -320.5, which is why 320.5 is added in the checks.
TEST_F(StoredGeoLo, TypedPositionsAreStoredLessTheConstantsKeepingAnExistingPointsHeight) {
    for (const GeoLoProject& project : {kGeoLoProjects[0], kGeoLoProjects[3]}) {
        for (const bool dms : {true, false}) {
            SCOPED_TRACE(std::string(project.label) + (dms ? " D.MMSS" : " decimal"));
            ClearPoints();
            UseProject(project);
            // OLD starts far from its new position, with a height and a surface of its own, so
            // that a replaced position can be told from a replaced record.
            AddPoint("OLD", 10, 20, 55.5, 2);
            m_report.Clear();
            uiClearAnswers();
            std::filesystem::remove(Output());
            const double base = project.northern ? 51.3 : -26.7;
            const double latitudes[] = {base + 0.4127, base - 0.2219};
            const double longitudes[] = {project.lo - 0.6183, project.lo + 0.3391};
            // Both formats are typed from the same decimal value, so the reference needs only the
            // decimal one.
            auto typed = [&](double value) {
                char text[32];
                std::snprintf(text, sizeof text, "%.10f", value);
                return dms ? PackedDms(value) : std::string(text);
            };
            uiQueueAnswer(IDOK);  // the report window's print manager
            uiQueueAnswer(IDOK, std::string("type 1002 150.25; type 1003 -320.5; check ") + (dms ? "1006" : "1007"));
            // One dialog takes both positions: button 1 stores what is typed and leaves the dialog
            // open for the next, and the cancel at the end closes it without undoing them.
            uiQueueAnswer(IDCANCEL, "type 1001 NEW; type 1004 " + typed(latitudes[0]) + "; type 1005 " +
                                        typed(longitudes[0]) + "; press 1; type 1001 OLD; type 1004 " +
                                        typed(latitudes[1]) + "; type 1005 " + typed(longitudes[1]) + "; press 1");
            surveyConvertLatLongLo();
            const std::vector<GeoLoPair> expected = Reference({ToLoRequest(project.lo, latitudes[0], longitudes[0]),
                                                               ToLoRequest(project.lo, latitudes[1], longitudes[1])});
            ASSERT_EQ(expected.size(), 2u);
            const auto stored = Stored();
            ASSERT_EQ(stored.count("NEW"), 1u);
            // D.MMSS to a ten-thousandth of a second: within 3 mm.
            const double tolerance = project.tolerance + (dms ? 0.003 : 0);
            EXPECT_NEAR(stored.at("NEW").y, expected[0].first - 150.25, tolerance);
            EXPECT_NEAR(stored.at("NEW").x, expected[0].second + 320.5, tolerance);
            // A name new to the database gets height 0, as no height is typed.
            EXPECT_EQ(stored.at("NEW").z, 0);
            EXPECT_NEAR(stored.at("OLD").y, expected[1].first - 150.25, tolerance);
            EXPECT_NEAR(stored.at("OLD").x, expected[1].second + 320.5, tolerance);
            EXPECT_EQ(stored.at("OLD").z, 55.5);
            EXPECT_EQ(stored.at("OLD").surface, 2);
            EXPECT_NE(LineWith("             NEW  "), "");
            EXPECT_EQ(conversionState().dmsFormat, dms ? 1 : 0);
        }
    }
}

// The expected values take two steps through the reference, from the old LO to geographical and
// from there to the new LO. The old side's constants are added before the first step and the new
// side's subtracted after the second.
TEST_F(StoredGeoLo, AllPointsToAnotherLoGoToANumberedFileAsPyprojPutsThem) {
    for (const GeoLoProject& project : kGeoLoProjects) {
        SCOPED_TRACE(project.label);
        ClearPoints();
        UseProject(project);
        const std::vector<unsigned> refs = StorePoints();
        // This line between K1 and K3 gives the file's reference fields something to name; K2
        // stays unjoined.
        ASSERT_EQ(dbfAddLine(refs[0], refs[2], 0, 0), 1);
        m_report.Clear();
        uiClearAnswers();
        std::filesystem::remove(Output());
        // The new LO opens two degrees on; the constants on both sides.
        uiQueueAnswer(IDOK);  // the report window's print manager
        uiQueueAnswer(IDOK, "type 1003 -700.5; type 1004 1250.75; type 1005 65.25; type 1006 -88.5; check 1012");
        uiQueueAnswer(IDOK);  // the point filter
        uiQueueAnswer(IDOK, Output().string());
        surveyConvertLoLo();
        // The new LO lies two degrees further from Greenwich, so 29 leads to 31 and -29 to -31.
        const int newLo = project.lo < 0 ? project.lo - 2 : project.lo + 2;
        const auto stored = Stored();
        const auto lines = ReadFields(Output());
        ASSERT_EQ(lines.size(), stored.size());
        std::vector<std::string> toGeo;
        for (const auto& line : lines)
            toGeo.push_back(ToGeoRequest(project.lo, stored.at(line.at(0)).y - 700.5, stored.at(line.at(0)).x + 1250.75));
        const std::vector<GeoLoPair> geo = Reference(toGeo);
        ASSERT_EQ(geo.size(), lines.size());
        std::vector<std::string> toLo;
        for (const GeoLoPair& g : geo)
            toLo.push_back(ToLoRequest(newLo, g.first, g.second));
        const std::vector<GeoLoPair> expected = Reference(toLo);
        ASSERT_EQ(expected.size(), lines.size());
        // Point number k is line k: the line references name the far ends.
        std::set<std::set<std::string>> joined;
        // A reference is a point number counted from 1, with 0 for an empty place, so number 3
        // means lines[2]. Pairs are kept as sets, which makes K1-K3 and K3-K1 the same line
        // whichever end records it.
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const auto& f = lines[i];
            // The fields are the name, y, x, height, surface and eight line references.
            ASSERT_EQ(f.size(), 13u);
            // Two degrees off the meridian the built-in series part from pyproj by a few millimetres.
            const double tolerance = project.projection == -1 ? 0.02 : project.tolerance;
            EXPECT_NEAR(std::stod(f[1]), expected[i].first - 65.25, tolerance) << f[0];
            EXPECT_NEAR(std::stod(f[2]), expected[i].second + 88.5, tolerance) << f[0];
            EXPECT_NEAR(std::stod(f[3]), stored.at(f[0]).z, 0.0005);
            EXPECT_EQ(f[4], "1");
            for (int k = 5; k < 13; ++k)
                if (const int other = std::stoi(f[k]); other != 0)
                    joined.insert({f[0], lines.at(other - 1).at(0)});
        }
        // The whole set is compared, so a missing line and one too many both fail.
        EXPECT_EQ(joined, (std::set<std::set<std::string>>{{"K1", "K3"}}));
        char system[16];
        // For new LO 31 this gives "LO 31E". On datum 186 the heading has "WG" in place of "LO",
        // and system + 2 keeps the rest, giving "WG 31E".
        std::snprintf(system, sizeof system, "LO %2d%s", newLo, newLo < 0 ? "W" : "E");
        EXPECT_NE(LineWith("  System").find(project.datum == 186 ? std::string("WG") + (system + 2) : system),
                  std::string::npos)
            << LineWith("  System");
        // The database keeps its points where they were.
        EXPECT_EQ(Stored().at("K1").y, stored.at("K1").y);
    }
}

// The dialog is answered with "out.dat" while the folder holds "OUT.dat"; the points must land in
// the existing file under its existing spelling.
TEST_F(StoredGeoLo, TheFileReplacedIsTheOneTheDialogFoundInAnotherCase) {
    UseProject(kGeoLoProjects[0]);
    StorePoints();
    const struct {
        const char* command;
        void (*run)();
        const char* details;
    } cases[] = {
        {"SURVEYCONVLOLATLONG", surveyConvertLoLatLong, "check 1009; check 1007"},
        {"SURVEYCONVLOLO", surveyConvertLoLo, "check 1012"},
    };
    const std::filesystem::path existing = m_folder / "OUT.dat";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        // The file is written anew for each command, so both meet the question about replacing it
        // and both have old contents to lose.
        std::ofstream(existing) << "old\n";
        uiClearAnswers();
        uiQueueAnswer(IDOK);  // the report window's print manager
        uiQueueAnswer(IDOK, c.details);
        uiQueueAnswer(IDOK);  // the point filter: every point
        uiQueueAnswer(IDOK, Output().string());
        uiQueueAnswer(IDYES);  // "out.dat already exists."
        c.run();
        std::set<std::string> written;
        for (const auto& line : ReadFields(existing))
            written.insert(line.at(0));
        EXPECT_EQ(written, (std::set<std::string>{"K1", "K2", "K3"}));
        EXPECT_EQ(EntriesSpelled(m_folder, "out.dat"), 0) << "a second file beside the one replaced";
    }
}

TEST_F(StoredGeoLo, EscapeWhileNumberingLeavesTheHeadingsAndAnEmptyFile) {
    UseProject(kGeoLoProjects[0]);
    StorePoints();
    uiQueueAnswer(IDOK);  // the report window's print manager
    uiQueueAnswer(IDOK, "check 1012");
    uiQueueAnswer(IDOK);  // the point filter
    uiQueueAnswer(IDOK, Output().string());
    // The condition turns true once the "  Constants" heading is in the report, so Escape comes
    // after the headings and before a point is listed. The window has to exist before the command
    // starts, as the command does not return until it is done.
    EscapePressWindow escape(*m_cad, [&] { return !LinesFrom("  Constants").empty(); });
    surveyConvertLoLo();
    EXPECT_NE(LineWith("  System"), "");
    EXPECT_TRUE(std::filesystem::exists(Output()));
    // The file has been created by the time Escape is seen, but nothing has been written to it.
    EXPECT_EQ(std::filesystem::file_size(Output()), 0u);
    for (const StoredGeoPoint& p : kStoredPoints)
        EXPECT_EQ(LineWith(std::string(" ") + p.name + "  "), "") << p.name;
}

// No new LO is typed, so the heading shows the one the dialog opens with: -29 - 2 = -31, written
// with both its minus and the W.
TEST_F(StoredGeoLo, ANegativeLoOpensTheNewLoWestAndHeadsItSigned) {
    UseProject({"built-in west", -1, 49, 0, -29, 0.002});
    StorePoints();
    uiQueueAnswer(IDOK);  // the report window's print manager
    uiQueueAnswer(IDOK, "check 1011");
    uiQueueAnswer(IDOK, "type 1004 K2; press 1117");
    surveyConvertLoLo();
    EXPECT_NE(LineWith("  System").find("LO -31W"), std::string::npos) << LineWith("  System");
    EXPECT_NE(LineWith("             K2  "), "");
}

}  // namespace
