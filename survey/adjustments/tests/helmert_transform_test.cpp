// The two Helmert commands end to end: typed parameters moving a group of
// points through the filter and picked points one by one, a fit's common
// points written before the picked ones, the north-east order, and the
// files read back against what was listed.

#include <filesystem>
#include <functional>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "cad/window/cad_window.h"
#include "core/defaults.h"
#include "core/helmert.h"
#include "database/points/point_lines.h"
#include "database/points/site_display.h"
#include "escape_press_window.h"
#include "helmert_fixture.h"
#include "survey/adjustments/helmert_listing.h"
#include "survey/adjustments/helmert_transform.h"

namespace {

// One written line split at its commas.
using HelmertFileLine = std::vector<std::string>;

// Splits each line at its commas, with no quoting or trimming. A path that cannot be opened gives
// an empty list, so a test sees a missing file and an empty one alike. A comma at the very end of
// a line adds no empty field: "a,b," comes back as two fields.
std::vector<HelmertFileLine> ReadHelmertFile(const std::filesystem::path& path) {
    std::vector<HelmertFileLine> lines;
    std::ifstream in(path);
    std::string text;
    while (std::getline(in, text)) {
        HelmertFileLine fields;
        std::stringstream split(text);
        std::string field;
        while (std::getline(split, field, ','))
            fields.push_back(field);
        lines.push_back(fields);
    }
    return lines;
}

// The same six numbers stand here and in the typed answer below, in the order y0, x0, Y0, X0, a,
// b. Change both together, because the tests work out their expected coordinates from this model
// while the command gets its numbers from the text.
const HelmertModel kTyped{-45123.25, 120876.5, -12250.125, 48700.75, 0.9993994388, -0.0388129390};
const char* const kTypedAnswer =
    "type 1434 -45123.25; type 1379 120876.5; type 1380 -12250.125; type 1381 48700.75; "
    "type 1382 0.9993994388; type 1383 -0.0388129390";

class HelmertCommands : public HelmertTest {
protected:
    // The case tests rely on this lower-case spelling, since they put a file named Moved.dat
    // beside it.
    std::filesystem::path File() const { return m_folder / "moved.dat"; }
    // The listed line of the point named, split into its five fields.
    std::vector<std::string> Listed(const std::string& name) const {
        // Five words alone would let other report lines through, so the length must also be
        // exactly that of a point line: 2 + 16 + 12 + 14 + 3 + 11 + 14 = 72 characters. The first
        // match wins. If there is none the result is empty, so callers check the size or compare
        // the whole list before they index it.
        for (const std::string& line : ReportLines()) {
            std::istringstream in(line);
            std::vector<std::string> fields;
            std::string field;
            while (in >> field)
                fields.push_back(field);
            if (fields.size() == 5 && fields[0] == name && line.size() == 2 + 16 + 12 + 14 + 3 + 11 + 14)
                return fields;
        }
        return {};
    }
    // Coordinates are compared as text with three decimals, the form in which the file and the
    // listing hold them. The model's full-precision result has to go through here first: 12.5
    // becomes "12.500".
    static std::string Three(double value) {
        char text[32];
        std::snprintf(text, sizeof text, "%.3lf", value);
        return text;
    }
};

// The two lines make a chain A1-B22-C333, while D4 has none, so the written joins are checked for
// a point with two neighbours, for points with one and for a point without.
TEST_F(HelmertCommands, TheGroupMovedByTypedParametersIsWrittenAsListed) {
    const unsigned a = AddPoint("A1", -44000.5, 121900.25, 101.5, 1);
    const unsigned b = AddPoint("B22", -45890.125, 120010.75, 0, 1);
    const unsigned c = AddPoint("C333", -43210.875, 122345.5, -3.25, 1);
    AddPoint("D4", -44321.5, 121234.125, 55, 2);
    ASSERT_EQ(dbfAddLine(a, b, 0, 0), 1);
    ASSERT_EQ(dbfAddLine(b, c, 1, 0), 1);
    // Taken before the command runs, as both the source of the old coordinates and the proof at
    // the end that the stored points did not move.
    const auto before = StoredPoints();
    // Answers are used up in the order they are queued, so this order must follow the order in
    // which the command opens its dialogs. One too many or too few would shift the answers after
    // it.
    uiQueueAnswer(IDOK);  // the print manager of the output window
    uiQueueAnswer(IDYES);  // "Use own transformation parameters"
    uiQueueAnswer(IDOK, kTypedAnswer);
    uiQueueAnswer(IDOK);  // the point filter, passing every point
    uiQueueAnswer(IDOK, File().string());
    uiQueueAnswer(IDOK);  // the print manager again
    surveyTransformGroup();

    // Exactly one message is expected. A fitted transformation also asks whether to save its
    // parameters, a typed one must not.
    EXPECT_TRUE(Messages().size() == 1 && Messages()[0] == "Use own transformation parameters")
        << ::testing::PrintToString(Messages());
    EXPECT_TRUE(LinesFrom("  Common Points").empty()) << "typed parameters have no common points";
    const std::vector<HelmertFileLine> lines = ReadHelmertFile(File());
    ASSERT_EQ(lines.size(), 4u);
    std::map<std::string, int> place;
    for (std::size_t i = 0; i < lines.size(); ++i)
        place[lines[i].at(0)] = static_cast<int>(i) + 1;
    // A join is written on the lines of both its points. The inner set drops the direction, so A1
    // to B22 and B22 to A1 count as one entry, and a point joined to itself would leave a set of
    // one name that the final comparison rejects.
    std::set<std::set<std::string>> joined;
    for (const HelmertFileLine& line : lines) {
        ASSERT_EQ(line.size(), 13u);
        // A name that was never stored makes at() throw, which fails the test.
        const SURVCOORD& old = before.at(line[0]);
        double Y = 0, X = 0;
        kTyped.Move(old.y, old.x, Y, X);
        // The file and the listing agree, field by field, and both are the model's.
        const std::vector<std::string> listed = Listed(line[0]);
        ASSERT_EQ(listed.size(), 5u) << line[0];
        EXPECT_EQ(listed[1], Three(old.y));
        EXPECT_EQ(listed[2], Three(old.x));
        EXPECT_EQ(line[1], listed[3]);
        EXPECT_EQ(line[2], listed[4]);
        EXPECT_EQ(line[1], Three(Y)) << line[0];
        EXPECT_EQ(line[2], Three(X)) << line[0];
        EXPECT_EQ(line[3], Three(old.z));
        EXPECT_EQ(line[4], std::to_string(old.surface));
        // Fields 5 to 12 are eight slots for joined points. Each holds the other point's line
        // number in this file, counted from 1, or 0 for an unused slot: a 1 means the point in
        // lines[0].
        for (int k = 5; k < 13; ++k) {
            const int other = std::stoi(line[k]);
            if (other == 0)
                continue;
            // A number above 4 has no line behind it, so the test stops here before it is used as
            // an index.
            ASSERT_LE(other, 4) << line[0];
            joined.insert({line[0], lines[other - 1][0]});
        }
    }
    EXPECT_EQ(joined, (std::set<std::set<std::string>>{{"A1", "B22"}, {"B22", "C333"}}));
    // The database keeps its points where they were.
    for (const auto& [name, rec] : StoredPoints()) {
        EXPECT_EQ(rec.y, before.at(name).y) << name;
        EXPECT_EQ(rec.x, before.at(name).x) << name;
    }
}

// The points are stored as S1, S2 but picked as S2, S1, so the expected names show that the file
// keeps the order of picking. The pairs carry no disturbance, which lets the fit reproduce the
// model and allows the picked points to be checked against it.
TEST_F(HelmertCommands, PickedPointsFollowTheCommonPointsInTheFile) {
    const HelmertModel model = HelmertModel::Of(1.00021, HelmertRadians(3, 20, 0), 500, 800, 9500, 7800);
    const std::vector<HelmertPair> pairs =
        StorePairs(model, {{420.5, 760.25, 0, 0}, {610.75, 905.5, 0, 0}, {380.0, 990.125, 0, 0}});
    AddPoint("S1", 555.5, 777.25, 12.5, 2);
    AddPoint("S2", 444.25, 888.75, 0, 1);
    uiQueueAnswer(IDOK);  // the print manager of the output window
    uiQueueAnswer(IDNO);  // "Use own transformation parameters"
    uiQueueAnswer(IDOK, AddingPairs(pairs));
    uiQueueAnswer(IDOK);  // "Scale & Swing"
    uiQueueAnswer(IDNO);  // "Save transformation parameters"
    // Each pick is a name typed and then a press, so the script's order is the order of picking.
    uiQueueAnswer(IDOK, "type 1004 S2; press 1117; type 1004 S1; press 1117");
    uiQueueAnswer(IDOK, File().string());
    uiQueueAnswer(IDOK);  // the print manager again
    surveyTransformIndividual();

    const std::vector<HelmertFileLine> lines = ReadHelmertFile(File());
    std::vector<std::string> names;
    for (const HelmertFileLine& line : lines) {
        // This command writes five fields, name, two coordinates, height and surface, without the
        // eight join slots of the group command.
        EXPECT_EQ(line.size(), 5u);
        names.push_back(line.at(0));
    }
    EXPECT_EQ(names, (std::vector<std::string>{"O1", "O2", "O3", "S2", "S1"}));
    // An exact fit takes each common point onto its new one.
    ASSERT_EQ(lines.size(), 5u);
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        EXPECT_EQ(lines[i][1], Three(pairs[i].Y));
        EXPECT_EQ(lines[i][2], Three(pairs[i].X));
    }
    // S1 lies 55.5 and -22.75 from the model's old origin. With a = 0.998518 and b = 0.058157 that
    // gives Y = 9500 + 55.418 - 1.323 = 9554.095 and X = 7800 - 22.716 - 3.228 = 7774.056.
    double Y = 0, X = 0;
    model.Move(555.5, 777.25, Y, X);
    EXPECT_EQ(lines[4], (HelmertFileLine{"S1", Three(Y), Three(X), "12.500", "2"}));
    EXPECT_EQ(Listed("S1"), (std::vector<std::string>{"S1", "555.500", "777.250", Three(Y), Three(X)}));
}

