#pragma once
// The error log's writer while a fatal signal is handled: one static buffer,
// a printf subset formatted without the C library (%s %c %d %u %x %lx %ld
// %lu with '-', '0' and a width; %%), and write(2). Nothing here allocates.

#include <cstdarg>
#include <cstddef>

namespace crash {

inline constexpr std::size_t kLogBufferSize = 8192;
inline constexpr std::size_t kFlushAbove = 7168;
inline constexpr std::size_t kLongestAppend = 1024;

// Formats into buffer (at most size - 1 characters and a zero); the length.
std::size_t FormatText(char* buffer, std::size_t size, const char* format, va_list arguments);
std::size_t FormatInto(char* buffer, std::size_t size, const char* format, ...);

}  // namespace crash

// Appends to the log buffer, writing it to fd first when it holds more than
// 7168 characters; the new fill count.
std::size_t WriteLogText(int fd, const char* format, ...);
// Writes what the buffer holds.
void FlushLogText(int fd);
