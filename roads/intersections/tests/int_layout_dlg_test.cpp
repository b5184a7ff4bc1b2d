// The layout dialog: the element shown as it is chosen, "Update" writing
// the fields into it (its ordinates from the point database while both are
// 0), the fields' ranges, and what OK and Cancel leave in the module.

#include "intersections/int_layout_dlg.h"

#include <array>
#include <filesystem>
#include <fstream>

#include "asked_tool_tip.h"
#include "intersection_dialog_fixture.h"
#include "runners/exchange_runners.h"

namespace {

using L = CIntLayoutDlg;

constexpr std::array<int, 7> kLayoutFieldIds{
    L::kFirst, L::kSecond, L::kHeight, L::kWidthLeft, L::kWidthRight, L::kCrossfallLeft, L::kCrossfallRight};
constexpr std::array<int, 8> kLayoutSideIds{L::kWidthLeftLabel,  L::kWidthLeft,      L::kWidthRightLabel,
                                            L::kWidthRight,      L::kGradeLeftLabel, L::kCrossfallLeft,
                                            L::kGradeRightLabel, L::kCrossfallRight};

IntersectionLayout SampleLayout() {
    IntersectionLayout layout{};
    const std::array<const char*, 4> names{"ML", "MR", "INT", "SIDE"};
    for (int i = 0; i < kLayoutPoints; ++i) {
        LAYOUTPOINT& p = layout[static_cast<std::size_t>(i)];
        std::strcpy(p.name, names[static_cast<std::size_t>(i)]);
        p.y = 1000.5 + i;
        p.x = -2000.25 - i;
        p.height = 100 + i;
        p.widthLeft = 3 + i;
        p.widthRight = 4 + i;
        p.crossfallLeft = -2 - i;
        p.crossfallRight = 2.5 + i;
    }
    return layout;
}

std::array<double, 7> Values(const LAYOUTPOINT& p) {
    return {p.y, p.x, p.height, p.widthLeft, p.widthRight, p.crossfallLeft, p.crossfallRight};
}

}  // namespace

class IntLayoutDlgTest : public IntersectionDialogTest {
protected:
    void OpenOn(IntersectionLayout& layout) { Open<L>(layout.data()); }
    std::array<std::string, 7> Shown() const { return Texts(kLayoutFieldIds); }
    static std::array<std::string, 7> Formatted(const LAYOUTPOINT& p) { return AsShown(Values(p)); }
    void Fill(const char* name, std::array<const char*, 7> texts) const {
        SetText(L::kName, name);
        for (std::size_t i = 0; i < kLayoutFieldIds.size(); ++i)
            SetText(kLayoutFieldIds[i], texts[i]);
    }
};

// The dialog opens on the main road's left point with the project's axis
// names; each element shows its own values, and the intersection point's
// widths and crossfalls are off.
TEST_F(IntLayoutDlgTest, EachElementShowsItsValuesTheIntersectionPointWithoutSides) {
    for (const char* key : {"NHAxis", "SHAxis"})
        coreSetDefault("Global", key, "Easting");
    for (const char* key : {"NVAxis", "SVAxis"})
        coreSetDefault("Global", key, "Northing");
    for (const char* key : {"NZAxis", "SZAxis"})
        coreSetDefault("Global", key, "Level");
    IntersectionLayout layout = SampleLayout();
    OpenOn(layout);
    EXPECT_EQ(Text(L::kFirstLabel), dbfAxisName(0));
    EXPECT_EQ(Text(L::kSecondLabel), dbfAxisName(1));
    EXPECT_EQ(Text(L::kHeightLabel), dbfAxisName(2));
    EXPECT_EQ(Text(L::kFirstLabel), "Easting");
    EXPECT_TRUE(Checked(L::kMainLeft));
    EXPECT_EQ(static_cast<L&>(*m_dialog).Selected(), 0);
    EXPECT_EQ(Text(L::kName), "ML");
    EXPECT_EQ(Shown(), Formatted(layout[0]));
    for (const int element : {3, 2, 1, 0, 2}) {
        SCOPED_TRACE(element);
        Choose(L::kMainLeft, L::kIntersectingRoad, L::kMainLeft + element);
        EXPECT_EQ(static_cast<L&>(*m_dialog).Selected(), element);
        EXPECT_EQ(Text(L::kName), layout[static_cast<std::size_t>(element)].name);
        EXPECT_EQ(Shown(), Formatted(layout[static_cast<std::size_t>(element)]));
        for (const int id : kLayoutSideIds)
            EXPECT_EQ(Enabled(id), element != kIntersectionPoint) << id;
    }
    for (const char* key : {"NHAxis", "SHAxis", "NVAxis", "SVAxis", "NZAxis", "SZAxis"})
        coreDeleteItem("Global", key);
}