TEST_F(HelmertCommands, EscapeStopsAfterThePickedPointInHand) {
    const HelmertModel model = HelmertModel::Of(1.00021, HelmertRadians(3, 20, 0), 500, 800, 9500, 7800);
    const std::vector<HelmertPair> pairs =
        StorePairs(model, {{420.5, 760.25, 0, 0}, {610.75, 905.5, 0, 0}, {380.0, 990.125, 0, 0}});
    AddPoint("S1", 555.5, 777.25);
    AddPoint("S2", 444.25, 888.75);
    uiQueueAnswer(IDOK);
    uiQueueAnswer(IDNO);
    uiQueueAnswer(IDOK, AddingPairs(pairs));
    uiQueueAnswer(IDOK);
    uiQueueAnswer(IDNO);
    // S1 is picked first here, so it is the point in hand when Escape takes effect, and S2 is the
    // one that must be absent from the file.
    uiQueueAnswer(IDOK, "type 1004 S1; press 1117; type 1004 S2; press 1117");
    uiQueueAnswer(IDOK, File().string());
    uiQueueAnswer(IDOK);
    // Escape pressed as soon as the first common point is listed: the
    // common points are written whole, the picked point in hand finished.
    EscapePressWindow escape(*m_cad, [&] { return !Listed("O1").empty(); });
    surveyTransformIndividual();
    std::vector<std::string> names;
    for (const HelmertFileLine& line : ReadHelmertFile(File()))
        names.push_back(line.at(0));
    EXPECT_EQ(names, (std::vector<std::string>{"O1", "O2", "O3", "S1"}));
}

