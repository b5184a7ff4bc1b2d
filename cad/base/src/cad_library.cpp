/*
 * Keeps the state the CAD library shares in one tCadLibrary and reports to the program's windows
 * through it. The wait cursor, help text and progress go out as messages to the frame or status
 * window, and each of these paths calls PeekAndPump only while pumpDeferrals is zero. While
 * progress is active, help texts are dropped. The frame, status window and callbacks may be unset,
 * and the functions that use them test for that first.
 */
#include "cad/base/cad_library.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <memory>

#include "cad/base/message_boxes.h"
#include "platform/gdi/dc.h"
#include "platform/ui/win_app.h"

const char* const kCadDrawingUnits[9] = {"mm",   "meter", "inches", "user defined", "feet inches",
                                         "feet", "yard",  "km",     "mile"};
const char* const kCadAngleUnits[6] = {"Radians",      "dd.dddd",      "d.mm.ss",
                                       "d\u00B0mm'ss\"", "Nd\u00B0m's\"W", "Grads"};
const char* const kCadPaperSizes[18] = {"E 34x44\"",         "D 22x34\"",         "C 17x22\"",
                                        "B 11x17\"",         "A 8.5x11\"",        "LGL 8.5x14\"",
                                        "F 28x40\"",         "Arch. C 18x24\"",   "Arch. D 24x36\"",
                                        "Arch. E 35x48\"",   "A0 841x1189mm",     "A1 594x841mm",
                                        "A2 420x594mm",      "A3 297x420mm",      "A4 210x297mm",
                                        "Use Driver Limits", "User Defined Size", ""};

// Runs in the order of kCadDrawingUnits: entry 5 is feet in both. Millimetres and feet inches have
// an empty suffix.
const char* const kCadUnitSuffixes[9] = {"", " m", "\"", "uu", "", "'", "yd", "km", "mile"};
const char* const kCadDimensionStyles[3] = {"Architectural", "Engineering", "Metric/Custom"};
const char* const kCadAreaSuffixes[11] = {"sq uu", "sq \"", "sq '", "sq yd",    "acres", "sq miles",
                                          "sq mm", "sq cm", "sq m", "hectares", "sq km"};
// Matches kCadAreaSuffixes entry by entry, so an entry added or moved in one needs the same change
// in the other.
const char* const kCadAreaUnitNames[11] = {"User defined", "Square Inches", "Square Feet", "Square Yards",
                                           "Acres",        "Square Miles",  "Square mm",   "Square cm",
                                           "Square m",     "Hectares",      "Square km"};
const char* const kCadSplineKinds[3] = {"No Spline", "3pt Bezier", "4pt Bezier"};
const char* const kCadNewDrawingName = "Untitled";
const char* const kCadUnknownName = "UnknownName";
const char* const kCadByLayerText = "ByLayer";

namespace {

// Returns the frame's answer, or 0 when there is no frame window to ask.
LRESULT ToFrame(UINT message, WPARAM wParam, LPARAM lParam) {
    CWnd* frame = cadLibrary().frame;
    if (frame == nullptr || frame->m_hWnd == nullptr)
        return 0;
    if (cadLibrary().pumpDeferrals == 0)
        PeekAndPump();
    return frame->SendMessage(message, wParam, lParam);
}

}  // namespace

tCadLibrary& cadLibrary() {
    static tCadLibrary library;
    return library;
}

// Hands out the owning pointer itself, so a caller can fill, replace or empty it. cadPrinterPage
// only lends the page and gives null while the slot is empty.
std::unique_ptr<tPrinterPage>& cadPrinterPageSlot() {
    static std::unique_ptr<tPrinterPage> page;
    return page;
}

tPrinterPage* cadPrinterPage() {
    return cadPrinterPageSlot().get();
}

CCadWindow* cadGetCurrentView() {
    return cadLibrary().current;
}

void cadSetCurrentView(CCadWindow* window) {
    tCadLibrary& lib = cadLibrary();
    // Stored before the callback runs, so a callback that asks cadGetCurrentView already gets the
    // new window. A null window is passed on as well.
    lib.current = window;
    if (lib.viewMadeCurrent != nullptr)
        lib.viewMadeCurrent(window);
}

void cadSetActiveView(CCadWindow* window) {
    cadSetCurrentView(window);
}

