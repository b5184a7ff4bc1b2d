/*
 * Loads a picture file or resource and paints it on a screen or printer. The state decides what
 * each call may do: a load fills the kit's bitmap and converts it to a device bitmap for a screen
 * or a packed DIB for other devices, and Draw paints from the one that fits and then releases the
 * pixels. Files that are too large, or of a tiled format, are not decoded; the caller is told to
 * use a tiled image.
 */
#include "cad/render/cad_image.h"

#include <sys/stat.h>

#include <strings.h>
#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "cad/base/cad_library.h"
#include "cad/base/system_settings.h"
#include "cad/render/image_errors.h"
#include "cad/render/image_records.h"
#include "cad/render/renderer.h"
#include "cad/render/tdc.h"
#include "platform/gdi/bitmap_resources.h"
#include "platform/gdi/dc.h"
#include "platform/imaging/kit_file.h"
#include "platform/imaging/kit_paint.h"
#include "platform/win/paths.h"

namespace {

// Only a regular file counts; a folder of that name does not.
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

// A device without its own context is the screen.
bool IsScreen(CDC* dc) {
    return dc == nullptr || dc->GetDeviceCaps(TECHNOLOGY) == DT_RASDISPLAY;
}

// The header of a packed DIB and where its pixels start (after the colour table up to 8 bits).
BITMAPINFO DibInfo(const std::vector<std::uint8_t>& dib) {
    // Copied out because the bytes need not be aligned for the structure. The data must hold at
    // least a whole header, so callers check for an empty DIB first.
    BITMAPINFO info;
    std::memcpy(&info.bmiHeader, dib.data(), sizeof info.bmiHeader);
    return info;
}

const std::uint8_t* DibBits(const std::vector<std::uint8_t>& dib, const BITMAPINFO& info) {
    const int bits = info.bmiHeader.biBitCount;
    // With a 40-byte header, an 8-bit picture has 256 colours of 4 bytes and its pixels start at
    // 1064; a 24-bit one has no table and starts at 40.
    return dib.data() + info.bmiHeader.biSize + (bits <= 8 ? (std::size_t{1} << bits) * sizeof(RGBQUAD) : 0);
}

// A width or height of 0 takes the picture's.
void TakeWhole(int& size, int whole) {
    if (size == 0)
        size = static_cast<std::int16_t>(whole);
}

}  // namespace

CadImage::CadImage(tRenderer* window, HWND owner) : m_owner(owner), m_window(window) {}

CadImage::~CadImage() {
    FreePixels();
}

// Frees the pixel data but keeps the kit object for the next load. The state is not touched, so
// callers have to set it to match.
void CadImage::FreePixels() {
    if (m_kit)
        L_FreeBitmap(m_kit.get());
    m_ddb.DeleteObject();
    m_dib = {};
}

// Counts only the kit's pixels, not the converted copies, and stops at the largest int.
int CadImage::Size() const {
    return m_kit && m_kit->Allocated ? static_cast<int>(std::min<std::size_t>(m_kit->Data.size(), 0x7FFFFFFF))
                                     : 0;
}

// The kit's bitmap is asked first, then the device bitmap, then the DIB; a resource picture has
// only the device bitmap.
int CadImage::Width() const {
    if (m_kit && m_kit->Allocated)
        return m_kit->Width;
    if (m_ddb.IsCreated())
        return m_ddb.GetBitmapDimension().cx;
    return m_dib.empty() ? 0 : DibInfo(m_dib).bmiHeader.biWidth;
}

int CadImage::Height() const {
    if (m_kit && m_kit->Allocated)
        return m_kit->Height;
    if (m_ddb.IsCreated())
        return m_ddb.GetBitmapDimension().cy;
    // A DIB stored from the top row down has a negative height.
    return m_dib.empty() ? 0 : std::abs(DibInfo(m_dib).bmiHeader.biHeight);
}

// Frees a loaded picture larger than limit. A limit of 0 keeps one whose size is 0, while -1 frees
// that too. Resource pictures are left alone, as their state is not kImageLoaded.
void CadImage::Unload(int limit) {
    if (m_state == kImageLoaded && Size() > limit) {
        FreePixels();
        m_state = kImageNotLoaded;
    }
}