// Edits of one element not written by "Update" are gone once another is
// chosen; "Update" writes the selected element alone.
TEST_F(IntLayoutDlgTest, UpdateWritesTheSelectedElementAndOtherEditsAreDiscarded) {
    IntersectionLayout layout = SampleLayout();
    const IntersectionLayout before = layout;
    OpenOn(layout);
    Fill("LOST", {"1", "2", "3", "4", "5", "6", "7"});
    Choose(L::kMainLeft, L::kIntersectingRoad, L::kMainRight);
    Choose(L::kMainLeft, L::kIntersectingRoad, L::kMainLeft);
    EXPECT_EQ(Text(L::kName), "ML");
    EXPECT_EQ(Shown(), Formatted(before[0]));

    Choose(L::kMainLeft, L::kIntersectingRoad, L::kIntersectingRoad);
    Fill("SR9", {"12.5", "-40", "99.125", "3.5", "0", "-3", "4"});
    Click(L::kUpdate);
    EXPECT_STREQ(layout[3].name, "SR9");
    EXPECT_EQ(Values(layout[3]), (std::array<double, 7>{12.5, -40, 99.125, 3.5, 0, -3, 4}));
    for (int i = 0; i < 3; ++i) {
        EXPECT_STREQ(layout[static_cast<std::size_t>(i)].name, before[static_cast<std::size_t>(i)].name);
        EXPECT_EQ(Values(layout[static_cast<std::size_t>(i)]), Values(before[static_cast<std::size_t>(i)]));
    }
    EXPECT_TRUE(uiModalRecords().empty());
}

// "Update" with both ordinates 0 takes them from the point of that name in
// the project's database, and its height only into an empty height field;
// an unknown name (the look-up's point dialog cancelled) leaves them 0; a
// single ordinate of 0 is a position and looks nothing up.
TEST_F(IntLayoutDlgTest, UpdateLooksTheOrdinatesUpByNameWhileBothAreZero) {
    AddPoint("PEG12", 2510.75, -3120.5, 87.25);
    AddPoint("FLAT", 15, 25, 0);
    const struct {
        const char* name;
        std::array<const char*, 3> typed;  // first, second, height
        std::vector<int> answers;
        std::array<double, 3> stored;
    } cases[] = {
        {"PEG12", {"0", "0", "0"}, {}, {2510.75, -3120.5, 87.25}},
        {"PEG12", {"0.000", "", "12"}, {}, {2510.75, -3120.5, 12}},
        {"FLAT", {"0", "0", "0"}, {}, {15, 25, 0}},
        {"FLAT", {"0", "7", "0"}, {}, {0, 7, 0}},
        {"NOSUCH", {"0", "0", "5"}, {IDCANCEL}, {0, 0, 5}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + c.typed[0] + "," + c.typed[1]);
        IntersectionLayout layout = SampleLayout();
        OpenOn(layout);
        Choose(L::kMainLeft, L::kIntersectingRoad, L::kMainRight);
        uiClearAnswers();
        for (const int answer : c.answers)
            uiQueueAnswer(answer);
        Fill(c.name, {c.typed[0], c.typed[1], c.typed[2], "3", "3.5", "-2", "-2.5"});
        Click(L::kUpdate);
        EXPECT_STREQ(layout[1].name, c.name);
        EXPECT_EQ(Values(layout[1]),
                  (std::array<double, 7>{c.stored[0], c.stored[1], c.stored[2], 3, 3.5, -2, -2.5}));
        // The fields show what was written.
        EXPECT_EQ(Shown(), Formatted(layout[1]));
        EXPECT_EQ(uiModalRecords().size(), c.answers.size());
    }
}

