#pragma once
// Objects chosen by their parent and object names: a selection text of a
// parent pattern and a name pattern ("ROADS KERB*", "* *").

#include <string_view>

#include "cad/base/cad_export.h"

// True when both names match the selection text's two blank-separated words;
// a single word is the name pattern, defaultParent then the parent pattern.
// Patterns match character by character: '?' any one character, '*' the rest
// of the name (what follows it is not looked at). A blank text matches nothing.
CAD_EXPORT bool cadMatchParentName(std::string_view parentName, std::string_view objectName,
                                   std::string_view selection, std::string_view defaultParent);
