// Walks along the child links of string families.

#include <cstring>
#include <set>

#include "database/strings/strings_file.h"
#include "strings_engine.h"

namespace {

// The eight road strings whose previous string is the outermost string on
// the other side of their parent.
bool isSideString(const char* name) {
    static const char* const sides[] = {"L_SHOULDER", "R_SHOULDER", "L_MEDIAN", "R_MEDIAN",
                                        "L_COMP",     "R_COMP",     "L_BANK",   "R_BANK"};
    for (const char* side : sides) {
        if (std::strcmp(name, side) == 0)
            return true;
    }
    return false;
}

}  // namespace

// Returns the last string of the chain, which is name itself when it has no child on that side. If
// A's first child is B and B has none, the first side of A gives B. A link to a missing string or
// back into the chain gives 0 and a reset header.
std::uint32_t CStringsFile::FindLeaf(bool firstSide, const char* name, STR_HEADER& header) {
    std::set<std::uint32_t> visited;  // a damaged file may link a string to its own ancestor
    std::uint32_t position = Find(name, header);
    while (position != 0 && visited.insert(position).second) {
        const char* child = firstSide ? header.child1 : header.child2;
        if (*child == '\0')
            return position;
        // child points into header, which Find overwrites, so the name is copied out first.
        char next[sizeof header.child1];
        std::memcpy(next, child, sizeof next);
        position = Find(next, header);
    }
    dbfInitHeader(header);
    return 0;
}

// The empty path keeps the engine's path, unless the engine is new or a null file brings in the
// road strings path.
std::uint32_t dbfGetStringHeader(const char* name, STR_HEADER* header, FILE* file) {
    return dbfStringsEngine(file, "").Find(name, *header);
}

std::uint32_t dbfGetParentHeader(const char* name, STR_HEADER* header, FILE* file) {
    return dbfStringsEngine(file, "").FindParent(name, *header);
}

std::uint32_t dbfGetLeafHeader(int firstSide, const char* name, STR_HEADER* header, FILE* file) {
    return dbfStringsEngine(file, "").FindLeaf(firstSide != 0, name, *header);
}

std::uint32_t dbfGetPreviousHeader(const char* name, STR_HEADER* header, FILE* file) {
    CStringsFile& strings = dbfStringsEngine(file, "");
    const std::uint32_t parent = strings.FindParent(name, *header);
    if (parent == 0 || !isSideString(name) || header->child1[0] == '\0' || header->child2[0] == '\0')
        return parent;
    char sibling[sizeof header->child1];
    // The walk starts at the other child and follows links on the side name is on. If L_SHOULDER
    // is the first child and the second child R has a first child S with none of its own, the
    // result is S.
    const bool firstChild = std::strcmp(header->child1, name) == 0;
    std::memcpy(sibling, firstChild ? header->child2 : header->child1, sizeof sibling);
    return strings.FindLeaf(firstChild, sibling, *header);
}

int dbfStringFamilySize(FILE* file, const char* name) {
    if (file == nullptr)
        return 0;
    CStringsFile& strings = dbfStringsEngine(file, "");
    std::set<std::uint32_t> visited;
    STR_HEADER header;
    char current[sizeof header.child1];
    std::strncpy(current, name, sizeof current - 1);
    current[sizeof current - 1] = '\0';
    int count = 0;
    // Only first child links are followed, so second children are not counted. A chain leading
    // back to a counted block stops there: A to B to A gives 2.
    while (current[0] != '\0') {
        const std::uint32_t position = strings.Find(current, header);
        if (position != 0 && !visited.insert(position).second)
            break;
        count += position != 0;
        std::memcpy(current, header.child1, sizeof current);
    }
    return count;
}
