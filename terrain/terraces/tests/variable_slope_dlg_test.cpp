// The variable-slope dialogs run headless with queued answers: the details
// written to the job on OK, the volume controls following the optimisation
// box, and the walk round a terrace's sides with each side highlighted.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "asked_tool_tip.h"
#include "cad/window/cad_window.h"
#include "core/defaults.h"
#include "platform/ui/controls.h"
#include "terrace_dialog_runners.h"
#include "terrace_shared.h"
#include "terrace_site_fixture.h"
#include "terrain_families.h"
#include "variable_details_dlg.h"
#include "variable_slope_dlg.h"

namespace {

using VD = CVariableDetailsDlg;
using VS = CVariableSlopeDlg;

// What the controls showed at each OK or Cancel, before it acted.
struct VariablePress {
    // Stays 0 for the details dialog, which has no sides; for the slopes dialog it is the 1-based
    // side being asked at the press.
    unsigned side = 0;
    // Keyed by control id and filled only for the ids the watcher was given. Looking up another id
    // with [] adds an empty or false entry instead of failing.
    std::map<int, std::string> texts, tips;
    std::map<int, bool> enabled, checked;
    bool tipsOn = false;
};

// Sits between the queued answers and the real dialog and takes a snapshot at each OK or Cancel.
// An OK that the dialog refuses is recorded too, so the number of presses can exceed the number of
// accepted answers.
template <class Dialog>
class WatchedVariableDlg : public Dialog {
public:
    // The remaining arguments are forwarded with their reference kind kept, so a slopes vector
    // passed by name reaches the dialog as the test's own vector. A copy made here would hide the
    // results the tests read afterwards.
    template <class... Arguments>
    explicit WatchedVariableDlg(std::vector<int> ids, Arguments&&... arguments)
        : Dialog(std::forward<Arguments>(arguments)...), m_ids(std::move(ids)) {}
    // The snapshot must come first: the base handler may move on to the next side, and the press
    // would then be filed under the wrong one.
    void OnOK() override {
        Watch();
        Dialog::OnOK();
    }
    void OnCancel() override {
        Watch();
        Dialog::OnCancel();
    }
    std::vector<VariablePress> presses;

private:
    void Watch() {
        VariablePress press;
        // Decided at compile time, so that Side() is never looked up in a dialog type other than
        // the slopes dialog.
        if constexpr (std::is_same_v<Dialog, CVariableSlopeDlg>)
            press.side = this->Side();
        // The answer of the call is taken as the setting before it, so the tips are switched off
        // only to learn their state. The next line puts that state back before any tip is asked
        // for.
        press.tipsOn = this->EnableToolTips(FALSE) != FALSE;
        this->EnableToolTips(press.tipsOn ? TRUE : FALSE);
        for (int id : m_ids) {
            // An id that is not on the dialog has no window, and the pointer is used unchecked, so
            // the watched ids must all belong to the dialog under test.
            CWnd* control = this->GetDlgItem(id);
            control->GetWindowText(press.texts[id]);
            press.tips[id] = AskedToolTip(*this, id);
            press.enabled[id] = control->IsWindowEnabled() != FALSE;
            press.checked[id] = this->IsDlgButtonChecked(id) == BST_CHECKED;
        }
        presses.push_back(std::move(press));
    }
    std::vector<int> m_ids;
};

// Gives the tests a small closed terrace, access to the job's keys and the command state, and
// readers for the recorded drawing calls. The terrace perimeter and command state live outside the
// fixture, so a test has to set whatever it depends on.
class VariableSlopeDialogs : public TerraceSiteTest {
protected:
    void SetUp() override {
        TerraceSiteTest::SetUp();
        terrainState().toolTips = 1;
        // Pens of their own colours, so that a highlight shows which it is.
        TerraceFamily& f = terrainFamilies().terrace;
        f.fillPen = 4;
        f.perimPen = 2;
        // The drawing record identifies a pen by its colour only. If both pens shared one,
        // lighting a side and drawing it back would look the same and the highlight checks would
        // prove nothing.
        ASSERT_NE(m_cad->gsGetPenColor(f.fillPen), m_cad->gsGetPenColor(f.perimPen));
    }
    void TearDown() override {
        // The perimeter is shared state that outlives the fixture; left filled, it would hand the
        // next test references to this test's points.
        terrainTerraceShared().perimeter.clear();
        TerraceSiteTest::TearDown();
    }
    static TerraceCommandState& State() { return terrainFamilies().terraceState; }
    // A key that is absent reads as an empty string, which is how the tests check that nothing was
    // written.
    static std::string Job(const char* section, const char* key) {
        char value[256] = {};
        coreGetJobDefault(section, key, "", value, sizeof value);
        return value;
    }
    // Replaces the whole list, so names from an earlier case cannot linger. The items count from 1
    // and end with a "Null" entry: a count of 2 gives Item1 = Pond1, Item2 = Pond2 and Item3 =
    // Null, while a count of 0 leaves Item1 = Null alone.
    static void PolygonNames(int count) {
        coreDeleteJobSection("Polygon Names");
        for (int i = 1; i <= count; ++i)
            coreSetJobDefault("Polygon Names", ("Item" + std::to_string(i)).c_str(),
                              ("Pond" + std::to_string(i)).c_str());
        coreSetJobDefault("Polygon Names", ("Item" + std::to_string(count + 1)).c_str(), "Null");
    }
    // A triangle terrace traced clockwise from its leftmost point: T1, T2, T3
    // and T1 again, a count of 4.
    void TriangleTerrace() {
        // Each pair is y then x, the order in which the points are stored and the segments are
        // drawn.
        m_corners = {{1300, 2100}, {1340, 2100}, {1340, 2140}};
        std::vector<unsigned>& perimeter = terrainTerraceShared().perimeter;
        perimeter.clear();
        for (std::size_t i = 0; i < m_corners.size(); ++i)
            perimeter.push_back(
                Point("T" + std::to_string(i + 1), m_corners[i].first, m_corners[i].second, 7, 2));
        // The repeated reference closes the ring: four references make three sides. The slopes
        // vectors in the tests hold one entry more than the count, which is five.
        perimeter.push_back(perimeter.front());
        State().perimeterCount = static_cast<unsigned>(perimeter.size());
    }
    // Side k of the triangle (from corner k - 1 to corner k) as the device
    // draws it.
    std::string SideSegment(unsigned side) {
        // Sides count from 1 and the modulo closes the ring: side 1 runs from corner 0 to corner
        // 1, and side 3 from corner 2 to 3 % 3 = corner 0. Side 0 is not valid.
        const auto& a = m_corners[(side - 1) % m_corners.size()];
        const auto& b = m_corners[side % m_corners.size()];
        return Segment(a.first, a.second, b.first, b.second);
    }
    // Each segment the calls drew, with the colour of the pen of each drawing
    // in order.
    static std::map<std::string, std::vector<std::string>> PensBySegment(
        const std::vector<std::string>& calls) {
        // Replays the calls while tracking the current pen and position, since a LineTo record
        // carries only its end point. The key has a direction, so the same line drawn from the
        // other end counts as a different segment.
        std::map<std::string, std::vector<std::string>> pens;
        std::string pen, from;
        for (const std::string& call : calls) {
            // The colour is the text after the last comma without the closing bracket: in
            // "SelectPen(0,255)" the comma is at 11 of 16 characters, so 16 - 11 - 2 = 3
            // characters are taken, giving "255".
            if (call.rfind("SelectPen(", 0) == 0)
                pen = call.substr(call.rfind(',') + 1, call.size() - call.rfind(',') - 2);
            else if (call.rfind("MoveTo(", 0) == 0)
                from = call.substr(6);
            else if (call.rfind("LineTo(", 0) == 0) {
                // Cutting at 6 keeps the opening bracket of the point, because "LineTo(" is 7
                // characters long; both ends of the key keep their brackets.
                pens[from + "-" + call.substr(6)].push_back(pen);
                // A line leaves the position at its end, so chained LineTo calls without a MoveTo
                // between them still get the right start point.
                from = call.substr(6);
            }
        }
        return pens;
    }
    std::string Colour(int pen) { return std::to_string(m_cad->gsGetPenColor(pen)); }

