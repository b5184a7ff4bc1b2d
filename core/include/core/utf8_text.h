#pragma once
// Texts are UTF-8: a grid column's character limit counts characters, not
// the bytes that hold them, a text cut to a field's bytes ends between two
// characters, and a one-byte character of a drawing record or a legend's
// symbol is shown as the same character.

#include <string>
#include <string_view>

// The number of characters of the text.
std::size_t coreUtf8Length(std::string_view text);
// The first limit characters of the text (all of it when shorter).
std::string coreUtf8Prefix(std::string_view text, int limit);
// The longest start of the text of at most bytes bytes that ends between two
// characters (all of it when it fits).
std::string coreUtf8Within(std::string_view text, std::size_t bytes);
// The bytes of that start, for a cut into a fixed buffer.
std::size_t coreUtf8WithinSize(std::string_view text, std::size_t bytes);
// The character of a one-byte code (0 to 255, as drawing records and legend
// symbols hold them) as UTF-8 text.
std::string coreByteCharacter(int code);
