#pragma once
// STRINGSCOPY's worker: a string copied, shifted in plan, as the master
// string of a new family of its own. The copy drops every offset record, so
// it follows no parent; a ring stays a ring.

#include <string>

// The name proposed for the copy: "CP_" and the string's name, cut to 31
// characters.
std::string stringsCopyName(const char* name);

// The string picked (or the selected one) copied under the name and plan
// shifts of "Copy String"; 1 when the copy was stored.
int stringsCopyString();