    std::vector<std::pair<double, double>> m_corners;
};

TEST_F(VariableSlopeDialogs, ATriangleTerraceIsAskedSideBySideAndItsFirstSideIsRepeated) {
    TriangleTerrace();
    State().cutSlope = 1.25;
    State().fillSlope = 3;
    // Filled with -1, which no side is given here, so an entry the dialog leaves alone can be told
    // from one it wrote.
    std::vector<BankSlopes> slopes(5, BankSlopes{-1, -1});
    WatchedVariableDlg<CVariableSlopeDlg> dialog({VS::kCutSlope, VS::kFillSlope}, &Frame(),
                                                 terrainTerraceShared().perimeter, slopes);
    // Before the dialog runs no side is being asked; the first one is taken up when it opens.
    EXPECT_EQ(dialog.Side(), 0u);
    // Side 2 changes only its cut slope: its fill slope is side 1's.
    uiQueueAnswer(IDOK, "type 1089 0.5; type 1090 2.25");
    uiQueueAnswer(IDOK, "type 1089 4");
    uiQueueAnswer(IDOK, "type 1089 6.125; type 1090 7");
    uiQueueAnswer(IDCANCEL);  // not taken: the third OK closes the dialog
    const std::vector<std::string> calls = CallsWhile([&] { EXPECT_EQ(dialog.DoModal(), IDOK); });
    ASSERT_EQ(dialog.presses.size(), 3u);
    // The fields already read to three decimals at the press, and the second press still shows the
    // fill slope of 2.250 carried over from side 1.
    const char* shown[] = {"0.500 2.250", "4.000 2.250", "6.125 7.000"};
    for (unsigned i = 0; i < 3; ++i) {
        EXPECT_EQ(dialog.presses[i].side, i + 1);
        EXPECT_EQ(dialog.presses[i].texts[VS::kCutSlope] + " " + dialog.presses[i].texts[VS::kFillSlope],
                  shown[i]);
    }
    // Entries 0 to 2 are sides 1 to 3. Entry 3, for the repeated closing reference, is never
    // written, and entry 4, at the index equal to the count, repeats side 1.
    const std::vector<std::pair<double, double>> expected{
        {0.5, 2.25}, {4, 2.25}, {6.125, 7}, {-1, -1}, {0.5, 2.25}};
    ASSERT_EQ(slopes.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(slopes[i].cutSlope, expected[i].first) << i;
        EXPECT_EQ(slopes[i].fillSlope, expected[i].second) << i;
    }
    // The job holds a single pair of slopes, so the last side's answer is what remains as the
    // default for the next run; the command state ends with the same pair.
    EXPECT_EQ(Job("Banks", "CutSlope"), "6.125");
    EXPECT_EQ(Job("Banks", "FillSlope"), "7.000");
    EXPECT_EQ(State().cutSlope, 6.125);
    EXPECT_EQ(State().fillSlope, 7);

    // Each side lit in the fill pen as it is asked, then drawn back in the
    // perimeter pen once answered.
    const auto pens = PensBySegment(calls);
    for (unsigned side = 1; side <= 3; ++side) {
        SCOPED_TRACE(side);
        ASSERT_EQ(pens.count(SideSegment(side)), 1u);
        // Comparing the whole list also proves that a side is drawn exactly twice, first lit and
        // then restored.
        EXPECT_EQ(pens.at(SideSegment(side)), (std::vector<std::string>{Colour(4), Colour(2)}));
    }
    // In order round the terrace: side k is answered before side k + 1 is lit.
    std::vector<std::string> order;
    // The map from PensBySegment is sorted by key and loses the order between sides, so the calls
    // are walked again. Here the start point is not advanced after a LineTo, so each new side is
    // expected to begin with its own MoveTo.
    std::string from;
    for (const std::string& call : calls) {
        if (call.rfind("MoveTo(", 0) == 0)
            from = call.substr(6);
        else if (call.rfind("LineTo(", 0) == 0)
            order.push_back(from + "-" + call.substr(6));
    }
    EXPECT_EQ(order, (std::vector<std::string>{SideSegment(1), SideSegment(1), SideSegment(2), SideSegment(2),
                                               SideSegment(3), SideSegment(3)}));
}

TEST_F(VariableSlopeDialogs, TheRunnerLoadsTheJobsSlopesAndCancelAtSideTwoWritesNothing) {
    TriangleTerrace();
    coreSetJobDefault("Banks", "CutSlope", "1.75");
    // The 99 would show up in the results if the runner used the slopes left in the command state
    // instead of loading the job's.
    State().cutSlope = State().fillSlope = 99;
    std::vector<BankSlopes> slopes(5);
    // Only the fill slope is typed, so side 1's cut slope has to come from the job's 1.75.
    uiQueueAnswer(IDOK, "type 1090 2.5");
    uiQueueAnswer(IDCANCEL);
    EXPECT_EQ(terrainVariableSlopeDialog(slopes), 0);
    // One dialog is reused for all the sides; moving to side 2 does not open another.
    EXPECT_EQ(DialogsShown("Variable Slope Details"), 1);
    // Side 1 was given before the Cancel; the run drops it with the rest.
    EXPECT_EQ(slopes[0].cutSlope, 1.75);
    EXPECT_EQ(slopes[0].fillSlope, 2.5);
    for (std::size_t i = 1; i < slopes.size(); ++i)
        EXPECT_EQ(slopes[i].cutSlope + slopes[i].fillSlope, 0) << i;
    EXPECT_EQ(Job("Banks", "CutSlope"), "1.75");
    EXPECT_EQ(Job("Banks", "FillSlope"), "");

    // Three OKs go round; the missing fill slope is the job's default.
    uiClearAnswers();
    // Set again to show that neither the 99 nor the 2.5 typed before the Cancel survives: the fill
    // slope must come out as the default of 2.
    State().cutSlope = State().fillSlope = 99;
    for (int side = 1; side <= 3; ++side)
        uiQueueAnswer(IDOK, "type 1089 " + std::to_string(side));
    EXPECT_EQ(terrainVariableSlopeDialog(slopes), 1);
    // Entry 4 repeats side 1, which was typed as 1, and not side 3, which was typed last.
    EXPECT_EQ(slopes[4].cutSlope, 1);
    EXPECT_EQ(slopes[4].fillSlope, 2);
    EXPECT_EQ(slopes[2].cutSlope, 3);
    EXPECT_EQ(Job("Banks", "CutSlope"), "3.000");
    EXPECT_EQ(Job("Banks", "FillSlope"), "2.000");
}

// A count the slopes cannot hold or the references do not reach is walked
// only as far as both go.
TEST_F(VariableSlopeDialogs, SlopesTooShortForThePerimeterAreLengthened) {
    // Starting from an empty vector, the runner must make room itself: a count of 4 needs 5
    // entries, the last for the repeat of side 1.
    TriangleTerrace();
    std::vector<BankSlopes> slopes;
    for (int side = 1; side <= 3; ++side)
        uiQueueAnswer(IDOK, "type 1089 " + std::to_string(side));
    EXPECT_EQ(terrainVariableSlopeDialog(slopes), 1);
    ASSERT_EQ(slopes.size(), 5u);
    EXPECT_EQ(slopes[4].cutSlope, 1);

    uiClearAnswers();
    State().perimeterCount = 9;  // beyond the four references traced
    // The vector is now both too short and not empty. The sides are typed as 5, 6 and 7 so that
    // values left from the first run cannot pass for new ones.
    slopes.assign(2, BankSlopes{});
    for (int side = 1; side <= 3; ++side)
        uiQueueAnswer(IDOK, "type 1089 " + std::to_string(side + 4));
    // Left unused if the walk stops after three sides. Were a fourth side asked because of the
    // count of 9, this Cancel would turn the answer into 0.
    uiQueueAnswer(IDCANCEL);
    EXPECT_EQ(terrainVariableSlopeDialog(slopes), 1);
    // The size follows the four references that exist, 4 + 1, and not the count of 9.
    ASSERT_EQ(slopes.size(), 5u);
    EXPECT_EQ(slopes[2].cutSlope, 7);
    EXPECT_EQ(slopes[4].cutSlope, 5);
}

TEST_F(VariableSlopeDialogs, ASlopeOutOfRangeIsPutBackAndTheSideAskedAgain) {
    TriangleTerrace();
    std::vector<BankSlopes> slopes(5);
    WatchedVariableDlg<CVariableSlopeDlg> dialog({}, &Frame(), terrainTerraceShared().perimeter, slopes);
    uiQueueAnswer(IDOK, "type 1089 20000");
    uiQueueAnswer(IDOK);  // "Value out of range"
    uiQueueAnswer(IDOK, "type 1090 -1");
    uiQueueAnswer(IDOK);
    uiQueueAnswer(IDOK, "type 1090 2");
    uiQueueAnswer(IDCANCEL);
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    // Three OKs and the Cancel. The two answers between them went to the error boxes, which are
    // not presses of the dialog.
    ASSERT_EQ(dialog.presses.size(), 4u);
    EXPECT_EQ(dialog.presses[0].side, 1u);
    EXPECT_EQ(dialog.presses[1].side, 1u);
    EXPECT_EQ(dialog.presses[2].side, 1u);
    EXPECT_EQ(dialog.presses[3].side, 2u);
    const std::vector<ModalRecord> boxes = Boxes("Error");
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].text, "Value out of range\nSetting to maximum allowable");
    EXPECT_EQ(boxes[1].text, "Value out of range\nSetting to minimum allowable");
    // The limit put in place of 20000 stays in the field through the later presses and is what
    // side 1 finally stores; only the fill slope was typed again.
    EXPECT_EQ(slopes[0].cutSlope, 10000);
    EXPECT_EQ(slopes[0].fillSlope, 2);
    // Side 1 was accepted, yet the job is still untouched: the slopes are written only when the
    // last side has been answered.
    EXPECT_EQ(Job("Banks", "CutSlope"), "");
}

