// The section wizard on a real road: the walk over a range of chainage
// records (switched-off records, chainages to the millimetre, individual
// runs, Cancel and Escape), the process page's settings and buttons, and the
// shared listing, preview and store routines against text worked by hand.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "asked_tool_tip.h"
#include "core/defaults.h"
#include "database/points/database_utilities.h"
#include "database/road/section_file.h"
#include "database/roadwindow/road_window.h"
#include "database/roadwindow/road_window_calls.h"
#include "platform/ui/modal_answers.h"
#include "platform/ui/property_sheet.h"
#include "roads/road_section_wizard.h"
#include "runners/section_runners.h"
#include "section_road_fixture.h"
#include "sections/code_offset_details_dlg.h"
#include "sections/section_process_dlg.h"
#include "sections/section_wizard.h"
#include "sections/section_wizard_dlg.h"
#include "sections/section_work_routines.h"
#include "shell/road_state.h"

namespace {

struct tPoint {
    double offset;
    double level;
};

// Builds a section in memory with the points in the order given and the last two fields of each
// point zero. The points are not checked against the capacity, so a caller must pass no more than
// kSectionCapacity.
XSECTION SectionOf(double chainage, const std::vector<tPoint>& points) {
    XSECTION s{};
    s.capacity = kSectionCapacity;
    s.chainage = chainage;
    for (const tPoint& p : points)
        s.points[s.count++] = {p.offset, p.level, 0.0, 0};
    return s;
}

// Keeps offset and level and drops identifier and code, so comparisons made through this function
// say nothing about those two.
std::vector<tPoint> PointsOf(const XSECTION& s) {
    std::vector<tPoint> points;
    for (int i = 0; i < s.count; ++i)
        points.push_back({s.points[i].offset, s.points[i].elevation});
    return points;
}

// Sections are compared as text, which makes a failure readable and absorbs rounding: %g keeps six
// significant digits, so 99.5 + 0.5 / 3 is written as 99.6667. An empty section gives an empty
// string.
std::string Text(const std::vector<tPoint>& points) {
    std::string text;
    char one[64];
    for (const tPoint& p : points) {
        std::snprintf(one, sizeof one, "(%g,%g)", p.offset, p.level);
        text += one;
    }
    return text;
}

// A details page as an operation brings it: Back to the process page, Back
// and Finish over the whole range, Finish alone for one chainage.
class tDetailsPage : public CPropertyPage {
public:
    // Counts activations over all instances of the page, since the sheet makes its pages anew
    // through the factory; tests that check it start from zero.
    static inline int shown = 0;
    tDetailsPage() : CPropertyPage(Template()) {}
    // The table is a static local, so it outlives the constructor that hands it to the base class.
    static const DlgTemplate& Template() {
        static const DlgTemplate table{900, "Details", {{-1, DlgKind::Static, "Details", nullptr, 7, 7, 80, 8}}, 150, 60};
        return table;
    }
    // The buttons are chosen at each activation, because the state's wholeRange is settled on the
    // process page, after the sheet was built.
    BOOL OnSetActive() override {
        ++shown;
        SectionWizardButtons(sectionWizardState().wholeRange != 0 ? PSWIZB_BACK | PSWIZB_FINISH : PSWIZB_FINISH);
        return CPropertyPage::OnSetActive();
    }
    // The page makes the move itself; -1 tells the property sheet not to make its own step back as
    // well.
    LRESULT OnWizardBack() override {
        SectionWizardGoTo(kSectionPageProcess);
        return -1;
    }
};

// Has the signature of the entries in sectionWizardPages(), so the fixture can put it in place of
// the operations' own pages.
std::unique_ptr<CPropertyPage> MakeDetailsPage() {
    return std::make_unique<tDetailsPage>();
}

// The walk's operation in these tests: the chainages it was handed, and a
// result 1 m above the process section.
std::vector<double>& Visited() {
    // Lives as long as the process, so the list has to be cleared before each run whose visits are
    // checked.
    static std::vector<double> visited;
    return visited;
}

// Notes the chainage first, then builds the result from the process section with each level raised
// by 1: (-12, 98) at chainage 0 becomes (-12, 99). Returning kSectionStepBuilt hands the result to
// the walk to be listed and stored.
SectionOpStep RaiseStep(double chainage) {
    Visited().push_back(chainage);
    CopySection(resultSection(), processSection());
    for (int i = 0; i < resultSection().count; ++i)
        resultSection().points[i].elevation += 1.0;
    return kSectionStepBuilt;
}

// Switched off at 20. The file holds chainages to the millimetre, so the
// range's ends are what falls either side of 100 and 100.001.
constexpr double kChainages[] = {0, 20, 40, 100, 100.001, 120};

// The level of the first point carries the chainage, so a section stored at the wrong record shows
// up: 98 at chainage 0, 98.4 at 40. At 100 and 100.001 the text is the same, 99, and those two are
// told apart by the visits.
std::vector<tPoint> ProcessPoints(double c) {
    return {{-12, 98 + c / 100}, {-6, 99.5}, {-3, 100}, {0, 100.2}, {4, 99.9}, {11, 98.4}};
}
// No process section has a level near 90, so a store layer that was left alone is recognised at
// once.
const std::vector<tPoint> kOldStore = {{-5, 90}, {5, 90}};

// Runs the walk with a plain details page in place of each operation's own, so the walk's order,
// prompts and storing are tested without the operations' arithmetic. Page 0, the process page,
// stays the real one.
class SectionWizardTest : public tSectionRoadTest {
protected:
    void SetUp() override {
        tSectionRoadTest::SetUp();
        // The table of page factories is shared by the whole program, so it is copied before the
        // loop overwrites it and put back in TearDown.
        m_pages = sectionWizardPages();
        for (int page = 1; page < kSectionWizardPageCount; ++page)
            sectionWizardPages()[page] = &MakeDetailsPage;
        Visited().clear();
        tDetailsPage::shown = 0;
    }
    void TearDown() override {
        // Put back before the base fixture is taken down, so later tests in the process find the
        // operations' own pages again.
        sectionWizardPages() = m_pages;
        tSectionRoadTest::TearDown();
    }

    // Gives each record process points that depend on its chainage and the same old store section;
    // the record at 20 is the one switched off. It asserts inside, so tests wrap the call in
    // ASSERT_NO_FATAL_FAILURE to stop when the road could not be made.
    void MakeRoad() {
        std::vector<tSectionRoadStation> stations;
        for (double c : kChainages)
            stations.push_back({c, SectionOf(c, ProcessPoints(c)), SectionOf(c, kOldStore), c == 20});
        MakeSectionRoad(stations);
    }
    // The store layer's section at each record, the road opened for the look.
    static std::vector<std::string> StoreLayer() {
        // One text per entry of kChainages, in that order and with the switched-off record
        // included: index 2 is chainage 40 and index 5 is chainage 120.
        std::vector<std::string> sections;
        for (const XSECTION& s : StoredSections(kChainages))
            sections.push_back(Text(PointsOf(s)));
        return sections;
    }
    // The chainages the report lists a pair at.
    std::vector<std::string> Stations() const { return StationLines(); }
    // The chainage is left-aligned in ten places, so the line for 0 ends in five blanks; they
    // belong to the comparison.
    static std::string Station(double chainage) {
        char line[64];
        std::snprintf(line, sizeof line, "  Station :- %-10.3lf", chainage);
        return line;
    }
    // What RaiseStep must have left in the store layer at this chainage when the store replaced or
    // was merged with nothing else at those offsets.
    static std::string Raised(double chainage) {
        std::vector<tPoint> points = ProcessPoints(chainage);
        for (tPoint& p : points)
            p.level += 1.0;
        return Text(points);
    }
    // The road's work files closed again.
    static bool SectionsClosed() {
        double chainage = 0.0;
        return dbfFindChainage(chainage, 1) == 0;
    }

