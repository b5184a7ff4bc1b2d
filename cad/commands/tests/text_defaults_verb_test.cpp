// TEXTDEF: the drawing's text defaults through the registered dialog.

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "cad/macro/text_defaults_dialog.h"
#include "cad/store/byte_io.h"
#include "cad/store/drawing_state.h"
#include "cad/style/text_defaults_verb.h"
#include "macro_fixture.h"
#include "platform/ui/modal_answers.h"

namespace {

// What the dialog stand-in answers, and the height it types.
int gAnswer = 0;
// Types 55 whatever answer it then returns, so a refused answer still leaves an edit that must not
// reach the drawing.
int EditHeight(std::uint8_t* record) {
    cadPut(record, TextDefaultLayout::kHeight, 55.0f);
    return gAnswer;
}

class TextDefaultsVerbTest : public MacroTest {
public:
    void TearDown() override {
        // The setter's registration is not tied to an engine, so it is taken back here; the test
        // without a dialog depends on none being left behind.
        cadSetTextDefaultsDialog(nullptr);
        MacroTest::TearDown();
    }
    float Height() {
        return cadGet<float>(Engine().GetDrawingState().GetTextDefault(), TextDefaultLayout::kHeight);
    }
};

TEST_F(TextDefaultsVerbTest, OkStoresTheEditedCopyAndMarksTheDrawingChanged) {
    cadSetTextDefaultsDialog(EditHeight);
    const float before = Height();
    // The cases fit a result judged by its low 16 bits: 0x7FFF0000 has a low word of 0 and stores
    // like 0, while 0xFFFF reads as -1 in a signed short and is dropped like -1.
    const struct {
        int answer;
        bool stored;
    } cases[] = {{-1, false}, {0x7FFF0000, true}, {0xFFFF, false}, {0, true}};
    for (const auto& c : cases) {
        // Height and flag go back before each answer, or the 55 stored by the second case would
        // still be there in the third.
        cadPut(Engine().GetDrawingState().GetTextDefault(), TextDefaultLayout::kHeight, before);
        Engine().SetDataDirty(false);
        gAnswer = c.answer;
        EXPECT_EQ(cadTextDefaultsCommand(Engine()), 0);
        EXPECT_FLOAT_EQ(Height(), c.stored ? 55.0f : before) << "answer " << c.answer;
        EXPECT_EQ(Engine().IsDataDirty(), c.stored) << "answer " << c.answer;
    }
}

TEST_F(TextDefaultsVerbTest, WithoutTheDialogTheCommandSaysItIsNotAvailable) {
    // Answers the message box that the command raises in place of the dialog.
    uiQueueAnswer(IDOK);
    EXPECT_EQ(cadTextDefaultsCommand(Engine()), -1);
    EXPECT_FALSE(Engine().IsDataDirty());
    ASSERT_FALSE(uiModalRecords().empty());
    EXPECT_EQ(uiModalRecords().back().text, "The command TEXTDEF is not available yet");
}

}  // namespace