// The typed answer is the same as in the y-first tests: the edit fields keep their meaning, and
// just the order in the file and the listing turns round.
TEST_F(HelmertCommands, ANorthEastDrawingHasXFirstEverywhere) {
    // The fixture's SetUp has set the order to y first, so this has to come before the command
    // runs.
    NorthEast(true);
    AddPoint("P7", -44000.5, 121900.25, 7.125, 1);
    uiQueueAnswer(IDOK);
    uiQueueAnswer(IDYES);
    uiQueueAnswer(IDOK, kTypedAnswer);
    uiQueueAnswer(IDOK, "type 1004 P7; press 1117");
    uiQueueAnswer(IDOK, File().string());
    uiQueueAnswer(IDOK);
    surveyTransformIndividual();

    // P7 lies 1122.75 and 1023.75 from the old origin. Y = -12250.125 + 1122.076 - 39.735 =
    // -11167.784 and X = 48700.75 + 1023.135 + 43.577 = 49767.462, and X is expected first.
    double Y = 0, X = 0;
    kTyped.Move(-44000.5, 121900.25, Y, X);
    EXPECT_EQ(ReadHelmertFile(File()), (std::vector<HelmertFileLine>{{"P7", Three(X), Three(Y), "7.125", "1"}}));
    EXPECT_EQ(Listed("P7"), (std::vector<std::string>{"P7", "121900.250", "-44000.500", Three(X), Three(Y)}));
    const std::vector<std::string> shifts = LinesFrom("  Origin shifts");
    // Fewer than three lines would make the indexing below run past the end.
    ASSERT_GE(shifts.size(), 3u);
    EXPECT_EQ(shifts[0], "  Origin shifts       V            H");
    EXPECT_EQ(shifts[1], "           From   120876.500   -45123.250");
    EXPECT_EQ(shifts[2], "           To      48700.750   -12250.125");
}

