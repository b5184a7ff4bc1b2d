#include "map/exchange/shape_import_file.h"

#include <algorithm>
#include <cstdio>

#include "map/themes/theme.h"

ShapeImportFile::ShapeImportFile(const std::string& path)
    : m_shp(SHPOpen(path.c_str(), "rb")), m_dbf(m_shp != nullptr ? DBFOpen(path.c_str(), "rb") : nullptr) {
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
