#include "cad/render/cad_image.h"

#include <sys/stat.h>

#include <strings.h>
#include <algorithm>
#include <cstring>

#include "cad/base/cad_library.h"
#include "cad/base/system_settings.h"
#include "cad/render/image_errors.h"
#include "cad/render/image_records.h"
#include "cad/render/renderer.h"
#include "cad/render/tdc.h"
#include "platform/gdi/dc.h"
#include "platform/imaging/kit_file.h"
#include "platform/imaging/kit_paint.h"
#include "platform/win/paths.h"

namespace {

bool FileExists(const char* path) {
    struct stat st {};
    return stat(winLocalPath(path).c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool ExtensionIs(const char* path, const char* extension) {
    const char* dot = std::strrchr(path, '.');
    return dot != nullptr && strcasecmp(dot, extension) == 0;
}

// The window's device when there is one.
CDC* WindowDC(tRenderer* window) {
    return window != nullptr && window->GetDC() != nullptr ? window->GetDC()->GetDC() : nullptr;
}

}  // namespace

CadImage::CadImage(tRenderer* window, HWND owner) : m_owner(owner), m_window(window) {}

CadImage::~CadImage() {
    FreePixels();
}

void CadImage::FreePixels() {
    if (m_kit)
        L_FreeBitmap(m_kit.get());
}

int CadImage::Size() const {
    return m_kit && m_kit->Allocated ? static_cast<int>(std::min<std::size_t>(m_kit->Data.size(), 0x7FFFFFFF))
                                     : 0;
}

int CadImage::Width() const {
    return m_kit && m_kit->Allocated ? m_kit->Width : 0;
}

int CadImage::Height() const {
    return m_kit && m_kit->Allocated ? m_kit->Height : 0;
}

void CadImage::Unload(int limit) {
    if (m_state == kImageLoaded && Size() > limit) {
        FreePixels();
        m_state = kImageNotLoaded;
    }
}

int CadImage::SetFile(const char* path, int mode) {
    if (path == nullptr)
        path = "";
    if (m_state == kImageLoaded && m_kit && m_kit->Allocated && strcasecmp(path, m_path) == 0)
        return kImageOk;
    Unload(0);
    std::strncpy(m_path, path, MAX_PATH - 1);
    m_path[MAX_PATH - 1] = '\0';
    m_state = mode;
    if (mode == 2)
        return kImageModeFailed;
    if (mode == 0)
        return kImageOk;
    cadSetWaitCursor(true);
    const auto fail = [&](int code) {
        Unload(0);
        FreePixels();
        m_state = kImageFailed;
        cadSetWaitCursor(false);
        return code;
    };
    if (!m_kit)
        m_kit = std::make_unique<BITMAPHANDLE>();
    if (!FileExists(m_path) &&
        cadFindImageFile(m_window != nullptr ? &m_window->Document() : nullptr, m_path) != 0)
        return fail(kImageNotFound);
    FILEINFO info;
    if (L_FileInfo(winLocalPath(m_path).c_str(), &info) != SUCCESS)
        return fail(kImageReadHeader);
    if (info.SizeMem > static_cast<std::uint64_t>(cadSystemSettings().BitmapTilingThreshold) * 1024) {
        m_state = kImageNotLoaded;
        cadSetWaitCursor(false);
        return kImageMustTile;
    }
    if (L_LoadBitmap(winLocalPath(m_path).c_str(), m_kit.get(), nullptr) != SUCCESS)
        return fail(kImageReadHeader);
    m_state = kImageLoaded;
    cadSetWaitCursor(false);
    return kImageOk;
}

int CadImage::Load() {
    return LoadFor(WindowDC(m_window), true);
}

int CadImage::LoadForDC(CDC* dc) {
    return LoadFor(dc, false);
}

int CadImage::LoadFor(CDC* /*dc*/, bool negativeIsLarge) {
    if (m_state == kImageLoaded)
        return kImageOk;
    if (m_state == kImageFailed)
        return kImageLoadFailed;
    if (m_state == kImageResource)
        return kImageReload;
    if (!m_kit)
        m_kit = std::make_unique<BITMAPHANDLE>();
    if (!FileExists(m_path) &&
        cadFindImageFile(m_window != nullptr ? &m_window->Document() : nullptr, m_path) != 0)
        return kImageNotFound;
    if (ExtensionIs(m_path, ".bbf")) {
        m_kit.reset();
        return kImageMustTile;
    }
    const bool tiledFormat = ExtensionIs(m_path, ".sid") || ExtensionIs(m_path, ".jp2");
    FILEINFO info;
    const int status = L_FileInfo(winLocalPath(m_path).c_str(), &info);
    // A MrSID file is known by its name: it goes to the tiled image, which says it cannot be decoded.
    if (status != SUCCESS && !(tiledFormat && status == ERROR_FEATURE_NOT_SUPPORTED))
        return kImageReadHeader;
    const auto threshold = static_cast<std::uint64_t>(cadSystemSettings().BitmapTilingThreshold) * 1024;
    const bool large = info.SizeMem > threshold || (negativeIsLarge && info.SizeMem > 0x7FFFFFFFu);
    if (tiledFormat || large) {
        m_kit.reset();
        return kImageMustTile;
    }
    if (L_LoadBitmap(winLocalPath(m_path).c_str(), m_kit.get(), nullptr) != SUCCESS) {
        m_state = kImageNotLoaded;
        return kImageReload;
    }
    m_state = kImageLoaded;
    return kImageOk;
}

int CadImage::Draw(CDC* dc, int x, int y, int width, int height, int sx, int sy, int sw, int sh,
                   int stretchMode, DWORD rop) {
    if (m_state == kImageFailed || dc == nullptr)
        return 0;
    const bool screen = dc->GetDeviceCaps(TECHNOLOGY) == DT_RASDISPLAY;
    if (screen && m_state != kImageLoaded)
        return 0;
    if (!screen && Load() != kImageOk) {
        Unload(-1);
        return 0;
    }
    const int w = m_kit->Width, h = m_kit->Height;
    width = width != 0 ? width : w;
    height = height != 0 ? height : h;
    sw = sw != 0 ? sw : w;
    sh = sh != 0 ? sh : h;
    const RECT src{sx, sy, sx + sw, sy + sh}, dst{x, y, x + width, y + height};
    if (screen || !cadSystemSettings().LowResPrint) {
        const int old = dc->SetStretchBltMode(stretchMode);
        if (L_PaintDC(dc, m_kit.get(), &src, &dst, screen ? rop : SRCCOPY) != SUCCESS)
            cadLogSystemError(screen ? "StretchBlt failed" : "StretchDIBits failed");
        dc->SetStretchBltMode(old);
    } else {
        // Low-resolution printing: the part at no more than 300 dots per inch, then stretched.
        const int dpiX = dc->GetDeviceCaps(LOGPIXELSX), dpiY = dc->GetDeviceCaps(LOGPIXELSY);
        const int divX = dpiX > 300 ? dpiX / 300 : 1, divY = dpiY > 300 ? dpiY / 300 : 1;
        BITMAPHANDLE part;
        const RECT whole{0, 0, std::max(1, width / divX), std::max(1, height / divY)};
        if (L_CopyBitmapRect(&part, m_kit.get(), std::clamp(sx, 0, w - 1), std::clamp(sy, 0, h - 1),
                             std::min(sw, w - std::clamp(sx, 0, w - 1)),
                             std::min(sh, h - std::clamp(sy, 0, h - 1))) != SUCCESS ||
            L_SizeBitmap(&part, whole.right, whole.bottom) != SUCCESS ||
            L_PaintDC(dc, &part, &whole, &dst, SRCCOPY) != SUCCESS)
            cadLogSystemError("StretchDIBits failed");
        L_FreeBitmap(&part);
    }
    Unload(-1);
    return 0;
}
