// Closing a CAD window: refused while work runs, and the save question for a
// changed drawing.
#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

#include "cad/base/all_paths.h"
#include "cad/base/app_info.h"
#include "cad/base/cad_library.h"
#include "cad/base/macro_state.h"
#include "cad/file/drawing_store.h"
#include "cad/macro/verb_dispatcher.h"
#include "cad/window/cad_window.h"
#include "platform/ui/message_box.h"

namespace {

std::string Upper(std::string s) {
    for (char& c : s)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

}  // namespace

int CCadWindow::AskYesNoCancel(const char* question, const char* caption) {
    if (cadMacroState().InputPending()) {
        std::string answer;
        engine->Commands().Prompts().AskString(question, answer, 255);
        const std::string word = Upper(answer);
        return word == "YES" ? IDYES : word == "CANCEL" ? IDCANCEL : IDNO;
    }
    return MessageBox(m_hWnd, question, caption, MB_YESNOCANCEL | MB_ICONQUESTION);
}

int CCadWindow::SavePromptOnClosing(bool terrainHooked) {
    if (terrainHooked && !m_projectFlag)
        return 0;
    if (m_hWnd == nullptr)
        return 0;
    if (!engine->IsDataDirty() || engine->GetVirtualDrawing().DrawingIsEmpty())
        return 0;
    std::string name = cadDrawingPath(*engine);
    if (name.empty() || engine->GetDrawingName() == "Startup")
        name = Upper(GetAllPaths()->drawingFolder + "/Untitled");
    char question[600];
    std::snprintf(question, sizeof question, "Drawing %s has changed. Do you wish to save it?", name.c_str());
    const AppInfo& info = *GetAppInfo();
    const std::string caption = info.GetCompanyName() + " " + info.GetProduct() + " ";
    const int answer = AskYesNoCancel(question, caption.c_str());
    if (answer == IDCANCEL)
        return -1;
    if (answer != IDYES)
        return 0;
    std::string path = cadDrawingPath(*engine);
    // The host's project drawing goes back to its own path, in the format its extension names.
    if (m_projectFlag && !path.empty() && engine->GetDrawingName() != "Untitled")
        return cadStoreDrawingAs(*engine, path) == 0 ? 0 : -1;
    // The quick store asks for a name when the drawing is new.
    return cadQuickStoreCommand(*engine) == 0 ? 0 : -1;
}

bool CCadWindow::gsCanClose() {
    if (m_redrawing || m_loopFlag || engine->GetVirtualDrawing().loadDepth > 0) {
        m_abort = true;
        return true;
    }
    if (cadLibrary().controlBarModal) {
        MessageBox(m_hWnd, "Please terminate input functions first", "", MB_OK | MB_ICONINFORMATION);
        return true;
    }
    CancelInput();
    EndFunc();
    if (CancelInput() || m_loopFlag) {
        MessageBox(m_hWnd, "Please wait while terminating active functions", "", MB_OK);
        return true;
    }
    const int saved = SavePromptOnClosing(m_paintHooks[2] != nullptr || m_paintHooks[3] != nullptr);
    if (saved == 0 && !m_redrawing) {
        m_suspended = false;
        std::fill(std::begin(m_paintHooks), std::end(m_paintHooks), nullptr);
        m_inputFunction = nullptr;
        return false;
    }
    if (m_redrawing) {
        gsSetPrompt("Please wait for redraw to finish and try again");
        std::this_thread::sleep_for(std::chrono::milliseconds(2000));
        gsSetPrompt(m_recordPrompts ? "" : m_standardPrompt.c_str());
    }
    return true;
}
