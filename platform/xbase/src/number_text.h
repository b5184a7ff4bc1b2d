#pragma once
// Numbers as dBASE fields and STR() write and read them.

#include <string>
#include <string_view>

namespace tvxbase {

// Right-aligned in width; asterisks when it does not fit.
std::string RightAligned(const std::string& text, int width);
// Right-aligned in width with the decimals given; asterisks when it does not fit.
std::string NumberText(double value, int width, int decimals);
// The same text added to the end of out, so a tag's build makes its keys
// in one buffer.
void AppendNumberText(double value, int width, int decimals, std::string& out);
// The same text written to out's width bytes, so a field is set without
// making a string.
void WriteNumberText(double value, int width, int decimals, char* out);
// A whole number as NumberText writes it, exact however long.
std::string WholeText(long value, int width, int decimals);
// A number as its shortest text (15 digits at most), right-aligned in width;
// asterisks when it does not fit.
std::string ShortestText(double value, int width);
// Whether a field's text is blanks only (or empty).
bool AllBlanks(std::string_view text);
// Whether a field's text is the number as NumberText writes it with the
// decimals given, read and written again the same: blanks, a sign, at most
// 15 digits with no leading zero, the point and the decimals.
bool IsWrittenNumber(std::string_view text, int decimals);
// The number a field's text holds: 0 when blank or not a number.
double TextNumber(std::string_view text);
// A number as eight bytes whose order is the numbers' order.
std::string NumberKey(double value);
void AppendNumberKey(double value, std::string& out);

}  // namespace tvxbase
