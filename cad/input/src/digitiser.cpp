#include "cad/input/digitiser.h"

#include <strings.h>

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>

#include "cad/base/all_paths.h"
#include "cad/base/message_boxes.h"
#include "cad/store/drawing_document.h"
#include "core/ini_list.h"
#include "platform/ui/win_app.h"

namespace {

constexpr const char* kSection = "DIGITIZER";
constexpr int kTypes = 10;

constexpr std::array<const char*, 12> kStatusTexts{"No Error",
                                                   "No Digitizer Ini Data",
                                                   "Bad Format in Ini. Clear DIGITIZER Section of INI file",
                                                   "Bad Type in Ini. Clear DIGITIZER Section of INI file",
                                                   "Unable to register Class",
                                                   "Creating Com Window",
                                                   "Bad Parity in Format",
                                                   "Error %d building commdcb",
                                                   "Error %d setting commstate",
                                                   "Error %d opening commport",
                                                   "Error Comm NotifyEnable",
                                                   "Max Error"};

constexpr std::array<const char*, kTypes> kTypeNames{"None",
                                                     "Summa Graphics MM Binary",
                                                     "Summa Graphics Large Ascii",
                                                     "GTCO DigiPad5",
                                                     "Calcomp 2200",
                                                     "Calcomp 9000",
                                                     "Houston Instruments 8000",
                                                     "Old Summa graphics",
                                                     "Altek",
                                                     "Generic Ascii"};

constexpr std::array<const char*, kTypes> kDefaultFormats{"",
                                                          "Binary",
                                                          "XXXXXX,YYYYYY,FP,TCL",
                                                          "PXXXXX YYYYYCL",
                                                          "XXXXX,YYYYY,PCL",
                                                          "AsPXXXXXYYYYYCL",
                                                          "XXXXX,YYYYY,PCL",
                                                          "TPXXXXXXXYYYYYCL",
                                                          "P XXXXX YYYYYCL",
                                                          "XXXXX,YYYYY,PCL"};

std::unique_ptr<tDigitiser>& Driver() {
    static std::unique_ptr<tDigitiser> driver;
    return driver;
}

std::function<int(tDigitiser&, HWND)>& SetupHook() {
    static std::function<int(tDigitiser&, HWND)> hook;
    return hook;
}

INI_LIST* Ini() {
    return GetAllPaths()->Settings();
}

bool SamePoint(const tDigitPoint& a, const tDigitPoint& b) {
    return a.size == b.size && a.x == b.x && a.y == b.y && a.z == b.z && a.button == b.button;
}

// The decimal value of count characters at text (atol stops at the first non-digit).
long DigitsValue(const unsigned char* text, int count) {
    std::string digits(reinterpret_cast<const char*>(text), static_cast<std::size_t>(std::max(count, 0)));
    return std::atol(digits.c_str());
}

}  // namespace

tDigitiser::tDigitiser(HWND cadWindow) {
    m_messageId = RegisterWindowMessage("WM_PQDIGITIZE");
    ReadSettings(cadWindow);
}

tDigitiser::~tDigitiser() {
    Disconnect();
}

std::string tDigitiser::GetStatusText() const {
    const int index = m_status >= 0 && m_status < static_cast<int>(kStatusTexts.size()) ? m_status : 11;
    std::string text = kStatusTexts[static_cast<std::size_t>(index)];
    // The number goes in as text: the table's texts are never used as a format.
    if (const auto at = text.find("%d"); at != std::string::npos)
        text.replace(at, 2, std::to_string(m_error));
    return text;
}

std::string tDigitiser::GetTypeName(int index) {
    return index >= 0 && index < kTypes ? kTypeNames[static_cast<std::size_t>(index)] : "";
}

std::string tDigitiser::GetDefaultFormat(int index) {
    return index >= 0 && index < kTypes ? kDefaultFormats[static_cast<std::size_t>(index)] : "";
}

void tDigitiser::SetTypeByName(const char* name) {
    const char* given = name != nullptr ? name : "";
    if (strcasecmp(given, kTypeNames[1]) == 0) {
        m_parseKind = 1;
        m_type = 1;
        m_recordLength = 5;
        return;
    }
    for (int i = 0; i < kTypes; ++i) {
        if (strcasecmp(given, kTypeNames[static_cast<std::size_t>(i)]) == 0) {
            m_parseKind = 9;
            m_type = i;
            m_status = 0;
            ParseFormat();
            return;
        }
    }
    m_status = 3;
    m_parseKind = 1;
    m_type = 1;
    m_recordLength = 5;
}

