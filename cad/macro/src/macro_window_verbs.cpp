// The window and control verbs: the host frame's windows (show, close,
// activate, the toolbar menu), waiting for a registered message, and
// programs started from a macro (SHELL32, the macro editor of EDMACRO).
// Programs start with an argument list, never through a shell.

#include <chrono>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include "cad/base/all_paths.h"
#include "cad/base/cad_library.h"
#include "cad/base/path_completion.h"
#include "cad/base/window_services.h"
#include "cad/engine/cad_engine.h"
#include "cad/macro/live_verbs.h"
#include "cad/macro/verb_dispatcher.h"
#include "core/ini_list.h"
#include "platform/ui/win_app.h"
#include "platform/ui/wnd.h"
#include "platform/win/programs.h"

namespace {

constexpr UINT kCloseWindowByNameMessage = WM_USER + 21;
constexpr UINT kCloseWindowsMessage = WM_USER + 22;
constexpr UINT kActivateWindowMessage = WM_USER + 23;
constexpr UINT kToolbarMenuMessage = WM_USER + 40;

constexpr int kLongestMessageName = 79;
constexpr int kLongestWindowName = 258;
constexpr int kLongestCommand = 259;
constexpr const char* kWaitingPrompt = "Paused...Waiting for resume message";
// How long the wait sleeps when no message is waiting.
constexpr auto kIdleStep = std::chrono::milliseconds(10);

LRESULT ToFrame(UINT message, WPARAM wParam, LPARAM lParam) {
    CWnd* frame = cadLibrary().frame;
    return frame != nullptr ? frame->SendMessage(message, wParam, lParam) : 0;
}

// A name sent with its address, as the host expects.
std::int32_t SendWindowName(tCadEngine& engine, const char* prompt, UINT message) {
    std::string name;
    engine.Commands().Prompts().AskString(prompt, name, kLongestWindowName);
    ToFrame(message, reinterpret_cast<WPARAM>(name.c_str()), 0);
    return 0;
}

std::int32_t cadWindowClose(tCadEngine& engine) {
    return SendWindowName(engine, "Window name to close", kCloseWindowByNameMessage);
}

std::int32_t cadWindowActivate(tCadEngine& engine) {
    return SendWindowName(engine, "Window name to activate", kActivateWindowMessage);
}

std::int32_t cadWindowCloseAll(tCadEngine& /*engine*/) {
    ToFrame(kCloseWindowsMessage, 0, 0);
    return 0;
}

std::int32_t cadToolbarPopup(tCadEngine& /*engine*/) {
    ToFrame(kToolbarMenuMessage, 0, 0);
    return 0;
}

std::int32_t cadShowHostWindow(tCadEngine& engine) {
    std::int16_t command = SW_SHOW;
    engine.Commands().Prompts().AskShort("Enter Show Window Value", command);
    CWnd* frame = cadLibrary().frame;
    if (frame == nullptr)
        return 0;
    frame->ShowWindow(command);
    if (command != SW_HIDE && command != SW_MINIMIZE)
        frame->BringWindowToTop();
    return 0;
}

// The prompt shown now, to be shown again after the wait.
std::string ShownPrompt(tCadEngine& engine) {
    if (cadLibrary().frame != nullptr)
        return cadLibrary().prompt;
    return engine.Commands().Prompts().Dialogs().GetPrompt();
}

std::int32_t cadWaitForMessage(tCadEngine& engine) {
    tMacroPrompts& prompts = engine.Commands().Prompts();
    std::string name;
    prompts.AskString("Message to Wait for?", name, kLongestMessageName);
    const UINT resume = RegisterWindowMessage(name.c_str());
    const std::string previous = ShownPrompt(engine);
    prompts.SetPrompt(kWaitingPrompt);
    std::int32_t result = 0;
    for (;;) {
        MSG msg;
        if (!PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) {
            std::this_thread::sleep_for(kIdleStep);
            continue;
        }
        if (msg.message == WM_QUIT) {
            // The program still ends: the quit goes back for the main loop.
            PostQuitMessage(static_cast<int>(msg.wParam));
            result = -1;
            break;
        }
        if (msg.message == WM_KEYDOWN && msg.wParam == VK_ESCAPE) {
            result = 1;
            break;
        }
        if (resume != 0 && msg.message == resume) {
            result = 0;
            break;
        }
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
    prompts.SetPrompt(previous.c_str());
    return result;
}

// A word of a command line written so that the program starter reads it back
// whole: quoted, its quotes escaped, trailing backslashes behind the closing
// quote (a backslash before a quote would escape it).
std::string QuotedWord(const std::string& word) {
    std::size_t end = word.size();
    while (end > 0 && word[end - 1] == '\\')
        --end;
    std::string quoted = "\"";
    for (std::size_t i = 0; i < end; ++i) {
        if (word[i] == '"')
            quoted += '\\';
        quoted += word[i];
    }
    return quoted + "\"" + word.substr(end);
}

std::int32_t cadShell32(tCadEngine& engine) {
    tMacroPrompts& prompts = engine.Commands().Prompts();
    std::string command;
    std::int16_t show = SW_SHOW;
    prompts.AskString("Execute What?", command, kLongestCommand);
    prompts.AskShort("Show Window?", show);
    std::vector<std::string> words = winSplitCommandLine(command.c_str());
    if (words.empty())
        return static_cast<std::int32_t>(kProgramNotFound);
    cadMakePath(words[0], "");
    std::string line;
    for (const std::string& word : words)
        line += (line.empty() ? "" : " ") + QuotedWord(word);
    return static_cast<std::int32_t>(WinExec(line.c_str(), static_cast<UINT>(show)));
}

std::int32_t cadEditMacro(tCadEngine& engine) {
    AllPaths* paths = GetAllPaths();
    std::string path = paths->macroFile;
    std::string folder = paths->macroFolder;
    int filterIndex = 1;
    if (engine.Commands().Prompts().AskFileName("Select macro to edit", path, "MAC", folder,
                                                "Macro files (*.MAC)|*.MAC||", filterIndex, true) != 0)
        return -1;
    paths->macroFile = path;
    cadChangeExtension(path, "MAC");
    cadMakePath(path, paths->macroFolder.c_str());
    char editor[kLongestCommand + 1] = "NOTEPAD.EXE";
    if (INI_LIST* settings = paths->Settings())
        settings->GetString("SETTINGS", "DefaultEditor", "NOTEPAD.EXE", editor, sizeof editor);
    const std::string line = std::string(editor) + " " + QuotedWord(path);
    WinExec(line.c_str(), SW_SHOWNORMAL);
    return 0;
}

const tVerbRegistration kWindowVerbs{
    {"WAITFORMESSAGE", cadWaitForMessage},
    {"SHELL32", cadShell32},
    {"EDMACRO", cadEditMacro},
    {"SHOWWINDOW", cadShowHostWindow},
    {"WINDOWCLOSE", cadWindowClose},
    {"WINDOWCLOSEALL", cadWindowCloseAll},
    {"WINDOWACTIVATE", cadWindowActivate},
    {"TOOLBARPOPUP", cadToolbarPopup},
};

}  // namespace
