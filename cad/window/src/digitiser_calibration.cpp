// The set-up step of the digitiser: its dialogue, or prompts under a macro;
// one tablet point through the point dialogue; the three-point calibration;
// SETDIGITIZER and the macro language's enquiry of the digitiser.
#include <cmath>
#include <cstdlib>
#include <string>

#include "cad/base/cad_library.h"
#include "cad/base/key_polling.h"
#include "cad/base/macro_state.h"
#include "cad/base/message_boxes.h"
#include "cad/input/cad_view.h"
#include "cad/input/digitiser.h"
#include "cad/macro/enquiry.h"
#include "cad/macro/live_verbs.h"
#include "cad/macro/macro_prompts.h"
#include "cad/macro/verb_dispatcher.h"
#include "cad/store/value_format.h"
#include "cad/window/cad_window.h"
#include "cad/window/digitiser_dialogs.h"

namespace {

// Half a second, in the hundredths the delay counts.
constexpr int kHalfSecond = 50;
constexpr int kTextAnswer = 60;

tMacroPrompts& Ask(CCadWindow& window) {
    return window.Engine().Commands().Prompts();
}

// Asks for a whole number, with the present value as the text offered. The prompt's result is not
// looked at: the text is converted as it stands, so an unchanged 9600 stays 9600 and a text that
// does not begin with a number gives 0.
int AskNumber(CCadWindow& window, const char* prompt, int value) {
    std::string text = std::to_string(value);
    Ask(window).AskString(prompt, text, kTextAnswer);
    return std::atoi(text.c_str());
}

// Gives null when the handle belongs to a window of another class, which SetupStep reports as 0.
CCadWindow* WindowOf(HWND handle) {
    return dynamic_cast<CCadWindow*>(CWnd::FromHandle(handle));
}

// Returns 1 when the settings were accepted and 0 otherwise, on both the prompt and the dialogue
// route.
int SetupStep(tDigitiser& driver, HWND handle) {
    CCadWindow* window = WindowOf(handle);
    if (window == nullptr)
        return 0;
    if (cadMacroState().InputPending())
        return driver.AskSettings(*window);
    CDigSetupDlg dialog(driver, *window, cadLibrary().frame);
    return dialog.DoModal() == IDOK ? 1 : 0;
}

// Answers the macro enquiry. Without a driver it returns false and leaves both arrays as they
// were.
bool DigitiserState(tCadEngine& engine, std::string texts[3], double numbers[17]) {
    const tDigitiser* driver = cadGetDigitiser();
    if (driver == nullptr)
        return false;
    driver->ExportState(texts, numbers, engine);
    return true;
}

// Registers both functions during static initialisation, so the input and macro code can reach
// them through hooks.
const bool kRegistered = [] {
    cadSetDigitiserSetupHook(SetupStep);
    cadEnquiryServices().digitiser = DigitiserState;
    return true;
}();

const tVerbRegistration kDigitiserVerbs{{"SETDIGITIZER", cadSetDigitizerCommand}};

}  // namespace

// The prompt version of the set-up dialogue. The questions come in a fixed order that a macro must
// follow. The type comes first because the format offered next is the default of that type.
int tDigitiser::AskSettings(CCadWindow& window) {
    std::string type = GetTypeName(m_type);
    Ask(window).AskString("Digitizer type", type, kTextAnswer);
    SetTypeByName(type.c_str());
    format = GetDefaultFormat(m_type);
    Ask(window).AskString("Digitizer Format", format, kTextAnswer);
    m_status = 0;
    // Type 1 is taken without parsing its format. For the others a format that fails to parse is
    // replaced by the type's default, the status is cleared again and the default is parsed, so
    // the questions go on.
    if (m_type != 1 && ParseFormat() != 0) {
        cadWarningBox(window.m_hWnd, "Bad format");
        format = GetDefaultFormat(m_type);
        m_status = 0;
        ParseFormat();
    }
    Ask(window).AskString("Ini String", initString, kTextAnswer);
    comPort = AskNumber(window, "Digitizer Com Port", comPort);
    baud = AskNumber(window, "Digitizer Baud rate", baud);
    dataBits = AskNumber(window, "Digitizer Data Bits", dataBits);
    parity = AskNumber(window, "Digitizer Parity", parity);
    stopBits = AskNumber(window, "Digitizer Stop  Bits", stopBits);
    // Points are stored as x, y pairs: the 2nd point, i = 1, goes to elements 2 and 3.
    const char* const tablet[3] = {"1st tablet x,y", "2nd tablet x,y", "3rd tablet x,y"};
    for (std::size_t i = 0; i < 3; ++i)
        Ask(window).AskTwoInts(tablet[i], tabletPoints[2 * i], tabletPoints[2 * i + 1]);
    const char* const screen[3] = {"1st screen point", "2nd screen point", "3rd screen point"};
    for (std::size_t i = 0; i < 3; ++i)
        cadAskDrawingPoint(window.Engine(), screen[i], screenPoints[2 * i], screenPoints[2 * i + 1]);
    // ComputeTransform gives 0 on success, which is turned round here into the 1 that the set-up
    // step expects.
    return ComputeTransform() == 0 ? 1 : 0;
}

