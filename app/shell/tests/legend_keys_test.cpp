// The site display's keys stand in the program's own legend bar while a
// project's terrain shows them, and go when the project closes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/shortcut_bar.h"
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

}  // namespace
