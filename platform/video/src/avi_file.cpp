// The version query, the library's start and end, and the file's handles.

#include <atomic>

#include "avi_objects.h"

namespace {

// Video for Windows 1.10, the interface these calls are written to.
constexpr DWORD kLayerVersion = 0x010A0000;
std::atomic<DWORD> gVersion{0};
std::atomic<int> gStarted{0};

}  // namespace

DWORD VideoForWindowsVersion() {
    const DWORD asked = gVersion.load();
    return asked != 0 ? asked : kLayerVersion;
}

void tvvideoSetVersion(DWORD version) {
    gVersion = version;
}

void AVIFileInit() {
    ++gStarted;
}

void AVIFileExit() {
    if (gStarted > 0)
        --gStarted;
}

HRESULT AVIFileOpen(PAVIFILE* file, std::FILE* stream, UINT mode, const void* /*handler*/) {
    if (file == nullptr || stream == nullptr)
        return AVIERR_BADPARAM;
    *file = nullptr;
    if (gStarted == 0)
        return AVIERR_ERROR;
    if ((mode & (OF_WRITE | OF_CREATE)) != (OF_WRITE | OF_CREATE))
        return AVIERR_UNSUPPORTED;
    *file = new tAviFile(stream);
    return AVIERR_OK;
}

void tvvideoAddRef(tAviFile* file) {
    ++file->references;
}

ULONG AVIFileRelease(PAVIFILE file) {
    if (file == nullptr)
        return 0;
    if (--file->references > 0)
        return file->references;
    // A file whose stream never got a format has no header to write.
    if (file->writer.HasFormat())
        file->writer.Finish();
    delete file;
    return 0;
}

HRESULT AVIFileCreateStream(PAVIFILE file, PAVISTREAM* stream, const AVISTREAMINFO* info) {
    if (file == nullptr || stream == nullptr || info == nullptr)
        return AVIERR_BADPARAM;
    *stream = nullptr;
    if (file->hasStream || info->fccType != streamtypeVIDEO)
        return AVIERR_UNSUPPORTED;
    if (info->dwScale == 0 || info->dwRate == 0)
        return AVIERR_BADPARAM;
    file->writer.SetStream(*info);
    file->hasStream = true;
    *stream = new tAviFileStream(file);
    return AVIERR_OK;
}