void cadSetWaitCursor(bool on) {
    tCadLibrary& lib = cadLibrary();
    if (on && lib.frame != nullptr) {
        // Requests nest: on, on, off, off tells the frame only at the first on and the last off.
        if (++lib.waitCount == 1) {
            ToFrame(kCadWaitCursorMessage, 1, 0);
            SetCursor(LoadStandardCursor(IDC_WAIT));
        }
        return;
    }
    // An off without a matching on ends here, so the count does not fall below zero.
    if (lib.waitCount <= 0)
        return;
    if (--lib.waitCount == 0)
        ToFrame(kCadWaitCursorMessage, 0, 0);
    if (lib.current != nullptr && lib.restoreStandardCursor != nullptr)
        lib.restoreStandardCursor(lib.current);
}

void cadSetHelpText(const char* text) {
    tCadLibrary& lib = cadLibrary();
    if (lib.progressActive || lib.statusWindow == nullptr)
        return;
    if (lib.pumpDeferrals == 0)
        PeekAndPump();
    // Only the pointer is sent; SendMessage returns after the window has handled it, so the text
    // need not outlive this call.
    SendMessage(lib.statusWindow, kCadStatusTextMessage, 0x100, reinterpret_cast<LPARAM>(text));
}

void cadSetProgress(int done, int total, const char* title) {
    tCadLibrary& lib = cadLibrary();
    if (lib.frame == nullptr)
        return;
    bool sent = false;
    // Zero of zero is the switch: with a title it turns progress on, without one it turns it off.
    // Other calls only move the position, and do nothing while progress is off.
    if (done == 0 && total == 0) {
        lib.progressActive = lib.holdHelpText = title != nullptr;
        lib.frame->SendMessage(kCadProgressOnOffMessage, title != nullptr ? 1 : 0,
                               reinterpret_cast<LPARAM>(title));
        sent = true;
    }
    if (lib.progressActive) {
        // Rounded to the nearest percent: 2 of 3 gives 67. A total of 0 gives -1, which is held to
        // 0, so switching on also puts back a position left over from an earlier run.
        int percent = total != 0 ? static_cast<int>(std::lround(done * 100.0 / total)) : -1;
        percent = std::clamp(percent, 0, 100);
        // An unchanged percentage sends nothing and does not pump, which keeps frequent calls
        // cheap.
        if (percent != lib.lastProgress) {
            lib.frame->SendMessage(kCadProgressPosMessage, static_cast<WPARAM>(percent), 0);
            lib.lastProgress = percent;
            sent = true;
        }
    }
    if (sent && lib.pumpDeferrals == 0)
        PeekAndPump();
}

// Only an indicator that was shown switches progress off, so an unused one does not end progress
// started elsewhere.
tProgressIndicator::~tProgressIndicator() {
    if (m_shown)
        cadSetProgress(0, 0, nullptr);
}

void tProgressIndicator::Show(const char* title) {
    cadSetProgress(0, 0, title);
    m_shown = true;
}

void tProgressIndicator::Step(std::int64_t done, std::int64_t total) {
    // Multiplied in 64 bits before dividing, and cut rather than rounded: 2 of 3 gives 66.
    const int percent = total > 0 ? static_cast<int>(done * 100 / total) : 0;
    if (percent != m_percent)
        cadSetProgress(percent, 100, nullptr);
    m_percent = percent;
}

void cadSetMenuFlag(bool on) {
    cadLibrary().menuFlag = on;
}

COLORREF cadInvertColour(COLORREF c) {
    // Inverting twice gives back the same red, green and blue; the top byte of the value is not
    // kept.
    return RGB(255 - GetRValue(c), 255 - GetGValue(c), 255 - GetBValue(c));
}

void tPrinterPage::Read(CDC* printer) {
    // Without a printer the page stays at this size, A3 lying on its side; with one, the driver's
    // width and height in millimetres replace it.
    m_width = 420;
    m_height = 297;
    if (printer == nullptr)
        return;
    m_width = static_cast<std::int16_t>(printer->GetDeviceCaps(HORZSIZE));
    m_height = static_cast<std::int16_t>(printer->GetDeviceCaps(VERTSIZE));
}

void cadCaptionPrintf(const char* format, ...) {
    const tCadLibrary& lib = cadLibrary();
    CWnd* frame =
        lib.current != nullptr && lib.parentFrameOf != nullptr ? lib.parentFrameOf(lib.current) : nullptr;
    // With no current view, no parentFrameOf or no window behind the frame, the call ends before
    // the arguments are read.
    if (frame == nullptr || frame->m_hWnd == nullptr)
        return;
    va_list args;
    va_start(args, format);
    const std::string text = cadFormatV(format, args);
    va_end(args);
    frame->SetWindowText(text.c_str());
}
