#include "device.h"

#include <QEvent>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QResizeEvent>
#include <map>

#include "window_impl.h"

namespace {

// Every live handle, so that a stale one is refused rather than followed.
std::map<HGLDC, std::unique_ptr<tvglDevice>>& Devices() {
    static std::map<HGLDC, std::unique_ptr<tvglDevice>> devices;
    return devices;
}

std::map<CWnd*, HGLDC>& WindowDevices() {
    static std::map<CWnd*, HGLDC> devices;
    return devices;
}

// The framebuffer follows the client area before the window hears WM_SIZE,
// so the frame drawn for the new size has room.
class SizeWatch : public QObject {
public:
    explicit SizeWatch(HGLDC dc) : m_dc(dc) {}
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        if (event->type() == QEvent::Resize) {
            tvgl::FollowDeviceSize(m_dc);
        }
        return false;
    }

private:
    HGLDC m_dc;
};

void Forget(HGLDC dc) {
    if (wglGetCurrentDC() == dc) {
        wglMakeCurrent(nullptr, nullptr);
    }
    tvgl::ForgetDevice(dc);
    if (dc->window != nullptr) {
        auto& windows = WindowDevices();
        auto found = windows.find(dc->window);
        if (found != windows.end() && found->second == dc) {
            windows.erase(found);
        }
    }
    if (dc->sizeWatch) {
        if (dc->client) {
            dc->client->removeEventFilter(dc->sizeWatch.get());
            QObject::disconnect(dc->client, nullptr, dc->sizeWatch.get(), nullptr);
        }
        // Not at once: this may run inside the watch's own handler.
        dc->sizeWatch.release()->deleteLater();
    }
    Devices().erase(dc);
}

HGLDC Register(std::unique_ptr<tvglDevice> device) {
    HGLDC dc = device.get();
    Devices().emplace(dc, std::move(device));
    return dc;
}

}  // namespace

QSize tvglDevice::Size() const {
    if (window == nullptr) {
        return QSize(header.biWidth, header.biHeight);
    }
    // A window without height still needs a buffer to draw in.
    return client ? client->size().expandedTo(QSize(1, 1)) : QSize(1, 1);
}

HGLRC__::HGLRC__() = default;
HGLRC__::~HGLRC__() = default;

namespace tvgl {

HGLDC LiveDevice(HGLDC dc) {
    return dc != nullptr && Devices().count(dc) != 0 ? dc : nullptr;
}

}  // namespace tvgl

HGLDC tvglGetDC(CWnd* wnd) {
    if (wnd == nullptr || wnd->m_hWnd == nullptr || wnd->Data().client == nullptr) {
        return nullptr;
    }
    QWidget* client = wnd->Data().client;
    auto& windows = WindowDevices();
    if (auto found = windows.find(wnd); found != windows.end()) {
        if (found->second->client == client) {
            return found->second;
        }
        Forget(found->second);  // a window made anew at the same place
    }
    auto device = std::make_unique<tvglDevice>();
    device->window = wnd;
    device->client = client;
    HGLDC dc = Register(std::move(device));
    dc->sizeWatch = std::make_unique<SizeWatch>(dc);
    client->installEventFilter(dc->sizeWatch.get());
    QObject::connect(client, &QObject::destroyed, dc->sizeWatch.get(), [dc] {
        if (tvgl::LiveDevice(dc) != nullptr) {
            Forget(dc);
        }
    });
    windows[wnd] = dc;
    return dc;
}

void tvglReleaseDC(HGLDC dc) {
    if (tvgl::LiveDevice(dc) != nullptr && dc->window != nullptr) {
        Forget(dc);
    }
}

HGLDC tvglCreateDIBSectionDC(const BITMAPINFOHEADER& header, void** bits) {
    // Past this a bitmap is no picture a GL framebuffer can hold.
    constexpr LONG kLargestSide = 16384;
    if (bits != nullptr) {
        *bits = nullptr;
    }
    if (bits == nullptr || header.biBitCount != 24 || header.biPlanes != 1 ||
        header.biCompression != BI_RGB || header.biWidth < 1 || header.biHeight < 1 ||
        header.biWidth > kLargestSide || header.biHeight > kLargestSide) {
        return nullptr;
    }
    auto device = std::make_unique<tvglDevice>();
    device->header = header;
    const std::size_t stride = (static_cast<std::size_t>(header.biWidth) * 3 + 3) / 4 * 4;
    device->header.biSizeImage = static_cast<DWORD>(stride * static_cast<std::size_t>(header.biHeight));
    device->bits.assign(device->header.biSizeImage, 0);
    HGLDC dc = Register(std::move(device));
    *bits = dc->bits.data();
    return dc;
}

BOOL tvglDeleteDC(HGLDC dc) {
    if (tvgl::LiveDevice(dc) == nullptr || dc->window != nullptr) {
        return FALSE;
    }
    Forget(dc);
    return TRUE;
}