TEST_F(VariableSlopeDialogs, TheDetailsRunnerLoadsTheJobAndWritesItsKeysOnOk) {
    PolygonNames(2);
    coreSetJobDefault("Banks", "Spacing", "2.5");
    // One key holds two values, the optimisation flag and then the tolerance: here off, with 7
    // percent.
    coreSetJobDefault("Banks", "Optimize", "0,7");
    // Marks both values as stale: spacing must be replaced from the job, and compaction, which has
    // no key there, by its default of 100.
    State().spacing = State().compaction = 99;
    uiQueueAnswer(IDCANCEL);
    EXPECT_EQ(terrainVariableDetailsDialog(), 0);
    EXPECT_EQ(State().spacing, 2.5);
    EXPECT_EQ(State().optimizeTolerance, 7);
    EXPECT_EQ(State().compaction, 100);
    // The default of 100 was loaded into the state, but a cancelled dialog does not write it to
    // the job.
    EXPECT_EQ(Job("DTM", "Compact"), "");

    uiClearAnswers();
    // The optimisation box (1094) is ticked before the percentage, compaction and topsoil are
    // typed, because those fields are enabled only while it is ticked.
    uiQueueAnswer(IDOK,
                  "type 1091 7.125; type 1092 60; check 1094; type 1095 5; type 1084 -12.5; type 1083 0.2; "
                  "check 1099; check 10165");
    EXPECT_EQ(terrainVariableDetailsDialog(), 1);
    const std::vector<std::pair<std::string, std::string>> keys{
        {Job("Banks", "Spacing"), "7.125"},        {Job("Banks", "SearchDist"), "60.000"},
        {Job("Banks", "Optimize"), "1,5"},         {Job("DTM", "Compact"), "-12.500"},
        {Job("DTM", "Topsoil"), "0.200"},          {Job("DTM", "BandVol"), "0"},
        {Job("TerraceVolume", "Exclusions"), "1"},
    };
    for (const auto& [written, expected] : keys)
        EXPECT_EQ(written, expected);
    // The slopes come from the other dialog; the suffix is never stored.
    EXPECT_EQ(Job("Banks", "CutSlope"), "");
    EXPECT_EQ(Job("Terrain", "Suffix"), "");
    const TerraceCommandState& s = State();
    EXPECT_EQ(s.spacing, 7.125);
    EXPECT_EQ(s.searchDistance, 60);
    EXPECT_EQ(s.optimize, 1);
    EXPECT_EQ(s.optimizeTolerance, 5);
    EXPECT_EQ(s.compaction, -12.5);
    EXPECT_EQ(s.topsoil, 0.2);
    EXPECT_EQ(s.bandVolumes, 0);
    EXPECT_EQ(s.exclusions, 1);

    // What was written is what the next run shows.
    WatchedVariableDlg<CVariableDetailsDlg> shown({VD::kSpacing, VD::kPercent, VD::kCompaction, VD::kPrism},
                                                  &Frame());
    // Reloads the state from the job, so the values shown below have made the full trip through
    // the stored keys and their formatting.
    terrainLoadBankDetails(State());
    uiClearAnswers();
    uiQueueAnswer(IDCANCEL);
    shown.DoModal();
    ASSERT_EQ(shown.presses.size(), 1u);
    EXPECT_EQ(shown.presses[0].texts[VD::kSpacing], "7.125");
    EXPECT_EQ(shown.presses[0].texts[VD::kPercent], "5");
    EXPECT_EQ(shown.presses[0].texts[VD::kCompaction], "-12.500");
    EXPECT_TRUE(shown.presses[0].checked[VD::kPrism]);
}