// Takes a new path. Mode 0 only stores it for a later load, mode 2 marks it as failed, and other
// modes load it at once. A path that is already loaded, compared without regard to case, returns
// immediately.
int CadImage::SetFile(const char* path, int mode) {
    if (path == nullptr)
        path = "";
    if (m_state == kImageLoaded && m_kit && m_kit->Allocated && strcasecmp(path, m_path) == 0)
        return kImageOk;
    Unload(0);
    std::strncpy(m_path, path, MAX_PATH - 1);
    // strncpy writes no terminator when the path fills the buffer.
    m_path[MAX_PATH - 1] = '\0';
    m_state = mode;
    if (mode == 2)
        return kImageModeFailed;
    if (mode == 0)
        return kImageOk;
    cadSetWaitCursor(true);
    // Shared way out for errors: it frees the pixels, marks the image failed so that later loads
    // stop early, and takes back the wait cursor.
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
    // The threshold is in units of 1024 bytes; widening it before the multiplication avoids
    // overflow. A setting of 8192 allows 8388608 bytes.
    if (info.SizeMem > static_cast<std::uint64_t>(cadSystemSettings().BitmapTilingThreshold) * 1024) {
        m_state = kImageNotLoaded;
        cadSetWaitCursor(false);
        return kImageMustTile;
    }
    if (L_LoadBitmap(winLocalPath(m_path).c_str(), m_kit.get(), nullptr) != SUCCESS)
        return fail(kImageReadHeader);
    m_ddb.DeleteObject();
    L_ConvertToDDB(WindowDC(m_window), m_kit.get(), &m_ddb);
    m_state = kImageLoaded;
    cadSetWaitCursor(false);
    return kImageOk;
}

// Fills only the device bitmap. The separate state keeps LoadFor from looking for a file and
// Unload from freeing the bitmap.
int CadImage::LoadResourceBitmap(const char* name) {
    FreePixels();
    if (name == nullptr || !AfxLoadBitmap(m_ddb, name)) {
        m_state = kImageFailed;
        return kImageNoResource;
    }
    m_state = kImageResource;
    return kImageOk;
}

int CadImage::DrawResourceBitmap(CDC* dc, int x, int y, int width, int height, int sx, int sy, DWORD rop) {
    if (m_state != kImageResource || dc == nullptr)
        return 0;
    const CSize whole = m_ddb.GetBitmapDimension();
    TakeWhole(width, whole.cx);
    TakeWhole(height, whole.cy);
    CDC memory;
    memory.CreateCompatibleDC(dc);
    CBitmap* old = memory.SelectObject(&m_ddb);
    dc->BitBlt(x, y, width, height, &memory, sx, sy, rop);
    // The bitmap has to leave the memory device before it can be deleted or selected into another
    // one.
    memory.SelectObject(old);
    return 0;
}

int CadImage::Load() {
    return LoadFor(WindowDC(m_window), true);
}

int CadImage::LoadForDC(CDC* dc) {
    return LoadFor(dc, false);
}

// Decodes the file and converts it for dc, where a null device counts as a screen. Errors met on
// the way do not set the failed state, so a later call tries again; an image already failed is
// refused at once.
int CadImage::LoadFor(CDC* dc, bool negativeIsLarge) {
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
    // A .bbf file is never decoded here; it goes to the tiled image before its header is read.
    if (ExtensionIs(m_path, ".bbf")) {
        m_kit.reset();
        return kImageMustTile;
    }
    const bool tiledFormat = ExtensionIs(m_path, ".sid") || ExtensionIs(m_path, ".jp2");
    FILEINFO info;
    int status = 0;
    try {
        status = L_FileInfo(winLocalPath(m_path).c_str(), &info);
    } catch (...) {
        return -1;  // the kit failed inside its own call
    }
    // A MrSID file is known by its name: it goes to the tiled image, which says it cannot be decoded.
    if (status != SUCCESS && !(tiledFormat && status == ERROR_FEATURE_NOT_SUPPORTED))
        return kImageReadHeader;
    const auto threshold = static_cast<std::uint64_t>(cadSystemSettings().BitmapTilingThreshold) * 1024;
    // Sizes above 0x7FFFFFFF would be negative as signed 32-bit numbers. With the flag set they
    // count as large even under a higher threshold: 2.5 GiB is large although the limit is 3 GiB.
    const bool large = info.SizeMem > threshold || (negativeIsLarge && info.SizeMem > 0x7FFFFFFFu);
    if (tiledFormat || large) {
        m_kit.reset();
        return kImageMustTile;
    }
    if (L_LoadBitmap(winLocalPath(m_path).c_str(), m_kit.get(), nullptr) != SUCCESS) {
        m_state = kImageNotLoaded;
        return kImageReload;
    }
    m_ddb.DeleteObject();
    m_dib = {};
    // Only one of the two copies is made, which is why Draw may have to load again for another
    // kind of device.
    if (IsScreen(dc))
        L_ConvertToDDB(dc, m_kit.get(), &m_ddb);
    else
        L_ConvertToDIB(m_kit.get(), &m_dib);
    m_state = kImageLoaded;
    return kImageOk;
}

