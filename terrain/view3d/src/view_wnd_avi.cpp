// AVI video of the view: the file and its streams opened after the user
// chose a name and a compressor, one frame read back from the window's
// viewport after each drawing, and the file finished and put in place when
// the capture stops.

#include <GL/gl.h>

#include <cstring>
#include <new>
#include <utility>

#include "core/atomic_file.h"
#include "core/file_names.h"
#include "core/messages.h"
#include "database/points/database_utilities.h"
#include "platform/video/vfw.h"
#include "platform/win/paths.h"
#include "view_wnd.h"

namespace {

// The stream's rate; each frame stands ten positions after the one before.
constexpr DWORD kAviRate = 15;
constexpr LONG kAviFrameStep = 10;
constexpr DWORD kOldestVideoVersion = 0x010A;
constexpr LONG kDibPixelsPerMetre = 2952;
constexpr char kAviExtension[] = ".avi";

BITMAPINFOHEADER DibHeader(const std::vector<std::uint8_t>& dib) {
    BITMAPINFOHEADER header;
    std::memcpy(&header, dib.data(), sizeof header);
    return header;
}

}  // namespace

static_assert(sizeof(BITMAPINFOHEADER) == 40);

// The file is written beside its name and takes the name when the capture
// stops; the name is the file the dialog found, whatever the case it was
// typed in.
struct AviCapture {
    explicit AviCapture(const char* path) : file(winLocalPath(path)) { AVIFileInit(); }
    ~AviCapture() { AVIFileExit(); }

    AtomicFile file;
    PAVIFILE avi = nullptr;
    PAVISTREAM plain = nullptr;
    PAVISTREAM compressed = nullptr;
};

int CViewWnd::StartAviCapture() {
    const HWND owner = GetSafeHwnd();
    if ((VideoForWindowsVersion() >> 16) < kOldestVideoVersion) {
        ErrorMessage("Video DLL version is too old", owner);
        return 0;
    }
    // Room for ".avi" in place of a shorter extension on a name at the longest.
    char path[MAX_PATH + sizeof kAviExtension - 1] = {};
    dbfFileName(path, "avi", 2, 0);
    if (dbfSelectSaveFile(path, "Select AVI File", "AVI", "avi", 0) == 0)
        return 0;
    coreChangeFileExt(path, kAviExtension);
    // Stopping a capture that is still open leaves its file complete first.
    StopAviCapture();
    if (!CaptureDib(m_lastDib, false)) {
        ErrorMessage("Unable to capture initial bitmap", owner);
        return 0;
    }
    const BITMAPINFOHEADER header = DibHeader(m_lastDib);
    m_avi = new AviCapture(path);
    std::FILE* stream = m_avi->file.Open();
    const char* failure = nullptr;
    if (stream == nullptr || AVIFileOpen(&m_avi->avi, stream, OF_WRITE | OF_CREATE, nullptr) != AVIERR_OK) {
        failure = "Unable to open AVI file";
    } else {
        AVISTREAMINFO info;
        info.fccType = streamtypeVIDEO;
        info.fccHandler = 0;
        info.dwScale = 1;
        info.dwRate = kAviRate;
        info.dwSuggestedBufferSize = header.biSizeImage;
        info.rcFrame = RECT{0, 0, header.biWidth, header.biHeight};
        AVICOMPRESSOPTIONS options;
        AVICOMPRESSOPTIONS* optionList[] = {&options};
        if (AVIFileCreateStream(m_avi->avi, &m_avi->plain, &info) != AVIERR_OK)
            failure = "Unable to create AVI stream";
        else if (!AVISaveOptions(nullptr, 0, 1, &m_avi->plain, optionList))
            failure = "Unable to set compression options";
        else if (AVIMakeCompressedStream(&m_avi->compressed, m_avi->plain, &options, nullptr) != AVIERR_OK)
            failure = "Unable to create compressed AVI stream";
        else if (AVIStreamSetFormat(m_avi->compressed, 0, &header,
                                    static_cast<LONG>(header.biSize + header.biClrUsed * 4)) != AVIERR_OK)
            failure = "Unable to set stream format";
    }
    if (failure != nullptr) {
        ErrorMessage(failure, owner);
        StopAviCapture();
        return 0;
    }
    m_aviFrames = 0;
    m_aviOpen = true;
    return 1;
}

