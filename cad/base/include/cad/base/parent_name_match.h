#pragma once
// Objects chosen by their parent and object names: a selection text of a
// parent pattern and a name pattern ("ROADS KERB*", "* *"), and the default
// parent name every new object takes.

#include <cstdint>
#include <string>
#include <string_view>

#include "cad/base/cad_export.h"

// One pattern word against one name, character by character: '*' matches the
// rest of the name (also nothing), '?' any one character but not the end,
// any other character itself (case matters); when the pattern ends the name
// must end too. 0 for a match, else -1 or 1 as the first differing characters
// compare (pattern against name), 1 when the name is longer.
CAD_EXPORT std::int16_t cadMatchName(std::string_view pattern, std::string_view name);

// True when both names match the selection text's two blank-separated words
// (each cut to 19 characters); a single word is the name pattern,
// defaultParent then the parent pattern. A blank text matches nothing.
CAD_EXPORT bool cadMatchParentName(std::string_view parentName, std::string_view objectName,
                                   std::string_view selection, std::string_view defaultParent);
// The same with the library's default parent name as the parent pattern of a single word.
CAD_EXPORT bool cadMatchParentName(std::string_view parentName, std::string_view objectName,
                                   std::string_view selection);

// The default parent name, shared by every window: "A" when the library
// starts; a new name is cut to 15 characters.
CAD_EXPORT const std::string& cadDefaultParentName();
CAD_EXPORT void cadSetDefaultParentName(std::string_view name);