// Paints and then frees the pixels, so a file picture needs a new Load before the next screen
// drawing. Returns 0 even when nothing was painted.
int CadImage::Draw(CDC* dc, int x, int y, int width, int height, int sx, int sy, int sw, int sh,
                   int stretchMode, DWORD rop) {
    if (m_state == kImageFailed || dc == nullptr)
        return 0;
    // A screen draws the bitmap its load made (every screen here has the same
    // true-colour pixels, so one made afresh would be the same); a printer
    // needs the packed DIB and loads again for it when the last load was for a screen.
    const bool screen = IsScreen(dc);
    if (screen && !m_ddb.IsCreated())
        return 0;
    if (!screen && m_dib.empty()) {
        // The state must leave kImageLoaded first, or LoadFor would return at once without making
        // the DIB.
        Unload(-1);
        LoadFor(dc, true);
    }
    if (screen)
        DrawOnScreen(dc, x, y, width, height, sx, sy, sw, sh, stretchMode, rop);
    else if (!m_dib.empty())
        DrawOnPrinter(dc, x, y, width, height, sx, sy, sw, sh);
    Unload(-1);
    return 0;
}

void CadImage::DrawOnScreen(CDC* dc, int x, int y, int width, int height, int sx, int sy, int sw, int sh,
                            int stretchMode, DWORD rop) {
    if (!m_ddb.IsCreated())
        return;
    CDC memory;
    if (!memory.CreateCompatibleDC(dc))
        cadLogSystemError("CreateCompatibleDC in Mem failed");
    // The earlier bitmap and stretch mode are kept and put back at the end, so the caller's device
    // is unchanged and m_ddb is free to be deleted by the Unload that follows.
    CBitmap* old = memory.SelectObject(&m_ddb);
    const CSize whole = m_ddb.GetBitmapDimension();
    TakeWhole(width, whole.cx);
    TakeWhole(height, whole.cy);
    TakeWhole(sw, whole.cx);
    TakeWhole(sh, whole.cy);
    const int oldMode = dc->SetStretchBltMode(stretchMode);
    if (!dc->StretchBlt(x, y, width, height, &memory, sx, sy, sw, sh, rop))
        cadLogSystemError("StretchBlt failed");
    dc->SetStretchBltMode(oldMode);
    memory.SelectObject(old);
}

void CadImage::DrawOnPrinter(CDC* dc, int x, int y, int width, int height, int sx, int sy, int sw, int sh) {
    const BITMAPINFO info = DibInfo(m_dib);
    const std::uint8_t* bits = DibBits(m_dib, info);
    TakeWhole(width, info.bmiHeader.biWidth);
    TakeWhole(height, std::abs(info.bmiHeader.biHeight));
    TakeWhole(sw, info.bmiHeader.biWidth);
    TakeWhole(sh, std::abs(info.bmiHeader.biHeight));
    // At full resolution the device stretches straight from the DIB's pixels.
    if (!cadSystemSettings().LowResPrint) {
        if (dc->StretchDIBits(x, y, width, height, sx, sy, sw, sh, bits, &info, DIB_RGB_COLORS, SRCCOPY) <= 0)
            cadLogSystemError("StretchDIBits failed");
        return;
    }
    // Low-resolution printing: the part at no more than 300 dots per inch, then stretched.
    const int dpiX = dc->GetDeviceCaps(LOGPIXELSX), dpiY = dc->GetDeviceCaps(LOGPIXELSY);
    // At 1200 dots per inch the divisor is 4, so a target 4800 wide goes through a bitmap 1200
    // wide.
    const int divX = dpiX > 300 ? dpiX / 300 : 1, divY = dpiY > 300 ? dpiY / 300 : 1;
    // A mirrored target has a negative size, so the absolute value is used here and the sign acts
    // in the final stretch. Very small targets still get one pixel.
    const int partWidth = std::max(1, std::abs(width) / divX),
              partHeight = std::max(1, std::abs(height) / divY);
    CDC memory;
    CBitmap part;
    if (!memory.CreateCompatibleDC(dc) || !part.CreateCompatibleBitmap(dc, partWidth, partHeight)) {
        cadLogSystemError("StretchDIBits failed");
        return;
    }
    CBitmap* old = memory.SelectObject(&part);
    if (memory.StretchDIBits(0, 0, partWidth, partHeight, sx, sy, sw, sh, bits, &info, DIB_RGB_COLORS,
                             SRCCOPY) <= 0)
        cadLogSystemError("StretchDIBits failed");
    if (!dc->StretchBlt(x, y, width, height, &memory, 0, 0, partWidth, partHeight, SRCCOPY))
        cadLogSystemError("StretchBlt failed");
    // Deselected before part and memory are destroyed at the end of the function.
    memory.SelectObject(old);
}
