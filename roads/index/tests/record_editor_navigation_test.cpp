// Stepping through the road in both record editors: Find, Previous, Next
// and the scroll bar, the record shown and where the thumb is left.

#include <gtest/gtest.h>

#include <string>

#include "record_editor_fixture.h"

namespace {

struct NavigationCase {
    const char* script;
    double shown;
    int thumb;
};

// Chainages 0, 20 (off), 50 and 100: the thumb is 2.55 a metre.
const NavigationCase kNavigationCases[] = {
    {"", 0, 0},
    {"press 1172", 0, 0},
    {"press 1173", 20, 51},
    {"press 1173; press 1173; press 1173; press 1173; press 1173", 100, 255},
    // Previous steps from the record shown, not from the chainage typed.
    {"press 1173; type 1171 90; press 1172", 0, 0},
    {"type 1171 35; press 1170", 50, 127},
    {"type 1171 5000; press 1170", 100, 255},
    {"type 1171 -5000; press 1170", 0, 0},
    {"scroll 1418 linedown; scroll 1418 pagedown", 50, 127},
    {"press 1173; press 1173; scroll 1418 pageup", 20, 51},
    {"scroll 1418 lineup", 0, 0},
    // 100 * 127 / 255 is 49.8, 128 gives 50.2.
    {"scroll 1418 thumb 127", 50, 127},
    {"scroll 1418 thumb 128", 100, 255},
    // At the last record Next shows nothing new; the thumb follows the
    // chainage typed.
    {"type 1171 100; press 1170; type 1171 30; scroll 1418 linedown", 100, 76},
};

template <class Editor>
void ExpectNavigation() {
    for (const NavigationCase& c : kNavigationCases) {
        SCOPED_TRACE(c.script);
        tWatchedEditor<Editor> editor;
        uiClearAnswers();
        uiQueueAnswer(IDCANCEL, c.script);
        editor.DoModal();
        EXPECT_DOUBLE_EQ(editor.ChainageRecord().chainage, c.shown);
        EXPECT_EQ(editor.thumb, c.thumb);
        EXPECT_DOUBLE_EQ(editor.FirstChainage(), 0.0);
        EXPECT_DOUBLE_EQ(editor.LastChainage(), 100.0);
    }
}

using RecordEditorNavigation = tRecordEditorTest;

TEST_F(RecordEditorNavigation, TheChainageRecordEditorStepsThroughEveryChainageSwitchedOffOnesToo) {
    ASSERT_NO_FATAL_FAILURE(MakeFourChainages());
    ExpectNavigation<CIXChgRecDlg>();
}

TEST_F(RecordEditorNavigation, TheLayerRecordEditorStepsAsTheChainageRecordEditorDoes) {
    ASSERT_NO_FATAL_FAILURE(MakeFourChainages());
    ExpectNavigation<CIXSurfEditDlg>();
}

TEST_F(RecordEditorNavigation, AOneRecordRoadScrollsOverASpanOfOneMetre) {
    ASSERT_NO_FATAL_FAILURE(MakeRoad({{40, 1040, 5000}}));
    const NavigationCase cases[] = {
        {"", 40, 0},
        {"scroll 1418 thumb 255", 40, 0},
        // Half a metre past the only chainage is half the bar.
        {"type 1171 40.5; scroll 1418 linedown", 40, 127},
    };
    for (const NavigationCase& c : cases) {
        SCOPED_TRACE(c.script);
        tWatchedEditor<CIXChgRecDlg> editor;
        Run(editor, c.script);
        EXPECT_DOUBLE_EQ(editor.ChainageRecord().chainage, c.shown);
        EXPECT_EQ(editor.thumb, c.thumb);
    }
}

TEST_F(RecordEditorNavigation, OnlyTheChainageRecordEditorRefusesToFindWithAFieldOutOfRange) {
    ASSERT_NO_FATAL_FAILURE(MakeFourChainages());
    // The skew is put back to 89 with a message, and Find does not go ahead.
    tWatchedEditor<CIXChgRecDlg> chainages;
    Run(chainages, "type 1174 95; type 1171 50; press 1170");
    EXPECT_DOUBLE_EQ(chainages.ChainageRecord().chainage, 0.0);
    EXPECT_EQ(tMessageBoxTexts(), (std::vector<std::string>{"Error: Value out of range\nSetting to maximum allowable"}));
    // Next is not held back by it.
    tWatchedEditor<CIXChgRecDlg> stepped;
    Run(stepped, "type 1174 95; press 1173");
    EXPECT_DOUBLE_EQ(stepped.ChainageRecord().chainage, 20.0);
    // The layer record editor finds with its area indicator out of range.
    tWatchedEditor<CIXSurfEditDlg> layers;
    Run(layers, "type 1199 9; type 1171 50; press 1170");
    EXPECT_DOUBLE_EQ(layers.ChainageRecord().chainage, 50.0);
}

}  // namespace
