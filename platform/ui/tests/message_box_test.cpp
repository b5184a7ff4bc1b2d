/*
 * Checks what message boxes do when no one is there to press a button. A box takes the next queued
 * answer, or its default button when the queue is empty, and leaves a record of itself either way.
 * Queue and records are shared by the whole process, so the fixture clears them around each test.
 */
#include "platform/ui/message_box.h"

#include <gtest/gtest.h>

#include "platform/ui/modal_answers.h"

namespace {

class MessageBoxTest : public ::testing::Test {
protected:
    // Cleared before as well as after, so that an answer left behind by other tests cannot reach
    // the first box here.
    void SetUp() override { uiClearAnswers(); }
    void TearDown() override { uiClearAnswers(); }
};

TEST_F(MessageBoxTest, RunsHeadlessUnderTests) {
    EXPECT_TRUE(uiIsHeadless());
}

struct DefaultCase {
    UINT type;
    int expected;
};

// Buttons count from the left: in MB_YESNOCANCEL the third is Cancel, so MB_DEFBUTTON3 gives
// IDCANCEL.
TEST_F(MessageBoxTest, HeadlessBoxTakesItsDefaultButton) {
    const DefaultCase cases[] = {
        {MB_OK, IDOK},
        {MB_OKCANCEL, IDOK},
        {MB_OKCANCEL | MB_DEFBUTTON2, IDCANCEL},
        {MB_YESNO | MB_ICONQUESTION, IDYES},
        {MB_YESNO | MB_DEFBUTTON2, IDNO},
        {MB_YESNOCANCEL | MB_DEFBUTTON3, IDCANCEL},
        {MB_ABORTRETRYIGNORE | MB_DEFBUTTON2, IDRETRY},
        {MB_RETRYCANCEL, IDRETRY},
        // A default past the last button falls back to the first.
        {MB_YESNO | MB_DEFBUTTON3, IDYES},
        {MB_OK | MB_DEFBUTTON2, IDOK},
    };
    for (const DefaultCase& c : cases) {
        EXPECT_EQ(MessageBox(nullptr, "text", "caption", c.type), c.expected)
            << "type " << std::hex << c.type;
    }
}

TEST_F(MessageBoxTest, QueuedAnswersAreTakenInOrderBeforeTheDefault) {
    uiQueueAnswer(IDNO);
    uiQueueAnswer(IDCANCEL);
    EXPECT_EQ(MessageBox(nullptr, "Save changes?", "Drawing", MB_YESNOCANCEL), IDNO);
    EXPECT_EQ(MessageBox(nullptr, "Really quit?", "Drawing", MB_YESNOCANCEL), IDCANCEL);
    // The queue is empty by now, so the third box takes its default.
    EXPECT_EQ(MessageBox(nullptr, "Done", "Drawing", MB_OK), IDOK);
}

TEST_F(MessageBoxTest, UnansweredBoxNamesItselfButAnsweredOneDoesNot) {
    // Capturing has to start before the boxes run, as the unanswered one writes to stderr at once.
    testing::internal::CaptureStderr();
    uiQueueAnswer(IDNO);
    MessageBox(nullptr, "Answered ahead", "Export", MB_YESNO);
    MessageBox(nullptr, "Nobody answered", "Import", MB_OK);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("MessageBox \"Import\": Nobody answered"), std::string::npos) << said;
    EXPECT_EQ(said.find("Answered ahead"), std::string::npos) << said;
}

TEST_F(MessageBoxTest, EveryBoxIsRecordedWithItsTextTypeAndAnswer) {
    uiQueueAnswer(IDNO);
    MessageBox(nullptr, "Overwrite file?", "Export", MB_YESNO | MB_ICONWARNING);
    // Null text and caption are accepted; the record holds an empty text.
    MessageBox(nullptr, nullptr, nullptr, MB_OK);

    const std::vector<ModalRecord>& records = uiModalRecords();
    // Stops the test on a wrong count, since the lines below index the records.
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].kind, "MessageBox");
    EXPECT_EQ(records[0].caption, "Export");
    EXPECT_EQ(records[0].text, "Overwrite file?");
    EXPECT_EQ(records[0].type, MB_YESNO | MB_ICONWARNING);
    EXPECT_EQ(records[0].result, IDNO);
    // A box without a caption is captioned as Windows captions it.
    EXPECT_EQ(records[1].caption, "Error");
    EXPECT_EQ(records[1].text, "");
    EXPECT_EQ(records[1].result, IDOK);
}

TEST_F(MessageBoxTest, ClearingForgetsQueuedAnswersAndRecords) {
    uiQueueAnswer(IDNO);
    MessageBox(nullptr, "one", "c", MB_YESNO);
    // Still waiting when the queue is cleared. Had it survived, the box "two" would get IDNO
    // instead of its default IDYES.
    uiQueueAnswer(IDNO);
    uiClearAnswers();
    EXPECT_TRUE(uiModalRecords().empty());
    EXPECT_EQ(MessageBox(nullptr, "two", "c", MB_YESNO), IDYES);
}

TEST_F(MessageBoxTest, QueuedAnswerCarriesText) {
    uiQueueAnswer(IDOK, "/tmp/survey.dat");
    ModalAnswer answer;
    ASSERT_TRUE(uiTakeAnswer(answer, IDCANCEL));
    EXPECT_EQ(answer.result, IDOK);
    EXPECT_EQ(answer.text, "/tmp/survey.dat");
    // With nothing queued the call still succeeds: it gives the fallback passed in and empties the
    // text left from the answer before.
    ASSERT_TRUE(uiTakeAnswer(answer, IDCANCEL));
    EXPECT_EQ(answer.result, IDCANCEL);
    EXPECT_EQ(answer.text, "");
}

TEST_F(MessageBoxTest, BeepWorksWithoutAScreen) {
    EXPECT_EQ(MessageBeep(MB_ICONEXCLAMATION), TRUE);
}

}  // namespace