// A value beyond its field's range is set to the nearer limit with a
// message; that "Update" is refused so the user sees the value, the next one
// writes it.
TEST_F(IntLayoutDlgTest, UpdateSetsAValueBeyondItsRangeToTheLimit) {
    const struct {
        int field;
        const char* typed;
        double stored;
    } cases[] = {
        {L::kFirst, "20000000", 10000000},      {L::kFirst, "-10000000.5", -10000000},
        {L::kSecond, "-50000000", -50000000},   {L::kSecond, "100000001", 100000000},
        {L::kHeight, "-10000.001", -10000},     {L::kWidthLeft, "-0.5", 0},
        {L::kWidthRight, "100.5", 100},         {L::kCrossfallLeft, "-1200", -1000},
        {L::kCrossfallRight, "1000.001", 1000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + " in " + std::to_string(c.field));
        IntersectionLayout layout = SampleLayout();
        OpenOn(layout);
        uiClearAnswers();
        uiQueueAnswer(IDOK);  // the field's message
        SetText(c.field, c.typed);
        const std::size_t index = static_cast<std::size_t>(
            std::find(kLayoutFieldIds.begin(), kLayoutFieldIds.end(), c.field) - kLayoutFieldIds.begin());
        std::array<double, 7> expected = Values(layout[0]);
        const bool inRange = std::strtod(c.typed, nullptr) == c.stored;
        Click(L::kUpdate);
        if (!inRange) {
            EXPECT_EQ(MessageBoxes(), 1);
            EXPECT_EQ(Values(layout[0]), Values(SampleLayout()[0]));
            Click(L::kUpdate);
        }
        expected[index] = c.stored;
        EXPECT_EQ(Values(layout[0]), expected);
    }
}

// Through the runner: OK (1) marks the layout changed and to be calculated
// again without writing the fields; Cancel (0) leaves the flags, but what
// "Update" wrote stays.
TEST_F(IntLayoutDlgTest, OkMarksTheIntersectionChangedCancelKeepsWhatUpdateWrote) {
    const struct {
        const char* name;
        int result;
        const char* script;
        const char* name3;
        double width3;
    } cases[] = {
        {"OK after an update", IDOK, "check 1154; type 1111 S2; type 1156 6.5; press 1160", "S2", 6.5},
        {"OK without an update", IDOK, "check 1154; type 1111 S2; type 1156 6.5", "SIDE", 6},
        {"Cancel after an update", IDCANCEL, "check 1154; type 1111 S2; type 1156 6.5; press 1160", "S2",
         6.5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        IntersectionLayout layout = SampleLayout();
        Module().calculated = 1;
        Module().dataChanged = 0;
        uiClearAnswers();
        uiQueueAnswer(c.result, c.script);
        EXPECT_EQ(DisplayIntLayoutDlg(layout.data()), c.result == IDOK ? 1 : 0);
        ASSERT_FALSE(uiModalRecords().empty());
        EXPECT_EQ(uiModalRecords().back().caption, "Intersection Layout Details");
        EXPECT_STREQ(layout[3].name, c.name3);
        EXPECT_EQ(layout[3].widthLeft, c.width3);
        EXPECT_EQ(Module().calculated, c.result == IDOK ? 0 : 1);
        EXPECT_EQ(Module().dataChanged, c.result == IDOK ? 1 : 0);
    }
}

// F1 opens the dialog's help page; the tool tips name what each control takes.
TEST_F(IntLayoutDlgTest, HelpAndToolTips) {
    const std::filesystem::path pages = m_program / "Tevan6" / "Vazuv" / "Dialogs";
    std::filesystem::create_directories(pages);
    std::ofstream(pages / "Intersection_Layout_Details_Dialog.htm") << "<html></html>";
    IntersectionLayout layout = SampleLayout();
    uiQueueAnswer(IDCANCEL, "key 1111 F1");
    EXPECT_EQ(DisplayIntLayoutDlg(layout.data()), 0);
    EXPECT_EQ(tHelpOpened(), "Vazuv/Dialogs/Intersection_Layout_Details_Dialog.htm");

    OpenOn(layout);
    EXPECT_EQ(AskedToolTip(*m_dialog, L::kIntersection),
              "Select the intersection element for which data must be entered or updated");
    EXPECT_EQ(AskedToolTip(*m_dialog, L::kCrossfallRight),
              "Enter the crossfall on the right side of the selected element");
    EXPECT_EQ(AskedToolTip(*m_dialog, L::kUpdate),
              "Click this button to update the settings for the current element with the current entries");
}