TEST_F(VariableSlopeDialogs, TheVolumeControlsFollowOptimisationAndTheProjectsPolygonNames) {
    // The labels are listed as well as the fields, since they are greyed together with them. The
    // exclusions box is watched separately because it also depends on the project's polygon names.
    const int optional[] = {VD::kPercent, VD::kCompactionLabel, VD::kCompaction, VD::kTopsoilLabel,
                            VD::kTopsoil, VD::kReportLabel,     VD::kBand,       VD::kPrism};
    const struct {
        int names;
        bool optimize;
        std::string script;
        bool optimizing, exclusionsEnabled, exclusionsTicked;
        std::string optimizeKey, compaction;
        int exclusions;
    } cases[] = {
        {2, true, "", true, true, true, "1,20", "100.000", 1},
        // Without polygon names nothing can be excluded, optimising or not.
        {0, true, "", true, false, false, "1,20", "100.000", 0},
        // Off, the settings stay as they stand and are written all the same.
        {2, true, "type 1084 80; type 1095 7; uncheck 1094", false, false, true, "0,7", "80.000", 1},
        {2, false, "", false, false, true, "0,20", "100.000", 1},
        {2, false, "check 1094", true, true, true, "1,20", "100.000", 1},
        {0, false, "check 1099; check 1094", true, false, false, "1,20", "100.000", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.names) + " " + c.script);
        PolygonNames(c.names);
        TerraceCommandState& s = State();
        // Back to the defaults, including the tolerance of 20 and compaction of 100 that the cases
        // expect where their script types nothing.
        s = {};
        s.optimize = c.optimize ? 1 : 0;
        // Starts ticked in each case, so a 0 at the end can only come from the dialog clearing it
        // for want of polygon names.
        s.exclusions = 1;
        std::vector<int> ids(std::begin(optional), std::end(optional));
        ids.push_back(VD::kExclusions);
        WatchedVariableDlg<CVariableDetailsDlg> dialog(ids, &Frame());
        uiClearAnswers();
        uiQueueAnswer(IDOK, c.script);
        EXPECT_EQ(dialog.DoModal(), IDOK);
        ASSERT_EQ(dialog.presses.size(), 1u);
        VariablePress& press = dialog.presses[0];
        for (int id : optional)
            EXPECT_EQ(press.enabled[id], c.optimizing) << id;
        EXPECT_EQ(press.enabled[VD::kExclusions], c.exclusionsEnabled);
        EXPECT_EQ(press.checked[VD::kExclusions], c.exclusionsTicked);
        EXPECT_EQ(Job("Banks", "Optimize"), c.optimizeKey);
        EXPECT_EQ(Job("DTM", "Compact"), c.compaction);
        // The cleared box is written back as 0 over the stored choice, whereas a box greyed only
        // because optimisation is off keeps its tick and writes 1.
        EXPECT_EQ(Job("TerraceVolume", "Exclusions"), std::to_string(c.exclusions));
        EXPECT_EQ(s.exclusions, c.exclusions);
    }
}

