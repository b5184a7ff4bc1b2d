/*
 * Passes survey text on to the output window held in the shared state. While that pointer is null,
 * the calls return without output.
 */
#include "survey/entry/survey_output.h"

#include <cstdarg>
#include <cstdio>

#include "output/output_wnd.h"
#include "survey/entry/survey_state.h"

void surveyOutputSetup() {
    if (COutputWnd* output = surveyState().output)
        output->Setup(TRUE);
}

void surveyOutputNewLine() {
    if (COutputWnd* output = surveyState().output)
        output->NewLine();
}

void surveyOutputLine(const char* format, ...) {
    // vsnprintf keeps at most 511 characters and the terminator; a longer line is cut.
    char line[512];
    va_list args;
    va_start(args, format);
    std::vsnprintf(line, sizeof line, format, args);
    va_end(args);
    if (COutputWnd* output = surveyState().output)
        output->Add(line);
}
