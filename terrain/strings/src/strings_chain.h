#pragma once
// Walks along a string family: down its first-child links (master, child,
// grandchild ...) or up its parent links. A damaged file may link a string
// back to one already passed; the walk ends where it returns.

#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>

#include "database/strings/string_records.h"

enum class StringLink { FirstChild, Parent };

// Calls visit with each string's header and block position from the named
// one on, while it returns true, until a string has no link that way, a
// linked string is missing or the link leads back to a string already met.
// The count of strings visited.
int stringsWalkChain(FILE* file, const char* name, StringLink link,
                     const std::function<bool(const STR_HEADER&, std::uint32_t position)>& visit);

// The family's master: the string reached from the named one through its
// parents that has no parent; empty when the named string is missing.
std::string stringsMasterName(const char* name, FILE* file);