TEST_F(VariableSlopeDialogs, ACommaOrAnEmptySuffixIsNoSuffix) {
    // A held or taken value of 0 means no suffix. Typing "bq" takes only the 'b', and a suffix
    // already held is dropped when the field is emptied or given a comma.
    const struct {
        char held;
        std::string script;
        std::string shown;
        char taken;
    } cases[] = {
        {'a', "", "a", 'a'}, {'a', "type 1093 ,", "a", 0}, {'a', "type 1093 ", "a", 0},
        {0, "", "", 0},      {0, "type 1093 bq", "", 'b'},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        State().bankSuffix = c.held;
        // This first dialog is cancelled and serves only to read what the field shows on opening;
        // the Cancel leaves the held suffix for the second dialog, which runs the script.
        WatchedVariableDlg<CVariableDetailsDlg> shown({VD::kSuffix}, &Frame());
        uiClearAnswers();
        uiQueueAnswer(IDCANCEL);
        shown.DoModal();
        EXPECT_EQ(shown.presses.at(0).texts[VD::kSuffix], c.shown);
        CVariableDetailsDlg dialog(&Frame());
        uiClearAnswers();
        uiQueueAnswer(IDOK, c.script);
        EXPECT_EQ(dialog.DoModal(), IDOK);
        EXPECT_EQ(State().bankSuffix, c.taken);
        EXPECT_EQ(Job("Terrain", "Suffix"), "");
    }
}

