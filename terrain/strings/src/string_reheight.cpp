/*
 * Gives a string new heights, brings its height differences from the parent up to date and marks
 * the family for recalculation. stringsApplyReheight runs these steps on a family file the caller
 * has opened and will close. stringsReheightVerticesAt does the heights and returns the first
 * child's name, which decides whether the banks are refreshed and whether a chainage child has to
 * follow.
 */
#include "string_reheight.h"

#include <cstring>

#include "database/points/database_utilities.h"
#include "database/strings/string_records.h"
#include "database/strings/string_search.h"
#include "database/strings/strings_file.h"
#include "fixed_banks.h"
#include "strings_family_file.h"
#include "strings_vertices.h"

namespace {

constexpr char kChainagePrefix[] = "CHG_";

// A name of 32 characters fills the field without a terminating null, so the length is bounded by
// the field's size.
std::string NameOf(const char (&field)[32]) {
    return {field, strnlen(field, sizeof field)};
}

bool IsChainageString(const std::string& name) {
    return name.compare(0, sizeof kChainagePrefix - 1, kChainagePrefix) == 0;
}

// The recalculation of the family starts from the parent when there is one,
// so that the string's children follow its new heights.
void MarkForRecalculation(const char* name, const std::string& firstChild, FILE* file, const char* path) {
    STR_HEADER header{};
    // With a parent, the parent alone gets the master mark and the string's own header stays as it
    // is.
    if (dbfGetParentHeader(name, &header, file) != 0) {
        header.master = 1;
        dbfAddStringHeader(&header, file, path);
        return;
    }
    // Without a parent the string is itself the start of the family and takes the mark.
    if (dbfGetStringHeader(name, &header, file) == 0)
        return;
    header.master = 1;
    dbfAddStringHeader(&header, file, path);
    // A master's chainage string takes the master's method too.
    if (IsChainageString(firstChild))
        stringsReheightVerticesAt(firstChild.c_str(), file, 0, {});
}

}  // namespace

std::string stringsReheightVerticesAt(const char* name, FILE* file, int vertexIndex, const tReheightShow& show) {
    STR_HEADER header{};
    UI_LIST vertices(dbfStringCompareFunc);
    const std::uint32_t position = dbfGetStringHeader(name, &header, file);
    if (position == 0 || !dbfGetStringData(position, &vertices, 0, 0, file))
        return {};
    dbfDispStatus("Reheighting string ...", 4);
    const std::string firstChild = NameOf(header.child1);
    const bool chainage = IsChainageString(NameOf(header.name));
    STR_HEADER parent{};
    const std::uint32_t parentPosition = dbfGetParentHeader(name, &parent, file);
    const bool hasParent = parentPosition != 0;
    UI_LIST parentVertices(dbfStringCompareFunc);
    if (hasParent)
        dbfGetStringData(parentPosition, &parentVertices, 0, 0, file);
    // Index 0 stands for no vertex, so the first vertex of the list is not shown even when it was
    // the one picked.
    if (vertexIndex != 0 && show)
        if (const auto* picked = static_cast<const CVertexEle*>(vertices.Get(vertexIndex)))
            show(*picked);
    for (auto* v = static_cast<CVertexEle*>(vertices.First()); v != nullptr; v = v->Next(false)) {
        // The parent's height at the vertex, which the recalculation adds the
        // difference to: the parent vertex's own, as a parent changed since
        // the last recalculation has left the string's height behind.
        double base = v->m_z - v->m_heightChange;
        int found = 0;
        // With no match in the parent, base stays the old height less the old difference. For
        // height 105 and difference 2 that is 103; if the parent vertex now stands at 104, base is
        // 104, and a new height of 107 stores a difference of 3.
        const int at = hasParent ? dbfBinarySearch(&parentVertices, v->m_vertexRef, found) : -1;
        if (found != 0)
            if (const auto* p = static_cast<const CVertexEle*>(parentVertices.Get(at)))
                base = p->m_z;
        // Must come after base is worked out, which needs the height from before the change.
        stringsVertexHeight(*v);
        if (hasParent)
            v->m_heightChange = chainage ? 0.0f : static_cast<float>(v->m_z - base);
    }
    dbfAddStringData(position, &vertices, 0, file);
    dbfDispStatus(nullptr, 5);
    return firstChild;
}

void stringsApplyReheight(const char* name, FILE* file, const char* path, int vertexIndex,
                          const tReheightShow& show) {
    const std::string firstChild = stringsReheightVerticesAt(name, file, vertexIndex, show);
    if (!firstChild.empty())
        stringsRefreshBanks(file, name);
    // Comes last because it reads the headers afresh from the file and may re-height the chainage
    // child, which should find this string's new vertices stored.
    MarkForRecalculation(name, firstChild, file, path);
}
