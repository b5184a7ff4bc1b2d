#pragma once
// Video for Windows' AVIFile calls, as the 3D view records video with them,
// on the layer's own RIFF AVI writer: a file of one video stream whose frames
// are device-independent bitmaps as they stand (uncompressed) or JPEG images
// (Motion-JPEG, encoded by the imaging kit), with its index, readable by any
// AVI player.
//
// The file is written into a stream the caller opened (Core's
// whole-or-nothing file for one) and finished when its last reference is
// released. Samples are written one at a time at evenly stepping positions:
// the first at 0, the second at the step s, then 2s, 3s ... in turn. They
// are stored as consecutive frames of a stream whose time base is s sample
// periods, the same timing without empty samples: frames at 0, 10, 20 of a
// stream of 15 per second play as frames 0, 1, 2 at 1.5 per second.

#include <cstdio>

#include "platform/win/folders.h"  // HRESULT
#include "platform/win/windefs.h"

using FOURCC = DWORD;
constexpr FOURCC mmioFOURCC(char a, char b, char c, char d) {
    return static_cast<FOURCC>(static_cast<BYTE>(a)) | static_cast<FOURCC>(static_cast<BYTE>(b)) << 8 |
           static_cast<FOURCC>(static_cast<BYTE>(c)) << 16 | static_cast<FOURCC>(static_cast<BYTE>(d)) << 24;
}
inline constexpr FOURCC streamtypeVIDEO = mmioFOURCC('v', 'i', 'd', 's');
// The two compressors the options dialog offers.
inline constexpr FOURCC kAviUncompressed = mmioFOURCC('D', 'I', 'B', ' ');
inline constexpr FOURCC kAviMotionJpeg = mmioFOURCC('M', 'J', 'P', 'G');

inline constexpr UINT OF_WRITE = 0x0001;
inline constexpr UINT OF_CREATE = 0x1000;
inline constexpr DWORD AVIIF_KEYFRAME = 0x00000010;

constexpr HRESULT MAKE_AVIERR(int error) {
    return static_cast<HRESULT>(0x80040000u | static_cast<unsigned>(0x4000 + error));
}
inline constexpr HRESULT AVIERR_OK = 0;
inline constexpr HRESULT AVIERR_UNSUPPORTED = MAKE_AVIERR(101);
inline constexpr HRESULT AVIERR_BADFORMAT = MAKE_AVIERR(102);
inline constexpr HRESULT AVIERR_MEMORY = MAKE_AVIERR(103);
inline constexpr HRESULT AVIERR_BADPARAM = MAKE_AVIERR(106);
inline constexpr HRESULT AVIERR_BADHANDLE = MAKE_AVIERR(108);
inline constexpr HRESULT AVIERR_FILEWRITE = MAKE_AVIERR(110);
inline constexpr HRESULT AVIERR_NOCOMPRESSOR = MAKE_AVIERR(113);
inline constexpr HRESULT AVIERR_ERROR = MAKE_AVIERR(199);

struct AVISTREAMINFO {
    FOURCC fccType = 0;
    FOURCC fccHandler = 0;
    DWORD dwFlags = 0;
    DWORD dwCaps = 0;
    WORD wPriority = 0;
    WORD wLanguage = 0;
    DWORD dwScale = 0;  // a sample lasts dwScale / dwRate seconds
    DWORD dwRate = 0;
    DWORD dwStart = 0;
    DWORD dwLength = 0;
    DWORD dwInitialFrames = 0;
    DWORD dwSuggestedBufferSize = 0;
    DWORD dwQuality = 0;
    DWORD dwSampleSize = 0;
    RECT rcFrame{};
    DWORD dwEditCount = 0;
    DWORD dwFormatChangeCount = 0;
    char szName[64] = {};
};

struct AVICOMPRESSOPTIONS {
    FOURCC fccType = 0;
    FOURCC fccHandler = 0;  // kAviUncompressed or kAviMotionJpeg
    DWORD dwKeyFrameEvery = 0;
    DWORD dwQuality = 0;
    DWORD dwBytesPerSecond = 0;
    DWORD dwFlags = 0;
    void* lpFormat = nullptr;
    DWORD cbFormat = 0;
    void* lpParms = nullptr;
    DWORD cbParms = 0;
    DWORD dwInterleaveEvery = 0;
};

struct tAviFile;
struct tAviStream;
using PAVIFILE = tAviFile*;
using PAVISTREAM = tAviStream*;

// The version of the video library: major and minor in the high word (1.10
// is 0x010A). tvvideoSetVersion makes it answer another (tests); 0 gives
// back the layer's own.
DWORD VideoForWindowsVersion();
void tvvideoSetVersion(DWORD version);

// The library is started before files are opened and ended after; starts
// and ends pair up.
void AVIFileInit();
void AVIFileExit();
// A new AVI file written into stream (open for writing, seekable), which the
// caller closes after the file's last release. mode must hold OF_WRITE and
// OF_CREATE: files are not read. AVIERR_ERROR before AVIFileInit.
HRESULT AVIFileOpen(PAVIFILE* file, std::FILE* stream, UINT mode, const void* handler);
// Drops a reference; the last one writes the headers and the index. A
// failed write there leaves stream's error indicator set.
ULONG AVIFileRelease(PAVIFILE file);

// The file's one video stream: fccType streamtypeVIDEO, dwScale and dwRate
// its sample rate, rcFrame its picture. AVIERR_UNSUPPORTED for a second
// stream or another type.
HRESULT AVIFileCreateStream(PAVIFILE file, PAVISTREAM* stream, const AVISTREAMINFO* info);

// The compression options dialog for the streams: uncompressed or
// Motion-JPEG, starting at options[i]'s handler. TRUE on OK with each
// options[i] filled, FALSE when cancelled. Its answers can be queued
// (modal_answers.h): "check 1101" uncompressed, "check 1102" Motion-JPEG.
inline constexpr int kAviOptionsDialog = 1100;
inline constexpr int kAviOptionUncompressed = 1101;
inline constexpr int kAviOptionMotionJpeg = 1102;
BOOL AVISaveOptions(HWND owner, UINT flags, int streams, PAVISTREAM* streamList,
                    AVICOMPRESSOPTIONS** options);

// A stream that takes 24-bit device-independent bitmaps of its format's
// size (a sample of another size is AVIERR_BADPARAM) and writes them to
// source as the options say; AVIERR_NOCOMPRESSOR for another handler.
HRESULT AVIMakeCompressedStream(PAVISTREAM* compressed, PAVISTREAM source, const AVICOMPRESSOPTIONS* options,
                                const void* handler);
// The samples' format at position 0, before the first sample: a
// BITMAPINFOHEADER and its colours (size bytes in all). A compressed stream
// takes 24-bit uncompressed ones only (AVIERR_BADFORMAT).
HRESULT AVIStreamSetFormat(PAVISTREAM stream, LONG position, const void* format, LONG size);
// One sample (samples 1) at position start, the next of the positions the
// step allows (AVIERR_BADPARAM otherwise); AVIERR_FILEWRITE when the file
// does not take it or would outgrow what an AVI file can hold (4 GB).
HRESULT AVIStreamWrite(PAVISTREAM stream, LONG start, LONG samples, const void* buffer, LONG size,
                       DWORD flags, LONG* samplesWritten, LONG* bytesWritten);
ULONG AVIStreamRelease(PAVISTREAM stream);
