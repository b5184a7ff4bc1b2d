#include "map/exchange/shape_import_file.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>

#include "map/themes/theme.h"

namespace {

// The index beside the shapefile, found as the shapefile library finds it.
std::string IndexPath(const std::string& path) {
    std::filesystem::path base(path);
    if (base.has_extension())
        base.replace_extension();
    for (const char* extension : {".shx", ".SHX"}) {
        std::filesystem::path index = base;
        index += extension;
        std::error_code error;
        if (std::filesystem::is_regular_file(index, error))
            return index.string();
    }
    return {};
}

// The length the index's header gives (in bytes) and the bytes its file
// holds; 0 and 0 when there is no index header to read.
void IndexLengths(const std::string& path, long long& declared, long long& held) {
    declared = held = 0;
    const std::string index = IndexPath(path);
    std::FILE* file = index.empty() ? nullptr : std::fopen(index.c_str(), "rb");
    if (file == nullptr)
        return;
    unsigned char header[100];
    if (std::fread(header, 1, sizeof header, file) == sizeof header && std::fseek(file, 0, SEEK_END) == 0) {
        // Big-endian, in 16-bit words.
        const std::uint32_t words = (std::uint32_t{header[24]} << 24) | (std::uint32_t{header[25]} << 16) |
                                    (std::uint32_t{header[26]} << 8) | header[27];
        declared = 2LL * words;
        held = std::ftell(file);
    }
    std::fclose(file);
}

}  // namespace

ShapeImportFile::ShapeImportFile(const std::string& path) {
    // The library sizes its record tables by the index's header before it
    // reads a record: a header giving more than the file holds is refused
    // before it can ask for gigabytes.
    IndexLengths(path, m_indexDeclared, m_indexHeld);
    if (m_indexDeclared > m_indexHeld)
        return;
    m_shp = SHPOpen(path.c_str(), "rb");
    m_dbf = m_shp != nullptr ? DBFOpen(path.c_str(), "rb") : nullptr;
    if (m_shp != nullptr)
        SHPGetInfo(m_shp, &m_count, &m_shapeType, nullptr, nullptr);
}

ShapeImportFile::~ShapeImportFile() {
    if (m_dbf != nullptr)
        DBFClose(m_dbf);
    if (m_shp != nullptr)
        SHPClose(m_shp);
}

int ShapeImportFile::Kind() const {
    switch (m_shapeType) {
    case SHPT_ARC:
    case SHPT_ARCZ:
    case SHPT_ARCM:
        return kLineTheme;
    case SHPT_POLYGON:
    case SHPT_POLYGONZ:
    case SHPT_POLYGONM:
        return kRegionTheme;
    case SHPT_MULTIPOINT:
    case SHPT_MULTIPOINTZ:
    case SHPT_MULTIPOINTM:
    case SHPT_MULTIPATCH:
        return -1;
    default:
        return kPointTheme;
    }
}

int ShapeImportFile::MissingRecords() const {
    m_dbf->sHooks.FSeek(m_dbf->fp, 0, SEEK_END);
    const auto size = static_cast<long long>(m_dbf->sHooks.FTell(m_dbf->fp));
    const long long held = m_dbf->nRecordLength > 0 ? (size - m_dbf->nHeaderLength) / m_dbf->nRecordLength : 0;
    return held >= m_dbf->nRecords ? 0 : static_cast<int>(m_dbf->nRecords - std::max(held, 0LL));
}

int mapShapePartCount(const SHPObject& shape) {
    return std::max(shape.nParts, 1);
}

bool mapShapePartRange(const SHPObject& shape, int part, int& start, int& end) {
    start = shape.nParts > 0 ? shape.panPartStart[part] : 0;
    end = part + 1 < shape.nParts ? shape.panPartStart[part + 1] : shape.nVertices;
    return start >= 0 && start < end && end <= shape.nVertices;
}