TEST_F(VariableSlopeDialogs, ADetailOutOfRangeKeepsTheDialogOpenAndWritesNothing) {
    PolygonNames(1);
    const struct {
        std::string field, put;
        const char* told;
    } cases[] = {
        {"1091 0", "0.001", "minimum"},     {"1091 200000", "100000.000", "maximum"},
        {"1092 -5", "0.001", "minimum"},    {"1095 0", "1", "minimum"},
        {"1095 21", "20", "maximum"},       {"1084 -100.5", "-100.000", "minimum"},
        {"1084 201", "200.000", "maximum"}, {"1083 -0.1", "0.000", "minimum"},
        {"1083 101", "100.000", "maximum"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        State() = {};
        // The percentage, compaction and topsoil fields are disabled without optimisation, so it
        // is switched on for all the cases alike.
        State().optimize = 1;
        // Reading the number stops at the space, so "1091 0" yields the id 1091 and the same
        // string also serves as the typing script.
        const int id = std::stoi(c.field);
        WatchedVariableDlg<CVariableDetailsDlg> dialog({id}, &Frame());
        uiClearAnswers();
        uiQueueAnswer(IDOK, "type " + c.field);
        uiQueueAnswer(IDOK);  // "Value out of range"
        uiQueueAnswer(IDCANCEL);
        EXPECT_EQ(dialog.DoModal(), IDCANCEL);
        ASSERT_EQ(dialog.presses.size(), 2u);
        // The limit is already in the field when OK is recorded, so the value is put back before
        // the dialog's own OK handler runs.
        EXPECT_EQ(dialog.presses[0].texts[id], c.put);
        const std::vector<ModalRecord> boxes = Boxes("Error");
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, std::string("Value out of range\nSetting to ") + c.told + " allowable");
        // Joining the three values checks at once that all of them are empty.
        EXPECT_EQ(Job("Banks", "Spacing") + Job("Banks", "Optimize") + Job("DTM", "Compact"), "");
        // The default of the reset state: even a corrected value does not reach the state until an
        // OK is accepted.
        EXPECT_EQ(State().spacing, 5);
    }
}

