#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/defaults.h"
#include "pipe_control_fixture.h"
#include "shell/module_values.h"

namespace {

using PipeControlReload = tPipeControlTest;

// A pipeline the generators grew past the sheet's setting: saved whole,
// it comes back whole with a smaller sheet, and a save keeps every node.
TEST_F(PipeControlReload, APipelineLongerThanTheSheetSettingComesBackWhole) {
    std::string pipeLong = "[PipeLong]\n";
    constexpr int kNodes = 105;
    for (int n = 1; n <= kNodes; ++n)
        pipeLong += "MH" + std::to_string(n) + "=," + std::to_string(n * 10) + ",90,0,0\n";
    coreSetDefaultInt("Vazuv", "MaxPipe", 100);
    CPipeControl* control = ControlOn(pipeLong);
    coreDeleteItem("Vazuv", "MaxPipe");
    ASSERT_NE(control, nullptr);
    const std::vector<PipeSheetNode> nodes = control->Nodes();
    ASSERT_EQ(nodes.size(), static_cast<std::size_t>(kNodes));
    EXPECT_EQ(nodes.back().row, kNodes);
    EXPECT_DOUBLE_EQ(nodes.back().node.chainage, kNodes * 10.0);
    EXPECT_GE(control->Sheet()->MaxRow(), kNodes);
    EXPECT_EQ(control->Sheet()->Modified(), 0);
    control->SaveNodes();
    const std::vector<std::string> stored = StoredSection("PipeLong");
    ASSERT_EQ(stored.size(), static_cast<std::size_t>(kNodes));
    EXPECT_EQ(stored.back(), "MH105=,1050.000,90.000,0,0.000");
}

}  // namespace
