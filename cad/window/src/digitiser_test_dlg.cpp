/*
 * Shows live digitiser data and takes single tablet points. Both dialogues register their window
 * as a client of the driver and receive its data as window messages: a nonzero wParam is a count
 * of raw bytes, and 0 means that lParam points to a point record. The test dialogue first learns
 * which button value the tablet sends with nothing pressed. The point dialogue then relies on that
 * value to tell a press from mere movement. Both take their window off the client list before
 * closing.
 */
#include <cstdio>
#include <cstring>

#include "cad/base/cad_library.h"
#include "cad/base/dialog_settings.h"
#include "cad/base/window_services.h"
#include "cad/input/digitiser.h"
#include "cad/window/cad_window.h"
#include "cad/window/digitiser_dialogs.h"
#include "platform/ui/message_box.h"

namespace {

using T = CDigTestDlg;

constexpr UINT kTestMs = 4000;
// Includes the closing zero, so at most 49 characters wait in the buffer.
constexpr std::size_t kRawSize = 50;
constexpr int kRawLineBreak = 25;
constexpr int kRawShownLimit = 10000;
constexpr const char* kNoButtonText = "Move Puck/Pen over tablet for 5 seconds without pressing a button";
constexpr const char* kButtonText = "Now you can press digitizer buttons to check the pen signals";

const DlgTemplate kTestTemplate{
    T::IDD,
    "Digitizer Test",
    {
        {T::kMessage, DlgKind::Static, "Hold down digitzer button, and move it"},
        {-1, DlgKind::GroupBox, "Raw Data", "raw"},
        {-1, DlgKind::Static, "X", "raw"},
        {T::kRawX, DlgKind::Edit, "", "raw", 0, 0, 0, 0, ES_READONLY},
        {-1, DlgKind::Static, "Y", "raw"},
        {T::kRawY, DlgKind::Edit, "", "raw", 0, 0, 0, 0, ES_READONLY},
        {-1, DlgKind::Static, "Button", "raw"},
        {T::kButton, DlgKind::Edit, "", "raw", 0, 0, 0, 0, ES_READONLY},
        {-1, DlgKind::GroupBox, "Scaled Data", "scaled"},
        {-1, DlgKind::Static, "X", "scaled"},
        {T::kScaledX, DlgKind::Edit, "", "scaled", 0, 0, 0, 0, ES_READONLY},
        {-1, DlgKind::Static, "Y", "scaled"},
        {T::kScaledY, DlgKind::Edit, "", "scaled", 0, 0, 0, 0, ES_READONLY},
        {-1, DlgKind::Static, "Null Button", "null"},
        {T::kNullButton, DlgKind::Edit, "", "null", 0, 0, 0, 0, ES_READONLY},
        {T::kRawData, DlgKind::MultiLineEdit, "", "data", 0, 0, 0, 0, ES_READONLY},
        {IDOK, DlgKind::DefPushButton, "OK"},
        {IDCANCEL, DlgKind::PushButton, "Cancel"},
        {IDHELP, DlgKind::PushButton, "&Help"},
    },
};

const std::pair<int, const char*> kTips[] = {
    {T::kRawX, "Last digitiser X coordinate recieved"},
    {T::kRawY, "Last digitiser Y coordinate recieved"},
    {T::kScaledX, "Draftmere X coordinate (if digitiser scale has been set)"},
    {T::kButton, "Last digitiser button pressed"},
    {T::kScaledY, "Draftmere Y coordinate (if digitiser scale has been set)"},
    {T::kNullButton, "Null pen"},
    {T::kRawData, "Data from the digitiser (x-coordinate, y-coordinate, button number)"},
};

// The raw bytes not yet shown, and how many were shown.
struct tRawText {
    // Kept as a zero-terminated string, with fill as its length, because it is searched and joined
    // as a string.
    char text[kRawSize] = {};
    int fill = 0;
    int shown = 0;
};

// One buffer for the whole run of the program: bytes left over from one test dialogue are still
// there in the next.
tRawText& Raw() {
    static tRawText raw;
    return raw;
}

std::string Real(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%lg", value);
    return text;
}

const DlgTemplate kPointTemplate{
    CDigGetPointDlg::IDD,
    "GetPoint",
    {
        {-1, DlgKind::Static, "Click the digitizer button on the tablet"},
        {IDCANCEL, DlgKind::PushButton, "Cancel"},
    },
};

}  // namespace

