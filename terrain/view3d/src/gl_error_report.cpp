/*
 * Shows pending GL errors one at a time, taking each from the caller's function until it gives
 * GL_NO_ERROR or the user cancels.
 */
#include "gl_error_report.h"

#include <GL/glu.h>

#include <cstdio>

#include "platform/ui/message_box.h"

int ReportGLErrors(HWND owner, const char* stage, const std::function<unsigned()>& nextError) {
    for (unsigned error = nextError(); error != GL_NO_ERROR; error = nextError()) {
        const GLubyte* text = gluErrorString(error);
        char message[256];
        std::snprintf(message, sizeof message, "OpenGL Error %d: %s", static_cast<int>(error),
                      text != nullptr ? reinterpret_cast<const char*>(text) : "");
        if (MessageBox(owner, message, stage, MB_OKCANCEL | MB_ICONERROR) == IDCANCEL) {
            // The queue is emptied even after Cancel, or these errors would appear under a later
            // stage's caption.
            while (nextError() != GL_NO_ERROR) {
            }
            return 1;
        }
    }
    return 0;
}
