#include "survey/exchange/text_file_command.h"

#include <cerrno>
#include <cstring>

#include "cad/window/cad_window.h"
#include "core/messages.h"
#include "platform/ui/mdi_frame_wnd.h"
#include "survey/entry/survey_output.h"
#include "survey/entry/survey_state.h"

void surveyBeginTextFileCommand() {
    if (CCadWindow* cad = surveyState().cad) {
        cad->EndFunc();
        cad->SetAbortFlag(false);
    }
    surveyOutputSetup();
}

namespace {

HWND MainWindow() {
    return surveyState().frame != nullptr ? surveyState().frame->m_hWnd : nullptr;
}

}  // namespace

void surveyTellUnopenedFile(const std::string& path) {
    const std::string reason = std::strerror(errno);
    ErrorMessage(("Error opening :- " + path + "\n" + reason).c_str(), MainWindow());
}

void surveyTellUnwrittenFile() {
    ErrorMessage("Error writing to file", MainWindow());
}
