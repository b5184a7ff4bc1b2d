// Writing a string header: over the block of its name, else into the first
// free block, else after the last block, with its extents recomputed from the
// vertices in that block.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "core/defaults.h"
#include "core/file_names.h"
#include "core/messages.h"
#include "core/string_functions.h"
#include "database/strings/strings_file.h"
#include "strings_engine.h"

namespace {

// A coordinate held within the whole units the header stores; a NaN stays
// NaN, which the extents then pass over.
double storable(double v) {
    return std::clamp(v, -2147483647.0, 2147483647.0);
}

// The extents of the bounds: as the least and greatest of the vertices'
// whole units, the units being monotonic in the coordinates.
void takeExtents(const CStringsFile::PlanBounds& bounds, STR_HEADER& header) {
    header.minX = std::min<double>(kEmptyExtentMin, storable(std::floor(bounds.minX)));
    header.minY = std::min<double>(kEmptyExtentMin, storable(std::floor(bounds.minY)));
    header.maxX = std::max<double>(kEmptyExtentMax, storable(std::ceil(bounds.maxX)));
    header.maxY = std::max<double>(kEmptyExtentMax, storable(std::ceil(bounds.maxY)));
}

// The project section of the plot settings of a strings file: a road's
// ("Project.3.sbk") or a terrain string family's ("Project.Name.str"). The
// name is taken from the file name alone, as folders may hold points too.
void plotSection(const char* path, char* section, int size) {
    char fileName[MAX_PATH];
    coreExtractFileName(path, fileName);
    char field[MAX_PATH];
    coreGetField(fileName, "", field, sizeof field, 2, '.');
    coreTrimStr(field);
    const int road = std::strlen(field) <= 3 ? std::atoi(field) : 0;
    if (road > 0)
        coreSnprintf(section, size, "StrLines_Road%d", road);
    else
        coreSnprintf(section, size, "StrLines_%s", field);
}

}  // namespace

// A file without a surface takes the project's for its strings, else
// surface 1, which the project then keeps.
void CStringsFile::TakeSurface() {
    if (m_header.surface != 0)
        return;
    char section[MAX_PATH + 16];
    plotSection(m_path.c_str(), section, sizeof section);
    m_header.surface = static_cast<std::uint16_t>(coreGetJobDefaultInt(section, "Surf", 0));
    if (m_header.surface == 0) {
        m_header.surface = 1;
        coreSetJobDefaultInt(section, "Surf", 1);
    }
}

std::uint32_t CStringsFile::AddHeader(const STR_HEADER& header) {
    if (m_file == nullptr)
        return 0;
    if (std::strcmp(header.name, header.child1) == 0 || std::strcmp(header.name, header.child2) == 0) {
        char text[128];
        coreSnprintf(text, sizeof text, "Data inconsistency in string %s\nParent and child have same name",
                     header.name);
        ErrorMessage(text);
        return 0;
    }
    std::uint32_t block = 0;
    const bool isNew = !m_blocks.FirstNamed(m_file, header.name, block);
    if (isNew && !m_blocks.FirstNamed(m_file, kFreeBlockName, block))
        block = m_blocks.Count(m_file);
    const std::uint32_t target = dbfBlockPosition(block);

    STR_HEADER written = header;
    PlanBounds bounds;
    SectionPlan(target, bounds);
    takeExtents(bounds, written);
    if (!WriteHeaderAt(target, written))
        return 0;
    if (isNew)
        ++m_header.blocks;
    TakeSurface();
    return WriteFileHeader() ? target : 0;
}

std::uint32_t dbfAddStringHeader(STR_HEADER* header, FILE* file, const char* path) {
    CStringsFile& strings = dbfStringsEngine(file, path);
    strings.HoldWrites();
    const std::uint32_t position = strings.AddHeader(*header);
    return strings.WriteHeld() ? position : 0;
}
