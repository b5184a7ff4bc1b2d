#pragma once
// The small numeric and text functions the map library's themes, legends and
// dialogs share: how a number is shown, rounded and measured against a
// segment, and a bounded text copy.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// "%.7g" below a magnitude of 1,000,000; above it the whole number ("%12.0f")
// without the leading blanks, so large map values keep every digit.
void mapFormatNumber(std::string& text, double value);
// Rounded to the decimals given (negative counts round to tens, hundreds
// ...), halves away from zero: 2.5 gives 3, -2.5 gives -3.
double mapRoundTo(double value, int decimals);
// Rounded (mapRoundTo) to −log10(|value × percent / 100|) decimals, truncated
// toward zero, so that a value is shown only as finely as the share of it
// matters: 1234.5678 at 1 percent gives 1230. A value that gives no such
// count (percent 0, a value of 0) is rounded to a whole number.
double mapRoundToPrecision(double value, double percent);
// Distance from the point to the segment from start to end; a segment of no
// length gives the distance to its end.
double mapPointSegmentDistance(double x, double y, double startX, double startY, double endX, double endY);
// Copies until the source ends or count characters are copied, then a
// terminator: the destination holds count + 1 bytes. Returns the destination.
char* mapStrCopyN(char* destination, const char* source, std::size_t count);

// Numbers a stored file holds read into a legend's members: text that is no
// number, or a value the member cannot hold (beyond its range, not finite),
// reads as 0, so a damaged file never gives a pen a billion pixels wide. A
// colour may be stored as a signed 32-bit integer.
std::uint32_t mapStoredColour(std::string_view text);
float mapStoredSize(std::string_view text);
