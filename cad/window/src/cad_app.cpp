#include "cad/window/cad_app.h"
#include "cad/input/digitiser.h"
#include "cad/window/done_button.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstring>

#include <filesystem>
#include <memory>

#include "cad/base/app_info.h"
#include "cad/base/cad_settings.h"
#include "cad/base/dialog_settings.h"
#include "cad/base/macro_state.h"
#include "cad/base/message_boxes.h"
#include "cad/base/notices.h"
#include "cad/base/system_settings.h"
#include "cad/file/printer_setup.h"
#include "cad/input/point_input.h"
#include "cad/input/point_sets.h"
#include "cad/input/tangent_snaps.h"
#include "cad/render/pen_colours.h"
#include "cad/render/pen_table.h"
#include "cad/store/drg_store.h"
#include "cad/store/hatch_table.h"
#include "cad/store/store_settings.h"
#include "cad/store/temp_files.h"
#include "cad/store/vmem_settings.h"
#include "cad/window/cad_window.h"
#include "cad/window/control_bar_area.h"
#include "cad/window/dde_service.h"
#include "cad/window/debug_switches.h"
#include "cad/window/image_button.h"
#include "cad/window/os_info.h"
#include "cad/window/path_settings.h"
#include "cad/window/prompt_area_bars.h"
#include "cad/window/select_sheet.h"
#include "core/defaults.h"
#include "platform/gdi/dc.h"
#include "platform/ui/clipboard.h"
#include "platform/ui/dropped_files.h"
#include "platform/ui/win_app.h"

namespace {

// A macro or typed-ahead text left from an earlier host must not answer this one's prompts.
void ResetMacroInput(tMacroState& state) {
    state.Text[0] = '\0';
    state.TextPos = state.Text;
    state.TextActive = 0;
    state.MacroLineVerb = 0;
    state.CompiledRunning = 0;
    state.CompiledOperands = nullptr;
}

}  // namespace

void initCadAPI(CWnd* frame, HWND second, HWND status, int, int, int askLogin, const char* appCode) {
    tCadLibrary& lib = cadLibrary();
    if (appCode != nullptr && appCode[0] != '\0') {
        lib.appCode[0] = appCode[0];
        lib.appCode[1] = appCode[1] != '\0' ? appCode[1] : lib.appCode[1];
    }
    // The two letters name this host's temporary files: "{TV}..." for the main program.
    char* prefix = cadVmemSettings().prefix;
    if (prefix[0] == '{' && prefix[3] == '}') {
        prefix[1] = lib.appCode[0];
        prefix[2] = lib.appCode[1];
    }
    lib.frame = frame != nullptr ? frame : AfxGetMainWnd();
    lib.secondWindow = second;
    lib.statusWindow = status;
    cadMakeOsInfo();
    cadResetCadSettings();
    cadRegisterWindowBitmaps();
    ResetMacroInput(cadMacroState());
    // Native colours first: the user's CAD.INI may choose the other mode.
    cadResetPenDialog();
    // The login, the user's folders and the settings of the user's CAD.INI.
    cadLoadPathSettings(askLogin);
    // The user's program defaults decide whether the library's dialogs show tool tips.
    cadToolTips = coreGetDefaultInt("Global", "ToolTips", 1) != 0;
    cadBuildPalettes();
    cadSetHelpFile(nullptr);
    lib.maxObjectSize = cadMaxPatternSize;
    cadEffectiveVertexCount();
    cadPrinterPageSlot() = std::make_unique<tPrinterPage>();
    if (std::unique_ptr<CDC> printer = cadCreatePrinterIC())
        cadPrinterPageSlot()->Read(printer.get());
    cadStartDdeService();
    cadCreateControlBars();
    cadResetDebugSwitches();
    if (lib.clipboardFormat == 0)
        lib.clipboardFormat = RegisterClipboardFormat("PQPicFormat");
    cadResetStoreTimes();
    tNotices notices = cadLoadHatchTable(GetAllPaths()->userFolder);
    cadShowNotices(notices);
    // Drawings dragged from the desktop onto the host's frame reach it as dropped files.
    if (lib.frame != nullptr && lib.frame->m_hWnd != nullptr)
        DragAcceptFiles(lib.frame->m_hWnd, TRUE);
}

void unInitCadAPI() {
    cadDestroyDigitiser();
    cadFreeDoneButton();
    cadFreeSelectSheets();
    cadCloseControlBarArea();
    cadDestroyControlBars();
    cadSavePathSettings();
    cadDeleteTempFiles();
    cadFreeMacroState();
    cadFreeSnapState();
    cadFreeHatchTable();
    cadPrinterPageSlot().reset();
    cadFreePrintSettings();
    cadEndDdeService();
    cadResetDebugSwitches();
    // The bars left the host's prompt dialog: a host starting the library again hands one over again.
    cadLibrary().promptDialogHandedOver = false;
    cadResetCadSettings();
    cadLibrary().frame = nullptr;
}

bool cadIsViewCovered(CCadWindow* window) {
    if (window == nullptr || window->m_hWnd == nullptr)
        return true;
    // A hidden window, or one whose frame is minimised, has nothing on the screen to keep.
    if (!window->IsWindowVisible())
        return true;
    if (CWnd* parent = window->GetParentFrame();
        parent != nullptr && parent->m_hWnd != nullptr && parent->IsIconic())
        return true;
    CWnd* frame = cadLibrary().frame;
    return frame != nullptr && frame->m_hWnd != nullptr &&
           frame->SendMessage(kCadViewCoveredMessage, 0, 0) != 0;
}
