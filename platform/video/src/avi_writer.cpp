/*
 * Lays out a one-stream AVI file in a stdio stream. Headers() builds everything in front of the
 * first frame as one byte block; Write() puts it at offset 0 before the first frame, then appends
 * one padded chunk per frame and remembers it in m_index. Finish() appends the index and writes
 * the same-sized header block again, now with the real counts and sizes. A format must be set
 * before either call, and m_end and m_movieType, both measured from m_base, tell where the next
 * chunk goes and where index offsets count from.
 */
#include "avi_writer.h"

#include <sys/types.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

namespace {

// Records of the header list, each field at its place.
constexpr std::size_t kMainHeaderSize = 56;    // avih: 10 fields and 4 reserved
constexpr std::size_t kStreamHeaderSize = 56;  // strh: to the frame's four 16-bit sides
constexpr std::size_t kFormatHeaderSize = 40;  // strf: a BITMAPINFOHEADER
constexpr std::size_t kIndexEntrySize = 16;
constexpr std::size_t kChunkHead = 8;  // identifier and size
constexpr std::size_t kListHead = 12;  // LIST, size and type
// These sums follow the order in which Headers() emits the fields, so a field added there needs
// its size changed here too; the list sizes are calculated from these constants, not from the
// bytes written.
static_assert(14 * 4 == kMainHeaderSize);
static_assert(2 * 4 + 4 + 2 * 2 + 8 * 4 + 4 * 2 == kStreamHeaderSize);
static_assert(3 * 4 + 2 * 2 + 6 * 4 == kFormatHeaderSize);

constexpr DWORD AVIF_HASINDEX = 0x00000010;
constexpr FOURCC kRiff = mmioFOURCC('R', 'I', 'F', 'F');
constexpr FOURCC kList = mmioFOURCC('L', 'I', 'S', 'T');

// Appends integers low byte first by shifting, so the result doesn't depend on the host's byte
// order or on struct padding. It keeps a reference to the vector, which must outlive it.
class tBytes {
public:
    explicit tBytes(std::vector<std::uint8_t>& out) : m_out(out) {}
    tBytes& Word(std::uint16_t v) {
        m_out.push_back(static_cast<std::uint8_t>(v));
        m_out.push_back(static_cast<std::uint8_t>(v >> 8));
        return *this;
    }
    tBytes& Dword(std::uint32_t v) {
        return Word(static_cast<std::uint16_t>(v)).Word(static_cast<std::uint16_t>(v >> 16));
    }
    tBytes& Long(std::int32_t v) { return Dword(static_cast<std::uint32_t>(v)); }
    tBytes& Short(std::int32_t v) { return Word(static_cast<std::uint16_t>(static_cast<std::int16_t>(v))); }

private:
    std::vector<std::uint8_t>& m_out;
};

// RIFF chunks start at even offsets: an odd payload gets one zero byte that its own size field
// leaves out but the enclosing list counts. 2331 gives 2332, 2352 stays.
std::uint32_t Padded(std::size_t size) {
    return static_cast<std::uint32_t>(size + (size & 1));
}

}  // namespace

tAviWriter::tAviWriter(std::FILE* stream, std::uint64_t limit) : m_stream(stream), m_limit(limit) {
    // The AVI file may begin in the middle of the stream; ftello's -1 on failure becomes 0.
    m_base = std::max<std::int64_t>(0, ::ftello(stream));
}

HRESULT tAviWriter::SetFormat(const BITMAPINFOHEADER& header, const std::vector<std::uint8_t>& colours,
                              FOURCC handler) {
    if (m_started)
        return AVIERR_UNSUPPORTED;
    // A negative height is accepted: it marks rows stored top first, and Headers() gives its
    // absolute value in the main header.
    if (header.biWidth < 1 || header.biHeight == 0)
        return AVIERR_BADFORMAT;
    m_format = header;
    // Whatever size the caller's header states, 40 bytes are written, with the colours directly
    // behind them.
    m_format.biSize = static_cast<DWORD>(kFormatHeaderSize);
    m_colours = colours;
    m_info.fccHandler = handler;
    m_hasFormat = true;
    return AVIERR_OK;
}

// The time one frame lasts, in units of 1/dwRate second. With scale 1, rate 15 and frames 10
// positions apart it is 10, so 15/10 = 1.5 frames a second. Before a second frame m_step is 0 and
// counts as 1.
std::uint32_t tAviWriter::Scale() const {
    const std::uint64_t scale = static_cast<std::uint64_t>(std::max<DWORD>(m_info.dwScale, 1)) *
                                static_cast<std::uint64_t>(std::max<LONG>(m_step, 1));
    return static_cast<std::uint32_t>(std::min<std::uint64_t>(scale, 0xFFFFFFFFu));
}

