#pragma once
// The objects behind the AVIFile handles, each counting its references: the
// file (its writer, finished by the last release) and its streams, the
// file's own stream and the compressing stream made on one. A stream holds a
// reference to what it writes to, so the handles may be released in any
// order.

#include <cstdint>
#include <vector>

#include "avi_writer.h"
#include "platform/video/vfw.h"

struct tAviFile {
    explicit tAviFile(std::FILE* stream) : writer(stream) {}
    ULONG references = 1;
    tAviWriter writer;
    bool hasStream = false;
};

void tvvideoAddRef(tAviFile* file);

struct tAviStream {
    virtual ~tAviStream() = default;
    virtual HRESULT SetFormat(const BITMAPINFOHEADER& header, const std::vector<std::uint8_t>& colours) = 0;
    virtual HRESULT Write(LONG position, const void* bytes, std::size_t size, bool keyFrame) = 0;
    ULONG references = 1;
};

// The file's own stream: samples go into the file as they are.
struct tAviFileStream : tAviStream {
    explicit tAviFileStream(tAviFile* owner);
    ~tAviFileStream() override;
    HRESULT SetFormat(const BITMAPINFOHEADER& header, const std::vector<std::uint8_t>& colours) override;
    HRESULT Write(LONG position, const void* bytes, std::size_t size, bool keyFrame) override;
    // The format as the compressor describes its output, with its handler.
    HRESULT SetCompressedFormat(const BITMAPINFOHEADER& header, FOURCC handler);

    tAviFile* file;
};
