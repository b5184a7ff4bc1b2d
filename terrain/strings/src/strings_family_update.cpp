#include "strings_family_update.h"

#include "database/strings/strings_file.h"
#include "fixed_banks.h"
#include "strings_family_file.h"

namespace {

// Sets the recalculation flag on the string's parent, or on the string
// itself when it has none or the command asks so.
void MarkForRecalculation(const char* name, FILE* file, const char* path, RecalcFrom from) {
    STR_HEADER header{};
    std::uint32_t position = 0;
    if (from == RecalcFrom::Parent)
        position = dbfGetParentHeader(name, &header, file);
    if (position == 0)
        position = dbfGetStringHeader(name, &header, file);
    if (position == 0)
        return;
    header.master = 1;
    dbfAddStringHeader(&header, file, path);
}

StringChangeResult Finish(StringChangeResult result) {
    stringsCloseFamilyFile();
    dbfStringsClose();
    return result;
}

}  // namespace

StringChangeResult stringsChangeString(const char* path, const char* name, const tStringChange& change,
                                       RecalcFrom from) {
    FILE* file = stringsOpenFamilyFile(path);
    if (file == nullptr)
        return Finish(StringChangeResult::Unopened);
    STR_HEADER header{};
    UI_LIST vertices(dbfStringCompareFunc);
    const std::uint32_t position = dbfGetStringHeader(name, &header, file);
    if (position == 0 || !dbfGetStringData(position, &vertices, 0, 0, file))
        return Finish(StringChangeResult::Unread);
    const bool changed = change(header, vertices);
    if (changed) {
        dbfAddStringData(position, &vertices, 0, file);
        // A bank at the end of the chain below follows the change.
        if (header.child1[0] != '\0')
            stringsRefreshBanks(file, name);
        MarkForRecalculation(name, file, path, from);
    }
    return Finish(changed ? StringChangeResult::Changed : StringChangeResult::Unchanged);
}