FOURCC tAviWriter::ChunkId() const {
    // Stream 0: "db" for a bitmap as it stands, "dc" for a compressed one.
    return m_format.biCompression == BI_RGB ? mmioFOURCC('0', '0', 'd', 'b') : mmioFOURCC('0', '0', 'd', 'c');
}

std::vector<std::uint8_t> tAviWriter::Headers() const {
    const std::size_t format = kFormatHeaderSize + m_colours.size();
    const std::size_t streamList = 4 + kChunkHead + kStreamHeaderSize + kChunkHead + Padded(format);
    // kListHead - 4 because streamList already counts its own type. Without colours streamList is
    // 116 and headerList 4 + 64 + 8 + 116 = 192.
    const std::size_t headerList = 4 + kChunkHead + kMainHeaderSize + kListHead - 4 + streamList;
    // Before the headers are first written both offsets are 0, and the movie list holds just its
    // 4-byte type. The sizes of that first block are provisional; Finish() replaces them.
    const std::uint64_t movieData = m_end > m_movieType ? m_end - m_movieType : 4;
    const std::uint64_t indexSize = kIndexEntrySize * m_index.size();
    const std::uint64_t fileEnd = m_movieType + movieData + kChunkHead + indexSize;
    const std::uint32_t scale = Scale();
    const std::uint32_t rate = std::max<DWORD>(m_info.dwRate, 1);
    const std::uint32_t buffer = std::max<DWORD>(m_info.dwSuggestedBufferSize, m_largestFrame);
    const std::int32_t width = m_format.biWidth;
    const std::int32_t height = std::abs(m_format.biHeight);
    const auto frames = static_cast<std::uint32_t>(m_index.size());

    std::vector<std::uint8_t> out;
    tBytes b(out);
    b.Dword(kRiff).Dword(static_cast<std::uint32_t>(fileEnd - 8)).Dword(mmioFOURCC('A', 'V', 'I', ' '));
    b.Dword(kList).Dword(static_cast<std::uint32_t>(headerList)).Dword(mmioFOURCC('h', 'd', 'r', 'l'));
    b.Dword(mmioFOURCC('a', 'v', 'i', 'h')).Dword(kMainHeaderSize);
    b.Dword(static_cast<std::uint32_t>(std::llround(1e6 * scale / rate)));  // microseconds a frame
    b.Dword(static_cast<std::uint32_t>(std::min<double>(std::ceil(double(buffer) * rate / scale), 4e9)));
    b.Dword(0).Dword(AVIF_HASINDEX).Dword(frames).Dword(0).Dword(1).Dword(buffer);
    b.Long(width).Long(height).Dword(0).Dword(0).Dword(0).Dword(0);
    b.Dword(kList).Dword(static_cast<std::uint32_t>(streamList)).Dword(mmioFOURCC('s', 't', 'r', 'l'));
    b.Dword(mmioFOURCC('s', 't', 'r', 'h')).Dword(kStreamHeaderSize);
    b.Dword(streamtypeVIDEO).Dword(m_info.fccHandler).Dword(m_info.dwFlags);
    b.Word(m_info.wPriority).Word(m_info.wLanguage).Dword(0);
    b.Dword(scale).Dword(rate).Dword(0).Dword(frames).Dword(buffer).Dword(m_info.dwQuality).Dword(0);
    const RECT& r = m_info.rcFrame;
    // An empty or inverted frame rectangle is replaced by the whole picture.
    const bool noFrame = r.right <= r.left || r.bottom <= r.top;
    b.Short(noFrame ? 0 : r.left).Short(noFrame ? 0 : r.top);
    b.Short(noFrame ? width : r.right).Short(noFrame ? height : r.bottom);
    b.Dword(mmioFOURCC('s', 't', 'r', 'f')).Dword(static_cast<std::uint32_t>(format));
    const BITMAPINFOHEADER& f = m_format;
    b.Dword(f.biSize).Long(f.biWidth).Long(f.biHeight).Word(f.biPlanes).Word(f.biBitCount);
    b.Dword(f.biCompression).Dword(f.biSizeImage).Long(f.biXPelsPerMeter).Long(f.biYPelsPerMeter);
    b.Dword(f.biClrUsed).Dword(f.biClrImportant);
    out.insert(out.end(), m_colours.begin(), m_colours.end());
    // Must agree with Padded(format) in streamList, or the movie list would start one byte away
    // from where the header list says it ends.
    if (format & 1)
        out.push_back(0);
    b.Dword(kList).Dword(static_cast<std::uint32_t>(movieData)).Dword(mmioFOURCC('m', 'o', 'v', 'i'));
    return out;
}