CDigTestDlg::CDigTestDlg(tDigitiser& driver, CCadWindow* window, CWnd* parent)
    : CDialog(kTestTemplate, parent), m_driver(driver), m_window(window) {}

BOOL CDigTestDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    // Without a CAD window the dialogue only shows itself.
    if (cadGetCurrentView() == nullptr)
        return TRUE;
    // Starts from 0; the points that arrive during the first phase replace it.
    m_driver.SetNoButton(0);
    // The box is modal, so the timer and the client are set up after it closes, and the test time
    // does not run while the user is reading.
    MessageBox(m_hWnd, kNoButtonText, "No Button test", MB_OK | MB_ICONWARNING);
    SetDlgItemText(kMessage, kNoButtonText);
    m_noButtonPhase = true;
    SetTimer(kTimer, kTestMs);
    m_driver.AddClient(m_hWnd);
    m_listening = true;
    if (cadToolTips)
        for (const auto& [id, tip] : kTips)
            GetDlgItem(id)->SetToolTip(tip);
    cadCentreWindow(0, this);
    return TRUE;
}

// Ends the phase without buttons and opens the one with them. The timer is stopped at the first
// tick, so this happens once.
void CDigTestDlg::OnTimer(UINT_PTR eventId) {
    if (eventId != kTimer)
        return;
    // No data is wanted while the message box is open, so the window leaves the driver's list and
    // joins it again afterwards.
    m_driver.RemoveClient(m_hWnd);
    KillTimer(kTimer);
    m_noButtonPhase = false;
    MessageBox(m_hWnd, kButtonText, "Button test", MB_OK | MB_ICONWARNING);
    SetDlgItemText(kMessage, kButtonText);
    m_driver.AddClient(m_hWnd);
}

// Separates the driver's messages from ordinary ones. A driver whose message id is 0 has none to
// send, and message 0 must then reach the base class like the others.
LRESULT CDigTestDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != m_driver.GetMessageId() || m_driver.GetMessageId() == 0)
        return CDialog::WindowProc(message, wParam, lParam);
    if (wParam > 0)
        RawBytes(reinterpret_cast<const unsigned char*>(lParam), static_cast<int>(wParam));
    else
        TabletPoint(reinterpret_cast<const void*>(lParam));
    return 0;
}

// Gathers bytes until a line end arrives, then adds the buffer to the box in one go; 12 bytes
// without a line end just wait.
void CDigTestDlg::RawBytes(const unsigned char* bytes, int count) {
    tRawText& raw = Raw();
    // One place is kept for the closing zero. With fill at 40 there is room for 9 more bytes, and
    // what exceeds the room is dropped.
    const int room = static_cast<int>(kRawSize) - 1 - raw.fill;
    const int taken = count < room ? count : room;
    std::memcpy(raw.text + raw.fill, bytes, static_cast<std::size_t>(taken > 0 ? taken : 0));
    raw.fill += taken > 0 ? taken : 0;
    raw.text[raw.fill] = '\0';
    raw.shown += count;
    std::string shown;
    GetDlgItemText(kRawData, shown);
    if (std::strpbrk(raw.text, "\r\n") != nullptr) {
        SetDlgItemText(kRawData, (shown + raw.text).c_str());
        raw.fill = 0;
        raw.text[0] = '\0';
    } else if (raw.fill > kRawLineBreak && raw.fill + 2 < static_cast<int>(kRawSize)) {
        // Breaks up long runs without line ends. At 30 characters the buffer grows to 32, and the
        // next call finds the break and shows the text.
        std::strcat(raw.text, "\r\n");
        raw.fill += 2;
    }
    // Keeps the box from growing without end: it is emptied once more than 10000 bytes have been
    // counted since the last clearing.
    if (raw.shown > kRawShownLimit) {
        SetDlgItemText(kRawData, "");
        raw.shown = 0;
    }
}

