#pragma once
// The RIFF AVI file of one video stream, written into a stream the caller
// owns: the header list (main header, the stream's header and format), the
// movie list of frame chunks as they come, and the index. The headers are
// written with the first frame and again, with the final counts, when the
// file is finished; every field little-endian, field by field.

#include <cstdint>
#include <cstdio>
#include <vector>

#include "platform/gdi/gdi_objects.h"
#include "platform/video/vfw.h"

// The largest file the 32-bit sizes of an AVI file can describe.
inline constexpr std::uint64_t kAviLargestFile = 0xFFFFFFFFull;

class tAviWriter {
public:
    // limit: the largest file written (tests make it small).
    explicit tAviWriter(std::FILE* stream, std::uint64_t limit = kAviLargestFile);

    void SetStream(const AVISTREAMINFO& info) { m_info = info; }
    // The frames' format: its header and any colours after it. Only before
    // the first frame (AVIERR_UNSUPPORTED after).
    HRESULT SetFormat(const BITMAPINFOHEADER& header, const std::vector<std::uint8_t>& colours,
                      FOURCC handler);
    bool HasFormat() const { return m_hasFormat; }
    const BITMAPINFOHEADER& Format() const { return m_format; }
    // One frame at a position the step allows (the header comment of vfw.h).
    HRESULT Write(LONG position, const void* bytes, std::size_t size, bool keyFrame);
    // The index and the final headers; false when the stream refused them.
    bool Finish();

    int Frames() const { return static_cast<int>(m_index.size()); }

private:
    struct IndexEntry {
        std::uint32_t flags;
        std::uint32_t offset;  // from the movie list's type
        std::uint32_t size;
    };

    std::vector<std::uint8_t> Headers() const;
    bool WriteAt(std::uint64_t offset, const std::vector<std::uint8_t>& bytes);
    std::uint32_t Scale() const;
    FOURCC ChunkId() const;

    std::FILE* m_stream;
    std::uint64_t m_limit;
    std::int64_t m_base = 0;  // where the file starts in the stream
    AVISTREAMINFO m_info;
    BITMAPINFOHEADER m_format;
    std::vector<std::uint8_t> m_colours;
    bool m_hasFormat = false;
    bool m_started = false;   // the headers are written
    std::uint64_t m_end = 0;  // the file's length so far
    std::uint64_t m_movieType = 0;
    std::vector<IndexEntry> m_index;
    LONG m_step = 0;  // positions between frames; 0 until the second frame
    std::uint32_t m_largestFrame = 0;
};
