#pragma once
// Texts are UTF-8: a grid column's character limit counts characters, not
// the bytes that hold them, and a text cut to a field's bytes ends between
// two characters.

#include <string>
#include <string_view>

// The number of characters of the text.
std::size_t coreUtf8Length(std::string_view text);
// The first limit characters of the text (all of it when shorter).
std::string coreUtf8Prefix(std::string_view text, int limit);
// The longest start of the text of at most bytes bytes that ends between two
// characters (all of it when it fits).
std::string coreUtf8Within(std::string_view text, std::size_t bytes);
