#pragma once
// The listings' printf: the text vsnprintf writes, made without its general
// number conversion for the conversions the listings use ("%.3lf", "%-4d",
// "%s" ...), which cost more than the rest of a listing together.

#include <cstdarg>
#include <string>

// The text of format with its arguments, as vsnprintf writes it into a
// buffer of kLineFormatBuffer bytes (longer text is cut there), in place of
// out's text (its room kept). The formats are taken apart once and kept,
// so the listings write their lines from one thread, as they do.
constexpr std::size_t kLineFormatBuffer = 512;
void LineFormat(std::string& out, const char* format, va_list arguments);
std::string LineFormatOf(const char* format, ...) __attribute__((format(printf, 1, 2)));
