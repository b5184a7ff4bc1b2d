// The browser's tool bar resource: its places in order with the separator,
// pictures that stay inside their buttons, and each command's string.

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <set>
#include <string>

#include "map/records/theme_grid_dlg.h"
#include "theme_grid_tool_bar.h"

namespace {

using D = CThemeGridDlg;

// The tool bar is checked as plain data, without making a window. Its buttons and its texts are
// two separate lists tied together by command ID: this test covers the order, size and pictures of
// the buttons, the next one the strings. A command added to the bar therefore needs an entry in
// both lists and in both tests.
TEST(ThemeGridToolBar, HoldsTheCommandsInOrderWithOneSeparatorAndPicturesInsideTheButtons) {
    const DlgToolBarResource& bar = mapThemeGridToolBar();
    EXPECT_EQ(bar.id, 12987u);
    EXPECT_EQ(bar.width, 16);
    EXPECT_EQ(bar.height, 15);
    // Written as numbers, so that renumbering a command constant shows up here; 0 is the
    // separator.
    const std::vector<UINT> order = {13000, 13001, 13002, 13003, 13004, 13005, 13006, 13007, 13018, 0,
                                     12996, 12997, 13015, 13017, 13008, 13009, 13010, 13011, 13012, 13013};
    // The loop indexes the buttons by the length of this list, so a different size has to stop the
    // test.
    ASSERT_EQ(bar.buttons.size(), order.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        const DlgToolBarButton& button = bar.buttons[i];
        EXPECT_EQ(button.id, order[i]) << i;
        // This holds both ways: the separator has no strokes, and a command has at least one.
        EXPECT_EQ(button.strokes.empty(), button.id == 0) << i;
        for (const std::vector<CPoint>& stroke : button.strokes) {
            EXPECT_GE(stroke.size(), 2u) << i;
            for (const CPoint& p : stroke) {
                // With 16 by 15 pictures, x runs from 0 to 15 and y from 0 to 14.
                EXPECT_TRUE(p.x >= 0 && p.x < bar.width && p.y >= 0 && p.y < bar.height)
                    << button.id << " " << p.x << "," << p.y;
            }
        }
    }
    // No two commands share a picture.
    std::set<std::string> pictures;
    for (const DlgToolBarButton& button : bar.buttons) {
        std::string picture;
        for (const std::vector<CPoint>& stroke : button.strokes) {
            for (const CPoint& p : stroke)
                picture += std::to_string(p.x) + "," + std::to_string(p.y) + " ";
            // The bar marks the end of a stroke, so two strokes do not read the same as one stroke
            // through the same points.
            picture += "| ";
        }
        // The ID is tested first, which keeps the separator's empty picture out of the set.
        EXPECT_TRUE(button.id == 0 || pictures.insert(picture).second) << button.id;
    }
}

TEST(ThemeGridToolBar, EachCommandHasItsString) {
    const DlgToolBarResource& bar = mapThemeGridToolBar();
    const struct {
        UINT id;
        const char* text;
    } cases[] = {
        {D::kPrintSelected, "Print Selected Records"},
        {D::kSelectByPolygon, "Select by Polygon"},
        {D::kSelectByCircle, "Select by Circle"},
        {D::kSelectBySQL, "Select by SQL"},
        {D::kSelectByPicking, "Select by picking on Screen"},
        {D::kInvertSelection, "Invert Selection"},
        {D::kShowOnlySelected, "Show only selected"},
        {D::kEditRecord, "Edit Record"},
        {D::kSelectFields, "Select Fields to display"},
        {D::kCopyToNewTheme, "Make a new theme from Selection"},
        {D::kReplaceFields, "Replace field values of selected records"},
        {D::kClearSelection, "Clear Selection"},
        {D::kAutoReplace, "Auto Replace Area etc. field values of selected records"},
        {D::kZoomSelected, "Zoom Selected"},
        {D::kCoordUpdate, "Update Coordinates, Reference point"},
        {D::kDeleteRecords, "Delete selected records"},
        {D::kAddRecords, "Add New Records"},
        {D::kSummarise, "Summarise numeric fields in selection"},
        {D::kSelectSortField, "Select sort field"},
    };
    // Together with the lookups below, equal sizes rule out a string for a command not listed
    // here.
    ASSERT_EQ(bar.texts.size(), std::size(cases));
    for (const auto& c : cases) {
        const auto row = std::find_if(bar.texts.begin(), bar.texts.end(),
                                      [&c](const DlgCommandText& text) { return text.id == c.id; });
        // The row is dereferenced next, so a missing ID must end the test.
        ASSERT_NE(row, bar.texts.end()) << c.id;
        EXPECT_STREQ(row->text, c.text) << c.id;
    }
}

}  // namespace
