/*
 * Sets up a command that writes a text file, opens the file the user picks and reports failures
 * over the main window.
 */
#include "survey/exchange/text_file_command.h"

#include <cerrno>
#include <cstring>

#include "cad/window/cad_window.h"
#include "core/atomic_file.h"
#include "core/messages.h"
#include "database/points/database_utilities.h"
#include "platform/ui/mdi_frame_wnd.h"
#include "platform/win/paths.h"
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
    // Taken before anything else can change errno, so call this straight after the open that
    // failed.
    const std::string reason = std::strerror(errno);
    ErrorMessage(("Error opening :- " + path + "\n" + reason).c_str(), MainWindow());
}

// A null result means the user cancelled or the open failed, and stream is null in both cases. The
// failure has already been reported, so the caller need not tell it again.
std::unique_ptr<AtomicFile> surveyOpenChosenFile(char (&path)[MAX_PATH], FILE*& stream, const char* title,
                                                 const char* typeName, const char* ext, int fixExt) {
    stream = nullptr;
    if (dbfSelectSaveFile(path, title, typeName, ext, fixExt) == 0)
        return nullptr;
    auto written = std::make_unique<AtomicFile>(winLocalPath(path));
    stream = written->Open();
    if (stream == nullptr) {
        surveyTellUnopenedFile(path);
        return nullptr;
    }
    return written;
}

void surveyTellUnwrittenFile() {
    ErrorMessage("Error writing to file", MainWindow());
}
