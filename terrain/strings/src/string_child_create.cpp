#include "string_child_create.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "core/defaults.h"
#include "core/file_functions.h"
#include "core/messages.h"
#include "database/points/terrain_string_names.h"
#include "database/strings/string_records.h"
#include "database/strings/string_selection.h"
#include "database/strings/strings_file.h"
#include "fixed_banks.h"
#include "string_child_name.h"
#include "string_densify.h"
#include "string_offsets.h"
#include "string_route_store.h"
#include "string_vertex_utils.h"
#include "strings_family_file.h"
#include "terrain_families.h"
#include "terrain_state.h"

namespace {

std::string NameOf(const char (&field)[32]) {
    return {field, strnlen(field, sizeof field)};
}

std::string Filled(const char* format, const std::string& what) {
    std::vector<char> text(std::strlen(format) + what.size() + 1);
    std::snprintf(text.data(), text.size(), format, what.c_str());
    return text.data();
}

// An operation the child cannot be made by, or a name whose header would be
// written over another string of the family, is refused with the file as
// it was.
bool Refused(const StringSettings& s, const std::string& master, FILE* file, const ChildMakeCalls& calls) {
    if (s.childOperation < kChildGradeHorOffset || s.childOperation > kChildGradeElevation) {
        ErrorMessage("Error - undefined offset calculation type", terrainMainWindow());
        return true;
    }
    if (std::strcmp(s.name, s.childName) == 0) {
        calls.refuse("Parent and child strings can't have the same name.", "Illegal name");
        return true;
    }
    if (stringsChildNameTaken(file, master, s.name, s.childName)) {
        calls.refuse(Filled("%s is already a string of this family.", s.childName), "Illegal name");
        return true;
    }
    return false;
}

// The parent's child and everything below it go when the user agrees to
// their being overwritten; false when the user declines.
bool ClearedBelow(STR_HEADER& parent, FILE* file, const char* path, const ChildMakeCalls& calls) {
    STR_HEADER child{};
    const std::string name = NameOf(parent.child1);
    if (name.empty() || dbfGetStringHeader(name.c_str(), &child, file) == 0)
        return true;
    const std::string question = Filled(
        "String %s already has a child string. Continuing will cause that\n"
        "string and it's children to be overwritten. Continue?",
        NameOf(parent.name));
    if (!calls.overwrite(question))
        return false;
    dbfDeleteChildren(&parent, file, path);
    return true;
}

// The parent is coordinated at the interval; a ring's master ends where the
// densified parent now ends.
void Densify(const StringSettings& s, std::uint32_t position, UI_LIST& vertices, int closed, FILE* file) {
    auto* first = static_cast<CVertexEle*>(vertices.First());
    auto* stop = closed != 0 ? first : static_cast<CVertexEle*>(vertices.Last());
    stringsDensify(vertices, s.chainage, 0, first, stop, closed != 0);
    dbfAddStringData(position, &vertices, 0, file);
    if (closed != 0) {
        const auto* last = static_cast<const CVertexEle*>(vertices.Last());
        stringsAppendToMaster(s.name, file, stringsVertexPoint(last), last->m_chainage);
    }
}

// The child becomes the parent's only child, and the parent is marked for
// the recalculation that places the child.
void LinkUnderParent(const StringSettings& s, FILE* file, const char* path) {
    STR_HEADER parent{};
    if (dbfGetStringHeader(s.name, &parent, file) == 0)
        return;
    parent.master = 1;
    std::memset(parent.child1, 0, sizeof parent.child1);
    std::snprintf(parent.child1, sizeof parent.child1, "%s", s.childName);
    std::memset(parent.child2, 0, sizeof parent.child2);
    dbfAddStringHeader(&parent, file, path);
}

// The child's header, selected, and one child vertex per active parent vertex.
void WriteChild(const StringSettings& s, UI_LIST& parent, FILE* file, const char* path) {
    STR_HEADER header;
    dbfInitHeader(header);
    std::snprintf(header.name, sizeof header.name, "%s", s.childName);
    header.master = 0;
    header.selected = 1;
    const std::uint32_t position = dbfAddStringHeader(&header, file, path);
    dbfAddTerrainStringTvp(s.childName, s.familySlot);
    UI_LIST child(dbfStringCompareFunc);
    for (auto* p = static_cast<CVertexEle*>(parent.First()); p != nullptr; p = p->Next(false)) {
        if (p->m_active == 0)
            continue;
        auto* made = new CVertexEle;
        stringsSetChildOffsets(p, made);
        child.Add(made);
    }
    if (position != 0)
        dbfAddStringData(position, &child, 0, file);
}

int MakeChild(StringSettings& s, const std::string& master, const char* path, FILE* file,
              const ChildMakeCalls& calls) {
    if (Refused(s, master, file, calls))
        return 0;
    dbfSetStringVisible(path, s.name);
    dbfSetStringCrdInterval(file, s.chainage);
    STR_HEADER parent{};
    UI_LIST vertices(dbfStringCompareFunc);
    const std::uint32_t position = dbfGetStringHeader(s.name, &parent, file);
    if (position != 0)
        dbfGetStringData(position, &vertices, 0, 0, file);
    const int closed = dbfIsStringClosed(file);
    if (!ClearedBelow(parent, file, path, calls))
        return 0;
    if (vertices.Count() == 0) {
        calls.refuse(Filled("No data found in strings file for string %s.", s.name), "No data found");
        coreFlushJobDefault();
        return 0;
    }
    s.side = calls.side(&vertices, closed);
    if (s.side == 0) {
        // Only the chainage string this command's dialog made goes with it.
        if (s.chainageStringMade)
            dbfDeleteString(s.name, file, path);
        return 0;
    }
    if (s.chainage > 1e-12)
        Densify(s, position, vertices, closed, file);
    // The old selection is cleared through a handle of its own.
    std::fflush(file);
    stringsSetSelected(path);
    LinkUnderParent(s, file, path);
    WriteChild(s, vertices, file, path);
    if (s.childOperation == kChildGradeToSurface)
        stringsSetBanksHook(s.name);
    coreFlushJobDefault();
    return 1;
}

}  // namespace

int stringsMakeChildWith(const ChildMakeCalls& calls) {
    StringSettings& s = terrainFamilies().strings;
    const std::string master = stringsFamilyName(s.familySlot);
    if (master.empty()) {
        coreFlushJobDefault();
        return 0;
    }
    const std::string path = stringsFamilyPathOf(master);
    if (coreFileExist(path.c_str()) == 0) {
        calls.refuse(Filled("The string file %s does not exist.", path), "File does not exist");
        coreFlushJobDefault();
        return 0;
    }
    FILE* file = stringsOpenFamilyFile(path.c_str());
    const int made = file != nullptr ? MakeChild(s, master, path.c_str(), file, calls) : 0;
    stringsCloseFamilyFile();
    return made;
}
