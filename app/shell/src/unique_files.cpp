/*
 * Looks a path up with a strcasecmp callback, where 0 means a match, and adds an element only when
 * none matches.
 */
#include "unique_files.h"

#include <strings.h>

namespace {

int SamePathIgnoringCase(void* listed, void* sought) {
    return ::strcasecmp(static_cast<uniquefiles*>(listed)->Path().c_str(), static_cast<const char*>(sought));
}

}  // namespace

void AddUniqueFile(UI_LIST& list, const char* path) {
    if (list.Get(SamePathIgnoringCase, const_cast<char*>(path)) == nullptr)
        list.Add(new uniquefiles(path));
}