int tDigitiser::ParseFormat() {
    if (m_type == 0 || m_type == 1)
        return m_status;
    if (format.size() > 29)
        format.resize(29);
    for (char& c : format)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    const auto p = format.find('P');
    const auto x = format.find('X');
    const auto y = format.find('Y');
    const char last = format.empty() ? '\0' : format.back();
    if (p == std::string::npos || x == std::string::npos || y == std::string::npos ||
        (last != 'L' && last != 'C')) {
        m_status = 2;
        return m_status;
    }
    const auto run = [this](std::size_t from, char letter) {
        const auto end = format.find_first_not_of(letter, from);
        return static_cast<int>((end == std::string::npos ? format.size() : end) - from);
    };
    m_buttonPos = static_cast<int>(p);
    m_xPos = static_cast<int>(x);
    m_xDigits = run(x, 'X');
    m_yPos = static_cast<int>(y);
    m_yDigits = run(y, 'Y');
    m_recordLength = static_cast<int>(format.size());
    m_terminator = last == 'L' ? 10 : 13;
    return m_status;
}

void tDigitiser::ReadSettings(HWND cadWindow) {
    INI_LIST* ini = Ini();
    m_status = 1;
    char text[128];
    const bool typePresent = ini->Get(kSection, "TYPE") != nullptr;
    if (ini->GetString(kSection, "TYPE", text, 121) == 0 && !typePresent)
        std::snprintf(text, sizeof text, "None");
    if (text[0] != '\0') {
        char formatText[32];
        ini->GetString(kSection, "FORMAT", "", formatText, 30);
        format = formatText;
        m_status = 0;
        SetTypeByName(text);
    } else if (typePresent) {
        Setup(cadWindow);
    }
    char init[64];
    ini->GetString(kSection, "INITSTRING", "", init, 60);
    initString = init;
    comPort = ini->GetInt(kSection, "COMPORT", 2);
    baud = ini->GetInt(kSection, "BAUD", 9600);
    dataBits = ini->GetInt(kSection, "DATABITS", 7);
    stopBits = ini->GetInt(kSection, "STOPBITS", 1);
    parity = ini->GetInt(kSection, "PARITY", 1);

    ResetTransform();
    char scale[256];
    if (ini->GetString(kSection, "DIGSCALE", scale, sizeof scale) > 0) {
        long t[6];
        if (std::sscanf(scale, "%ld,%ld,%ld,%ld,%ld,%ld", &t[0], &t[1], &t[2], &t[3], &t[4], &t[5]) == 6) {
            for (int i = 0; i < 6; ++i)
                tabletPoints[static_cast<std::size_t>(i)] = static_cast<std::int32_t>(t[i]);
            double s[6];
            if (ini->GetString(kSection, "SCREENSCALE", scale, sizeof scale) > 0 &&
                std::sscanf(scale, "%lf,%lf,%lf,%lf,%lf,%lf", &s[0], &s[1], &s[2], &s[3], &s[4], &s[5]) ==
                    6) {
                for (int i = 0; i < 6; ++i)
                    screenPoints[static_cast<std::size_t>(i)] = s[i];
                ComputeTransform();
            }
        }
    }
    m_minDist = ini->GetReal(kSection, "MINDIST", 1.0);
    m_noButton = ini->GetInt(kSection, "NOBUTTON", 0);
    if (m_status != 0)
        cadWarningBox(cadWindow, "Digitizer not set up properly, Error %s", GetStatusText().c_str());
}

void tDigitiser::WriteSettings() {
    INI_LIST* ini = Ini();
    ini->SetString(kSection, "TYPE", GetTypeName(m_type).c_str());
    ini->SetString(kSection, "FORMAT", format.c_str());
    ini->SetString(kSection, "INITSTRING", initString.c_str());
    ini->SetInt(kSection, "COMPORT", comPort);
    ini->SetInt(kSection, "BAUD", baud);
    ini->SetInt(kSection, "DATABITS", dataBits);
    ini->SetInt(kSection, "STOPBITS", stopBits);
    ini->SetInt(kSection, "PARITY", parity);
    char text[256];
    std::snprintf(text, sizeof text, "%ld,%ld,%ld,%ld,%ld,%ld", static_cast<long>(tabletPoints[0]),
                  static_cast<long>(tabletPoints[1]), static_cast<long>(tabletPoints[2]),
                  static_cast<long>(tabletPoints[3]), static_cast<long>(tabletPoints[4]),
                  static_cast<long>(tabletPoints[5]));
    ini->SetString(kSection, "DIGSCALE", text);
    std::snprintf(text, sizeof text, "%.17lg,%.17lg,%.17lg,%.17lg,%.17lg,%.17lg", screenPoints[0],
                  screenPoints[1], screenPoints[2], screenPoints[3], screenPoints[4], screenPoints[5]);
    ini->SetString(kSection, "SCREENSCALE", text);
    ini->SetReal(kSection, "MINDIST", m_minDist, 3);
    ini->SetInt(kSection, "NOBUTTON", m_noButton);
}