    std::array<SectionWizardPageFactory, kSectionWizardPageCount> m_pages{};
};

// Whole range: Next on the process page, Finish on the details page.
void AnswerWholeRange() {
    // One queued answer serves both pages: its script presses Next on the process page while the
    // sheet is up, and Finish then ends the wizard on the details page.
    uiQueueAnswer(ID_WIZFINISH, "press 12324");
}

// Both ends of the range are taken to the nearest millimetre before records are compared with
// them. A stop at 100.0004 becomes 100.000 and leaves 100.001 out; 100.0006 becomes 100.001 and
// lets it in. The same rounding at the start keeps 100 in or passes it over.
TEST_F(SectionWizardTest, TheWalkTakesTheRecordsOfTheRangeToTheMillimetre) {
    ASSERT_NO_FATAL_FAILURE(MakeRoad());
    const struct {
        const char* name;
        const char* range;
        std::vector<double> visited;
    } cases[] = {
        {"no record in the range", "50,90", {}},
        {"start after stop", "100,0", {}},
        {"a switched-off record passed over", "0,40", {0, 40}},
        {"a stop at 100.0004 takes 100, not 100.001", "40,100.0004", {40, 100}},
        {"a stop at 99.9996 still takes 100", "40,99.9996", {40, 100}},
        {"a stop at 100.0006 takes 100.001", "40,100.0006", {40, 100, 100.001}},
        {"a start at 100.0004 takes 100", "100.0004,110", {100, 100.001}},
        {"a start at 100.0006 passes 100 over", "100.0006,200", {100.001, 120}},
        {"a start between records", "10,40", {40}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Visited().clear();
        // The report gathers the lines of all runs, so it is emptied to let the checks below see
        // this case alone.
        m_report->Clear();
        // The five fields are store to layer, surface action, verify, whole range and by point
        // codes. Here the results are listed but not stored, with one set of details for the whole
        // range.
        coreSetJobDefault("Vazuv", "ManipSwitch", "0,0,0,1,0");
        dbfSetRoadDefault("Vazuv", "Range", c.range);
        uiClearAnswers();
        AnswerWholeRange();
        sectionWalk(kSectionOpRemovePoints, &RaiseStep);
        // Fatal, because the loop below reads Visited() by the index of the expected list.
        ASSERT_EQ(Visited().size(), c.visited.size());
        std::vector<std::string> stations;
        for (std::size_t i = 0; i < c.visited.size(); ++i) {
            EXPECT_DOUBLE_EQ(Visited()[i], c.visited[i]);
            stations.push_back(Station(c.visited[i]));
        }
        EXPECT_EQ(Stations(), stations);
        const std::vector<std::string> report = Report();
        ASSERT_GE(report.size(), 4u);
        // The operation's name, a rule of the same length and an empty line open the report,
        // whether or not a record was found.
        EXPECT_EQ(std::vector<std::string>(report.begin(), report.begin() + 3),
                  (std::vector<std::string>{"  Point Removal", "  =============", ""}));
        if (c.visited.empty()) {
            // With no record visited there is the heading and one closing line, and no station in
            // between.
            EXPECT_EQ(report.size(), 4u);
        }
        // The road closed again and free for the next command.
        EXPECT_TRUE(SectionsClosed());
        EXPECT_EQ(dbfRoadWnd(), nullptr);
    }
    // "Store to layer" was off: the pairs were listed and nothing stored.
    EXPECT_EQ(StoreLayer(), std::vector<std::string>(std::size(kChainages), Text(kOldStore)));
}

// Rounding has to work the same way below zero: -20.0004 and -9.9996 become -20 and -10 and take
// in both records, while -19.9994 and -10.0006 become -19.999 and -10.001 and take in neither.
TEST_F(SectionWizardTest, SwitchedOffRecordsAtTheEndsAndChainagesBelowZeroAreWalkedAlike) {
    // Switched off at 0 and at 20, the last record.
    std::vector<tSectionRoadStation> stations;
    // The records run from -20 to 20, so a range can begin or end on one that is switched off and
    // the walk must still find its neighbours.
    for (const double c : {-20.0, -10.0, 0.0, 10.0, 20.0})
        stations.push_back({c, SectionOf(c, ProcessPoints(c)), SectionOf(c, kOldStore), c == 0 || c == 20});
    ASSERT_NO_FATAL_FAILURE(MakeSectionRoad(stations));
    const struct {
        const char* name;
        const char* range;
        std::vector<double> visited;
    } cases[] = {
        {"the whole road", "-100,100", {-20, -10, 10}},
        {"ends below zero taken to the nearest millimetre", "-20.0004,-9.9996", {-20, -10}},
        {"ends below zero a millimetre inside", "-19.9994,-10.0006", {}},
        {"the first record of the range switched off", "-5,15", {10}},
        {"only a switched-off last record in the range", "15,30", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Visited().clear();
        coreSetJobDefault("Vazuv", "ManipSwitch", "0,0,0,1,0");
        dbfSetRoadDefault("Vazuv", "Range", c.range);
        uiClearAnswers();
        AnswerWholeRange();
        sectionWalk(kSectionOpRemovePoints, &RaiseStep);
        // The chainages are whole numbers and come back exactly, so the lists can be compared
        // outright.
        EXPECT_EQ(Visited(), c.visited);
        EXPECT_TRUE(SectionsClosed());
    }
}

// With verify on, the walk asks before storing at each chainage it has built. No keeps the old
// layer at that chainage and lets the walk go on.
TEST_F(SectionWizardTest, TheResultIsStoredToTheStoreLayerAndTheVerifyQuestionCanKeepALayer) {
    ASSERT_NO_FATAL_FAILURE(MakeRoad());
    // Verify on: Yes at 0, No at 40.
    coreSetJobDefault("Vazuv", "ManipSwitch", "1,0,1,1,0");
    dbfSetRoadDefault("Vazuv", "Range", "0,40");
    AnswerWholeRange();
    // Answers are used in the order queued: the wizard takes the first, then Yes goes to chainage
    // 0 and No to 40. Chainage 20 is switched off and asks nothing, so two answers are enough.
    uiQueueAnswer(IDYES);
    uiQueueAnswer(IDNO);
    sectionWalk(kSectionOpRemovePoints, &RaiseStep);
    EXPECT_EQ(Boxes(), (std::vector<std::string>{"Verify: Chg 0.000 - OK to store section to Layer 2",
                                                 "Verify: Chg 40.000 - OK to store section to Layer 2"}));
    const std::vector<std::string> stored = StoreLayer();
    EXPECT_EQ(stored[0], Raised(0));
    EXPECT_EQ(stored[2], Text(kOldStore));
    // Both pairs were listed, the refused one too.
    EXPECT_EQ(Stations(), (std::vector<std::string>{Station(0), Station(40)}));
    // The layers chosen on the process page stay in the wizard's state after the walk has ended.
    EXPECT_EQ(sectionWizardState().processLayer, 1);
    EXPECT_EQ(sectionWizardState().storeLayer, 2);
}

// With the fourth field 0 the process page ends its sheet with Finish, and the details page then
// opens by itself at each chainage before the step is run.
TEST_F(SectionWizardTest, IndividuallyTheDetailsPageRunsPerChainageAndCancelKeepsWhatWasStored) {
    ASSERT_NO_FATAL_FAILURE(MakeRoad());
    coreSetJobDefault("Vazuv", "ManipSwitch", "1,0,0,0,0");
    dbfSetRoadDefault("Vazuv", "Range", "0,120");
    // The process page shows Finish; then the details at 0 and 40, and
    // Cancel at 100.
    uiQueueAnswer(ID_WIZFINISH);
    uiQueueAnswer(ID_WIZFINISH);
    uiQueueAnswer(ID_WIZFINISH);
    uiQueueAnswer(IDCANCEL);
    sectionWalk(kSectionOpBoxDeduct, &RaiseStep);
    // Three pages but two visits: the page for chainage 100 was shown and cancelled, so the step
    // was not called for it.
    EXPECT_EQ(tDetailsPage::shown, 3);
    EXPECT_EQ(Visited(), (std::vector<double>{0, 40}));
    const std::vector<std::string> stored = StoreLayer();
    // The records at 0 and 40 keep their new sections although the walk was cancelled later. The
    // one at 20 is switched off, and those from 100 on were not reached.
    EXPECT_EQ(stored, (std::vector<std::string>{Raised(0), Text(kOldStore), Raised(40), Text(kOldStore),
                                                Text(kOldStore), Text(kOldStore)}));
    EXPECT_TRUE(SectionsClosed());
    const std::vector<std::string> report = Report();
    EXPECT_EQ(report.front(), "  Layerwork Box Deduction");
    EXPECT_EQ(report[1], "  =======================");
    // The report is closed with its empty line after a Cancel too.
    EXPECT_EQ(report.back(), "");
}

// Runs the real removal command with other offsets typed at each chainage, to show that each
// page's values apply to its own chainage and that the last ones are saved.
TEST_F(SectionWizardTest, IndividuallyTheRemovalPageTakesTheOffsetsTypedAtEachChainage) {
    sectionWizardPages()[kSectionPageCodeOffset] = m_pages[kSectionPageCodeOffset];
    ASSERT_NO_FATAL_FAILURE(MakeRoad());
    coreSetJobDefault("Vazuv", "ManipSwitch", "1,0,0,0,0");
    // Left offset, right offset, left code and right code. These are the values the page opens
    // with before other offsets are typed.
    coreSetJobDefault("Vazuv", "Process", "-4,1,-1,1");
    dbfSetRoadDefault("Vazuv", "Range", "0,100");
    // Writes a script that types into the two offset fields while the page is open, before the
    // queued Finish is pressed.
    const auto typed = [](const char* left, const char* right) {
        return "type " + std::to_string(CCodeOffsetDetailsDlg::kLeftOffset) + " " + left + "; type " +
               std::to_string(CCodeOffsetDetailsDlg::kRightOffset) + " " + right;
    };
    // Finish on the process page, the offsets at 0 and at 40, Cancel at 100.
    uiQueueAnswer(ID_WIZFINISH);
    uiQueueAnswer(ID_WIZFINISH, typed("-7", "-5"));
    uiQueueAnswer(ID_WIZFINISH, typed("3", "12"));
    uiQueueAnswer(IDCANCEL);
    roadSectionRemovePoints();
    std::vector<std::string> want(std::size(kChainages), Text(kOldStore));
    // Between -7 and -5 lies the point at -6, so that one goes and the other five stay.
    want[0] = Text({{-12, 98}, {-3, 100}, {0, 100.2}, {4, 99.9}, {11, 98.4}});
    // Between 3 and 12 lie the points at 4 and 11. The first level is 98.4 here, since 98 + 40 /
    // 100 = 98.4.
    want[2] = Text({{-12, 98.4}, {-6, 99.5}, {-3, 100}, {0, 100.2}});
    EXPECT_EQ(StoreLayer(), want);
    // The last offsets typed are kept for the next run.
    char saved[64] = {};
    coreGetJobDefault("Vazuv", "Process", "", saved, sizeof saved);
    // The offsets typed at chainage 40, in three decimals. The Cancel at 100 stored nothing over
    // them, and the codes were kept as they were.
    EXPECT_STREQ(saved, "3.000,12.000,-1,1");
}

// The Cancel falls on the process page, before a range is settled: no step, no heading in the
// report, no open files and an unchanged store layer.
TEST_F(SectionWizardTest, CancelInTheFirstRunReadsWritesAndListsNothing) {
    ASSERT_NO_FATAL_FAILURE(MakeRoad());
    coreSetJobDefault("Vazuv", "ManipSwitch", "1,0,0,1,0");
    uiQueueAnswer(IDCANCEL);
    m_report->Clear();
    sectionWalk(kSectionOpLayerDeduct, &RaiseStep);
    EXPECT_TRUE(Visited().empty());
    EXPECT_TRUE(Report().empty());
    EXPECT_TRUE(SectionsClosed());
    EXPECT_EQ(StoreLayer(), std::vector<std::string>(std::size(kChainages), Text(kOldStore)));
}

// A step that passes over 0 and stops the walk at 100, as the limits' error
// box lets the user.
SectionOpStep PassOverThenStop(double chainage) {
    if (chainage == 0 || chainage == 100) {
        // These two chainages do not reach RaiseStep, so the visit is noted here; the others are
        // noted there, which keeps each chainage in the list once.
        Visited().push_back(chainage);
        return chainage == 0 ? kSectionStepPassOver : kSectionStepStop;
    }
    return RaiseStep(chainage);
}

// The step's answer steers the walk. Chainage 0 is passed over and the walk goes on, 40 is built,
// listed and stored, and the stop at 100 leaves 100.001 and 120 unvisited.
TEST_F(SectionWizardTest, AChainagePassedOverIsNeitherListedNorStoredAndAStopEndsTheWalk) {
    ASSERT_NO_FATAL_FAILURE(MakeRoad());
    coreSetJobDefault("Vazuv", "ManipSwitch", "1,0,0,1,0");
    dbfSetRoadDefault("Vazuv", "Range", "0,200");
    AnswerWholeRange();
    sectionWalk(kSectionOpAbsoluteChange, &PassOverThenStop);
    EXPECT_EQ(Visited(), (std::vector<double>{0, 40, 100}));
    EXPECT_EQ(Stations(), (std::vector<std::string>{Station(40)}));
    const std::vector<std::string> stored = StoreLayer();
    EXPECT_EQ(stored[0], Text(kOldStore));
    EXPECT_EQ(stored[2], Raised(40));
    EXPECT_EQ(stored[5], Text(kOldStore));
}

// Escape pressed while chainage 0 is worked.
SectionOpStep EscapeAtZero(double chainage) {
    // The flag goes up before the result is built, and the step still answers that it built one.
    // This shows that the chainage in hand is finished before the walk looks at the flag.
    if (chainage == 0)
        sectionWizardState().escape = 1;
    return RaiseStep(chainage);
}

// Chainage 0 is listed and stored in full, and nothing is done at 40 or later. The report still
// gets its closing line and the files are closed, as at the normal end of a walk.
TEST_F(SectionWizardTest, EscapeStopsTheWalkBeforeTheNextChainageAndKeepsWhatWasStored) {
    ASSERT_NO_FATAL_FAILURE(MakeRoad());
    coreSetJobDefault("Vazuv", "ManipSwitch", "1,0,0,1,0");
    dbfSetRoadDefault("Vazuv", "Range", "0,200");
    AnswerWholeRange();
    sectionWalk(kSectionOpExpandShrink, &EscapeAtZero);
    EXPECT_EQ(Visited(), (std::vector<double>{0}));
    EXPECT_EQ(StoreLayer()[0], Raised(0));
    EXPECT_EQ(StoreLayer()[2], Text(kOldStore));
    EXPECT_TRUE(SectionsClosed());
    EXPECT_EQ(Report().back(), "");
    // The next command starts with the flag cleared.
    Visited().clear();
    AnswerWholeRange();
    sectionWalk(kSectionOpExpandShrink, &RaiseStep);
    // Six records less the one switched off at 20. A flag left over from the first run would have
    // ended this one early.
    EXPECT_EQ(Visited().size(), 5u);
}

// Another section command started while chainage 0 is worked, as a menu
// pick reaches the program between the listing's rows.
SectionOpStep AnotherCommandAtZero(double chainage) {
    // The second command is called from within the step, so the first walk has not returned yet
    // and still has its files open and its chainage half done.
    if (chainage == 0)
        roadSectionRemovePoints();
    return RaiseStep(chainage);
}

// The second command has to refuse before it shows a wizard or writes to the report, since both
// walks would share the same road. The first walk then finishes chainage 0 and goes on to 40.
TEST_F(SectionWizardTest, AnotherCommandIsRefusedWhileTheWalkRunsAndTheWalkGoesOn) {
    ASSERT_NO_FATAL_FAILURE(MakeRoad());
    coreSetJobDefault("Vazuv", "ManipSwitch", "1,0,0,1,0");
    dbfSetRoadDefault("Vazuv", "Range", "0,40");
    AnswerWholeRange();
    // Answers the refusal's message box, which comes up after the wizard has used the first
    // answer.
    uiQueueAnswer(IDOK);
    sectionWalk(kSectionOpBoxDeduct, &AnotherCommandAtZero);
    EXPECT_EQ(Visited(), (std::vector<double>{0, 40}));
    // One wizard, then the refusal; no second wizard and no second report.
    std::vector<std::string> shown;
    for (const ModalRecord& r : uiModalRecords())
        shown.push_back(r.kind + ": " + r.text);
    // Records cover sheets and message boxes alike, so a second wizard would show up here as a
    // third entry.
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(uiModalRecords()[0].caption, "Section Wizard");
    EXPECT_EQ(shown[1], "MessageBox: A previous function is still in progress");
    const std::vector<std::string> report = Report();
    EXPECT_EQ(std::count(report.begin(), report.end(), "  Layerwork Box Deduction"), 1);
    EXPECT_EQ(Stations(), (std::vector<std::string>{Station(0), Station(40)}));
    const std::vector<std::string> stored = StoreLayer();
    EXPECT_EQ(stored[0], Raised(0));
    EXPECT_EQ(stored[2], Raised(40));
    // The walk over, the road is free again.
    Visited().clear();
    uiClearAnswers();
    AnswerWholeRange();
    sectionWalk(kSectionOpBoxDeduct, &RaiseStep);
    // The refusal must not outlast the walk: the same command runs through again straight
    // afterwards.
    EXPECT_EQ(Visited(), (std::vector<double>{0, 40}));
}

// Without a terrain the walk must end before it shows the wizard, so not even a sheet may be
// recorded.
TEST_F(SectionWizardTest, TheCommandStopsAtOnceWithoutATerrain) {
    ASSERT_NO_FATAL_FAILURE(MakeRoad());
    uiQueueAnswer(IDNO);
    dbfTerrainInit(0);
    // Wipes the answer and any box that belongs to dbfTerrainInit(0), so the check below is about
    // sectionWalk alone.
    uiClearAnswers();
    sectionWalk(kSectionOpRemovePoints, &RaiseStep);
    EXPECT_TRUE(uiModalRecords().empty());
    // Turns the terrain on again before the fixture is taken down, so the change does not outlast
    // the test.
    dbfTerrainInit(1);
}

// --- the process page --------------------------------------------------------

class SectionProcessPageTest : public tSectionSheetTest<SectionWizardTest> {
protected:
    // The sheet at the process page; the range and the mode are the page's.
    void Open(int operation) { OpenSheet(operation, kSectionPageProcess); }
    // A radio button of the group chosen, then the page told.
    void Click(int first, int last, int button) {
        Choose(first, last, button);
        PressOnPage(button);
    }
    // Next and Finish belong to the sheet and not to the page, so they are looked up there.
    // Showing one and hiding the other is how the wizard tells whether a details page follows.
    bool NextShown() const { return m_sheet->GetDlgItem(ID_WIZNEXT)->IsWindowVisible() != FALSE; }
    bool FinishShown() const { return m_sheet->GetDlgItem(ID_WIZFINISH)->IsWindowVisible() != FALSE; }
};

using P = CProcessDetailsDlg;

// The same saved line is opened under each operation, which may override it. Interpolation and
// expand/shrink open by offsets although codes were saved, the latter with codes disabled. Merge
// survives for the transfer of points alone and falls back to adding points elsewhere.
TEST_F(SectionProcessPageTest, EachOperationOpensThePageWithItsOwnChoices) {
    // Saved: store, Merge, verify, whole range, by point codes.
    const struct {
        int operation;
        bool byOffset;
        bool codesEnabled;
        int action;
        bool mergeEnabled;
    } cases[] = {
        {kSectionOpInterpolate, true, true, P::kAddPoints, false},
        {kSectionOpRemovePoints, false, true, P::kAddPoints, false},
        {kSectionOpTransferPoints, false, true, P::kMerge, true},
        {kSectionOpAbsoluteChange, false, true, P::kAddPoints, false},
        {kSectionOpExpandShrink, true, false, P::kAddPoints, false},
        {kSectionOpBoxDeduct, false, true, P::kAddPoints, false},
        {kSectionOpLayerDeduct, false, true, P::kAddPoints, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.operation);
        // Written again for each operation, so a line changed by the previous pass cannot reach
        // the next.
        coreSetJobDefault("Vazuv", "ManipSwitch", "1,2,1,1,1");
        Open(c.operation);
        EXPECT_EQ(Checked(P::kByOffset), c.byOffset);
        EXPECT_EQ(Checked(P::kByCode), !c.byOffset);
        EXPECT_EQ(Enabled(P::kByCode), c.codesEnabled);
        // Checks all three buttons, so two of them checked at once would fail as well as the wrong
        // one.
        for (int id : {P::kAddPoints, P::kOverwrite, P::kMerge})
            EXPECT_EQ(Checked(id), id == c.action) << id;
        EXPECT_EQ(Enabled(P::kMerge), c.mergeEnabled);
        EXPECT_TRUE(Checked(P::kVerifySave));
        EXPECT_TRUE(Checked(P::kWholeRange));
        m_sheet->DestroyWindow();
        // The sheet is destroyed and released before the next operation opens its own.
        m_sheet.reset();
    }
    // A saved Overwrite stays Overwrite for every operation.
    coreSetJobDefault("Vazuv", "ManipSwitch", "1,1,0,1,0");
    Open(kSectionOpBoxDeduct);
    // The saved action is 1 here. Unlike Merge it is open to all operations, so there is no
    // falling back to adding points.
    EXPECT_TRUE(Checked(P::kOverwrite));
}

// Two steps: first the settings are missing altogether, then the saved line has just its first two
// fields. In both cases the page must open on usable values.
TEST_F(SectionProcessPageTest, TheDefaultsStandForMissingSettings) {
    coreDeleteJobItem("Vazuv", "ManipSwitch");
    coreDeleteJobItem("Vazuv", "BaseSurf");
    coreDeleteJobItem("Vazuv", "WorkSurf");
    dbfSetRoadDefault("Vazuv", "Range", "");
    Open(kSectionOpRemovePoints);
    // A reference to the shared state, so the checks after the second Open read the new values
    // through the same name.
    const SectionWizardState& s = sectionWizardState();
    EXPECT_EQ(s.processLayer, 1);
    EXPECT_EQ(s.storeLayer, 2);
    EXPECT_DOUBLE_EQ(s.startChainage, 0);
    EXPECT_DOUBLE_EQ(s.stopChainage, 100);
    EXPECT_TRUE(Checked(P::kStoreToLayer));
    EXPECT_TRUE(Checked(P::kAddPoints));
    EXPECT_FALSE(Checked(P::kVerifySave));
    EXPECT_TRUE(Checked(P::kWholeRange));
    EXPECT_TRUE(Checked(P::kByOffset));
    std::string text;
    Page().GetDlgItemText(P::kStopChainage, text);
    // The field shows the range in three decimals, however the default was written.
    EXPECT_EQ(text, "100.000");
    // A stored line short of fields takes the defaults for the rest.
    coreSetJobDefault("Vazuv", "ManipSwitch", "0,1");
    m_sheet->DestroyWindow();
    Open(kSectionOpRemovePoints);
    EXPECT_EQ(s.storeToLayer, 0);
    EXPECT_EQ(s.surfaceAction, 1);
    // The stored line ends after the surface action, so the whole range comes from the default.
    EXPECT_EQ(s.wholeRange, 1);
    // With storing off, the layer to store to, the verify box and the surface actions have nothing
    // to act on and are disabled.
    EXPECT_FALSE(Enabled(P::kStoreLayer));
    EXPECT_FALSE(Enabled(P::kVerifySave));
    EXPECT_FALSE(Enabled(P::kOverwrite));
}

// The whole range needs a details page after this one, so Next is shown. Individual details are
// asked for later, chainage by chainage, so this page is the last and shows Finish. The switch
// must happen on the click, not when the page is left.
TEST_F(SectionProcessPageTest, TheRangeChoiceSwitchesNextAndFinishAtOnce) {
    coreSetJobDefault("Vazuv", "ManipSwitch", "1,0,0,1,0");
    Open(kSectionOpRemovePoints);
    EXPECT_TRUE(NextShown());
    EXPECT_FALSE(FinishShown());
    Click(P::kIndividually, P::kWholeRange, P::kIndividually);
    EXPECT_FALSE(NextShown());
    EXPECT_TRUE(FinishShown());
    Click(P::kIndividually, P::kWholeRange, P::kWholeRange);
    EXPECT_TRUE(NextShown());
    // "Store to layer" enables what belongs to storing.
    Page().CheckDlgButton(P::kStoreToLayer, BST_UNCHECKED);
    // CheckDlgButton changes the box without sending a click, so the notification that makes the
    // page update its controls is sent by hand.
    Page().SendMessage(WM_COMMAND, MAKELONG(P::kStoreToLayer, BN_CLICKED), 0);
    EXPECT_FALSE(Enabled(P::kStoreLayer));
    EXPECT_FALSE(Enabled(P::kAddPoints));
    Page().CheckDlgButton(P::kStoreToLayer, BST_CHECKED);
    Page().SendMessage(WM_COMMAND, MAKELONG(P::kStoreToLayer, BN_CLICKED), 0);
    EXPECT_TRUE(Enabled(P::kStoreLayer));
    // Turning storing on again must not enable Merge, which point removal does not offer.
    EXPECT_FALSE(Enabled(P::kMerge));
}

// Next writes the page to the saved settings and the state, then picks the details page from the
// operation. With no operation set there is none to go to, and the process page stays active.
TEST_F(SectionProcessPageTest, NextStoresThePageAndOpensTheOperationsDetailsPage) {
    const struct {
        int operation;
        int page;
    } cases[] = {
        {kSectionOpInterpolate, kSectionPageInterpolate}, {kSectionOpRemovePoints, kSectionPageCodeOffset},
        {kSectionOpTransferPoints, kSectionPageCodeOffset}, {kSectionOpAbsoluteChange, kSectionPageChange},
        {kSectionOpExpandShrink, kSectionPageExpandShrink}, {kSectionOpBoxDeduct, kSectionPageBoxDeduct},
        {kSectionOpLayerDeduct, kSectionPageLayerDeduct},  {kSectionOpNone, kSectionPageProcess},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.operation);
        coreSetJobDefault("Vazuv", "ManipSwitch", "1,0,0,1,0");
        Open(c.operation);
        // Typed without the three decimals; the saved range checked at the end shows them added,
        // 12.500 and 80.000.
        Page().SetDlgItemText(P::kStartChainage, "12.5");
        Page().SetDlgItemText(P::kStopChainage, "80");
        Page().CheckDlgButton(P::kVerifySave, BST_CHECKED);
        Press(ID_WIZNEXT);
        EXPECT_EQ(m_sheet->GetActiveIndex(), m_sheet->SheetIndex(c.page));
        char text[64] = "";
        coreGetJobDefault("Vazuv", "ManipSwitch", "", text, sizeof text);
        // The third field has turned from 0 to 1 by the verify box ticked above, and the other
        // four are as they were.
        EXPECT_STREQ(text, "1,0,1,1,0");
        EXPECT_DOUBLE_EQ(sectionWizardState().startChainage, 12.5);
        // In the case without an operation the process page is still showing, so there is no
        // details page to go back from.
        if (c.page != kSectionPageProcess) {
            // Back on a details page returns to the process page.
            Press(ID_WIZBACK);
            EXPECT_EQ(m_sheet->GetActiveIndex(), 0);
        }
        m_sheet->DestroyWindow();
        m_sheet.reset();
    }
    char range[64] = "";
    dbfGetRoadDefault("Vazuv", "Range", "", range, sizeof range);
    // Read after the last pass; each pass typed the same two chainages.
    EXPECT_STREQ(range, "12.500,80.000");
}

// Tips and help are checked together because both hang on the ids of the page's controls.
TEST_F(SectionProcessPageTest, ThePageGivesItsTipsAndItsHelpTopic) {
    // Tips are given only while this setting is on, so the test turns it on before the page opens.
    roadState().toolTips = 1;
    Open(kSectionOpTransferPoints);
    const struct {
        int id;
        const char* tip;
    } tips[] = {
        {P::kStoreToLayer, "Check this option to store the processed cross sections"},
        {P::kStartChainage, "Enter the first chainage in chainages range to process"},
        {P::kStopChainage, "Enter the last chainage in chainages range to process"},
        {P::kProcessLayer, "Select the layer from which existing cross section data should be read"},
        {P::kStoreLayer, "Select the layer to which the altered cross section should be stored"},
        {P::kIndividually, "Select this option to provide details for each chainage in the range"},
        {P::kWholeRange, "Select this option to supply one set of details for the entire range"},
        {P::kVerifySave, "Check this option to be asked if each altered section must be saved"},
        {P::kByOffset, "Check this option to specify the details using offsets"},
        {P::kByCode, "Check this option to specify the details using PLC codes"},
        {P::kAddPoints, "Select this option to add new points to the cross section"},
        {P::kOverwrite, "Select this option to overwrite the old points with the new ones"},
        {P::kMerge, "Select this option to carry out a simultaneous delete and add of points"},
    };
    for (const auto& t : tips)
        EXPECT_EQ(AskedToolTip(Page(), t.id), t.tip) << t.id;
    // The sheet opened for the tips is closed first, as the runner below shows a wizard of its
    // own.
    m_sheet->DestroyWindow();
    m_sheet.reset();
    const std::filesystem::path pages = m_program / "Tevan6" / "Vazuv" / "Dialogs";
    std::filesystem::create_directories(pages);
    // A small page put where the help looks for its topic, so that F1 has a file to open.
    std::ofstream(pages / "Process_Details_Dialog.htm") << "<html></html>";
    uiClearAnswers();
    // The script presses F1 on one of the page's controls while the sheet is up. Cancel then
    // closes it, which the runner reports as 0.
    uiQueueAnswer(IDCANCEL, "key 1019 F1");
    EXPECT_EQ(DisplaySectionWizardRange(), 0);
    EXPECT_EQ(tHelpOpened(), "Vazuv/Dialogs/Process_Details_Dialog.htm");
}

// A chainage over the limit is replaced by the limit itself, 1000000, and the page does not move
// on. The user thus sees the changed value before it is used; a second Next accepts it.
TEST_F(SectionProcessPageTest, AChainageBeyondItsLimitIsPutBackAndTheNextRefused) {
    coreSetJobDefault("Vazuv", "ManipSwitch", "1,0,0,1,0");
    dbfSetRoadDefault("Vazuv", "Range", "0,100");
    Open(kSectionOpRemovePoints);
    Page().SetDlgItemText(P::kStopChainage, "2000000");
    // Answers the box that reports the limit; it opens inside Press, so the answer has to be
    // waiting.
    uiQueueAnswer(IDOK);
    Press(ID_WIZNEXT);
    EXPECT_EQ(m_sheet->GetActiveIndex(), 0);
    std::string text;
    Page().GetDlgItemText(P::kStopChainage, text);
    EXPECT_EQ(text, "1000000.000");
    char range[64] = "";
    dbfGetRoadDefault("Vazuv", "Range", "", range, sizeof range);
    // Still in the form the test wrote it, without decimals, which shows that the refused Next
    // saved nothing.
    EXPECT_STREQ(range, "0,100");
    // Pressed again, the value as put back goes through.
    Press(ID_WIZNEXT);
    EXPECT_EQ(m_sheet->GetActiveIndex(), m_sheet->SheetIndex(kSectionPageCodeOffset));
    dbfGetRoadDefault("Vazuv", "Range", "", range, sizeof range);
    EXPECT_STREQ(range, "0.000,1000000.000");
}

// Each runner opens the wizard at its own page and answers 1 for Finish and 0 for Cancel. The page
// numbers are the indexes of the factories in sectionWizardPages().
TEST_F(SectionProcessPageTest, TheRunnersOpenTheSheetAtTheirPage) {
    const struct {
        int (*runner)();
        int page;
    } cases[] = {
        {DisplaySectionWizardExpandShrink, 1}, {DisplaySectionWizardAbsoluteChange, 2},
        {DisplaySectionWizardBoxDeduct, 3},    {DisplaySectionWizardLayerDeduct, 4},
        {DisplaySectionWizardCodeOffset, 5},   {DisplaySectionWizardInterpolate, 6},
    };
    for (const auto& c : cases) {
        // The Cancel run at the end of each pass shows the page once more, so the count starts
        // again from zero.
        tDetailsPage::shown = 0;
        uiClearAnswers();
        uiQueueAnswer(ID_WIZFINISH);
        EXPECT_EQ(c.runner(), 1) << c.page;
        EXPECT_EQ(tDetailsPage::shown, 1) << c.page;
        uiQueueAnswer(IDCANCEL);
        EXPECT_EQ(c.runner(), 0) << c.page;
    }
    // A page no operation has set is not shown.
    sectionWizardPages()[kSectionPageBoxDeduct] = nullptr;
    uiClearAnswers();
    EXPECT_EQ(DisplaySectionWizardBoxDeduct(), 0);
    EXPECT_TRUE(uiModalRecords().empty());
    // One chainage at a time: the process page ends the wizard.
    coreSetJobDefault("Vazuv", "ManipSwitch", "1,0,0,0,0");
    uiQueueAnswer(ID_WIZFINISH);
    // Finish is offered on the process page when details are given chainage by chainage, so it
    // ends the wizard with 1 and no further page.
    EXPECT_EQ(DisplaySectionWizardRange(), 1);
    ASSERT_FALSE(uiModalRecords().empty());
    EXPECT_EQ(uiModalRecords().front().caption, "Section Wizard");
}

// --- the shared routines -------------------------------------------------------

const std::vector<tPoint> kFive = {{-10.5, 100.25}, {-3.2, 101.0}, {0, 101.5}, {3.25, 101.05}, {12.125, 99.875}};
// Five and seven points together test unequal columns in the pair listing. Five also runs over the
// four points that fit on a line of the compact one.
const std::vector<tPoint> kSeven = {{-12, 99}, {-5, 100.5}, {0, 101}, {5, 100.5}, {8, 100.1}, {12, 99.2}, {15.5, 98.75}};

class SectionRoutinesTest : public SectionWizardTest {};

// The lines worked out with Python's printf-style formatting.
TEST_F(SectionRoutinesTest, TheThreeListingsWriteTheirLayouts) {
    const XSECTION five = SectionOf(120.5, kFive);
    const XSECTION seven = SectionOf(120.5, kSeven);
    const XSECTION none = SectionOf(60, {});
    ListSectionPoints(five, "Layer 2");
    EXPECT_EQ(Report(), (std::vector<std::string>{
                            "  Station :- 120.500      Layer 2",
                            "",
                            "   No.     Dist.      Elev.",
                            "   ===     =====      =====",
                            "     1    -10.500    100.250",
                            "     2     -3.200    101.000",
                            "     3      0.000    101.500",
                            "     4      3.250    101.050",
                            "     5     12.125     99.875",
                            "",
                        }));
    m_report->Clear();
    // Four points to a line, so five points take two lines, each ending in a blank after its last
    // level. This routine adds the station line and a closing empty line.
    ListSectionCompact(five, "Layer 2");
    EXPECT_EQ(Report(), (std::vector<std::string>{
                            "  Station :- 120.500      Layer 2",
                            "   -10.500  100.250   -3.200  101.000    0.000  101.500    3.250  101.050 ",
                            "    12.125   99.875 ",
                            "",
                        }));
    m_report->Clear();
    int escape = 0;
    // The same lines of points as above without heading or closing line, for callers that write
    // their own. The escape flag is handed in as 0, so the listing runs to its end.
    ListPointsCompact(five, escape);
    EXPECT_EQ(Report(), (std::vector<std::string>{
                            "   -10.500  100.250   -3.200  101.000    0.000  101.500    3.250  101.050 ",
                            "    12.125   99.875 ",
                        }));
    m_report->Clear();
    // The rows go on until the longer section ends: after the fifth point the left half is filled
    // with blanks, so that points 6 and 7 stay in their column.
    ListSectionPair(five, seven, "Layer 1", "Layer 2");
    EXPECT_EQ(Report(), (std::vector<std::string>{
                            "  Station :- 120.500   ",
                            "   Layer 1                        Layer 2",
                            "",
                            "   No.     Dist.      Elev.       No.     Dist.      Elev.",
                            "   ===     =====      =====       ===     =====      =====",
                            "     1    -10.500    100.250        1    -12.000     99.000",
                            "     2     -3.200    101.000        2     -5.000    100.500",
                            "     3      0.000    101.500        3      0.000    101.000",
                            "     4      3.250    101.050        4      5.000    100.500",
                            "     5     12.125     99.875        5      8.000    100.100",
                            "                                    6     12.000     99.200",
                            "                                    7     15.500     98.750",
                            "",
                        }));
    // The second column alone when the first section is the shorter one
    // ends; nothing at all for empty sections.
    m_report->Clear();
    ListSectionPair(none, none, "a", "b");
    ListSectionPoints(none, "a");
    ListSectionCompact(none, "a");
    ListPointsCompact(none, escape);
    EXPECT_TRUE(Report().empty());
    ListSectionPair(none, SectionOf(0, {{1, 2}}), "a", "b");
    // Five heading lines come first, so index 5 is the first row. One empty section does not
    // suppress the pair; the other is still listed on its side.
    EXPECT_EQ(Report().at(5), "                                    1      1.000      2.000");
}

// Both listings stop on the flag but still close with their empty line, so the report keeps its
// layout after an Escape.
TEST_F(SectionRoutinesTest, EscapeEndsAListingEarly) {
    sectionWizardState().escape = 1;
    // Four heading lines and the closing empty line make the five lines expected below; a full
    // listing would have ten.
    ListSectionPoints(SectionOf(10, kFive), "Layer 1");
    // The heading, then no point: the flag is polled before each.
    EXPECT_EQ(Report().size(), 5u);
    m_report->Clear();
    // Here the flag is looked at after a row is written: five heading lines, one row and the
    // closing line make seven.
    ListSectionPair(SectionOf(10, kFive), SectionOf(10, kSeven), "a", "b");
    // One pair line, then the flag is seen.
    EXPECT_EQ(Report().size(), 7u);
}

// The view shows the frame widened across or down to the window's shape,
// about the same centre.
::testing::AssertionResult Shows(const _bsRECT& frame) {
    _bsRECT v{};
    dbfRoadGetViewLimits(v);
    // The heights are top less bottom, because levels grow upwards in the view.
    const double w = frame.right - frame.left, h = frame.bottom - frame.top;
    const double vw = v.right - v.left, vh = v.bottom - v.top;
    // The sums are twice the centre, so no halving is needed; the tolerance of 0.001 allows the
    // centre half of that.
    const bool centred = std::fabs((v.left + v.right) - (frame.left + frame.right)) < 1e-3 &&
                         std::fabs((v.bottom + v.top) - (frame.bottom + frame.top)) < 1e-3;
    // One direction must match the frame exactly and the other be at least as large. A view that
    // is larger both ways, or that cuts the frame, does not pass.
    const bool fitted =
        (std::fabs(vw - w) < 1e-6 && vh >= h - 1e-6) || (std::fabs(vh - h) < 1e-6 && vw >= w - 1e-6);
    if (centred && fitted)
        return ::testing::AssertionSuccess();
    char text[160];
    // The view and the frame go into the failure message, so a test that fails shows both without
    // a debugger.
    std::snprintf(text, sizeof text, "view %g %g %g %g for the frame %g %g %g %g", v.left, v.right, v.bottom, v.top,
                  frame.left, frame.right, frame.bottom, frame.top);
    return ::testing::AssertionFailure() << text;
}

// The margin is a quarter of the span of the levels, or 5 if that is more, and it is added on all
// four sides of the box around both sections.
TEST_F(SectionRoutinesTest, ThePreviewFitsBothWorkSectionsWithAQuarterOfTheirSpanAtLeastFiveMetres) {
    coreSetDefaultInt("Vazuv", "Ratio", 1);
    // Levels spanning 8 m: a quarter is 2, so 5 m all round.
    processSection() = SectionOf(30, {{-10, 96}, {0, 100}, {6, 98}});
    // Both sections together run from -10 to 14 and from 96 to 104. With 5 all round that gives
    // -15 to 19 and 91 to 109, the frame checked below.
    resultSection() = SectionOf(30, {{-4, 97}, {14, 104}});
    PreviewWorkSections();
    ASSERT_NE(dbfRoadWnd(), nullptr);
    // The third field is the view's top level, the fourth its bottom.
    EXPECT_TRUE(Shows({-15, 19, 109, 91}));
    // Spanning 40 m: 10 m all round; an empty result leaves the process alone.
    processSection() = SectionOf(30, {{-20, 80}, {0, 120}, {30, 90}});
    // Only the count is set to 0 and the old points stay in the array, so the preview has to go by
    // the count. Levels from 80 to 120 then give a margin of 10.
    resultSection().count = 0;
    PreviewWorkSections();
    EXPECT_TRUE(Shows({-30, 40, 130, 70}));
    // Both empty: the window goes.
    processSection().count = 0;
    PreviewWorkSections();
    // With nothing to show, the window is closed and not left with the last picture.
    EXPECT_EQ(dbfIsRoadWin(), 0);
}

// Both checks answer kSectionRangeFits without a box when the range is usable. Otherwise they show
// the error with the section's chainage and hand back the button pressed, from which the caller
// decides whether to go on.
TEST_F(SectionRoutinesTest, TheLimitChecksAnswerSevenOrTheButtonOfTheErrorBox) {
    // The levels play no part in these checks. The offsets run from -8 to 9, and the point at 0 is
    // the centre line from which codes are counted.
    const XSECTION section = SectionOf(55, {{-8, 1}, {-2, 1}, {0, 1}, {3, 1}, {9, 1}});
    SectionWizardState& s = sectionWizardState();
    const struct {
        const char* name;
        double left, right;
        int answer;
        int expected;
    } offsets[] = {
        {"inside", -3, 4, 0, kSectionRangeFits},
        {"wider than the section", -50, 50, 0, kSectionRangeFits},
        {"touching the last offset", 9, 12, 0, kSectionRangeFits},
        {"equal offsets", 2, 2, IDOK, IDOK},
        {"equal offsets, cancelled", 2, 2, IDCANCEL, IDCANCEL},
        {"left above right", 4, -3, IDOK, IDOK},
        {"all right of the section", 9.5, 12, IDCANCEL, IDCANCEL},
        {"all left of the section", -20, -8.001, IDOK, IDOK},
    };
    for (const auto& c : offsets) {
        SCOPED_TRACE(c.name);
        uiClearAnswers();
        s.leftOffset = c.left;
        s.rightOffset = c.right;
        // Queued just for the cases that bring up a box, so the ones that fit run with no answer
        // waiting.
        if (c.answer != 0)
            uiQueueAnswer(c.answer);
        EXPECT_EQ(CheckOffsetRange(section), c.expected);
        EXPECT_EQ(Boxes(), c.answer != 0 ? std::vector<std::string>{"Error: Invalid parameters for chainage 55.000"}
                                         : std::vector<std::string>{});
    }
    s.byPointCodes = 1;
    const struct {
        int left, right;
        int first, last;
        int expected;
    } codes[] = {
        {-1, 1, 1, 3, kSectionRangeFits},  // either side of the centre line
        {-99, 99, 0, 4, kSectionRangeFits},
        {0, 0, 2, 2, kSectionRangeFits},
        {1, -1, 3, 1, IDOK},       // left after right
        {-100, 99, -1, 4, IDOK},   // no point coded -100
    };
    for (const auto& c : codes) {
        SCOPED_TRACE(c.left);
        uiClearAnswers();
        uiQueueAnswer(IDOK);
        s.leftCode = c.left;
        s.rightCode = c.right;
        // Starts from a value no case expects, which proves that the indexes were written by the
        // check, also when it reports an error.
        int first = 77, last = 77;
        EXPECT_EQ(CheckCodeRange(first, last, section), c.expected);
        EXPECT_EQ(first, c.first);
        EXPECT_EQ(last, c.last);
    }
    // By offsets the indexes handed in are judged as they are.
    s.byPointCodes = 0;
    // With codes off the check does not look the indexes up. 2 before 1 is an error, and the equal
    // pair 1 and 1 tried next is a range of one point that fits.
    int first = 2, last = 1;
    uiQueueAnswer(IDCANCEL);
    EXPECT_EQ(CheckCodeRange(first, last, section), IDCANCEL);
    first = 1;
    EXPECT_EQ(CheckCodeRange(first, last, section), kSectionRangeFits);
}

// Two flags give four results for the value 1.5 on the point (3, 100): added to the level 101.5,
// added to the offset 4.5, set as the level 1.5, set as the offset 1.5. The first point must stay
// as it is.
TEST_F(SectionRoutinesTest, APointChangesByOrToTheValue) {
    const struct {
        int addAsConstant, toElevation;
        double offset, level;
    } cases[] = {{1, 1, 3, 101.5}, {1, 0, 4.5, 100}, {0, 1, 3, 1.5}, {0, 0, 1.5, 100}};
    for (const auto& c : cases) {
        XSECTION section = SectionOf(0, {{-2, 99}, {3, 100}});
        sectionWizardState().addAsConstant = c.addAsConstant;
        sectionWizardState().toElevation = c.toElevation;
        // The index counts from 0, so 1 is the second point.
        ChangePointValue(1.5, 1, section);
        EXPECT_EQ(Text(PointsOf(section)), Text({{-2, 99}, {c.offset, c.level}}));
    }
    // The target starts with capacity 0, so the capacity found below was set by CopySection.
    XSECTION copy{};
    XSECTION from = SectionOf(12, kFive);
    // Identifier and code are given values of their own because the text comparison used elsewhere
    // leaves them out.
    from.points[2].identifier = 7;
    from.points[2].code = -101;
    CopySection(copy, from);
    EXPECT_EQ(copy.count, 5);
    EXPECT_EQ(copy.capacity, kSectionCapacity);
    EXPECT_DOUBLE_EQ(copy.chainage, 12);
    EXPECT_DOUBLE_EQ(copy.points[2].identifier, 7);
    EXPECT_EQ(copy.points[2].code, -101);
}

// Calls the store step directly for the combinations of store and verify. With storing off the
// question must not be asked, even though verify is on.
TEST_F(SectionRoutinesTest, TheStoreStepStoresOnlyWhenAskedAndAfterYes) {
    ASSERT_NO_FATAL_FAILURE(MakeRoad());
    // The walk opens the road for its steps; this test calls the store step without a walk and has
    // to open and close it itself.
    ASSERT_EQ(dbfRoadOpen(), 1);
    SectionWizardState& s = sectionWizardState();
    s.storeLayer = 2;
    XSECTION raised = SectionOf(40, {{-1, 5}, {1, 5}});
    const struct {
        int store, verify, answer;
        SectionStoreResult stored;
    } cases[] = {{0, 1, 0, kSectionNotStored},
                 {1, 1, IDNO, kSectionNotStored},
                 {1, 0, 0, kSectionStored},
                 {1, 1, IDYES, kSectionStored}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        XSECTION old = SectionOf(40, kOldStore);
        // The old section is written back before each case, or a result stored by one case would
        // pass for that of the next.
        dbfStoreSect(40, 2, &old);
        uiClearAnswers();
        if (c.answer != 0)
            uiQueueAnswer(c.answer);
        s.storeToLayer = c.store;
        s.verifySave = c.verify;
        EXPECT_EQ(StoreWorkSection(40, raised, "Layer 2"), c.stored);
        XSECTION now{};
        // The section read into must say how many points it can take before it is handed to
        // dbfGrabSect.
        now.capacity = kSectionCapacity;
        dbfGrabSect(40, 2, &now);
        EXPECT_EQ(Text(PointsOf(now)), Text(c.stored == kSectionStored ? PointsOf(raised) : kOldStore));
        EXPECT_EQ(Boxes().size(), c.answer != 0 ? 1u : 0u);
    }
    // Each pass clears the records, so this is the box of the last case alone.
    EXPECT_EQ(Boxes(), (std::vector<std::string>{"Verify: Chg 40.000 - OK to store section to Layer 2"}));
    dbfRoadClose();
}

// --- operations through their commands, on their own pages ----------------------

class SectionWizardCommandsTest : public SectionWizardTest {
protected:
    // The base SetUp has just put the plain details pages in place; this restores the saved table,
    // so the commands run with their own pages and arithmetic.
    void SetUp() override {
        SectionWizardTest::SetUp();
        sectionWizardPages() = m_pages;
    }
    // One chainage, 0, over the whole range; Next then Finish.
    void RunAtZero(void (*command)(), const char* manip, const std::string& processPage = "") {
        coreSetJobDefault("Vazuv", "ManipSwitch", manip);
        // Start and stop are both 0, so the walk takes the one record there and the rest of the
        // road stays out of the checks.
        dbfSetRoadDefault("Vazuv", "Range", "0,0");
        m_report->Clear();
        uiClearAnswers();
        // An extra script for the process page runs before Next is pressed, so it must end in a
        // semicolon and a blank to join on.
        uiQueueAnswer(ID_WIZFINISH, processPage + "press 12324");
        command();
    }
};

// -4.5 is halfway between levels 99.5 and 100, giving 99.75, and 2 halfway between 100.2 and 99.9,
// giving 100.05. Added, they join the old points at -5 and 5; over the layer, they replace them.
// The heading lists the offsets in rising order even when typed otherwise.
TEST_F(SectionWizardCommandsTest, InterpolationPlacesEachEntryAndStoresOrListsIt) {
    ASSERT_NO_FATAL_FAILURE(MakeRoad());
    // At chainage 0: -4.5 lies between (-6, 99.5) and (-3, 100), 2 between
    // (0, 100.2) and (4, 99.9).
    const struct {
        const char* name;
        const char* manip;
        const char* entries;
        const char* heading;
        std::string stored;
        std::vector<std::string> lines;
    } cases[] = {
        {"added to the store layer", "1,0,0,1,0", "2.000,-4.500", "  Interpolate at Offset(s) : -4.500m, 2.000m",
         Text({{-5, 90}, {-4.5, 99.75}, {2, 100.05}, {5, 90}}), {}},
        {"over the store layer", "1,1,0,1,0", "-4.500,2.000", "  Interpolate at Offset(s) : -4.500m, 2.000m",
         Text({{-4.5, 99.75}, {2, 100.05}}), {}},
        {"listed, not stored", "0,0,0,1,0", "-4.500,2.000", "  Interpolate at Offset(s) : -4.500m, 2.000m",
         Text(kOldStore), {"       0.000       99.750", "       0.000      100.050"}},
        // Interpolation opens by offsets whatever was saved: codes are chosen.
        {"by codes, not stored", "0,0,0,1,1", "-1,1", "  Interpolate at PLC(s) : -1.000 plc, 1.000 plc",
         Text(kOldStore), {"       0.000     no level", "       0.000     no level"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new road for each case, since the cases that store would change the layer the next one
        // starts from.
        ASSERT_NO_FATAL_FAILURE(MakeRoad());
        coreSetJobDefault("Vazuv", "InterpOff", c.entries);
        coreSetJobDefaultInt("Vazuv", "InterpLayer", 0);
        // Character 8 of the line is its fifth field, by point codes. When it is 1, the script
        // chooses codes on the process page, which opened by offsets.
        RunAtZero(&roadSectionElevationInterpolate, c.manip, c.manip[8] == '1' ? "press 1447; " : "");
        EXPECT_EQ(StoreLayer()[0], c.stored);
        const std::vector<std::string> report = Report();
        // Fatal, because the next check copies the first six lines.
        ASSERT_GE(report.size(), 6u);
        EXPECT_EQ(std::vector<std::string>(report.begin(), report.begin() + 6),
                  (std::vector<std::string>{"  Elevation Interpolation", "  =======================", "",
                                            "  Elevations derived from Layer 1", c.heading, ""}));
        for (const std::string& line : c.lines)
            EXPECT_NE(std::find(report.begin(), report.end(), line), report.end()) << line;
        // Stored results are listed as a pair, the others only by their lines.
        EXPECT_EQ(Stations().size(), c.lines.empty() ? 1u : 0u);
    }
}

// With this setting the store layer keeps its own offsets, -5 and 5, and takes new levels from the
// process layer. The offset 1 in the list adds no point.
TEST_F(SectionWizardCommandsTest, InterpolationCanLevelTheWholeStoreLayerAgain) {
    ASSERT_NO_FATAL_FAILURE(MakeRoad());
    coreSetJobDefault("Vazuv", "InterpOff", "1.000");
    coreSetJobDefaultInt("Vazuv", "InterpLayer", 1);
    RunAtZero(&roadSectionElevationInterpolate, "1,0,0,1,0");
    // -5 a third of the way from (-6, 99.5) to (-3, 100); 5 a seventh from
    // (4, 99.9) to (11, 98.4).
    const std::string stored = StoreLayer()[0];
    // Comes to 99.6667 and 99.6857 in place of the old level 90 at both offsets.
    EXPECT_EQ(stored, Text({{-5, 99.5 + 0.5 / 3}, {5, 99.9 - 1.5 / 7}}));
    EXPECT_EQ(Report().at(4), "  Alter elevations of Layer 2");
}

// An operation can find nothing to build at a chainage. The report then says so on the station's
// line, and the old store section is kept, although storing is on.
TEST_F(SectionWizardCommandsTest, ALayerDeductionThatLeavesNoLayerIsListedAndNotStored) {
    ASSERT_NO_FATAL_FAILURE(MakeRoad());
    // No process point lies between crossfall offsets 20 and 30.
    coreSetJobDefault("Vazuv", "LayerDeduct", "0.200,20.000,30.000,0.000,0.000,0,0");
    // Wider than the section, which runs from -12 to 11, so the limits are met and the missing
    // layer is due to the crossfall offsets alone.
    coreSetJobDefault("Vazuv", "Process", "-50.000,50.000,-1,1");
    RunAtZero(&roadSectionLayerDeduct, "1,0,0,1,0");
    const std::vector<std::string> report = Report();
    EXPECT_NE(std::find(report.begin(), report.end(), "  Station :- 0.000        no layer"), report.end());
    EXPECT_EQ(StoreLayer()[0], Text(kOldStore));
    // Between -3 and 3 the layer is there and stored.
    ASSERT_NO_FATAL_FAILURE(MakeRoad());
    coreSetJobDefault("Vazuv", "LayerDeduct", "0.200,-3.500,3.500,0.000,0.000,0,0");
    RunAtZero(&roadSectionLayerDeduct, "1,0,0,1,0");
    EXPECT_NE(StoreLayer()[0], Text(kOldStore));
    // A layer that was built is listed as a pair in the usual way, so the station appears once and
    // without the remark.
    EXPECT_EQ(Stations(), std::vector<std::string>{Station(0)});
}

}  // namespace
