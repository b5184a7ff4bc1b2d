// A typed answer in a real window: the prompt bar's answer replaces the
// default, and what the window changes around the question comes back.
#include <string>

#include "cad/macro/macro_prompts.h"
#include "cad/macro/verb_dispatcher.h"
#include "cad/store/byte_io.h"
#include "cad/store/drawing_state.h"
#include "command_click_test.h"
#include "platform/ui/modal_answers.h"

namespace {

// The view defaults' switch of the cursor coordinates.
constexpr std::int32_t kCursorCoordinates = 16;

// Calls PromptInput directly with one queued answer, then checks the result code, the answer
// string, the stored cursor-coordinates switch and the last prompt the frame noted. The answer has
// to be queued before the call, which returns only once the question is answered.
class TextInputPromptTest : public CommandClickTest {
public:
    std::int16_t CursorCoordinates() {
        return cadGet<std::int16_t>(Window().Engine().GetDrawingState().GetViewDefaults(),
                                    kCursorCoordinates);
    }
};

TEST_F(TextInputPromptTest, TheTypedAnswerReplacesTheDefaultAndTheWindowIsPutBack) {
    CCadWindow& w = Window();
    // A known value is stored before the question, so the comparison afterwards has something to
    // hold against.
    cadPut(w.Engine().GetDrawingState().GetViewDefaults(), kCursorCoordinates, std::int16_t{1});
    uiClearAnswers();
    uiQueueAnswer(IDOK, "S");
    std::string answer = "All";
    EXPECT_EQ(
        w.Engine().Commands().Prompts().PromptInput("Transform all, visible or selected (A/V/S)", answer), 0);
    EXPECT_EQ(answer, "S");
    ASSERT_EQ(uiModalRecords().size(), 1u);
    EXPECT_EQ(uiModalRecords()[0].text, "Transform all, visible or selected (A/V/S)");
    EXPECT_EQ(CursorCoordinates(), 1);
    ASSERT_FALSE(frame.prompts.empty());
    EXPECT_EQ(frame.prompts.back(), w.GetStandardPrompt());
}

TEST_F(TextInputPromptTest, ACancelledAnswerKeepsTheDefault) {
    CCadWindow& w = Window();
    uiClearAnswers();
    // 2 differs from the 1 used above, so putting back a fixed 1 would fail here.
    cadPut(w.Engine().GetDrawingState().GetViewDefaults(), kCursorCoordinates, std::int16_t{2});
    uiQueueAnswer(IDCANCEL);
    std::string answer = "All";
    // Cancelling gives a non-zero result, and the string passed in still holds the default.
    EXPECT_NE(w.Engine().Commands().Prompts().PromptInput("Name", answer), 0);
    EXPECT_EQ(answer, "All");
    EXPECT_EQ(CursorCoordinates(), 2);
}

}  // namespace
