// The serial port of the tablet driver, on termios. The message loop watches
// the open device and calls the communication event for received bytes.

#include <fcntl.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>

#include "cad/base/message_boxes.h"
#include "cad/input/digitiser.h"
#include "platform/ui/socket_watch.h"

namespace {

constexpr int kReceive = 2;

// The open port per watched device (one driver per process, but the handler
// the loop calls knows only the descriptor).
std::map<int, CDigComWindow*>& OpenPorts() {
    static std::map<int, CDigComWindow*> ports;
    return ports;
}

std::map<int, std::string>& PortDevices() {
    static std::map<int, std::string> devices;
    return devices;
}

speed_t Speed(int baud) {
    switch (baud) {
        case 300:
            return B300;
        case 600:
            return B600;
        case 1200:
            return B1200;
        case 2400:
            return B2400;
        case 4800:
            return B4800;
        case 9600:
            return B9600;
        case 19200:
            return B19200;
        case 38400:
            return B38400;
        case 57600:
            return B57600;
        case 115200:
            return B115200;
        default:
            return B0;
    }
}

// "baud,parity,data,stop" into the port's terminal settings; false for a value it cannot take.
bool ApplySettings(int fd, const std::string& settings) {
    int baud = 0, dataBits = 0, stopBits = 0;
    char parity = 0;
    if (std::sscanf(settings.c_str(), "%d,%c,%d,%d", &baud, &parity, &dataBits, &stopBits) != 4) {
        errno = EINVAL;
        return false;
    }
    // 14400 has no termios speed; the nearest standard rate above it serves.
    const speed_t speed = baud == 14400 ? B19200 : Speed(baud);
    termios tio{};
    if (tcgetattr(fd, &tio) != 0)
        return false;
    cfmakeraw(&tio);
    if (speed == B0 || cfsetispeed(&tio, speed) != 0 || cfsetospeed(&tio, speed) != 0) {
        errno = EINVAL;
        return false;
    }
    tio.c_cflag &= ~static_cast<tcflag_t>(CSIZE | PARENB | PARODD | CSTOPB);
    switch (dataBits) {
        case 5:
            tio.c_cflag |= CS5;
            break;
        case 6:
            tio.c_cflag |= CS6;
            break;
        case 7:
            tio.c_cflag |= CS7;
            break;
        case 8:
            tio.c_cflag |= CS8;
            break;
        default:
            errno = EINVAL;
            return false;
    }
    if (parity == 'o')
        tio.c_cflag |= PARENB | PARODD;
    else if (parity == 'e')
        tio.c_cflag |= PARENB;
    if (stopBits == 2)
        tio.c_cflag |= CSTOPB;
    tio.c_cflag |= CLOCAL | CREAD | CRTSCTS;
    tio.c_cc[VMIN] = 0;
    tio.c_cc[VTIME] = 0;
    return tcsetattr(fd, TCSANOW, &tio) == 0;
}

}  // namespace

std::string cadDigitiserPortDevice(int port) {
    if (const auto found = PortDevices().find(port); found != PortDevices().end())
        return found->second;
    const std::string usb = "/dev/ttyUSB" + std::to_string(port - 1);
    if (access(usb.c_str(), F_OK) == 0)
        return usb;
    return "/dev/ttyS" + std::to_string(port - 1);
}

void cadSetDigitiserPortDevice(int port, const std::string& path) {
    if (path.empty())
        PortDevices().erase(port);
    else
        PortDevices()[port] = path;
}

CDigComWindow::~CDigComWindow() {
    Destroy();
}

bool CDigComWindow::Create(tDigitiser* driver) {
    m_driver = driver;
    return driver != nullptr;
}

void CDigComWindow::Destroy() {
    Close();
    m_driver = nullptr;
}

void CDigComWindow::Close() {
    if (m_fd < 0)
        return;
    uiUnwatchSocket(m_fd);
    OpenPorts().erase(m_fd);
    ::close(m_fd);
    m_fd = -1;
}

BOOL CDigComWindow::SetSettings(const char* settings) {
    m_settings = settings != nullptr ? settings : "";
    return TRUE;
}

BOOL CDigComWindow::SetPort(int number) {
    if (IsOpen()) {
        cadWarningBox(nullptr, "Port Already Open!");
        return FALSE;
    }
    m_port = number;
    return TRUE;
}

std::string CDigComWindow::DeviceName() const {
    return cadDigitiserPortDevice(m_port);
}

BOOL CDigComWindow::Open() {
    if (IsOpen()) {
        cadWarningBox(nullptr, "Port Already Open!");
        return FALSE;
    }
    const std::string device = DeviceName();
    const int fd = ::open(device.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        m_lastError = errno;
        return FALSE;
    }
    if (!isatty(fd) || !ApplySettings(fd, m_settings)) {
        m_lastError = errno != 0 ? errno : ENOTTY;
        ::close(fd);
        return FALSE;
    }
    // DTR and RTS on; a pseudo-terminal has no modem lines, which is no fault.
    int lines = TIOCM_DTR | TIOCM_RTS;
    ioctl(fd, TIOCMBIS, &lines);
    tcflush(fd, TCIFLUSH);
    m_fd = fd;
    OpenPorts()[fd] = this;
    uiWatchSocket(fd, &CDigComWindow::Ready);
    return TRUE;
}

void CDigComWindow::Send(const char* text) {
    if (m_fd < 0 || text == nullptr)
        return;
    std::size_t left = std::strlen(text);
    while (left > 0) {
        const ssize_t sent = ::write(m_fd, text, left);
        if (sent <= 0)
            break;
        text += sent;
        left -= static_cast<std::size_t>(sent);
    }
}

void CDigComWindow::Ready(int fd) {
    const auto found = OpenPorts().find(fd);
    if (found != OpenPorts().end())
        found->second->OnComm(kReceive);
}

void CDigComWindow::OnComm(int event) {
    if (m_driver == nullptr)
        return;
    tDigitiser& driver = *m_driver;
    driver.WorkingPoint().size = 40;
    unsigned char input[1024];
    int length = 0;
    if (m_fd >= 0) {
        const ssize_t got = ::read(m_fd, input, sizeof input);
        if (got > 0) {
            length = static_cast<int>(got);
        } else if (got == 0 || (errno != EAGAIN && errno != EINTR)) {
            // The device is gone (unplugged, or the other end closed): stop
            // watching it rather than being woken for ever.
            driver.PortLost(got == 0 ? EIO : errno);
            return;
        }
    }
    int& fill = driver.ReceiveFill();
    unsigned char* buffer = driver.ReceiveBuffer();
    if (event != kReceive) {
        if (m_fd >= 0)
            tcflush(m_fd, TCIFLUSH);
        fill = 0;
        return;
    }
    // Character records are text: a zero byte ends the input.
    if (driver.GetParseKind() != 1)
        length =
            static_cast<int>(strnlen(reinterpret_cast<const char*>(input), static_cast<std::size_t>(length)));
    const int added = std::min(tDigitiser::kBufferSize - fill, length);
    std::memcpy(buffer + fill, input, static_cast<std::size_t>(std::max(added, 0)));
    fill += std::max(added, 0);
    if (length == 0 || driver.IsSendBusy()) {
        fill = 0;
        return;
    }
    if (driver.ParseInput(buffer, fill, driver.WorkingPoint(), added) == 0)
        driver.SendPoint(driver.WorkingPoint());
}
