// The project grid file: the header, then each sheet's rectangle and heights.

#include <cstdio>
#include <cstring>
#include <memory>

#include "cad/store/byte_io.h"
#include "core/atomic_file.h"
#include "core/messages.h"
#include "database/points/database_utilities.h"
#include "grid_volume_compute.h"
#include "platform/win/paths.h"
#include "terrain_state.h"

static_assert(2 * 3 + 8 + 6 * 8 == kGridHeaderSize);
static_assert(4 * 8 + kGridSide * kGridSide * 4 == kGridBlockSize);

namespace {

constexpr std::size_t kGridFileBuffer = 1 << 20;

}  // namespace

void terrainGridEncodeSheet(const GridBlock& block, const RRect& sheet, std::uint8_t* image) {
    cadPut(image, 0, sheet.maxY);
    cadPut(image, 8, sheet.minY);
    cadPut(image, 16, sheet.minX);
    cadPut(image, 24, sheet.maxX);
    for (int i = 0; i < kGridSide * kGridSide; ++i)
        cadPut(image, 32 + 4 * i, block[i]);
}

GridFileWriter::GridFileWriter() {
    char path[MAX_PATH] = {};
    dbfFileName(path, "grd", 2, 0);
    m_path = path;
}

GridFileWriter::~GridFileWriter() = default;

bool GridFileWriter::WriteHeader(const GRIDHEADER& header) {
    m_file = std::make_unique<AtomicFile>(winLocalPath(m_path));
    m_stream = m_file->Open();
    if (m_stream == nullptr) {
        ErrorMessage(("Error opening :- " + m_path).c_str(), terrainMainWindow());
        m_failed = true;
        return false;
    }
    // Sheets are larger than the stream's own buffer, which would write each
    // in pieces of a block or two: they are gathered into large writes.
    m_buffer = std::make_unique_for_overwrite<char[]>(kGridFileBuffer);
    std::setvbuf(m_stream, m_buffer.get(), _IOFBF, kGridFileBuffer);
    // The hole distance is a working field: the file holds 0 there.
    GRIDHEADER written = header;
    std::memset(written.unused, 0, sizeof written.unused);
    unsigned char image[kGridHeaderSize];
    dbfEncodeGridHeader(written, image);
    return Write(image, sizeof image);
}

bool GridFileWriter::WriteSheet(const GridBlock& block, const RRect& sheet) {
    std::uint8_t image[kGridBlockSize];
    terrainGridEncodeSheet(block, sheet, image);
    return Write(image, sizeof image);
}

bool GridFileWriter::Write(const std::uint8_t* bytes, std::size_t size) {
    if (m_failed)
        return false;
    if (std::fwrite(bytes, 1, size, m_stream) != size) {
        ErrorMessage("Error writing to file", terrainMainWindow());
        m_failed = true;
        return false;
    }
    return true;
}

bool GridFileWriter::Commit() {
    if (m_failed || m_file == nullptr)
        return false;
    if (!m_file->Commit()) {
        ErrorMessage("Error writing to file", terrainMainWindow());
        m_failed = true;
    }
    return !m_failed;
}
