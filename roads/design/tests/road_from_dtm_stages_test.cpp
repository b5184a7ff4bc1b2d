// The stages after the horizontal alignment on a road surveyed into the
// terrain model: the road coordinated and its ground sections extracted, the
// vertical alignments fitted to the surveyed grade and the superelevation of
// the surveyed crossfall, each written to the design file and read back, the
// template and width rows, and the hand-over to the road expert.

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/ui_list.h"
#include "database/road/road_templates.h"
#include "edges/edge_design_rows.h"
#include "horizontal/road_elements.h"
#include "road_from_dtm_stages_fixture.h"

namespace {

constexpr const char* kStagesSourceQuestion =
    "Extract the Horizontal alignment from CAD lines\n else from control points.";
constexpr const char* kStagesExtracted =
    "The Vertical Alignment has been extracted from the DTM. See Output Window for possible errors";
constexpr const char* kStagesExpertQuestion =
    "Super elevation has been extracted.\n\n Do you want to run RoadExpert and finish the calculations?";
// A straight road of 400 m, its range set for the levels.
constexpr const char* kStagesRoad =
    "[Vazuv]\nRange=0.000,400.000\n[HorizontalAlignment]\nStart,0,0,0,1100,1000,0,0\nEnd,0,0,0,1100,1400,1,"
    "0\n";

// A step's field of the project's [Vazuv] AutoList.
char StagesStepFlag(int step) {
    char flags[64] = {};
    coreGetJobDefault("Vazuv", "AutoList", "", flags, sizeof flags);
    return flags[2 * step];
}

}  // namespace

// The answers to a run on a road not yet coordinated: Coordination Details,
// the road's layers made anew, the vertical alignment extracted.
const std::vector<int> kStagesCoordinating = {IDOK, IDYES, IDOK};

class RoadFromDTMStages : public RoadFromDTMStagesTest {
protected:
    // ROADREHAB on the road with the dialog's script, then the answers.
    void RehabStages(const std::string& design, const std::string& script, const std::vector<int>& answers) {
        // Rows a refused run left unsaved go to disk when the design file
        // is let go, so it is let go before the new one is written.
        dbfResetDesFile();
        WriteDesign(1, design);
        uiClearAnswers();
        uiQueueAnswer(IDOK, script);
        for (const int answer : answers)
            uiQueueAnswer(answer);
        DoRoadRehab();
    }
    // The design file's edge rows as the edge control reads them.
    static std::vector<EdgePointData> EdgePoints(bool dual) {
        dbfResetDesFile();
        UI_LIST list;
        EdgeLoadSettings settings;
        settings.dual = dual;
        settings.templateIndex = [](const std::string& name) {
            return static_cast<int>(dbfGetTemplateIndex(name));
        };
        edgeLoadDesignSections(dbfGetDesFile(), list, settings);
        std::vector<EdgePointData> points;
        for (UI_ELEMENT* e = list.Get(0); e; e = e->Next())
            points.push_back(*static_cast<EdgeElement*>(e));
        return points;
    }
};