TEST_F(VariableSlopeDialogs, TipsFollowWhetherTheControlIsEnabled) {
    PolygonNames(1);
    const char* onlyOptimizing = "Enabled only for 'Automatic cut/fill optimization'";
    const struct {
        int id;
        const char *enabled, *disabled;  // null: the same either way
    } tips[] = {
        {VD::kSpacing, "Distance between successive bank sections around the terrace", nullptr},
        {VD::kSearch, "Radius in which lines and points will contribute to the calculation", nullptr},
        {VD::kSuffix,
         "Optional single character code to be added to the end of names of generated bank points", nullptr},
        {VD::kOptimize, "Raise/Lower terrace so that cut and fill quantities get balanced", nullptr},
        {VD::kPercent, "Percentage difference for cut and fill to be balanced", onlyOptimizing},
        {VD::kCompaction, "Cut compaction factor: 100=No compaction, <100 Compaction, >100 Bulking",
         onlyOptimizing},
        {VD::kTopsoil, "Depth of topsoil to be stripped before calculating cut and fill volumes",
         onlyOptimizing},
        {VD::kExclusions, "Exclude Polyfenced areas from the volume calculation",
         "Enabled only for 'Automatic cut/fill optimization', and when project has defined Polyfences"},
        {VD::kBand,
         "Quantity for each depth increment reflects amount contributing to only that depth increment.",
         onlyOptimizing},
        {VD::kPrism, "Quantity for each depth increment reflects the cumulative quantity from depth zero.",
         onlyOptimizing},
        {VD::kCompactionLabel, "", nullptr},
        {VD::kReportLabel, "", nullptr},
        {IDOK, "", nullptr},
    };
    std::vector<int> ids;
    for (const auto& tip : tips)
        ids.push_back(tip.id);
    for (const bool optimize : {true, false}) {
        SCOPED_TRACE(optimize);
        State().optimize = optimize ? 1 : 0;
        WatchedVariableDlg<CVariableDetailsDlg> dialog(ids, &Frame());
        uiClearAnswers();
        uiQueueAnswer(IDCANCEL);
        dialog.DoModal();
        // The disabled text is expected only when optimisation is off and the control has one;
        // otherwise the tip is the same in both passes. The single polygon name set above lets the
        // exclusions box be enabled in the first pass.
        for (const auto& tip : tips)
            EXPECT_EQ(dialog.presses.at(0).tips[tip.id],
                      optimize || tip.disabled == nullptr ? tip.enabled : tip.disabled)
                << tip.id;
    }

    TriangleTerrace();
    std::vector<BankSlopes> slopes(5);
    WatchedVariableDlg<CVariableSlopeDlg> sides({VS::kCutSlope, VS::kFillSlope, IDOK}, &Frame(),
                                                terrainTerraceShared().perimeter, slopes);
    uiClearAnswers();
    uiQueueAnswer(IDCANCEL);
    sides.DoModal();
    EXPECT_EQ(sides.presses.at(0).tips[VS::kCutSlope], "Slope at which banks in cut should be calculated");
    EXPECT_EQ(sides.presses.at(0).tips[VS::kFillSlope], "Slope at which banks in fill should be calculated");
    EXPECT_EQ(sides.presses.at(0).tips[IDOK], "");
}

