// The verbs that reach the host frame, the library's settings and the file
// system rather than the drawing: new windows, storing files, purging a file,
// the store settings, the hemisphere and the control-bar area.

#include <cstdio>
#include <string>

#include "cad/base/all_paths.h"
#include "cad/base/cad_library.h"
#include "cad/base/message_boxes.h"
#include "cad/base/path_completion.h"
#include "cad/engine/cad_engine.h"
#include "cad/file/drawing_file_name.h"
#include "cad/file/drawing_store.h"
#include "cad/input/new_view.h"
#include "cad/macro/live_verbs.h"
#include "cad/macro/verb_dispatcher.h"
#include "cad/store/byte_io.h"
#include "cad/store/defaults_autostore.h"
#include "cad/store/drawing_state.h"
#include "cad/store/drg_store.h"
#include "cad/store/virtual_drawing.h"
#include "cad/window/cad_window.h"
#include "cad/window/control_bar_area.h"
#include "cad/window/prompt_area_bars.h"

namespace {

constexpr UINT kNewWindowMessage = WM_USER + 30;
constexpr int kMaxFileName = 260;
constexpr const char* kCancelAnswer = "<CANCEL>";

// FILENEW and WINDOWNEW: the host frame makes the window.
std::int32_t NewWindowCommand(tCadEngine&) {
    CWnd* frame = cadLibrary().frame;
    return frame != nullptr ? static_cast<std::int32_t>(frame->SendMessage(kNewWindowMessage, 0, 0)) : 0;
}

// The host frame answers the new-window message with the new CAD window.
tCadView* NewViewFromFrame() {
    CWnd* frame = cadLibrary().frame;
    if (frame == nullptr)
        return nullptr;
    return reinterpret_cast<CCadWindow*>(frame->SendMessage(kNewWindowMessage, 0, 0));
}

const bool g_newViewRegistered = (cadSetNewViewRequest(&NewViewFromFrame), true);

// The host arranges its windows and prints through the plot verbs itself.
std::int32_t NothingCommand(tCadEngine&) {
    return 0;
}

std::int32_t PurgeFileCommand(tCadEngine& engine) {
    std::string name;
    const bool answered =
        engine.Commands().Prompts().AskString("Enter filename to purge", name, kMaxFileName) == 0;
    // A cancelled question names no file of the drawing folder.
    if (answered && name != kCancelAnswer)
        cadMakePath(name, GetAllPaths()->drawingFolder.c_str());
    if (!answered || name.empty() || std::remove(name.c_str()) != 0) {
        cadErrorBox("File %s not purged", name.c_str());
        return -1;
    }
    return 0;
}

std::int32_t BackupIntervalCommand(tCadEngine& engine) {
    std::int16_t& interval = cadAutoSaveSettings().autoBackup;
    const std::int16_t before = interval;
    std::int16_t minutes = interval;
    engine.Commands().Prompts().AskShort(
        "Enter new autobackup interval in minutes. (0 to supress autobackup)", minutes);
    interval = minutes;
    engine.GetVirtualDrawing().SetChanged(true);
    return before;
}

std::int32_t AutoStoreFlagsCommand(tCadEngine& engine) {
    tMacroPrompts& prompts = engine.Commands().Prompts();
    tAutoSaveSettings& settings = cadAutoSaveSettings();
    std::int32_t geometry = settings.autoGeom, defaults = cadDefaultsAutoStore();
    prompts.AskTwoInts("Enter Geometry and Defaults auto store flags (1= autostore 0=no)", geometry,
                       defaults);
    settings.autoGeom = cadCutTo<std::int16_t>(geometry);
    cadDefaultsAutoStore() = cadCutTo<std::int16_t>(defaults);
    prompts.AskShort("Do you want to use drawing office manager (1= yes 0 = no)", settings.useDom);
    engine.GetVirtualDrawing().SetChanged(true);
    return 0;
}

// The southern-hemisphere flag of the drawing defaults (1 southern).
std::int32_t HemisphereCommand(tCadEngine& engine) {
    const bool southern = engine.Commands().Prompts().AskYesNo(
                              "Do you want southern hemisphere L.O. coordinates (else northern)?", 1) == 1;
    cadPut(engine.GetDrawingState().GetDrawingDefaults(), DrawingDefaultsLayout::kReverse,
           static_cast<std::int16_t>(southern ? 1 : 0));
    engine.GetVirtualDrawing().SetChanged(true);
    return 0;
}

const tVerbRegistration kSystemVerbs{
    {"FILENEW", NewWindowCommand},
    {"WINDOWNEW", NewWindowCommand},
    {"WINDOWARRANGE", NothingCommand},
    {"WINDOWCASCADE", NothingCommand},
    {"WINDOWTILEHORZ", NothingCommand},
    {"WINDOWTILEVERT", NothingCommand},
    {"FILESAVE", cadVerb<cadQuickStoreCommand>},
    {"FILESAVEAS", cadVerb<cadWriteAnyFileCommand>},
    {"UNLINK", PurgeFileCommand},
    {"BACKUPTM", BackupIntervalCommand},
    {"AUTOSTTG", AutoStoreFlagsCommand},
    {"HEMISPHR", HemisphereCommand},
    {"SHOWPOWERBAR", cadShowPowerBarCommand},
    {"TABFOCUSTOPOWERBAR", cadTabFocusToPowerBar},
    {"HIDEPOWERBAR", cadShowPowerBarCommand},
    {"SETPOWERBARFONT", cadSetPowerBarFontCommand},
};

}  // namespace
