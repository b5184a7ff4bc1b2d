/*
 * Carries the application from its first checks to its exit. The constructor prepares folders and
 * crash handling; InitInstance then shows the splash, creates the main frame and the design frame,
 * starts each module with their windows, and last opens a project named on the command line.
 * ExitInstance ends the version checks and deletes the frame. Later steps use windows made by
 * earlier ones, so the order of the start matters.
 */
#include "shell/terravane_app.h"

#include <strings.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <ctime>
#include <filesystem>
#include <thread>

#include "cad/base/all_paths.h"
#include "cad/window/cad_app.h"
#include "core/data_folders.h"
#include "core/defaults.h"
#include "database/points/database_app.h"
#include "database/roadwindow/road_window.h"
#include "map/database/map_app.h"
#include "platform/dde/named_mutex.h"
#include "platform/ui/message_box.h"
#include "roads/road_app.h"
#include "shell/crash_handler.h"
#include "shell/end_signals.h"
#include "shell/crash_report_offer.h"
#include "shell/data_folder_setup.h"
#include "shell/ide_frame.h"
#include "shell/legend_bar.h"
#include "shell/machine_checks.h"
#include "shell/main_frame.h"
#include "shell/mode_commands.h"
#include "shell/modules_file.h"
#include "shell/output_bar.h"
#include "shell/pellam_status_bar.h"
#include "shell/road_frame_texts.h"
#include "shell/shell_bitmaps.h"
#include "shell/splash_wnd.h"
#include "shell/version_check.h"
#include "shell/window_placement.h"
#include "spread/spread_frame.h"
#include "survey/entry/survey_app.h"
#include "terrain/terrain_app.h"

namespace {

constexpr UINT kMainFrameResource = 10;
constexpr UINT kChildFrameResource = 11;
// This default and the one below hold until InitInstance has read the settings.
int gMaxRoads = 100;
bool gToolTips = true;

// The result ends in a slash, so file names can be appended directly: a program at /opt/tv/bin/tv
// gives "/opt/tv/bin/". If the link cannot be read, the current folder is used instead.
std::string FolderOfProgram() {
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    std::string folder = error ? std::filesystem::current_path().string() : program.parent_path().string();
    if (folder.empty() || folder.back() != '/')
        folder += '/';
    return folder;
}

bool IsProjectFile(const std::string& path) {
    const std::string extension = std::filesystem::path(path).extension().string();
    // Case is ignored, so "Site.TVP" counts. An empty path has no extension and gives false, which
    // lets InitInstance pass its file name without testing it first.
    return ::strcasecmp(extension.c_str(), ".tvp") == 0;
}

std::string CoreFolder(void (*getter)(char*)) {
    // The getter is not told the buffer's size, so it must write at most PATH_MAX bytes with the
    // terminator.
    char folder[PATH_MAX] = {};
    getter(folder);
    return folder;
}

std::string DefaultFolder() {
    return CoreFolder(coreGetDefaultPath);
}

}  // namespace

int MaxRoads() {
    return gMaxRoads;
}

bool ToolTipsShown() {
    return gToolTips;
}

CTerravaneApp::CTerravaneApp(std::vector<std::string> arguments)
    : CWinApp("Terravane"),
      m_runMutex(std::make_unique<CNamedMutex>("TV65RunMutex")),
      m_arguments(std::move(arguments)) {
    // Before the CAD library looks for the user's folder: a new account has none yet.
    SetUpDataFolders(ShippedDataFolder(FolderOfProgram()), CoreFolder(coreGetVLUserPath),
                     CoreFolder(coreGetExamplesPath));
    GetAllPaths();
    InstallCrashHandler();
    InstallEndSignalHandler();
}

CTerravaneApp::~CTerravaneApp() {
    // Does nothing when the splash has already ended; otherwise it releases a splash left from a
    // start that stopped early.
    EndSplash(m_splash, nullptr);
}

