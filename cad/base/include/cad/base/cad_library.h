#pragma once
// What exists once per process in the CAD library: the host's frame and
// status windows, the current and open CAD windows, the counted wait cursor,
// the progress indicator, the menu flag and point source, the name tables,
// and the messages through which the library talks to the host's frame.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "cad/base/cad_export.h"
#include "platform/ui/wnd.h"

class CCadWindow;
class tCadEngine;

// Messages to the host frame.
inline constexpr UINT kCadPromptMessage = WM_USER + 100;
inline constexpr UINT kCadProgressPosMessage = WM_USER + 102;
inline constexpr UINT kCadProgressOnOffMessage = WM_USER + 103;
inline constexpr UINT kCadWaitCursorMessage = WM_USER + 105;
inline constexpr UINT kCadLegendBarMessage = WM_USER + 106;
inline constexpr UINT kCadKeyPressedMessage = WM_USER + 7;
inline constexpr UINT kCadPenListMessage = WM_USER + 8;
inline constexpr UINT kCadContextMenuMessage = 2032;
// Asks the frame whether anything lies in front of the CAD windows (non-zero: yes).
inline constexpr UINT kCadViewCoveredMessage = WM_USER + 41;
// Status-bar text to the status window: wParam the pane (0x100 the help pane).
inline constexpr UINT kCadStatusTextMessage = WM_USER + 1;

// The serial settings of the plotter channel.
struct tSerialSettings {
    int port = 1;  // COM1
    int baud = 9600;
    char parity = 'N';
    int dataBits = 8;
    int stopBits = 1;
};

struct tCadLibrary {
    CWnd* frame = nullptr;
    HWND secondWindow = nullptr;
    HWND statusWindow = nullptr;
    char appCode[3] = "TC";
    CCadWindow* current = nullptr;
    std::vector<CCadWindow*> openWindows;  // in creation order
    int waitCount = 0;
    bool progressActive = false;
    int lastProgress = 0;
    bool holdHelpText = false;
    // While above 0 (tDeferredPumping), status texts and progress go to the
    // frame without running the waiting messages.
    int pumpDeferrals = 0;
    bool menuFlag = false;
    int pointSource = 0;
    std::int32_t maxObjectSize = 65000;
    std::string prompt;        // the last prompt shown
    UINT clipboardFormat = 0;  // "PQPicFormat": drawing objects on the clipboard
    // Set by the window layer: after a wait-cursor release the current window
    // drops a library's own cursor and takes the shape of its input state again.
    void (*restoreStandardCursor)(CCadWindow* window) = nullptr;
    // Set by the window layer: the frame that holds a window.
    CWnd* (*parentFrameOf)(CCadWindow* window) = nullptr;
    // Set by the window layer: the window made current (or none) brings its engine, whose
    // verbs and prompts the library's free functions then use.
    void (*viewMadeCurrent)(CCadWindow* window) = nullptr;

    // The subfolder of the user folder that holds the library's own files.
    std::string folderName;
    tSerialSettings plotterSerial;
    // Sines of the whole degrees 0 to 180.
    double sineTable[181] = {};
    // Set by the control-bar toolkit while it runs a modal control bar.
    bool controlBarModal = false;
    // The host's prompt dialog was handed over (once in a host's run: cleared
    // when the host stops the library).
    bool promptDialogHandedOver = false;
    // Set by the macro runner: runs the named macro of the user folder on a
    // window's engine; -1 when the user folder has none.
    int (*runUserMacro)(tCadEngine& engine, const char* name) = nullptr;
    int MaxPolylineVertices() const { return (maxObjectSize - 82) / 30 - 5; }
};
CAD_EXPORT tCadLibrary& cadLibrary();

class CDC;
// The default printer's page size in millimetres, read when a host starts the
// library; 420 x 297 when no printer can be asked.
class CAD_EXPORT tPrinterPage {
public:
    tPrinterPage() { Read(nullptr); }
    // From an information context of the printer, or the fallback without one.
    void Read(CDC* printer);
    void GetSize(std::int16_t& width, std::int16_t& height) const {
        width = m_width;
        height = m_height;
    }

private:
    std::int16_t m_width = 420;
    std::int16_t m_height = 297;
};
// The start-up page, made by the library's start (null before).
CAD_EXPORT tPrinterPage* cadPrinterPage();
CAD_EXPORT std::unique_ptr<tPrinterPage>& cadPrinterPageSlot();
CAD_EXPORT CCadWindow* cadGetCurrentView();
CAD_EXPORT void cadSetCurrentView(CCadWindow* window);
CAD_EXPORT void cadSetActiveView(CCadWindow* window);
CAD_EXPORT void cadSetWaitCursor(bool on);
CAD_EXPORT void cadSetHelpText(const char* text);
CAD_EXPORT void cadSetProgress(int done, int total, const char* title);

// For a long run that shows many status texts and steps and runs the waiting
// messages at its own Escape polls: while one lives, showing them does not
// run the messages as well.
class tDeferredPumping {
public:
    tDeferredPumping() { ++cadLibrary().pumpDeferrals; }
    ~tDeferredPumping() { --cadLibrary().pumpDeferrals; }
    tDeferredPumping(const tDeferredPumping&) = delete;
    tDeferredPumping& operator=(const tDeferredPumping&) = delete;
};

// Around a run of the waiting messages: what a message runs (another
// command, a repaint) is no part of the deferring run and pumps as usual.
class tPumpingResumed {
public:
    tPumpingResumed() : m_deferrals(std::exchange(cadLibrary().pumpDeferrals, 0)) {}
    ~tPumpingResumed() { cadLibrary().pumpDeferrals = m_deferrals; }
    tPumpingResumed(const tPumpingResumed&) = delete;
    tPumpingResumed& operator=(const tPumpingResumed&) = delete;

private:
    int m_deferrals;
};

// The progress indicator of one long run (a load), removed when it ends;
// Step tells the window only when the percentage changes.
class CAD_EXPORT tProgressIndicator {
public:
    tProgressIndicator() = default;
    ~tProgressIndicator();
    tProgressIndicator(const tProgressIndicator&) = delete;
    tProgressIndicator& operator=(const tProgressIndicator&) = delete;

    void Show(const char* title);
    void Step(std::int64_t done, std::int64_t total);

private:
    bool m_shown = false;
    int m_percent = -1;
};
CAD_EXPORT void cadSetMenuFlag(bool on);
// Each of red, green and blue replaced by 255 minus itself.
CAD_EXPORT COLORREF cadInvertColour(COLORREF colour);
// Formats like printf into the caption of the current window's frame.
CAD_EXPORT void cadCaptionPrintf(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Name tables of the library.
extern CAD_EXPORT const char* const kCadUnitSuffixes[9];
extern CAD_EXPORT const char* const kCadDimensionStyles[3];
extern CAD_EXPORT const char* const kCadAreaSuffixes[11];
extern CAD_EXPORT const char* const kCadAreaUnitNames[11];
extern CAD_EXPORT const char* const kCadSplineKinds[3];
extern CAD_EXPORT const char* const kCadNewDrawingName;
extern CAD_EXPORT const char* const kCadUnknownName;
extern CAD_EXPORT const char* const kCadByLayerText;
extern CAD_EXPORT const char* const kCadDrawingUnits[9];
extern CAD_EXPORT const char* const kCadAngleUnits[6];
extern CAD_EXPORT const char* const kCadPaperSizes[18];
