#pragma once
// The attribute list of the ODBC installer: "key=value" texts, each ended by
// a zero, the list by an empty text.

#include <initializer_list>
#include <string>

// Each pair kept whole: a comma, or a length past the installer's usual
// 250 characters, stays part of its value.
std::string mapMakeAttributeList(std::initializer_list<std::string> pairs);