int tDigitiser::Setup(HWND cadWindow) {
    int result = 0;
    if (SetupHook())
        result = SetupHook()(*this, cadWindow);
    Disconnect();
    if (result == 1)
        WriteSettings();
    else if (m_status != 1)
        ReadSettings(cadWindow);
    if (Connect() != 0) {
        cadWarningBox(cadWindow, "Digitizer error: %s", GetStatusText().c_str());
        return -1;
    }
    return 0;
}

int tDigitiser::Connect() {
    if (m_type == 0)
        return m_status;
    bool failed = false;
    if (!m_comWindow.IsCreated() && !m_comWindow.Create(this)) {
        m_status = 5;
        failed = true;
    }
    if (!failed) {
        char letter = 0;
        switch (parity) {
            case 0:
                letter = 'n';
                break;
            case 1:
                letter = 'o';
                break;
            case 2:
                letter = 'e';
                break;
            default:
                m_status = 6;
                failed = true;
        }
        if (!failed) {
            char settings[64];
            std::snprintf(settings, sizeof settings, "%d,%c,%d,%d", baud, letter, dataBits, stopBits);
            if (!m_comWindow.SetSettings(settings) || !m_comWindow.SetPort(comPort)) {
                m_error = m_comWindow.LastError();
                m_status = 8;
                failed = true;
            } else if (!m_comWindow.Open()) {
                m_error = m_comWindow.LastError();
                m_status = 9;
                failed = true;
            }
        }
    }
    if (failed)
        m_comWindow.Destroy();
    else
        m_comWindow.Send(initString.c_str());
    return m_status;
}

void tDigitiser::Disconnect() {
    m_comWindow.Destroy();
}

void tDigitiser::PortLost(int error) {
    m_comWindow.Destroy();
    m_error = error;
    m_status = 9;
    m_fill = 0;
    cadWarningBox(nullptr, "Digitizer error: %s", GetStatusText().c_str());
}

void tDigitiser::ExportState(std::string texts[3], double numbers[17],
                             const tDrawingDocument& drawing) const {
    texts[0] = GetTypeName(m_type);
    texts[1] = format;
    texts[2] = initString;
    const int ports[5] = {comPort, baud, dataBits, parity, stopBits};
    for (int i = 0; i < 5; ++i)
        numbers[i] = ports[i];
    for (std::size_t i = 0; i < 6; ++i)
        numbers[5 + i] = tabletPoints[i];
    for (std::size_t i = 0; i < 6; i += 2) {
        double x = screenPoints[i], y = screenPoints[i + 1];
        drawing.DrawingToWorld(x, y);
        numbers[11 + i] = x;
        numbers[12 + i] = y;
    }
}

void tDigitiser::ResetTransform() {
    transform = {1, 0, 0, 0, 1, 0};
}

int tDigitiser::ComputeTransform() {
    ResetTransform();
    const double X1 = tabletPoints[0], Y1 = tabletPoints[1];
    const double X2 = tabletPoints[2], Y2 = tabletPoints[3];
    const double X3 = tabletPoints[4], Y3 = tabletPoints[5];
    const double x1 = screenPoints[0], y1 = screenPoints[1];
    const double x2 = screenPoints[2], y2 = screenPoints[3];
    const double x3 = screenPoints[4], y3 = screenPoints[5];
    // Twice the area of the tablet triangle: only points in a line are refused,
    // whatever their y values.
    const double D = (X1 - X2) * (Y1 - Y3) - (X1 - X3) * (Y1 - Y2);
    if (std::fabs(D) <= 100)
        return -1;
    const double a = ((Y1 - Y3) * (x1 - x2) - (Y1 - Y2) * (x1 - x3)) / D;
    const double b = ((X1 - X2) * (x1 - x3) - (X1 - X3) * (x1 - x2)) / D;
    const double d = ((Y1 - Y3) * (y1 - y2) - (Y1 - Y2) * (y1 - y3)) / D;
    const double e = ((X1 - X2) * (y1 - y3) - (X1 - X3) * (y1 - y2)) / D;
    transform = {a, b, x1 - a * X1 - b * Y1, d, e, y1 - d * X1 - e * Y1};
    return 0;
}