// Returns 0 with the point in x and y, or -1 after a cancel. If the settings or the connection
// fail it returns -1 before touching x and y.
int tDigitiser::GetTabletPoint(CDialog& setupDialog, const char* prompt, long& x, long& y) {
    // The port is closed first, so that Connect opens it with the settings now shown in the
    // dialogue.
    Disconnect();
    auto* setup = dynamic_cast<CDigSetupDlg*>(&setupDialog);
    // The set-up dialogue is read through its own Apply, which also suspends its reaction to type
    // changes; another dialogue is read directly.
    if ((setup != nullptr ? setup->Apply() : ReadDialogSettings(setupDialog)) != 0)
        return -1;
    if (Connect() != 0) {
        cadWarningBox(setupDialog.m_hWnd, "Digitizer error: %s", GetStatusText().c_str());
        return -1;
    }
    // Must be set before the dialogue opens, because its OnInitDialog takes the window title from
    // the prompt.
    m_prompt = prompt;
    CDigGetPointDlg dialog(*this, &setupDialog);
    dialog.DoModal();
    // Fractions are cut towards zero: 1234.9 becomes 1234 and -3.7 becomes -3.
    x = static_cast<long>(std::trunc(m_gotX));
    y = static_cast<long>(std::trunc(m_gotY));
    return m_gotResult;
}

// Takes three tablet points and then the three matching drawing points. They are gathered in local
// arrays, so giving up at one of the points leaves the stored calibration points as they were.
void tDigitiser::Calibrate(CDialog& setupDialog, CCadWindow& window) {
    const char* const tablet[3] = {"Enter 1st scale point on tablet", "Enter 2nd scale point on tablet",
                                   "Enter 3rd scale point on tablet"};
    long counts[6] = {};
    for (int i = 0; i < 3; ++i) {
        if (GetTabletPoint(setupDialog, tablet[i], counts[2 * i], counts[2 * i + 1]) != 0)
            return;
        cadDelay(kHalfSecond);
        // Requested after the 1st and 2nd points, when another tablet point is still to come.
        if (i < 2)
            RequestFlush();
    }
    // The set-up dialogue closes with OK: the settings are written and the port opened again.
    setupDialog.SendMessage(WM_COMMAND, IDOK, 0);
    // SendMessage returns after the set-up dialogue has handled its OK. From here on the prompts
    // and warnings belong to the drawing window.
    cadDelay(kHalfSecond);
    const char* const screen[3] = {"Enter 1st scale point on screen", "Enter 2nd scale point on screen",
                                   "Enter 3rd scale point on screen"};
    double points[6] = {};
    for (int i = 0; i < 3; ++i)
        if (cadAskDrawingPoint(window.Engine(), screen[i], points[2 * i], points[2 * i + 1]) != 0)
            return;
    for (std::size_t i = 0; i < 6; ++i) {
        tabletPoints[i] = static_cast<std::int32_t>(counts[i]);
        screenPoints[i] = points[i];
    }
    // A nonzero result means that the points do not fix a scale; the minimum distance is then not
    // asked for.
    if (ComputeTransform() != 0) {
        cadWarningBox(window.m_hWnd, "Three points too co-linear for scaling");
        return;
    }
    // The unit number indexes a table of names, with 0 to 8 accepted. A value such as -1 or 9
    // falls back to entry 0 rather than reading outside it.
    const int units = cadValueFormatOf(window.Engine().GetDrawingState()).units;
    const std::string prompt = std::string("Enter min distance (in current units=") +
                               kCadDrawingUnits[units >= 0 && units < 9 ? units : 0] +
                               ") between digitized points";
    Ask(window).AskDouble(prompt.c_str(), m_minDist);
}

std::int32_t cadSetDigitizerCommand(tCadEngine& engine) {
    CCadWindow* window = cadWindowOf(engine);
    if (window == nullptr)
        return -1;
    tDigitiser* driver = cadGetDigitiser();
    // The driver is created at the first use and found again by later calls.
    if (driver == nullptr)
        driver = cadCreateDigitiser(window->m_hWnd);
    return driver->Setup(window->m_hWnd);
}
