/*
 * Carries a master string and its child from plan points to a strings file and back.
 * MakeStringFamily fills both lists in memory through the shared terrain settings,
 * WriteStringFamily stores them, and the recalculation and the reading reopen the file by path.
 * The three functions that open it end with viewRoadClose, then dbfStringsClose.
 */
#include "string_family_files.h"

#include <cmath>
#include <cstring>

#include "database/strings/derived_strings.h"
#include "database/strings/road_strings.h"
#include "database/strings/strings_file.h"
#include "fixed_banks.h"
#include "string_offsets.h"
#include "terrain_families.h"

void MakeStringFamily(const std::vector<tMasterVertex>& plan, const tChildMaking& making, tStringFamily& family) {
    StringSettings& settings = terrainFamilies().strings;
    settings.childOperation = making.operation;
    settings.firstChildValue = making.a;
    settings.secondChildValue = making.b;
    settings.side = making.side;
    settings.cutSlope = making.cutSlope;
    settings.fillSlope = making.fillSlope;
    // The running sum stays unrounded and only the stored value is rounded, so errors do not build
    // up: two steps of 1.0004 are stored as 1.000 and 2.001, not 2.000.
    double chainage = 0;
    for (std::size_t i = 0; i < plan.size(); ++i) {
        if (i > 0)
            chainage += std::hypot(plan[i].x - plan[i - 1].x, plan[i].y - plan[i - 1].y);
        auto* vertex = new CVertexEle;
        // Whole millimetres, as the string commands chain them.
        vertex->m_chainage = std::round(chainage * 1000) / 1000;
        vertex->m_x = plan[i].x;
        vertex->m_y = plan[i].y;
        vertex->m_z = plan[i].z;
        family.master.Add(vertex);
        auto* child = new CVertexEle;
        // Takes only the two vertices, so the master's values and the settings above must be in
        // place first.
        stringsSetChildOffsets(vertex, child);
        family.child.Add(child);
    }
}

std::string StringFamilyFile() {
    char path[MAX_PATH] = {};
    return dbfTerrainStringsFile(kBenchMaster, path) == 1 ? path : "";
}

namespace {

// Returns the header's position, or 0 when the header or its vertices were refused. The header
// goes first because the vertices are stored against its position.
std::uint32_t WriteString(FILE* file, const std::string& path, const char* name, const char* child, UI_LIST& vertices,
                          bool recalculate) {
    STR_HEADER header;
    dbfInitHeader(header);
    std::strcpy(header.name, name);
    std::strcpy(header.child1, child);
    header.master = recalculate ? 1 : 0;
    const std::uint32_t position = dbfAddStringHeader(&header, file, path.c_str());
    return position != 0 && dbfAddStringData(position, &vertices, 0, file) == 1 ? position : 0;
}

}  // namespace

bool WriteStringFamily(const std::string& path, tStringFamily& family) {
    STR_FILEHEADER fileHeader{};
    FILE* file = viewStringOpenFile(path.c_str(), fileHeader);
    if (file == nullptr)
        return false;
    // A refused master leaves the child unwritten, but the file is closed either way.
    const bool written = WriteString(file, path, kBenchMaster, kBenchChild, family.master, true) != 0 &&
                         WriteString(file, path, kBenchChild, "", family.child, false) != 0;
    viewRoadClose(file);
    dbfStringsClose();
    return written;
}

void RecalculateStringFamily(const std::string& path, int bankSide) {
    STR_FILEHEADER fileHeader{};
    FILE* file = viewStringOpenFile(path.c_str(), fileHeader);
    if (file == nullptr)
        return;
    if (bankSide != 0) {
        terrainFamilies().strings.side = bankSide;  // the hook spends it
        stringsSetBanksHook(kBenchMaster);
    }
    // The hook has to be registered by now, as this call does the deriving.
    dbfRecalcStrings(kBenchMaster, 0, file, bankSide != 0 ? 1 : 0, 0);
    viewRoadClose(file);
    dbfStringsClose();
}

void ReadFamilyString(const std::string& path, const char* name, UI_LIST& vertices) {
    STR_FILEHEADER fileHeader{};
    FILE* file = viewStringOpenFile(path.c_str(), fileHeader);
    if (file == nullptr)
        return;
    STR_HEADER header{};
    const std::uint32_t position = dbfGetStringHeader(name, &header, file);
    // Position 0 means no such string, and the list is left as it came.
    if (position != 0)
        dbfGetStringData(position, &vertices, 0, 0, file);
    viewRoadClose(file);
    dbfStringsClose();
}
