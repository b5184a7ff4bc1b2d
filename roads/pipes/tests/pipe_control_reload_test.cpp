#include <gtest/gtest.h>

#include <cstdio>
#include <iterator>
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

// The manhole data is keyed by the name the sheet gives: a name typed with
// a comma, a tab or many letters of two bytes is the same before a save and
// after the reload.
TEST_F(PipeControlReload, ATypedNameIsTheSameBeforeASaveAndAfterTheReload) {
    std::string twoByteLetters;
    for (int i = 0; i < 23; ++i)
        twoByteLetters += "\xC3\xA9";  // e acute
    const std::vector<std::string> typed = {"M,1", "A\tB", twoByteLetters, "  \xCE\xA9,\xCE\xA9 , ", "Chamber,At,The,Far,Junction,X"};
    CPipeControl* control = ControlOn("");
    ASSERT_NE(control, nullptr);
    for (std::size_t i = 0; i < typed.size(); ++i)
        Type(*control->Sheet(), static_cast<int>(i) + 1, {{typed[i], std::to_string(10 * i), "90", "89", "1"}});
    std::vector<std::string> before;
    for (const PipeSheetNode& at : control->Nodes())
        before.push_back(at.node.name);
    ASSERT_EQ(before.size(), typed.size());
    EXPECT_EQ(before[0], "M1");
    EXPECT_EQ(before[2], twoByteLetters.substr(0, 22));
    control->SaveNodes();
    uiQueueAnswer(IDNO);
    ClosePipeControl();
    RunPipeCommand(false, true, [](CPipeControl&, bool) {});
    ASSERT_NE(pipeControl(), nullptr);
    std::vector<std::string> after;
    for (const PipeSheetNode& at : pipeControl()->Nodes())
        after.push_back(at.node.name);
    EXPECT_EQ(after, before);
}

// Numbers of every size the sheet may hold, and types out of range, read
// from their cells as typed, and the same after a save and reload.
TEST_F(PipeControlReload, LargeNegativeAndOutOfRangeCellsReadTheSameAfterTheReload) {
    struct Case {
        std::vector<std::string> cells;
        const char* node;  // name|chainage|in|out|type as read
    };
    const Case cases[] = {
        {{"Big", "1234567.891", "-9999.999", "-10000.5", "1"}, "Big|1234567.891|-9999.999|-10000.500|1"},
        {{"", "1e6", "0.0004", "", "99999999999"}, "|1000000.000|0.000|0.000|1"},
        {{"Neg", "-12.3456", "7", "0", "-1e12"}, "Neg|-12.346|7.000|7.000|-2147483648"},
        {{"", "nan", "inf", "5", "0.7"}, "|0.000|0.000|0.000|0"},
        {{"T", "+5", "16", "3", "3.9"}, "T|5.000|16.000|3.000|1"},
    };
    CPipeControl* control = ControlOn("");
    ASSERT_NE(control, nullptr);
    for (std::size_t i = 0; i < std::size(cases); ++i)
        Type(*control->Sheet(), static_cast<int>(i) + 1, {cases[i].cells});
    const auto texts = [](const CPipeControl& c) {
        std::vector<std::string> out;
        for (const PipeSheetNode& at : c.Nodes()) {
            char text[200];
            std::snprintf(text, sizeof text, "%s|%.3f|%.3f|%.3f|%d", at.node.name.c_str(), at.node.chainage,
                          at.node.invertIn, at.node.invertOut, at.node.type);
            out.push_back(text);
        }
        return out;
    };
    std::vector<std::string> expected;
    for (const Case& c : cases)
        expected.push_back(c.node);
    EXPECT_EQ(texts(*control), expected);
    control->SaveNodes();
    uiQueueAnswer(IDNO);
    ClosePipeControl();
    RunPipeCommand(false, true, [](CPipeControl&, bool) {});
    ASSERT_NE(pipeControl(), nullptr);
    EXPECT_EQ(texts(*pipeControl()), expected);
}

}  // namespace
