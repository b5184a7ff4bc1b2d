#include "string_child_name.h"

#include <cstring>
#include <set>

#include "database/strings/string_records.h"
#include "database/strings/strings_file.h"

namespace {

// The strings derived from the named one through both child links, itself
// first; a link back to a string already met ends that branch.
void CollectFamily(FILE* file, const std::string& name, std::set<std::string>& names) {
    if (name.empty() || !names.insert(name).second)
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
    below.erase(parent);
    return family.count(child) != 0 && below.count(child) == 0;
}