bool tAviWriter::WriteAt(std::uint64_t offset, const std::vector<std::uint8_t>& bytes) {
    return ::fseeko(m_stream, static_cast<off_t>(m_base + static_cast<std::int64_t>(offset)), SEEK_SET) ==
               0 &&
           std::fwrite(bytes.data(), 1, bytes.size(), m_stream) == bytes.size();
}

HRESULT tAviWriter::Write(LONG position, const void* bytes, std::size_t size, bool keyFrame) {
    if (!m_hasFormat)
        return AVIERR_BADFORMAT;
    const LONG frames = static_cast<LONG>(m_index.size());
    // The first frame must be at 0, the second anywhere later, which fixes the step; after that
    // each position must be the step times the frame count. The product is taken in 64 bits so
    // that it can't overflow a LONG.
    const bool inTurn = frames == 0   ? position == 0
                        : frames == 1 ? position > 0
                                      : position == static_cast<std::int64_t>(m_step) * frames;
    if (!inTurn || (bytes == nullptr && size > 0))
        return AVIERR_BADPARAM;
    if (!m_started) {
        const std::vector<std::uint8_t> headers = Headers();
        if (!WriteAt(0, headers))
            return AVIERR_FILEWRITE;
        m_end = headers.size();
        m_movieType = m_end - 4;
        m_started = true;
    }
    const std::uint64_t chunk = kChunkHead + Padded(size);
    // Room for the index with this frame's entry is reserved up front, so a frame that fits leaves
    // space for Finish() to write the index within the limit.
    const std::uint64_t index = kChunkHead + kIndexEntrySize * (m_index.size() + 1);
    if (m_end + chunk + index > m_limit)
        return AVIERR_FILEWRITE;
    std::vector<std::uint8_t> out;
    tBytes(out).Dword(ChunkId()).Dword(static_cast<std::uint32_t>(size));
    const auto* data = static_cast<const std::uint8_t*>(bytes);
    out.insert(out.end(), data, data + size);
    if (size & 1)
        out.push_back(0);
    if (!WriteAt(m_end, out))
        return AVIERR_FILEWRITE;
    // Offsets count from the 'movi' type, so the first frame has offset 4 and, after a 2352-byte
    // frame, the second has 4 + 8 + 2352 = 2364. The state changes after the chunk is written: a
    // failed write leaves m_end alone, and the next try overwrites the same place.
    m_index.push_back({keyFrame ? AVIIF_KEYFRAME : 0u, static_cast<std::uint32_t>(m_end - m_movieType),
                       static_cast<std::uint32_t>(size)});
    m_end += chunk;
    m_largestFrame = std::max(m_largestFrame, static_cast<std::uint32_t>(size));
    // Taken from the second frame once it is written, so a failed attempt doesn't fix the step.
    if (frames == 1)
        m_step = position;
    return AVIERR_OK;
}

bool tAviWriter::Finish() {
    if (!m_hasFormat)
        return false;
    // With a format but no frames the file still gets its headers and an empty index.
    if (!m_started) {
        const std::vector<std::uint8_t> headers = Headers();
        if (!WriteAt(0, headers))
            return false;
        m_end = headers.size();
        m_movieType = m_end - 4;
        m_started = true;
    }
    std::vector<std::uint8_t> index;
    tBytes b(index);
    b.Dword(mmioFOURCC('i', 'd', 'x', '1'))
        .Dword(static_cast<std::uint32_t>(kIndexEntrySize * m_index.size()));
    for (const IndexEntry& e : m_index)
        b.Dword(ChunkId()).Dword(e.flags).Dword(e.offset).Dword(e.size);
    // The second header block can overwrite the first because its length depends on the colours
    // alone, and SetFormat() refuses changes once m_started is set. The last seek leaves the
    // stream behind the index, not inside the headers.
    return WriteAt(m_end, index) && WriteAt(0, Headers()) &&
           ::fseeko(m_stream, static_cast<off_t>(m_base + static_cast<std::int64_t>(m_end + index.size())),
                    SEEK_SET) == 0 &&
           std::fflush(m_stream) == 0;
}
