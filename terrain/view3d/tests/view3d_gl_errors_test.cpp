// Pending GL errors reported one box at a time, with OK for the next and
// Cancel for none more.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <deque>

#include "gl_error_report.h"
#include "platform/ui/modal_answers.h"

namespace {

// GL's error flags as glGetError hands them out, then no error.
struct PendingGLErrors {
    // The front is the error handed out next.
    std::deque<unsigned> errors;
    unsigned operator()() {
        // An empty queue goes on answering GL_NO_ERROR, which is what ends a caller's loop over
        // the pending errors.
        if (errors.empty())
            return GL_NO_ERROR;
        const unsigned error = errors.front();
        errors.pop_front();
        return error;
    }
};

}  // namespace

TEST(View3DGLErrors, ThreeErrorsAnsweredOkGiveThreeBoxesAndGoOn) {
    uiClearAnswers();
    for (int i = 0; i < 3; ++i)
        uiQueueAnswer(IDOK);
    PendingGLErrors pending{{GL_INVALID_ENUM, GL_INVALID_VALUE, GL_OUT_OF_MEMORY}};
    // Passed by reference so that the report drains this very queue; a copy would leave the test's
    // own one full.
    EXPECT_EQ(ReportGLErrors(nullptr, "DrawScene", std::ref(pending)), 0);
    const std::vector<ModalRecord>& boxes = uiModalRecords();
    ASSERT_EQ(boxes.size(), 3u);
    // The codes are shown in decimal: GL_INVALID_ENUM is 0x0500, which is 1280.
    EXPECT_EQ(boxes[0].text, "OpenGL Error 1280: invalid enumerant");
    EXPECT_EQ(boxes[1].text, "OpenGL Error 1281: invalid value");
    EXPECT_EQ(boxes[2].text, "OpenGL Error 1285: out of memory");
    for (const ModalRecord& box : boxes) {
        EXPECT_EQ(box.caption, "DrawScene");
        EXPECT_EQ(box.type, static_cast<UINT>(MB_OKCANCEL | MB_ICONERROR));
    }
}

TEST(View3DGLErrors, CancelOnTheFirstTakesTheRestUnseen) {
    uiClearAnswers();
    uiQueueAnswer(IDCANCEL);
    PendingGLErrors pending{{GL_INVALID_OPERATION, GL_INVALID_ENUM, GL_INVALID_VALUE}};
    // Returns 1 for Cancel and 0 otherwise. The two errors behind the first get no box but are
    // still fetched, so they cannot turn up at a later check under another caption.
    EXPECT_EQ(ReportGLErrors(nullptr, "LoadTexture", std::ref(pending)), 1);
    ASSERT_EQ(uiModalRecords().size(), 1u);
    EXPECT_EQ(uiModalRecords()[0].text, "OpenGL Error 1282: invalid operation");
    EXPECT_EQ(uiModalRecords()[0].caption, "LoadTexture");
    EXPECT_TRUE(pending.errors.empty());
}

TEST(View3DGLErrors, NoPendingErrorShowsNothing) {
    // No answer is queued, since no box may open.
    uiClearAnswers();
    PendingGLErrors pending;
    EXPECT_EQ(ReportGLErrors(nullptr, "InitScene", std::ref(pending)), 0);
    EXPECT_TRUE(uiModalRecords().empty());
}