// A label holds the two column letters separated by a comma. An empty label falls back to H and V
// in this y-first order, where the north-east test gets V and H.
TEST_F(HelmertCommands, TypedParametersAreListedUnderTheAxisLetters) {
    const struct {
        const char* label;
        const char* listed;
    } cases[] = {
        {"E,N", "  Origin shifts       E            N"},
        {",N", "  Origin shifts                    N"},  // no letter: a blank, the line kept whole
        {"", "  Origin shifts       H            V"},
    };
    void* transform = nullptr;
    // The transform is created through a plain handle and has to be freed by hand at the end. The
    // checks inside the loop are therefore EXPECTs: an ASSERT there would return before the free.
    ASSERT_EQ(helmertInitUserTransform(&transform, 1.5, -2.25, 3, 4, 1.0000012345, -0.0000054321), 1);
    for (const auto& c : cases) {
        // Both keys get the same label, so the result does not depend on which of the two the
        // listing reads.
        coreSetDefault("Global", "NHAxisLabel", c.label);
        coreSetDefault("Global", "SHAxisLabel", c.label);
        // The report is compared as a whole, so the listing of the previous label has to go first.
        m_report.Clear();
        surveyHelmertListParameters(transform, nullptr, true);
        EXPECT_EQ(ReportLines(),
                  (std::vector<std::string>{"  Coordinate Transformation.   (Least square fit)",
                                            "  ===============================================", "", c.listed,
                                            "           From        1.500       -2.250",
                                            "           To          3.000        4.000",
                                            "  Constants           a            b",
                                            "                1.0000012345 -0.0000054321", "",
                                            "                          Old system                  New system",
                                            "                   =========================   ========================="}))
            << c.label;
    }
    EXPECT_TRUE(Messages().empty()) << "typed parameters are not offered for saving";
    helmertFreeTransform(transform);
}

TEST_F(HelmertCommands, WithoutAPointDatabaseNothingIsAsked) {
    uiQueueAnswer(IDNO);  // the work copy not saved
    dbfTerrainInit(0);
    uiClearAnswers();
    // Set to a known value so that a command which reset its state before noticing that there is
    // no database would be caught.
    transformCommandSettings().mode = 7;
    surveyTransformIndividual();
    surveyTransformGroup();
    EXPECT_TRUE(uiModalRecords().empty());
    EXPECT_TRUE(ReportLines().empty());
    EXPECT_EQ(transformCommandSettings().mode, 7) << "the state is left to the next command that runs";
}

