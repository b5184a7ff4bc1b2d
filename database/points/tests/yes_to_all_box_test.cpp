#include <gtest/gtest.h>

#include "database/points/database_app.h"
#include "database_fixture.h"
#include "platform/ui/modal_answers.h"

namespace {

class YesToAll : public DatabaseTest {};

TEST_F(YesToAll, TheAnswerTellsYesYesToAllOrCancel) {
    struct Case {
        int result;
        const char* script;
        int answer;
    };
    const Case cases[] = {{IDOK, "", 1}, {IDCANCEL, "", 0}, {0, "press 9088", 2}, {0, "press 2", 0}};
    for (const Case& c : cases) {
        uiQueueAnswer(c.result, c.script);
        EXPECT_EQ(dbfYesToAllMessagebox("Replace point P12?", "Import"), c.answer) << c.script;
    }
}

}  // namespace
