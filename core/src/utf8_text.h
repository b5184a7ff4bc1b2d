#pragma once
// Texts are UTF-8: a grid column's character limit counts characters, not
// the bytes that hold them.

#include <string>
#include <string_view>

// The number of characters of the text.
std::size_t coreUtf8Length(std::string_view text);
// The first limit characters of the text (all of it when shorter).
std::string coreUtf8Prefix(std::string_view text, int limit);