// The dialog is answered with moved.dat while the folder holds Moved.dat. The new content must
// land in the existing file under its own spelling, for both commands. The group line ends in
// eight zeros because P7 is joined to nothing.
TEST_F(HelmertCommands, TheFileReplacedIsTheOneTheDialogFoundInAnotherCase) {
    AddPoint("P7", -44000.5, 121900.25, 7.125, 1);
    double Y = 0, X = 0;
    kTyped.Move(-44000.5, 121900.25, Y, X);
    const struct {
        const char* command;
        void (*run)();
        const char* points;
        HelmertFileLine line;
    } cases[] = {
        {"SURVEYHELMERTGROUP", surveyTransformGroup, "", {"P7", Three(Y), Three(X), "7.125", "1", "0", "0", "0", "0",
                                                        "0", "0", "0", "0"}},
        {"SURVEYHELMERTINDIVIDUAL", surveyTransformIndividual, "type 1004 P7; press 1117",
         {"P7", Three(Y), Three(X), "7.125", "1"}},
    };
    const std::filesystem::path existing = m_folder / "Moved.dat";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        // The temporary stream closes at the end of this statement, so the old content is on disk
        // before the command runs. It also puts back the old line that the first round replaced.
        std::ofstream(existing) << "old\n";
        uiClearAnswers();
        uiQueueAnswer(IDOK);   // the print manager of the output window
        uiQueueAnswer(IDYES);  // "Use own transformation parameters"
        uiQueueAnswer(IDOK, kTypedAnswer);
        uiQueueAnswer(IDOK, c.points);
        uiQueueAnswer(IDOK, File().string());
        uiQueueAnswer(IDYES);  // "moved.dat already exists."
        uiQueueAnswer(IDOK);   // the print manager again
        c.run();
        EXPECT_EQ(ReadHelmertFile(existing), std::vector<HelmertFileLine>{c.line});
        EXPECT_EQ(EntriesSpelled(m_folder, "moved.dat"), 0) << "a second file beside the one replaced";
    }
}

// Each row lets the command get one step further before it ends. The last row goes all the way to
// the writing and fails there, because a folder already has the chosen name, and its final IDOK
// answers the error message.
TEST_F(HelmertCommands, EndedOnTheWayNothingIsWritten) {
    AddPoint("P7", 1, 2);
    const struct {
        const char* what;
        std::vector<std::pair<int, std::string>> answers;
        std::vector<std::string> messages;
    } cases[] = {
        {"parameters cancelled", {{IDOK, ""}, {IDYES, ""}, {IDCANCEL, ""}}, {"Use own transformation parameters"}},
        {"common points cancelled", {{IDOK, ""}, {IDNO, ""}, {IDCANCEL, ""}}, {"Use own transformation parameters"}},
        {"filter cancelled",
         {{IDOK, ""}, {IDYES, ""}, {IDOK, kTypedAnswer}, {IDCANCEL, ""}},
         {"Use own transformation parameters"}},
        {"file cancelled",
         {{IDOK, ""}, {IDYES, ""}, {IDOK, kTypedAnswer}, {IDOK, ""}, {IDCANCEL, ""}},
         {"Use own transformation parameters"}},
        {"file not put in place",
         {{IDOK, ""}, {IDYES, ""}, {IDOK, kTypedAnswer}, {IDOK, ""}, {IDOK, (m_folder / "taken.dat").string()},
          {IDYES, ""}, {IDOK, ""}},
         {"Use own transformation parameters", "taken.dat already exists.\nDo you want to replace it?",
          "Error writing to file " + (m_folder / "taken.dat").string() + "\nIs a directory"}},
    };
    // A folder where the file should go.
    std::filesystem::create_directory(m_folder / "taken.dat");
    for (const auto& c : cases) {
        // Messages are compared as a whole for each row, so nothing from the row before may
        // remain.
        uiClearAnswers();
        for (const auto& [result, text] : c.answers)
            uiQueueAnswer(result, text);
        surveyTransformGroup();
        EXPECT_EQ(Messages(), c.messages) << c.what;
        EXPECT_FALSE(std::filesystem::exists(File())) << c.what;
        EXPECT_TRUE(std::filesystem::is_directory(m_folder / "taken.dat")) << c.what;
        // The folder itself may stay, but a plain file whose name begins with taken.dat would be a
        // partial output that the failed write did not remove.
        for (const auto& entry : std::filesystem::directory_iterator(m_folder))
            EXPECT_FALSE(entry.path().filename().string().starts_with("taken.dat") && !entry.is_directory())
                << "left behind: " << entry.path();
    }
}

}  // namespace
