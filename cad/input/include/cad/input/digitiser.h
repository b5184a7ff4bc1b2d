#pragma once
// The digitiser tablet driver: one per process. It reads its settings from
// the DIGITIZER section of CAD.INI, owns the serial port through its port
// window, decodes packed 5-byte records or character records described by a
// format string, fits tablet counts to drawing units with an affine
// transformation through three point pairs, and sends each point to up to 20
// receiving windows as the registered message WM_PQDIGITIZE.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "cad/base/cad_export.h"
#include "platform/win/windefs.h"

// The lParam of WM_PQDIGITIZE with wParam 0.
struct tDigitPoint {
    std::int32_t size = 40;
    double x = 0;
    double y = 0;
    double z = 0;
    std::int32_t button = 0;
};
static_assert(sizeof(tDigitPoint) == 40);

class tDigitiser;
class CDialog;
class CCadWindow;
class tDrawingDocument;

// The port the driver opens: the device named by the port number, the
// settings given as "baud,parity,data,stop"; received bytes arrive on the
// user-interface thread through the message loop's watch of the device.
class CAD_EXPORT CDigComWindow {
public:
    CDigComWindow() = default;
    ~CDigComWindow();
    CDigComWindow(const CDigComWindow&) = delete;
    CDigComWindow& operator=(const CDigComWindow&) = delete;

    bool Create(tDigitiser* driver);
    void Destroy();
    bool IsCreated() const { return m_driver != nullptr; }
    BOOL SetSettings(const char* settings);
    // FALSE with "Port Already Open!" when the port is open.
    BOOL SetPort(int number);
    BOOL Open();
    bool IsOpen() const { return m_fd >= 0; }
    void Send(const char* text);
    // errno of the last failed open or configuration.
    int LastError() const { return m_lastError; }
    // The device the port is on.
    std::string DeviceName() const;

    // The communication event: 2 for received bytes, anything else empties the buffers.
    void OnComm(int event);

private:
    static void Ready(int fd);
    void Close();

    tDigitiser* m_driver = nullptr;
    int m_fd = -1;
    int m_port = 0;
    std::string m_settings;
    int m_lastError = 0;
};

class CAD_EXPORT tDigitiser {
public:
    static constexpr int kMaxClients = 20;
    static constexpr int kBufferSize = 258;

    // Builds the tables, registers WM_PQDIGITIZE and reads the settings.
    explicit tDigitiser(HWND cadWindow);
    ~tDigitiser();
    tDigitiser(const tDigitiser&) = delete;
    tDigitiser& operator=(const tDigitiser&) = delete;

    int GetStatus() const { return m_status; }
    // The status text with its error number filled in.
    std::string GetStatusText() const;
    int GetType() const { return m_type; }
    int GetParseKind() const { return m_parseKind; }
    // The name of tablet type index (0 to 9), empty out of range.
    static std::string GetTypeName(int index);
    static std::string GetDefaultFormat(int index);
    void SetTypeByName(const char* name);
    int ParseFormat();
    void ReadSettings(HWND cadWindow);
    void WriteSettings();
    int Setup(HWND cadWindow);
    // The set-up, point and calibration steps of the CAD window's dialogues
    // and prompts (defined with the dialogues).
    // The set-up as prompts of the window's engine: 1 when the calibration succeeded.
    int AskSettings(CCadWindow& window);
    // The set-up dialogue's controls: 0, or -1 with "Bad format".
    int ReadDialogSettings(CDialog& setupDialog);
    // One point in tablet counts from the point dialogue: 0, or -1.
    int GetTabletPoint(CDialog& setupDialog, const char* prompt, long& x, long& y);
    // Three tablet points, then three screen points and the minimum distance.
    void Calibrate(CDialog& setupDialog, CCadWindow& window);
    // The 20 values of the macro language's enquiry of the digitiser: type
    // name, format and initialisation text; port, baud, data bits, parity,
    // stop bits; the six tablet numbers; the screen points in world units.
    void ExportState(std::string texts[3], double numbers[17], const tDrawingDocument& drawing) const;
    int Connect();
    void Disconnect();
    void ResetTransform();
    int ComputeTransform();
    void TabletToDrawing(tDigitPoint& point) const;
    int ParseInput(unsigned char* buffer, int& count, tDigitPoint& point, int newBytes);
    int SendPoint(const tDigitPoint& point);
    void SendRawData(const unsigned char* bytes, int count);
    int AddClient(HWND window);
    int RemoveClient(HWND window);