TEST_F(RoadFromDTMStages, TheVerticalAlignmentAloneIsFittedToTheSurveyedGradeWithoutTheSourceQuestion) {
    const StagesGround ground{0.03, -0.02};
    Survey(ground);
    const struct {
        const char* name;
        const char* script;
        std::vector<int> answers;
        bool coordinated;  // by the run
        bool dual;
        double left, right;  // the offsets fitted (single: left only)
    } cases[] = {
        {"single, the road coordinated and its ground extracted first", "check 1688; type 1645 0.4",
         kStagesCoordinating, true, false, 0.4, 0},
        {"dual, on the chainages and ground already there",
         "check 1493; check 1688; type 1696 -2.5; type 1697 2.75",
         {IDOK},
         false,
         true,
         -2.5,
         2.75},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A right alignment left from a dual road goes with a single one.
        RehabStages(std::string(kStagesRoad) + "[RightVertAlignment]\n0,1,0\n400,2,0\n", c.script, c.answers);
        EXPECT_EQ(Box(kStagesSourceQuestion), nullptr);
        EXPECT_FALSE(HookRunning());
        bool coordinationShown = false;
        for (const ModalRecord& r : uiModalRecords())
            coordinationShown = coordinationShown || r.text == "117";
        EXPECT_EQ(coordinationShown, c.coordinated);
        EXPECT_NE(Box(kStagesExtracted), nullptr);
        EXPECT_EQ(Box(kStagesExpertQuestion), nullptr);
        INI_LIST saved(RoadFile(1, "des").c_str());
        EXPECT_EQ(saved.GetInt("Carriageways", "Dual", -1), c.dual ? 1 : 0);
        EXPECT_EQ(StagesStepFlag(3), '0');

        // The grade as the surveyed plane gives it at the offset, from end to end.
        const auto onGrade = [&](const char* section, double offset) {
            SCOPED_TRACE(section);
            const std::vector<VerticalRow> vpis = SavedVPIs(Saved(section));
            ASSERT_GE(vpis.size(), 2u);
            EXPECT_NEAR(vpis.front().chainage, 0, 1e-3);
            EXPECT_NEAR(vpis.back().chainage, 400, 1e-3);
            for (const VerticalRow& vpi : vpis)
                EXPECT_NEAR(vpi.level, ground.At(kStagesRoadY + offset, kStagesStartX + vpi.chainage), 0.01)
                    << vpi.chainage;
        };
        onGrade("LeftVertAlignment", c.left);
        if (c.dual)
            onGrade("RightVertAlignment", c.right);
        else
            EXPECT_TRUE(Saved("RightVertAlignment").empty());
    }
}

TEST_F(RoadFromDTMStages, TheSuperelevationOfTheSurveyedCrossfallIsWrittenWithTheWidthsOfTheTemplate) {
    const StagesGround ground{0.01, -0.025};
    Survey(ground);
    std::vector<int> answers = kStagesCoordinating;
    answers.push_back(IDNO);  // no road expert now
    RehabStages(
        std::string(kStagesRoad) + TemplateIndex("Single,3.5,2,1,3.25,2,1"),
        "check 1688; check 1342; check 1343; type 1684 -3.5; type 1686 -0.5; type 1689 1; type 1685 4",
        answers);
    const ModalRecord* asked = Box(kStagesExpertQuestion);
    ASSERT_NE(asked, nullptr);
    EXPECT_EQ(asked->caption, "Run RoadExpert");
    EXPECT_EQ(asked->type & MB_TYPEMASK, static_cast<UINT>(MB_YESNO));
    // No meant the superelevation step is still to do.
    EXPECT_EQ(StagesStepFlag(5), '1');

    // Each band's rate across the surveyed plane, outer less inner, in per cent.
    const auto rate = [&](double outer, double inner) {
        return 100 * (ground.At(kStagesRoadY + outer, 0) - ground.At(kStagesRoadY + inner, 0)) /
               std::fabs(outer - inner);
    };
    // The rows as written: chainage, left rate, right rate.
    const std::vector<std::string> grades = Saved("SuperElevation_Grade");
    ASSERT_GE(grades.size(), 2u);
    for (const std::string& row : grades) {
        double chainage = 0, left = 0, right = 0;
        ASSERT_EQ(std::sscanf(row.c_str(), "%lf,%lf,%lf", &chainage, &left, &right), 3) << row;
        EXPECT_NEAR(left, rate(-3.5, -0.5), 1e-3) << row;
        EXPECT_NEAR(right, rate(4, 1), 1e-3) << row;
    }
    // The widths as the edge control reads them, at the road's ends.
    const std::vector<EdgePointData> points = EdgePoints(false);
    ASSERT_GE(points.size(), 2u);
    EXPECT_NEAR(points.front().chainage, 0, 1e-3);
    EXPECT_NEAR(points.back().chainage, 400, 1e-3);
    for (const EdgePointData* p : {&points.front(), &points.back()}) {
        EXPECT_NEAR(p->leftWidth, 3.5, 1e-9);
        EXPECT_NEAR(p->rightWidth, 3.25, 1e-9);
    }
    // The single carriageway's rows carry a blank after each comma.
    EXPECT_EQ(Saved("SuperElevation_Width"),
              (std::vector<std::string>{"0.000, 3.500, 3.250", "400.000, 3.500, 3.250"}));
    // The template over the whole road by its name, which the edge control
    // finds as the road's first.
    EXPECT_EQ(Saved("SuperElevation_Template"), (std::vector<std::string>{"0.000,Rehab", "400.000,Rehab"}));
    EXPECT_EQ(points.front().templateIndex, 1);
    EXPECT_EQ(points.back().templateIndex, 1);
}

