#include "string_child_name.h"

#include <cctype>
#include <cstring>
#include <set>

#include "database/strings/string_records.h"
#include "database/strings/strings_file.h"

namespace {

// The project's plot settings keep one key a name whatever its letter case,
// so names are compared so.
std::string Folded(std::string name) {
    for (char& c : name)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name;
}

// The strings derived from the named one through both child links, itself
// first; a link back to a string already met ends that branch.
void CollectFamily(FILE* file, const std::string& name, std::set<std::string>& names) {
    if (name.empty() || !names.insert(Folded(name)).second)
        return;
    STR_HEADER header{};
    if (dbfGetStringHeader(name.c_str(), &header, file) == 0)
        return;
    CollectFamily(file, std::string(header.child1, strnlen(header.child1, sizeof header.child1)), names);
    CollectFamily(file, std::string(header.child2, strnlen(header.child2, sizeof header.child2)), names);
}

}  // namespace

bool stringsChildNameTaken(FILE* file, const std::string& master, const std::string& parent,
                           const std::string& child) {
    std::set<std::string> family, below;
    CollectFamily(file, master, family);
    CollectFamily(file, parent, below);
    below.erase(Folded(parent));
    const std::string name = Folded(child);
    return family.count(name) != 0 && below.count(name) == 0;
}