int CViewWnd::CaptureAviFrame() {
    if (!m_aviOpen)
        return 0;
    const HWND owner = GetSafeHwnd();
    if (!CaptureDib(m_lastDib, false)) {
        ErrorMessage("Unable to capture frame bitmap", owner);
        return 0;
    }
    const BITMAPINFOHEADER header = DibHeader(m_lastDib);
    if (AVIStreamWrite(m_avi->compressed, m_aviFrames * kAviFrameStep, 1, m_lastDib.data() + sizeof header,
                       static_cast<LONG>(header.biSizeImage), AVIIF_KEYFRAME, nullptr,
                       nullptr) != AVIERR_OK) {
        ErrorMessage("Unable to write frame to stream", owner);
        return 0;
    }
    ++m_aviFrames;
    return 1;
}

void CViewWnd::StopAviCapture() {
    const bool wasOpen = m_aviOpen;
    m_aviOpen = false;
    std::vector<std::uint8_t>().swap(m_lastDib);
    if (m_avi == nullptr)
        return;
    if (m_avi->plain != nullptr)
        AVIStreamRelease(m_avi->plain);
    if (m_avi->compressed != nullptr)
        AVIStreamRelease(m_avi->compressed);
    if (m_avi->avi != nullptr)
        AVIFileRelease(m_avi->avi);
    // Only a capture that was opened leaves a file; the last release finished it.
    if (wasOpen && !m_avi->file.Commit())
        ErrorMessage("Unable to write AVI file", GetSafeHwnd());
    delete m_avi;
    m_avi = nullptr;
}

bool CViewWnd::CaptureDib(std::vector<std::uint8_t>& destination, bool background) {
    GLint viewport[4] = {0, 0, 0, 0};
    glGetIntegerv(GL_VIEWPORT, viewport);
    const int width = viewport[2], height = viewport[3];
    const std::size_t line = (static_cast<std::size_t>(width) * 3 + 3) & ~std::size_t{3};
    const std::size_t pixels = line * static_cast<std::size_t>(height);
    try {
        destination.assign(sizeof(BITMAPINFOHEADER) + pixels, 0);
    } catch (const std::bad_alloc&) {
        return false;
    }
    std::uint8_t* bits = destination.data() + sizeof(BITMAPINFOHEADER);
    glFinish();
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glPixelStorei(GL_PACK_ROW_LENGTH, 0);
    glPixelStorei(GL_PACK_SKIP_ROWS, 0);
    glPixelStorei(GL_PACK_SKIP_PIXELS, 0);
    // GL's rows come bottom first, as a device-independent bitmap's do.
    glReadPixels(viewport[0], viewport[1], width, height, GL_RGB, GL_UNSIGNED_BYTE, bits);
    for (int y = 0; y < height; ++y) {
        std::uint8_t* p = bits + line * static_cast<std::size_t>(y);
        for (int x = 0; x < width; ++x, p += 3) {
            std::swap(p[0], p[2]);
            if (background && p[0] == 0 && p[1] == 0 && p[2] == 0)
                p[0] = p[1] = p[2] = 255;
        }
    }
    BITMAPINFOHEADER header;
    header.biSize = sizeof header;
    header.biWidth = width;
    header.biHeight = height;
    header.biPlanes = 1;
    header.biBitCount = 24;
    header.biCompression = BI_RGB;
    header.biSizeImage = static_cast<DWORD>(pixels);
    header.biXPelsPerMeter = header.biYPelsPerMeter = kDibPixelsPerMetre;
    header.biClrUsed = header.biClrImportant = 0;
    std::memcpy(destination.data(), &header, sizeof header);
    return true;
}