void tDigitiser::TabletToDrawing(tDigitPoint& point) const {
    const double x = point.x;
    const double y = point.y;
    point.x = transform[0] * x + transform[1] * y + transform[2];
    point.y = transform[3] * x + transform[4] * y + transform[5];
}

int tDigitiser::ParseInput(unsigned char* buffer, int& count, tDigitPoint& point, int newBytes) {
    if (m_flushRequest != 0) {
        count = 0;
        m_flushRequest = 0;
        return 1;
    }
    if (m_testRunning != 0 && newBytes > 0 && newBytes <= count)
        SendRawData(buffer + count - newBytes, newBytes);
    if (m_parseKind == 1) {
        for (int j = 0; j + 6 < count; ++j) {
            if ((buffer[j] & 0x80) == 0)
                continue;
            for (int k = 1; k <= 4; ++k) {
                if ((buffer[j + k] & 0x80) != 0) {
                    count = 0;
                    return 0;
                }
            }
            if ((buffer[j + 5] & 0x80) == 0) {
                count = 0;
                return 0;
            }
            point.button = buffer[j] & 7;
            point.x = buffer[j + 1] + 128.0 * buffer[j + 2];
            point.y = buffer[j + 3] + 128.0 * buffer[j + 4];
            point.z = 0;
            count = 0;
            return 0;
        }
    } else if (m_parseKind == 9 && m_recordLength > 0 && count >= m_recordLength) {
        for (int i = m_recordLength - 1; i < count; ++i) {
            if (buffer[i] != m_terminator)
                continue;
            const unsigned char* record = buffer + (i - m_recordLength + 1);
            const int button = record[m_buttonPos];
            point.button = button > 47 ? button - 48 : button;
            point.x = static_cast<double>(DigitsValue(record + m_xPos, m_xDigits));
            point.y = static_cast<double>(DigitsValue(record + m_yPos, m_yDigits));
            point.z = 0;
            count = 0;
            return 0;
        }
    }
    if (m_recordLength > 0 && count > 4 * m_recordLength)
        count = 0;
    return 1;
}

int tDigitiser::SendPoint(const tDigitPoint& point) {
    if (m_sendBusy != 0 || (m_hasLast && SamePoint(point, m_last)))
        return 0;
    m_last = point;
    m_hasLast = true;
    m_sendBusy = 1;
    // A client may remove itself while it handles the point.
    const auto clients = m_clients;
    const int clientCount = m_clientCount;
    for (int i = 0; i < clientCount; ++i)
        ::SendMessage(clients[static_cast<std::size_t>(i)], m_messageId, 0,
                      reinterpret_cast<LPARAM>(&m_last));
    m_sendBusy = 0;
    return 1;
}

void tDigitiser::SendRawData(const unsigned char* bytes, int count) {
    const auto clients = m_clients;
    const int clientCount = m_clientCount;
    for (int i = 0; i < clientCount; ++i)
        ::SendMessage(clients[static_cast<std::size_t>(i)], m_messageId, static_cast<WPARAM>(count),
                      reinterpret_cast<LPARAM>(bytes));
}

int tDigitiser::AddClient(HWND window) {
    for (int i = 0; i < m_clientCount; ++i)
        if (m_clients[static_cast<std::size_t>(i)] == window)
            return 0;
    if (m_clientCount >= kMaxClients)
        return -1;
    m_clients[static_cast<std::size_t>(m_clientCount++)] = window;
    return 0;
}

int tDigitiser::RemoveClient(HWND window) {
    for (int i = 0; i < m_clientCount; ++i) {
        if (m_clients[static_cast<std::size_t>(i)] == window) {
            for (int k = i + 1; k < m_clientCount; ++k)
                m_clients[static_cast<std::size_t>(k - 1)] = m_clients[static_cast<std::size_t>(k)];
            m_clients[static_cast<std::size_t>(--m_clientCount)] = nullptr;
            return 0;
        }
    }
    return -1;
}

void tDigitiser::SetGotPoint(double x, double y, int result) {
    m_gotX = x;
    m_gotY = y;
    m_gotResult = result;
}

tDigitiser* cadGetDigitiser() {
    return Driver().get();
}

tDigitiser* cadCreateDigitiser(HWND cadWindow) {
    if (!Driver()) {
        Driver() = std::make_unique<tDigitiser>(cadWindow);
        if (Driver()->GetStatus() == 0 && Driver()->Connect() != 0)
            Driver()->Setup(cadWindow);
    }
    return Driver().get();
}

void cadDestroyDigitiser() {
    Driver().reset();
}

void cadSetDigitiserSetupHook(std::function<int(tDigitiser&, HWND)> setup) {
    SetupHook() = std::move(setup);
}