// [Global] ToolTips as the library read it turns both dialogs' tips on or off.
TEST_F(VariableSlopeDialogs, TipsFollowTheProgramsToolTipsSetting) {
    TriangleTerrace();
    for (const int setting : {0, 1}) {
        SCOPED_TRACE(setting);
        terrainState().toolTips = setting;
        std::vector<BankSlopes> slopes(5);
        WatchedVariableDlg<CVariableDetailsDlg> details({}, &Frame());
        WatchedVariableDlg<CVariableSlopeDlg> sides({}, &Frame(), terrainTerraceShared().perimeter, slopes);
        uiClearAnswers();
        // One Cancel for each dialog, used up in the order in which they run.
        uiQueueAnswer(IDCANCEL);
        uiQueueAnswer(IDCANCEL);
        details.DoModal();
        sides.DoModal();
        EXPECT_EQ(details.presses.at(0).tipsOn, setting != 0);
        EXPECT_EQ(sides.presses.at(0).tipsOn, setting != 0);
    }
}

TEST_F(VariableSlopeDialogs, F1OpensEachDialogsPage) {
    TriangleTerrace();
    std::vector<BankSlopes> slopes(5);
    CVariableDetailsDlg details(&Frame());
    CVariableSlopeDlg sides(&Frame(), terrainTerraceShared().perimeter, slopes);
    EXPECT_EQ(HelpPageOpened(details, "Variable_Slope_Details_(General)_Dialog.htm"),
              "Terrain/Dialogs/Variable_Slope_Details_(General)_Dialog.htm");
    EXPECT_EQ(HelpPageOpened(sides, "Variable_Slope_Details_(Slopes)_Dialog.htm"),
              "Terrain/Dialogs/Variable_Slope_Details_(Slopes)_Dialog.htm");
}

TEST_F(VariableSlopeDialogs, PicturesOfBothDialogs) {
    // With a polygon name and optimisation on, the volume controls and the exclusions box are
    // enabled, so the picture shows them in their active state.
    PolygonNames(1);
    State().optimize = 1;
    State().exclusions = 1;
    CVariableDetailsDlg details(&Frame());
    ASSERT_TRUE(details.Create(&Frame()));
    details.ShowWindow(SW_SHOW);
    // Both dialogs are created without a modal loop here, so the test has to pump the messages
    // itself to get them painted before the picture is taken.
    for (int i = 0; i < 10; ++i)
        PeekAndPump();
    KeepPicture(details, "variable_slope_details.png", 2000);
    details.DestroyWindow();

    TriangleTerrace();
    std::vector<BankSlopes> slopes(5);
    CVariableSlopeDlg sides(&Frame(), terrainTerraceShared().perimeter, slopes);
    ASSERT_TRUE(sides.Create(&Frame()));
    sides.ShowWindow(SW_SHOW);
    for (int i = 0; i < 10; ++i)
        PeekAndPump();
    KeepPicture(sides, "variable_slope_sides.png", 1000);
    sides.DestroyWindow();
}

}  // namespace