TEST_F(RoadFromDTMStages, TheWidthsNeedATemplateOfTheRoadsCarriagewaysAndOnlyThenIsTheExpertOffered) {
    Survey({-0.02, 0.03});
    // The superelevation bands lie outside the pivots.
    const char* kDualRoad =
        "check 1493; check 1688; check 1342; check 1343; type 1696 -2.5; type 1697 2.75; type 1684 -6; "
        "type 1686 -4; type 1689 4.5; type 1685 6.5";
    const char* kSingleRoad = "check 1492; check 1688; check 1342; check 1343";
    const char* kSingleTemplate = "Single,3.5,2,1,3.25,2,1";
    // Centre to pivot 4 and 4.2, the pivots to the shoulder and median
    // breaks 3.1 and 2.9 on the left, 3.6 and 3.3 on the right.
    const char* kDualTemplate = "Dual,4,3.1,2.9,2,1,4.2,3.3,3.6,2,1";
    std::vector<int> firstRun = kStagesCoordinating;
    const struct {
        const char* name;
        const char* script;
        const char* type;
        std::vector<int> answers;
        const char* refusal;  // null: the rows written
        std::vector<std::string> widths;
    } cases[] = {
        {"a dual road on a single template",
         kDualRoad,
         kSingleTemplate,
         firstRun,
         "You have extracted 2 vertical alignments. Please specify a dual carriageway template.",
         {}},
        {"a single road on a dual template",
         kSingleRoad,
         kDualTemplate,
         {IDOK},
         "You have extracted 1 vertical alignment. Please specify a single carriageway template.",
         {}},
        // The dual rows have no blank after a comma; the right pivot's
        // values come from the type line's ninth field, then its eighth.
        {"a dual road on a dual template",
         kDualRoad,
         kDualTemplate,
         {IDOK, IDYES, IDCANCEL},
         nullptr,
         {"0.000,2.500,3.100,2.900,2.750,3.600,3.300", "400.000,2.500,3.100,2.900,2.750,3.600,3.300"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        coreSetJobDefault("Vazuv", "AutoList", "1,1,1,1,1,1,1,1");
        RehabStages(std::string(kStagesRoad) + TemplateIndex(c.type), c.script, c.answers);
        EXPECT_NE(Box(kStagesExtracted), nullptr);
        EXPECT_EQ(Box(kStagesExpertQuestion) != nullptr, c.refusal == nullptr);
        if (c.refusal) {
            EXPECT_NE(Box(c.refusal), nullptr);
            // Refused, the design file is not saved with the rows.
            EXPECT_TRUE(Saved("SuperElevation_Template").empty());
            EXPECT_EQ(StagesStepFlag(5), '1');
        } else {
            EXPECT_EQ(Saved("SuperElevation_Template"),
                      (std::vector<std::string>{"0.000,Rehab", "400.000,Rehab"}));
            // Yes: the superelevation step is done and the expert goes on
            // from its dialog, cancelled here.
            EXPECT_EQ(StagesStepFlag(5), '0');
            ASSERT_FALSE(uiModalRecords().empty());
            EXPECT_EQ(uiModalRecords().back().kind, "Dialog");
            EXPECT_EQ(uiModalRecords().back().text, "241");
        }
        EXPECT_EQ(Saved("SuperElevation_Width"), c.widths);
    }
}

TEST_F(RoadFromDTMStages, TheWidthRowsTakeTheTypeLineFieldsOfAFullTemplateFile) {
    Survey({-0.02, 0.03});
    const struct {
        const char* file;
        const char* script;
        bool dual;
    } cases[] = {
        {"single.tem", "check 1492; check 1688; check 1342; check 1343", false},
        {"dual.tem",
         "check 1493; check 1688; check 1342; check 1343; type 1696 -2.5; type 1697 2.75; type 1684 -6; "
         "type 1686 -4; type 1689 4.5; type 1685 6.5",
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const std::filesystem::path source =
            std::filesystem::path(TV_SOURCE_DIR) / "fuzz" / "corpus" / "template_file" / c.file;
        const std::filesystem::path copy =
            std::filesystem::path(RoadFile(1, "des")).parent_path() / "Rehab.tem";
        std::filesystem::copy_file(source, copy, std::filesystem::copy_options::overwrite_existing);
        // The type line's comma fields as the file holds them, its type word first.
        std::ifstream in(source);
        std::vector<std::string> field{""};
        for (std::string line; std::getline(in, line);)
            if (line.rfind("Type=", 0) == 0) {
                std::stringstream fields(line.substr(5));
                for (std::string f; std::getline(fields, f, ',');)
                    field.push_back(f);
            }
        ASSERT_GE(field.size(), 10u);
        RehabStages(std::string(kStagesRoad) + "[TemplateIndex]\n1," + copy.string() + ",Rehab\n", c.script,
                    {IDOK, IDYES, IDNO});
        ASSERT_NE(Box(kStagesExpertQuestion), nullptr);
        const auto number = [&](int k) {
            char text[32];
            std::snprintf(text, sizeof text, "%.3f", std::atof(field[k].c_str()));
            return std::string(text);
        };
        std::vector<std::string> rows;
        for (const char* chainage : {"0.000", "400.000"})
            rows.push_back(c.dual ? std::string(chainage) + ",2.500," + number(3) + "," + number(4) +
                                        ",2.750," + number(9) + "," + number(8)
                                  : std::string(chainage) + ", " + number(2) + ", " + number(5));
        EXPECT_EQ(Saved("SuperElevation_Width"), rows);
        EXPECT_EQ(Saved("SuperElevation_Template"),
                  (std::vector<std::string>{"0.000,Rehab", "400.000,Rehab"}));
    }
}

TEST_F(RoadFromDTMStages, AWidthStepRefusedLeavesTheTemplateRowsAsTheyWereForTheNextSave) {
    Survey({-0.02, 0.03});
    const std::string kOldRows = "[SuperElevation_Template]\n0.000,Old\n400.000,Old\n";
    RehabStages(std::string(kStagesRoad) + kOldRows + TemplateIndex("Single,3.5,2,1,3.25,2,1"),
                "check 1493; check 1688; check 1342; check 1343; type 1696 -2.5; type 1697 2.75; "
                "type 1684 -6; type 1686 -4; type 1689 4.5; type 1685 6.5",
                kStagesCoordinating);
    ASSERT_NE(Box("You have extracted 2 vertical alignments. Please specify a dual carriageway template."),
              nullptr);
    // Any later setting saves the whole design file: the refused run must
    // not have left rows of its own behind in it.
    dbfSetRoadDefaultInt("RoadRehab", "Dual", 1);
    EXPECT_EQ(Saved("SuperElevation_Template"), (std::vector<std::string>{"0.000,Old", "400.000,Old"}));
    EXPECT_TRUE(Saved("SuperElevation_Width").empty());
}

TEST_F(RoadFromDTMStages, WithoutATemplateTheUserIsAskedForOneAndACancelEndsTheRun) {
    Survey({0.02, -0.03});
    std::vector<int> answers = kStagesCoordinating;
    answers.push_back(IDCANCEL);  // Road Template Paths
    RehabStages(kStagesRoad, "check 1688; check 1342; check 1343", answers);
    EXPECT_NE(Box(kStagesExtracted), nullptr);
    ASSERT_FALSE(uiModalRecords().empty());
    EXPECT_EQ(uiModalRecords().back().kind, "Dialog");
    EXPECT_EQ(uiModalRecords().back().caption, "Road Template Paths");
    EXPECT_EQ(Box(kStagesExpertQuestion), nullptr);
    EXPECT_TRUE(Saved("SuperElevation_Template").empty());
    EXPECT_TRUE(Saved("SuperElevation_Width").empty());
    // The superelevation itself was extracted before the template was wanted.
    EXPECT_FALSE(Saved("SuperElevation_Grade").empty());
}

TEST_F(RoadFromDTMStages, AnAlignmentTakenFromTheDrawingIsCoordinatedAndItsGroundFittedWhenTheHookEnds) {
    const StagesGround ground{0.025, 0.01};
    Survey(ground);
    std::vector<int> answers = {IDYES};  // from CAD lines
    answers.insert(answers.end(), kStagesCoordinating.begin(), kStagesCoordinating.end());
    RehabStages("[Vazuv]\nRange=0.000,400.000\n", "check 1687; check 1688", answers);
    ASSERT_TRUE(HookRunning());
    // A straight from the start PI to the end PI, no element between.
    Click(kStagesRoadY, kStagesStartX);
    RightClick(kStagesRoadY, kStagesEndX);
    Click(kStagesRoadY, kStagesEndX);
    EXPECT_FALSE(HookRunning());
    EXPECT_EQ(Saved("HorizontalAlignment"),
              (std::vector<std::string>{RoadFromDTMRow("Start", 0, {kStagesRoadY, kStagesStartX}, 0),
                                        RoadFromDTMRow("End", 0, {kStagesRoadY, kStagesEndX}, 1)}));
    EXPECT_NE(Box(kStagesExtracted), nullptr);
    const std::vector<VerticalRow> vpis = SavedVPIs(Saved("LeftVertAlignment"));
    ASSERT_GE(vpis.size(), 2u);
    EXPECT_NEAR(vpis.back().chainage, 400, 1e-3);
    for (const VerticalRow& vpi : vpis)
        EXPECT_NEAR(vpi.level, ground.At(kStagesRoadY, kStagesStartX + vpi.chainage), 0.01) << vpi.chainage;
}

TEST_F(RoadFromDTMStages, ADualRoadWhoseRightAlignmentCannotBeFittedKeepsItsLeftOneAsItWas) {
    Survey({0.01, -0.025});
    const char* kKept =
        "[LeftVertAlignment]\n0.000,55.000,0.000\n400.000,55.000,0.000\n[RightVertAlignment]\n0.000,66.000,"
        "0.000\n400.000,66.000,0.000\n";
    // The right offset lies beyond the ground sections; the left one on them.
    RehabStages(std::string(kStagesRoad) + kKept, "check 1493; check 1688; type 1696 -2.5; type 1697 900",
                kStagesCoordinating);
    EXPECT_NE(Box("Could not fit a vertical alignment, no ground cross sections found."), nullptr);
    EXPECT_EQ(Box(kStagesExtracted), nullptr);
    // Any later setting saves the whole design file.
    dbfSetRoadDefaultInt("RoadRehab", "Dual", 1);
    EXPECT_EQ(Saved("LeftVertAlignment"),
              (std::vector<std::string>{"0.000,55.000,0.000", "400.000,55.000,0.000"}));
    EXPECT_EQ(Saved("RightVertAlignment"),
              (std::vector<std::string>{"0.000,66.000,0.000", "400.000,66.000,0.000"}));
}
