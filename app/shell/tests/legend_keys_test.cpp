// The site display's keys stand in the program's own legend bar while a
// project's terrain shows them, and go when the project closes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/key_grid.h"
#include "database/points/site_display_keys.h"
#include "platform/gdi/dc.h"
#include "platform/ui/shortcut_bar.h"
#include "platform/ui/win_app.h"
#include "project_fixture.h"
#include "shell/main_frame.h"

namespace {

using LegendKeysTest = ProjectTest;

std::vector<std::string> Captions(const COXShortcutBar& bar) {
    std::vector<std::string> captions;
    for (int i = 0; i < bar.GetGroupCount(); ++i)
        captions.push_back(bar.GetGroupCaption(bar.GetGroup(i)));
    return captions;
}

TEST_F(LegendKeysTest, APointsAndShadingDisplayPutsItsThreeKeysInTheLegendBar) {
    OpenSiteShowing("1,0,0,0,0,0,0,0,0,1,1,0,0,0,0,0,1,0,0");
    const COXShortcutBar& bar = Frame().LegendBar().GetShortcutBar();
    EXPECT_EQ(Captions(bar),
              (std::vector<std::string>{"DTM Surfaces", "Slope Shading Key", "Height Shading Key"}));
    CWnd* shown = bar.GetGroupChild(bar.GetExpandedGroup());
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->GetParent(), &bar);
    uiQueueAnswer(IDNO);
    Frame().CloseProjectFile();
    EXPECT_EQ(bar.GetGroupCount(), 0);
}

// In the width a new frame gives its legend bar, the surface key's columns
// are each as wide as their headings in the key's font: none shows cut.
TEST_F(LegendKeysTest, TheSurfaceKeysHeadingsShowWholeInTheLegendBarsFirstWidth) {
    OpenSiteShowing("1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0");
    COXShortcutBar& bar = Frame().LegendBar().GetShortcutBar();
    CKeyGrid* key = dbfSiteKeyGrid(SiteKey::kSurface);
    ASSERT_NE(key, nullptr);
    bar.ExpandGroup(bar.GetGroup(0));
    PeekAndPump();
    ASSERT_TRUE(key->IsWindowVisible());
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    dc.SelectObject(key->GetFont(0));
    const char* headings[] = {"Surface", "Pen"};
    for (int col = 0; col < 2; ++col) {
        ASSERT_STREQ(key->QuickGetText(col, -1), headings[col]);
        // The heading's text keeps 3 pixels from each edge; its border takes one.
        EXPECT_GE(key->GetColWidth(col), dc.GetTextExtent(std::string(headings[col])).cx + 7) << headings[col];
    }
    uiQueueAnswer(IDNO);
    Frame().CloseProjectFile();
}

}  // namespace