void CDigTestDlg::TabletPoint(const void* record) {
    if (record == nullptr)
        return;
    tDigitPoint point;
    // Works on a copy, since the point is converted further down and the driver's record must stay
    // as it is.
    std::memcpy(&point, record, sizeof point);
    SetDlgItemText(kRawX, Real(point.x).c_str());
    SetDlgItemText(kRawY, Real(point.y).c_str());
    SetDlgItemText(kButton, std::to_string(point.button).c_str());
    // The last point of the first phase decides the value, so the buttons have to be left alone
    // until the second message.
    if (m_noButtonPhase)
        m_driver.SetNoButton(point.button);
    // Converts the point in place, which is why the raw values were shown before this line.
    m_driver.TabletToDrawing(point);
    if (m_window != nullptr) {
        SetDlgItemText(kScaledX, Real(m_window->Engine().DrawingToWorldLength(point.x)).c_str());
        SetDlgItemText(kScaledY, Real(m_window->Engine().DrawingToWorldLength(point.y)).c_str());
    }
    SetDlgItemText(kNullButton, std::to_string(m_driver.GetNoButton()).c_str());
}

// Called on both ways out, before the dialogue ends, so that the driver does not go on sending to
// a closed window. The flag covers a dialogue that was opened without a CAD window and did not
// register.
void CDigTestDlg::Stop() {
    KillTimer(kTimer);
    if (m_listening)
        m_driver.RemoveClient(m_hWnd);
    m_listening = false;
}

void CDigTestDlg::OnOK() {
    Stop();
    EndDialog(IDOK);
}

void CDigTestDlg::OnCancel() {
    Stop();
    EndDialog(0);
}

BOOL CDigTestDlg::OnHelpInfo(void*) {
    cadShowDialogHelp(m_hWnd, "Dialogs/Digitizer_Test_Dialog.htm");
    return TRUE;
}

CDigGetPointDlg::CDigGetPointDlg(tDigitiser& driver, CWnd* parent)
    : CDialog(kPointTemplate, parent), m_driver(driver) {}

BOOL CDigGetPointDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    m_driver.AddClient(m_hWnd);
    SetWindowText(m_driver.GetPrompt());
    cadCentreWindow(0, this);
    return TRUE;
}

// Waits for a point with a button pressed. Raw bytes and empty records are swallowed without
// effect.
LRESULT CDigGetPointDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != m_driver.GetMessageId() || m_driver.GetMessageId() == 0)
        return CDialog::WindowProc(message, wParam, lParam);
    if (wParam != 0 || lParam == 0)
        return 0;
    tDigitPoint point;
    std::memcpy(&point, reinterpret_cast<const void*>(lParam), sizeof point);
    // If the tablet sends 0 with nothing pressed, points with button 0 are passed over and the
    // first one with button 1 is taken.
    if (point.button != m_driver.GetNoButton()) {
        // The 0 marks success and is what GetTabletPoint returns; OnCancel leaves -1 in its place.
        // The result is stored before the dialogue ends because it is read straight afterwards.
        m_driver.SetGotPoint(point.x, point.y, 0);
        m_driver.RemoveClient(m_hWnd);
        EndDialog(IDOK);
    }
    return 0;
}

void CDigGetPointDlg::OnCancel() {
    m_driver.SetGotPoint(0, 0, -1);
    m_driver.RemoveClient(m_hWnd);
    EndDialog(IDCANCEL);
}
