/*
 * Follows a family's links by looking up one string header after another. stringsWalkChain owns
 * the loop and the record of positions passed, Follow makes a single step, and stringsMasterName
 * is a parent walk that keeps the last name seen.
 */
#include "strings_chain.h"

#include <cstring>
#include <set>

#include "database/strings/strings_file.h"

namespace {

std::string NameOf(const char (&field)[32]) {
    // A name may fill all 32 bytes with no terminator, so the length is bounded by the field.
    return {field, strnlen(field, sizeof field)};
}

// The next string's header and position; 0 at the chain's end.
std::uint32_t Follow(FILE* file, const STR_HEADER& from, StringLink link, STR_HEADER& next) {
    if (link == StringLink::Parent)
        return dbfGetParentHeader(NameOf(from.name).c_str(), &next, file);
    const std::string child = NameOf(from.child1);
    return child.empty() ? 0 : dbfGetStringHeader(child.c_str(), &next, file);
}

}  // namespace

int stringsWalkChain(FILE* file, const char* name, StringLink link,
                     const std::function<bool(const STR_HEADER&, std::uint32_t position)>& visit) {
    std::set<std::uint32_t> met;
    STR_HEADER header{};
    std::uint32_t position = dbfGetStringHeader(name, &header, file);
    int visited = 0;
    // The block position identifies a string: with A linking to B and B back to A, the second
    // insert of A fails and the count is 2.
    while (position != 0 && met.insert(position).second) {
        ++visited;
        if (!visit(header, position))
            break;
        STR_HEADER next{};
        position = Follow(file, header, link, next);
        header = next;
    }
    return visited;
}

std::string stringsMasterName(const char* name, FILE* file) {
    std::string master;
    stringsWalkChain(file, name, StringLink::Parent, [&](const STR_HEADER& header, std::uint32_t) {
        master = NameOf(header.name);
        return true;
    });
    return master;
}
