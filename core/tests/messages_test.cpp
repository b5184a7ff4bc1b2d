#include "core/messages.h"

#include <gtest/gtest.h>

#include "platform/ui/modal_answers.h"

namespace {

TEST(Messages, BoxesCarryTheirCaptionsIconsAndButtons) {
    uiClearAnswers();
    ErrorMessage("Disk full");
    InfoMessage("Done");
    uiQueueAnswer(IDYES);
    EXPECT_EQ(ConfirmMessage("Delete?", nullptr, FALSE), IDYES);
    uiQueueAnswer(IDNO);
    EXPECT_EQ(ConfirmMessage("Really?", nullptr, TRUE), IDNO);

    const auto& shown = uiModalRecords();
    ASSERT_EQ(shown.size(), 4u);
    EXPECT_EQ(shown[0].caption, "Error");
    EXPECT_EQ(shown[0].text, "Disk full");
    EXPECT_EQ(shown[0].type, MB_OK | MB_ICONERROR);
    EXPECT_EQ(shown[1].caption, "Information");
    EXPECT_EQ(shown[1].type, MB_OK | MB_ICONINFORMATION);
    EXPECT_EQ(shown[2].caption, "Confirm");
    EXPECT_EQ(shown[2].type, MB_YESNO | MB_ICONQUESTION);
    EXPECT_EQ(shown[3].type, MB_YESNO | MB_ICONERROR);
    uiClearAnswers();
}

}  // namespace
