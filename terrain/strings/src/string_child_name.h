#pragma once
// The names a new child string may take. A child's header is written over
// any string of its name in the family file, so only the strings below its
// parent, which the new child replaces, may share its name.

#include <cstdio>
#include <string>

// Whether the name, in any letter case, belongs to a string of the master's
// family (the parent included) other than the strings below the parent.
bool stringsChildNameTaken(FILE* file, const std::string& master, const std::string& parent,
                           const std::string& child);
