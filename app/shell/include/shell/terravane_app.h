#pragma once
// The program's application object: start-up checks the machine, makes the
// main frame with its bars, starts the CAD library and the other libraries,
// records the module versions and enters the design environment; the message
// loop then runs the program.

#include <memory>
#include <string>
#include <vector>

#include "platform/ui/win_app.h"

class CMainFrame;
class CNamedMutex;
class CSplashThread;

class CTerravaneApp : public CWinApp {
public:
    // arguments: the command line after the program name.
    explicit CTerravaneApp(std::vector<std::string> arguments = {});
    ~CTerravaneApp() override;

    BOOL InitInstance() override;
    int ExitInstance() override;
    // Opens a project file ("tvp", any case) named by the desktop; every other
    // file is ignored. Never makes a document.
    void* OpenDocumentFile(const char* path);

    // The folder the program file lies in, ending in a separator.
    const std::string& ProgramFolder() const { return m_programFolder; }
    const std::string& HelpFilePath() const { return m_helpFilePath; }

private:
    // The file the command line names, empty when none.
    std::string FileToOpen() const;

    // Shows the splash for at least four whole seconds since it appeared, then closes it.
    void CloseSplash(CMainFrame* frame);

    // Exists while the program runs, so that other programs can see that it does.
    std::unique_ptr<CNamedMutex> m_runMutex;
    CSplashThread* m_splash = nullptr;
    long long m_splashShown = 0;
    std::vector<std::string> m_arguments;
    std::string m_programFolder;
    std::string m_helpFilePath;
};

// Read once at start-up: the most roads the program's road displays handle,
// and whether dialogs show tool tips.
int MaxRoads();
bool ToolTipsShown();
