// The coordination dialog: the settings its runner loads shown, the
// surface, suffix and layout box on only while points are written, OK's
// surface check, and what OK takes into the module and the project.

#include "intersections/int_coord_details_dlg.h"

#include <filesystem>
#include <fstream>

#include "database/points/surfaces.h"
#include "intersection_dialog_fixture.h"
#include "runners/exchange_runners.h"

namespace {

using K = CIntCoordDetailsDlg;

}  // namespace

class IntCoordDetailsDlgTest : public IntersectionDialogTest {};

// The fields show the module's settings, "Include intersection layout
// points" always cleared; the write box switches the rest on and off.
TEST_F(IntCoordDetailsDlgTest, TheFieldsShowTheSettingsAndFollowTheWriteBox) {
    for (const int writing : {1, 0}) {
        SCOPED_TRACE(writing);
        Module().interval = 12.5;
        Module().writePoints = writing;
        Module().includeLayoutPoints = 1;
        Module().pointSurface = 1;
        std::strcpy(Module().suffix, "q");
        Open<K>();
        EXPECT_EQ(Text(K::kInterval), "12.500");
        EXPECT_EQ(Checked(K::kWritePoints), writing == 1);
        EXPECT_EQ(Text(K::kSurface), dbfSurfaceName(1));
        EXPECT_EQ(Text(K::kSuffix), "q");
        EXPECT_FALSE(Checked(K::kIncludeLayout));
        for (int step = 0; step < 2; ++step) {
            const bool on = Checked(K::kWritePoints);
            for (const int id :
                 {K::kSurfaceLabel, K::kSurface, K::kSuffixLabel, K::kSuffix, K::kIncludeLayout})
                EXPECT_EQ(Enabled(id), on) << id;
            Toggle(K::kWritePoints);
        }
    }
}

// Through the runner: OK takes the interval, the suffix's first character
// (a leading comma none), the surface and both boxes as they stand, and
// writes [Terrain] Interval, BaseSurf and Suffix. An empty suffix is stored
// empty and read back by the next run as the default "a".
TEST_F(IntCoordDetailsDlgTest, OkTakesTheSettingsAndStoresThemInTheProject) {
    const struct {
        const char* name;
        const char* script;
        const char* suffix;
        int writePoints, includeLayout;
        const char* interval;
        const char* nextSuffix;
    } cases[] = {
        {"a letter", "check 1123; type 1121 b; type 1122 2.5", "b", 1, 0, "2.500", "b"},
        {"a comma", "check 1123; type 1121 ,", "", 1, 0, "7.000", "a"},
        {"a comma first", "check 1123; type 1121 ,x", "", 1, 0, "7.000", "a"},
        {"two letters", "check 1123; type 1121 xy", "x", 1, 0, "7.000", "x"},
        {"a letter beyond ASCII", "check 1123; type 1121 \xC3\xA9", "\xC3\xA9", 1, 0, "7.000", "\xC3\xA9"},
        {"empty", "type 1121 ; type 1122 0.1", "", 0, 0, "0.100", "a"},
        {"include left on", "check 1123; check 1124; uncheck 1123", "z", 0, 1, "7.000", "z"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        coreSetJobDefault("Terrain", "Suffix", "z");
        coreSetJobDefault("Terrain", "Interval", "7");
        coreSetJobDefault("Terrain", "BaseSurf", "1");
        Module().writePoints = 0;
        Module().includeLayoutPoints = 0;
        uiClearAnswers();
        uiQueueAnswer(IDOK, c.script);
        EXPECT_EQ(DisplayIntCoordDetailsDlg(), 1);
        ASSERT_FALSE(uiModalRecords().empty());
        EXPECT_EQ(uiModalRecords().back().caption, "Coordination Details");
        EXPECT_STREQ(Module().suffix, c.suffix);
        EXPECT_EQ(Module().writePoints, c.writePoints);
        EXPECT_EQ(Module().includeLayoutPoints, c.includeLayout);
        // An empty value reads as the reader's default.
        EXPECT_EQ(Job("Terrain", "Suffix"), c.suffix[0] != '\0' ? c.suffix : "<none>");
        EXPECT_EQ(Job("Terrain", "Interval"), c.interval);
        EXPECT_EQ(Job("Terrain", "BaseSurf"), "1");
        EXPECT_DOUBLE_EQ(Module().interval, std::strtod(c.interval, nullptr));

        uiClearAnswers();
        uiQueueAnswer(IDCANCEL);
        EXPECT_EQ(DisplayIntCoordDetailsDlg(), 0);
        EXPECT_STREQ(Module().suffix, c.nextSuffix);
    }
}

// An inactive surface is offered for activation: refused, OK keeps the
// dialog open and nothing is taken; accepted, the surface is stored.
TEST_F(IntCoordDetailsDlgTest, AnInactiveSurfaceKeepsTheDialogOpenUnlessActivated) {
    dbfSetSurfaceStatus(5, 0, 0);
    ASSERT_FALSE(dbfActiveSurface(5));
    coreSetJobDefault("Terrain", "BaseSurf", "5");
    coreSetJobDefault("Terrain", "Suffix", "z");
    uiClearAnswers();
    // OK pressed, then Cancel.
    uiQueueAnswer(IDCANCEL, "check 1123; type 1121 k; press 1");
    uiQueueAnswer(IDNO);  // not activated
    EXPECT_EQ(DisplayIntCoordDetailsDlg(), 0);
    EXPECT_TRUE(Told(std::string(dbfSurfaceName(5)) + " is not currently active."));
    EXPECT_EQ(Job("Terrain", "Suffix"), "z");
    EXPECT_EQ(Module().writePoints, 0);

    uiClearAnswers();
    uiQueueAnswer(IDOK, "check 1123; type 1121 k");
    uiQueueAnswer(IDYES);  // activated
    EXPECT_EQ(DisplayIntCoordDetailsDlg(), 1);
    EXPECT_TRUE(dbfActiveSurface(5));
    EXPECT_EQ(Job("Terrain", "BaseSurf"), "5");
    EXPECT_EQ(Module().pointSurface, 5);
    EXPECT_STREQ(Module().suffix, "k");
}

// An interval beyond its range is set to the nearer limit with a message;
// that OK is refused, the next one takes it.
TEST_F(IntCoordDetailsDlgTest, AnIntervalBeyondItsRangeIsSetToTheLimit) {
    for (const auto& [typed, taken] : {std::pair{"0.05", "0.100"}, {"1500", "1000.000"}}) {
        SCOPED_TRACE(typed);
        uiClearAnswers();
        uiQueueAnswer(IDOK, std::string("type 1122 ") + typed + "; press 1");
        uiQueueAnswer(IDOK);  // the field's message
        EXPECT_EQ(DisplayIntCoordDetailsDlg(), 1);
        EXPECT_EQ(MessageBoxes(), 1);
        EXPECT_EQ(Job("Terrain", "Interval"), taken);
    }
}

TEST_F(IntCoordDetailsDlgTest, F1OpensItsHelpPage) {
    const std::filesystem::path pages = m_program / "Tevan6" / "Vazuv" / "Dialogs";
    std::filesystem::create_directories(pages);
    std::ofstream(pages / "Intersection_Coordination_Details_Dialog.htm") << "<html></html>";
    uiQueueAnswer(IDCANCEL, "key 1122 F1");
    EXPECT_EQ(DisplayIntCoordDetailsDlg(), 0);
    EXPECT_EQ(tHelpOpened(), "Vazuv/Dialogs/Intersection_Coordination_Details_Dialog.htm");
}