void CTerravaneApp::CloseSplash(CMainFrame* frame) {
    if (m_splash != nullptr) {
        // The frame is painted before the wait, as its own messages are not dispatched during it.
        frame->UpdateWindow();
        CSplashWnd* splash = m_splash->SplashWindow();
        const HWND splashWindow = splash != nullptr ? splash->m_hWnd : nullptr;
        // The frame shown after it went above it where no window manager
        // keeps a topmost window on top: the splash is raised again.
        if (splash != nullptr)
            splash->BringWindowToTop();
        // Whole seconds are compared, and only after each half-second round. A splash shown at
        // 10.9 counts from 10, so the wait can end at 14.0, after 3.1 seconds.
        while (std::time(nullptr) - m_splashShown < 4) {
            const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(500);
            while (std::chrono::steady_clock::now() < until) {
                // The splash paints and can be dragged; input for the frame waits for the message loop.
                MSG message;
                // A null window would make PeekMessage take messages for all windows of the
                // thread, hence the test.
                while (splashWindow != nullptr && PeekMessage(&message, splashWindow, 0, 0, PM_REMOVE))
                    DispatchMessage(&message);
                PeekMessage(&message, nullptr, 0, 0, PM_NOREMOVE);
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
        }
    }
    EndSplash(m_splash, nullptr);
    frame->BringWindowToTop();
    frame->UpdateWindow();
}

std::string CTerravaneApp::FileToOpen() const {
    for (const std::string& argument : m_arguments) {
        // Arguments that begin with a dash are passed over as options: "-x site.tvp" gives
        // "site.tvp". A file whose name begins with a dash needs a path before it, such as
        // "./-a.tvp".
        if (!argument.empty() && argument[0] != '-')
            return argument;
    }
    return {};
}

BOOL CTerravaneApp::InitInstance() {
    if (!CheckScreenResolution()) {
        MessageBox(nullptr,
                   "Support for a minimum screen resolution of 800 x 600 with 256 colours is required",
                   m_pszAppName, MB_OK | MB_ICONERROR);
        return FALSE;
    }
    if (!CheckPhysicalMemory()) {
        MessageBox(nullptr, "Support for a minimum 32MB of RAM is required", m_pszAppName,
                   MB_OK | MB_ICONERROR);
        return FALSE;
    }
    // Must come before StartSplash, which loads its picture by name as the window is created.
    RegisterShellBitmaps();  // the splash's picture among them
    RegisterRoadFrameTexts();
    if (StartSplash(m_splash, &CVLSplashWnd::kRuntimeClass))
        m_splashShown = std::time(nullptr);
    SetRegistryKey("Vellmora");
    m_programFolder = FolderOfProgram();
    m_helpFilePath = m_programFolder + "Tevan6.chm";

    auto* frame = new CMainFrame;
    if (!frame->CreateEx(0, nullptr, "Terravane", WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE, RECT{}, nullptr,
                         kMainFrameResource)) {
        // The frame becomes the main window only after it was created, so until then it has to be
        // deleted here.
        delete frame;
        EndSplash(m_splash, nullptr);
        return FALSE;
    }
    m_pMainWnd = frame;
    const std::string fileToOpen = FileToOpen();
    frame->SetModeTitle(ModeName(kModeOrvanta));
    RestoreWindowPlacement(frame, "MainFrame_TV", GetAllPaths()->sharedSettingsFile.c_str());
    frame->ShowWindow(SW_SHOW);
    CloseSplash(frame);

    // The frame stays busy until the modules are started and any project is opened; a return added
    // in between would have to clear this.
    frame->SetBusy(true);
    initCadAPI(frame, frame->PromptBar()->GetSafeHwnd(), frame->StatusBar().GetSafeHwnd(), 0, 0,
               fileToOpen.empty() ? 1 : 0, "TV");
    OfferCrashReport(DefaultFolder() + "Modules.ver", m_programFolder);
    WriteModulesFile(DefaultFolder());
    coreSetDefaultPath(DefaultFolder().c_str(), FALSE);
    // Read only after the default path is set. MaxRoads() gives 100 and ToolTipsShown() gives true
    // to code that asks earlier.
    gMaxRoads = coreGetDefaultInt("Vazuv", "MaxRoads", 100);
    gToolTips = coreGetDefaultInt("Global", "ToolTips", 1) != 0;

    IdeModeCommand();
    char toolbars[268] = "IDE.MEN";
    frame->LoadToolbarFile(toolbars);
    if (CMDIChildWnd* ide = frame->CreateNewChild(&CIDEFrame::kRuntimeClass, kChildFrameResource))
        RestoreWindowPlacement(ide, "IDEFrame", nullptr);

    initSpreadAPI(frame);
    // Null when the design frame could not be made; the modules are still started then, with a
    // null CAD window.
    CIDEFrame* ide = CIDEFrame::Current();
    initDbfAPI(frame, ide != nullptr ? &ide->CadWindow() : nullptr, &frame->LegendBar().GetShortcutBar());
    initMapAPI(frame, ide != nullptr ? &ide->CadWindow() : nullptr, &frame->LegendBar().GetShortcutBar(),
               frame->OutputBar().GetOutputWnd(0));
    if (coreGetDefaultInt("Global", "RoadWindow", 0) == 1)
        createRoadWnd(1, 0);
    // The design frame ends up as the active child whether or not a road window was created above.
    if (ide != nullptr)
        frame->MDIActivate(ide);
    initTerrainAPI(frame, ide != nullptr ? &ide->CadWindow() : nullptr, frame->OutputBar().GetOutputWnd(0));
    initSurveyAPI(frame, ide != nullptr ? &ide->CadWindow() : nullptr, frame->OutputBar().GetOutputWnd(0));
    initRoadAPI(frame, ide != nullptr ? &ide->CadWindow() : nullptr, frame->OutputBar().GetOutputWnd(0));
    dbfSetReportWindow(frame->OutputBar().GetOutputWnd(0));

    // The project is opened only after the module start calls above.
    if (IsProjectFile(fileToOpen))
        frame->OpenProjectFile(fileToOpen.c_str());
    StartUpVersionCheck(frame);
    frame->SetBusy(false);
    // The menus were last enabled while the start kept the frame busy.
    frame->UpdateModeMenus();
    return TRUE;
}

int CTerravaneApp::ExitInstance() {
    // The checks were started with the frame, so they end before it is deleted.
    EndVersionChecks();
    // The frame's window is gone with the message loop; the object goes now.
    delete m_pMainWnd;
    m_pMainWnd = nullptr;
    return CWinApp::ExitInstance();
}

void* CTerravaneApp::OpenDocumentFile(const char* path) {
    if (g_mainFrame == nullptr || path == nullptr || !IsProjectFile(path))
        return nullptr;
    g_mainFrame->OpenProjectFile(path);
    // Null is returned after opening as well, because there is no document object to hand back;
    // the result does not tell success from refusal.
    return nullptr;
}
