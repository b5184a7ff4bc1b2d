/*
 * Checks the error and information boxes, the beeps and the deferred notices through replaceable
 * hooks. Beeps go through the cadBeepSound pointer into a recorder, while boxes take answers
 * queued beforehand and leave their caption, text and type in uiModalRecords(). An answer query
 * can stand in for the user, in which case an information box is skipped. Notices take a separate
 * path: cadReport stores them and cadShowPendingNotices later shows them and empties the list.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cad/base/cad_log.h"
#include "cad/base/message_boxes.h"
#include "cad/base/notices.h"
#include "platform/ui/message_box.h"
#include "platform/ui/modal_answers.h"

namespace {

// This lives at namespace scope because the beep hook is a plain function pointer, which cannot
// carry a capture. SetUp empties it for the next test.
std::vector<UINT> gBeeps;
BOOL RecordBeep(UINT type) {
    gBeeps.push_back(type);
    return TRUE;
}

class MessageBoxes : public ::testing::Test {
public:
    void SetUp() override {
        uiClearAnswers();
        gBeeps.clear();
        cadBeepSound = &RecordBeep;
    }
    // The answer queries capture locals of the test body by reference, so they must be removed
    // here; a later box would otherwise call into variables that no longer exist.
    void TearDown() override {
        cadBeepSound = &MessageBeep;
        cadSetMessageAnswerQuery(nullptr);
        cadSetMessageOwnerQuery(nullptr);
        uiClearAnswers();
    }
};

TEST_F(MessageBoxes, AnErrorBeepsAndShowsTheFormattedText) {
    uiQueueAnswer(IDOK);
    EXPECT_EQ(cadErrorBox("Unable to open %s (%d)", "site.drg", 2), IDOK);
    ASSERT_EQ(uiModalRecords().size(), 1u);
    const ModalRecord& box = uiModalRecords()[0];
    EXPECT_EQ(box.caption, "Error");
    EXPECT_EQ(box.text, "Unable to open site.drg (2)");
    EXPECT_EQ(box.type, MB_OK | MB_ICONERROR);
    EXPECT_EQ(gBeeps, std::vector<UINT>{MB_ICONERROR});
}

TEST_F(MessageBoxes, BeepsSoundTheirKind) {
    cadErrorBeep();
    cadBeep();
    EXPECT_EQ(gBeeps, (std::vector<UINT>{MB_ICONERROR, MB_OK}));
}

TEST_F(MessageBoxes, InformationIsShownWithItsCaptionAndIcon) {
    int asked = 0;
    // The comma expression counts the question and then answers false, so the macro declines and
    // the box is shown. The count proves that the query is asked once per box.
    cadSetMessageAnswerQuery([&] { return ++asked, false; });
    uiQueueAnswer(IDOK);
    EXPECT_EQ(cadInfoBox("%d objects deleted", 12), IDOK);
    EXPECT_EQ(asked, 1);
    ASSERT_EQ(uiModalRecords().size(), 1u);
    EXPECT_EQ(uiModalRecords()[0].caption, "Information");
    EXPECT_EQ(uiModalRecords()[0].text, "12 objects deleted");
    EXPECT_EQ(uiModalRecords()[0].type, MB_OK | MB_ICONINFORMATION);
    EXPECT_TRUE(gBeeps.empty());
}

TEST_F(MessageBoxes, InformationStaysSilentWhileAMacroAnswersMessages) {
    int answers = 1;
    // This answers true once: 1 > 0 holds and leaves 0, and the next call finds 0 > 0 false.
    cadSetMessageAnswerQuery([&] { return answers-- > 0; });
    // IDOK comes back although no answer was queued, since the box is never opened.
    EXPECT_EQ(cadInfoBox("Done"), IDOK);
    EXPECT_TRUE(uiModalRecords().empty());
    // The macro's answer was taken; the next box shows.
    uiQueueAnswer(IDOK);
    cadInfoBox("Done");
    EXPECT_EQ(uiModalRecords().size(), 1u);
}

TEST_F(MessageBoxes, AnAlarmIsThreeDefaultBeeps) {
    cadAlarm();
    EXPECT_EQ(gBeeps, (std::vector<UINT>{MB_OK, MB_OK, MB_OK}));
    gBeeps.clear();
    // The frequency and duration do not reach the hook: this form also sounds one default beep.
    cadBeep(440, 200);
    EXPECT_EQ(gBeeps, std::vector<UINT>{MB_OK});
}

TEST_F(MessageBoxes, ANullFormatGivesAnEmptyText) {
    std::vector<std::string> remarks;
    cadSetRemarkSink([&](const std::string& line) { remarks.push_back(line); });
    const char* none = nullptr;
    cadLogRemark(none);
    // The sink captures the local vector and the fixture does not reset it, so it is removed
    // before the test ends.
    cadSetRemarkSink(nullptr);
    EXPECT_EQ(remarks, std::vector<std::string>{""});
    uiQueueAnswer(IDOK);
    cadInfoBox(none);
    ASSERT_EQ(uiModalRecords().size(), 1u);
    EXPECT_EQ(uiModalRecords()[0].text, "");
}

TEST_F(MessageBoxes, ReportedNoticesAreShownInOrderEachInItsOwnBox) {
    // The pending list is shared and the fixture leaves it alone, so notices from earlier code are
    // dropped here to keep the counts exact.
    cadPendingNotices().clear();
    cadReport(tNoticeKind::Error, "drgno %d out of range", 4);
    cadReport(tNoticeKind::Warning, "Block index %d not found", 2);
    cadReport(tNoticeKind::Information, "Removed %d blocks", 3);
    cadReport(tNoticeKind::LowMemory, "Style Update");
    EXPECT_TRUE(uiModalRecords().empty());  // reporting shows nothing
    cadShowPendingNotices();
    EXPECT_TRUE(cadPendingNotices().empty());
    struct Expected {
        const char* caption;
        const char* text;
    } expected[] = {{"Error", "drgno 4 out of range"},
                    {"", "Block index 2 not found"},
                    {"Information", "Removed 3 blocks"},
                    {"Low on Memory", "Style Update"}};
    // The sizes must match before the loop, which indexes the records by the expected entries.
    ASSERT_EQ(uiModalRecords().size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(uiModalRecords()[i].caption, expected[i].caption) << i;
        EXPECT_EQ(uiModalRecords()[i].text, expected[i].text) << i;
    }
    cadShowPendingNotices();  // nothing left: nothing shown again
    EXPECT_EQ(uiModalRecords().size(), std::size(expected));
}

}  // namespace