    UINT GetMessageId() const { return m_messageId; }
    bool IsTestRunning() const { return m_testRunning != 0; }
    void SetTestRunning(bool running) { m_testRunning = running ? 1 : 0; }
    double GetMinDist() const { return m_minDist; }
    void SetMinDist(double minDist) { m_minDist = minDist; }
    int GetNoButton() const { return m_noButton; }
    void SetNoButton(int button) { m_noButton = button; }
    void SetSendBusy(bool busy) { m_sendBusy = busy ? 1 : 0; }
    bool IsSendBusy() const { return m_sendBusy != 0; }
    const char* GetPrompt() const { return m_prompt; }
    void SetPrompt(const char* prompt) { m_prompt = prompt; }
    void SetGotPoint(double x, double y, int result);
    double GotX() const { return m_gotX; }
    double GotY() const { return m_gotY; }
    int GotResult() const { return m_gotResult; }
    void RequestFlush() { m_flushRequest = 1; }

    // Settings the set-up step and its dialogue edit.
    std::string format;
    std::string initString;
    int comPort = 2;
    int baud = 9600;
    int dataBits = 7;
    int stopBits = 1;
    int parity = 1;
    std::array<std::int32_t, 6> tabletPoints{0, 1000, 0, 0, 1000, 0};
    std::array<double, 6> screenPoints{0, 100, 0, 0, 100, 0};
    std::array<double, 6> transform{1, 0, 0, 0, 1, 0};
    void SetStatus(int status) { m_status = status; }

    int RecordLength() const { return m_recordLength; }
    int Terminator() const { return m_terminator; }

    // The port window, and the receive buffer it fills.
    CDigComWindow& ComWindow() { return m_comWindow; }
    unsigned char* ReceiveBuffer() { return m_buffer.data(); }
    int& ReceiveFill() { return m_fill; }
    tDigitPoint& WorkingPoint() { return m_working; }
    // The port vanished: closes it and reports the error.
    void PortLost(int error);

private:
    CDigComWindow m_comWindow;
    int m_status = 0;
    int m_type = 0;
    int m_parseKind = 0;
    int m_recordLength = 0;
    int m_terminator = 0;
    int m_buttonPos = 0;
    int m_xPos = 0, m_xDigits = 0;
    int m_yPos = 0, m_yDigits = 0;
    UINT m_messageId = 0;
    std::array<HWND, kMaxClients> m_clients{};
    int m_clientCount = 0;
    int m_testRunning = 0;
    double m_gotX = 0, m_gotY = 0;
    const char* m_prompt = "";
    int m_gotResult = 0;
    double m_minDist = 1;
    int m_noButton = 0;
    int m_flushRequest = 0;
    int m_sendBusy = 0;
    int m_error = 0;  // the number in statuses 7 to 9
    std::array<unsigned char, kBufferSize> m_buffer{};
    int m_fill = 0;
    tDigitPoint m_last{};
    bool m_hasLast = false;
    tDigitPoint m_working{};
};

// The process's driver, null before the first CAD window made one.
CAD_EXPORT tDigitiser* cadGetDigitiser();
// Makes the driver once (later calls return it); when the settings read
// without error and the connection fails, the set-up step runs at once.
CAD_EXPORT tDigitiser* cadCreateDigitiser(HWND cadWindow);
CAD_EXPORT void cadDestroyDigitiser();
// The set-up step's dialogue or prompts, registered by the window (null: the
// settings stay as they are and the step answers 0).
CAD_EXPORT void cadSetDigitiserSetupHook(std::function<int(tDigitiser&, HWND)> setup);
// The device of a port number: ttyUSB<n-1> when it exists, else ttyS<n-1>;
// a path set here takes its place (empty path: back to the rule).
CAD_EXPORT std::string cadDigitiserPortDevice(int port);
CAD_EXPORT void cadSetDigitiserPortDevice(int port, const std::string& path);
