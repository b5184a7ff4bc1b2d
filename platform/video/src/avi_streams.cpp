// The streams: the file's own, and the compressing stream that turns 24-bit
// device-independent bitmaps into the frames the options chose, as they
// stand or as JPEG images.

#include <cstdlib>
#include <cstring>

#include "avi_objects.h"
#include "platform/imaging/kit_file.h"
#include "platform/imaging/kit_paint.h"

// Samples come in through AVIStreamWrite, which checks the arguments and calls the stream's
// virtual Write. The file's own stream passes them to the file's writer; the compressing stream
// checks their size, encodes them if asked and hands them to the file's stream. Formats take the
// same path and must reach a compressing stream before its first sample. References run the same
// way, so releasing the last handle can delete a compressing stream, then its target, then finish
// the file.
static_assert(sizeof(BITMAPINFOHEADER) == 40);

// The file starts with one reference for the caller's handle; this one keeps it alive when the
// caller releases that handle first.
tAviFileStream::tAviFileStream(tAviFile* owner) : file(owner) {
    tvvideoAddRef(file);
}

tAviFileStream::~tAviFileStream() {
    AVIFileRelease(file);
}

HRESULT tAviFileStream::SetFormat(const BITMAPINFOHEADER& header, const std::vector<std::uint8_t>& colours) {
    // An uncompressed format gets the DIB handler; for any other, the compression code serves as
    // the handler too.
    return file->writer.SetFormat(header, colours,
                                  header.biCompression == BI_RGB ? kAviUncompressed : header.biCompression);
}

HRESULT tAviFileStream::SetCompressedFormat(const BITMAPINFOHEADER& header, FOURCC handler) {
    return file->writer.SetFormat(header, {}, handler);
}

HRESULT tAviFileStream::Write(LONG position, const void* bytes, std::size_t size, bool keyFrame) {
    return file->writer.Write(position, bytes, size, keyFrame);
}

namespace {

// Bytes in a 24-bit picture, each row padded to a multiple of 4. For 5 by -10, a row is (15 + 3) &
// ~3 = 16 bytes and the picture 160; a negative height only marks the top row as first.
std::size_t ImageSize(const BITMAPINFOHEADER& header) {
    const std::size_t line = (static_cast<std::size_t>(header.biWidth) * 3 + 3) & ~std::size_t{3};
    return line * static_cast<std::size_t>(std::abs(header.biHeight));
}

class tCompressingStream : public tAviStream {
public:
    tCompressingStream(tAviFileStream* target, FOURCC handler) : m_target(target), m_handler(handler) {
        ++m_target->references;
    }
    ~tCompressingStream() override { AVIStreamRelease(m_target); }

    HRESULT SetFormat(const BITMAPINFOHEADER& header, const std::vector<std::uint8_t>& /*colours*/) override {
        // Later size arithmetic relies on a width of at least 1; a negative height is let through.
        if (header.biBitCount != 24 || header.biCompression != BI_RGB || header.biWidth < 1 ||
            header.biHeight == 0)
            return AVIERR_BADFORMAT;
        // The header is kept as given, with the sign of its height, since the conversion in Write
        // needs the row order of the incoming bytes. Only the copy for the file is altered.
        m_input = header;
        m_hasInput = true;
        BITMAPINFOHEADER output = header;
        output.biSizeImage = static_cast<DWORD>(ImageSize(header));
        if (m_handler == kAviMotionJpeg) {
            // A JPEG picture is stored top row first whatever the bitmap's order.
            output.biHeight = std::abs(header.biHeight);
            output.biCompression = kAviMotionJpeg;
            output.biSizeImage = static_cast<DWORD>(header.biWidth) * output.biHeight * 3;
        }
        return m_target->SetCompressedFormat(output, m_handler);
    }

    HRESULT Write(LONG position, const void* bytes, std::size_t size, bool keyFrame) override {
        if (!m_hasInput)
            return AVIERR_BADFORMAT;
        // A bitmap of another size than the format's is not one of its frames.
        const std::size_t image = ImageSize(m_input);
        if (bytes == nullptr || size != image)
            return AVIERR_BADPARAM;
        if (m_handler == kAviUncompressed)
            return m_target->Write(position, bytes, image, keyFrame);
        // If either step fails, nothing has been passed to the target, so no frame is stored for
        // this position.
        BITMAPHANDLE bitmap;
        std::vector<std::uint8_t> jpeg;
        if (L_ConvertFromDIB(&bitmap, &m_input, bytes) != SUCCESS ||
            L_SaveBitmapMemory(&bitmap, FILE_CMP, 24, 0, jpeg) != SUCCESS)
            return AVIERR_MEMORY;
        return m_target->Write(position, jpeg.data(), jpeg.size(), keyFrame);
    }

private:
    tAviFileStream* m_target;
    FOURCC m_handler;
    BITMAPINFOHEADER m_input;
    bool m_hasInput = false;
};

}  // namespace

HRESULT AVIMakeCompressedStream(PAVISTREAM* compressed, PAVISTREAM source, const AVICOMPRESSOPTIONS* options,
                                const void* /*handler*/) {
    if (compressed == nullptr || source == nullptr || options == nullptr)
        return AVIERR_BADPARAM;
    *compressed = nullptr;
    // Only the file's own stream can be a target, so compressing streams cannot be stacked.
    auto* target = dynamic_cast<tAviFileStream*>(source);
    if (target == nullptr)
        return AVIERR_UNSUPPORTED;
    if (options->fccHandler != kAviUncompressed && options->fccHandler != kAviMotionJpeg)
        return AVIERR_NOCOMPRESSOR;
    *compressed = new tCompressingStream(target, options->fccHandler);
    return AVIERR_OK;
}

HRESULT AVIStreamSetFormat(PAVISTREAM stream, LONG position, const void* format, LONG size) {
    if (stream == nullptr || format == nullptr || size < static_cast<LONG>(sizeof(BITMAPINFOHEADER)))
        return AVIERR_BADPARAM;
    if (position != 0)
        return AVIERR_UNSUPPORTED;
    BITMAPINFOHEADER header;
    std::memcpy(&header, format, sizeof header);
    const auto* bytes = static_cast<const std::uint8_t*>(format);
    // Whatever follows the 40-byte header is the colour table: a size of 40 gives an empty one,
    // 1064 gives 1024 bytes.
    const std::vector<std::uint8_t> colours(bytes + sizeof header, bytes + size);
    return stream->SetFormat(header, colours);
}

HRESULT AVIStreamWrite(PAVISTREAM stream, LONG start, LONG samples, const void* buffer, LONG size,
                       DWORD flags, LONG* samplesWritten, LONG* bytesWritten) {
    // Both counts are cleared first, so that every failure below reports nothing written.
    if (samplesWritten != nullptr)
        *samplesWritten = 0;
    if (bytesWritten != nullptr)
        *bytesWritten = 0;
    if (stream == nullptr || samples != 1 || size < 0)
        return AVIERR_BADPARAM;
    const HRESULT result =
        stream->Write(start, buffer, static_cast<std::size_t>(size), (flags & AVIIF_KEYFRAME) != 0);
    if (result == AVIERR_OK) {
        if (samplesWritten != nullptr)
            *samplesWritten = 1;
        // This is the size of the sample the caller gave, also when a smaller JPEG image went into
        // the file.
        if (bytesWritten != nullptr)
            *bytesWritten = size;
    }
    return result;
}

ULONG AVIStreamRelease(PAVISTREAM stream) {
    if (stream == nullptr)
        return 0;
    if (--stream->references > 0)
        return stream->references;
    delete stream;
    return 0;
}
