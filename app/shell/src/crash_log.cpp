/*
 * Formats log text without the C library's printf family and collects it in one static buffer, so
 * that a signal handler can use it without allocating. WriteLogText appends through FormatText and
 * empties the buffer first when it is already quite full; FlushLogText sends what is left to the
 * descriptor and has to be called before that is closed. The buffer and its fill count are shared
 * without a lock, so one thread at a time may write.
 */
#include "crash_log.h"

#include <unistd.h>

namespace {

char gLogBuffer[crash::kLogBufferSize + 1];
std::size_t gLogFill = 0;

// A bounded cursor: end is the buffer's last byte, kept for the terminator. Characters past it are
// dropped, so at never goes beyond end and can always take the final zero.
struct Output {
    char* at;
    char* end;
    void Put(char c) {
        if (at < end)
            *at++ = c;
    }
};

void PutPadded(Output& out, const char* text, std::size_t length, int width, bool left, char pad) {
    int padding = width > static_cast<int>(length) ? width - static_cast<int>(length) : 0;
    // The sign has to come before the zeros: "-42" at width 6 becomes "-00042", not "000-42".
    if (!left && pad == '0' && length > 0 && text[0] == '-') {
        out.Put('-');
        ++text;
        --length;
    }
    if (!left)
        for (; padding > 0; --padding)
            out.Put(pad);
    for (std::size_t i = 0; i < length; ++i)
        out.Put(text[i]);
    // The loop above has used up the padding of right-aligned text, so this one acts on
    // left-aligned text alone, with spaces whatever pad says.
    for (; padding > 0; --padding)
        out.Put(' ');
}

// Remainders come lowest digit first, so 305 is collected as "503" and then reversed. The do loop
// makes zero yield "0". The result isn't terminated; callers use the returned count.
std::size_t Digits(char* digits, unsigned long long value, unsigned base) {
    char reversed[24];
    std::size_t count = 0;
    do {
        reversed[count++] = "0123456789abcdef"[value % base];
        value /= base;
    } while (value != 0);
    for (std::size_t i = 0; i < count; ++i)
        digits[i] = reversed[count - 1 - i];
    return count;
}

void WriteAll(int fd, const char* bytes, std::size_t size) {
    while (size > 0) {
        const ssize_t written = ::write(fd, bytes, size);
        // Partial writes continue from where they stopped, but an error or a zero result gives up,
        // so a full disk can't keep the handler looping.
        if (written <= 0)
            return;
        bytes += written;
        size -= static_cast<std::size_t>(written);
    }
}

}  // namespace

namespace crash {

// Returns the number of characters stored, not the number wanted as snprintf does, so a caller may
// add it to a position even when text was cut. Size includes the terminator; with size 0 nothing
// is written.
std::size_t FormatText(char* buffer, std::size_t size, const char* format, va_list arguments) {
    if (size == 0)
        return 0;
    Output out{buffer, buffer + size - 1};
    for (const char* f = format; *f; ++f) {
        if (*f != '%') {
            out.Put(*f);
            continue;
        }
        ++f;
        bool left = false;
        char pad = ' ';
        // Zeros are taken as flags before the width is read: "%016lx" sets pad to '0', then width
        // 16, and prints 0x4010 as "0000000000004010".
        for (; *f == '-' || *f == '0'; ++f) {
            if (*f == '-')
                left = true;
            else
                pad = '0';
        }
        int width = 0;
        for (; *f >= '0' && *f <= '9'; ++f)
            width = width * 10 + (*f - '0');
        bool isLong = false;
        for (; *f == 'l'; ++f)
            isLong = true;
        char digits[26];
        switch (*f) {
            case 's': {
                const char* text = va_arg(arguments, const char*);
                if (!text)
                    text = "(null)";
                std::size_t length = 0;
                while (text[length])
                    ++length;
                PutPadded(out, text, length, width, left, ' ');
                break;
            }
            case 'c': {
                const char c = static_cast<char>(va_arg(arguments, int));
                PutPadded(out, &c, 1, width, left, ' ');
                break;
            }
            case 'd': {
                const long long value = isLong ? va_arg(arguments, long) : va_arg(arguments, int);
                std::size_t length = 0;
                if (value < 0)
                    digits[length++] = '-';
                // Negating in unsigned arithmetic also works for the lowest long, whose positive
                // counterpart doesn't fit the signed type.
                const unsigned long long magnitude = value < 0 ? 0ULL - static_cast<unsigned long long>(value)
                                                               : static_cast<unsigned long long>(value);
                length += Digits(digits + length, magnitude, 10);
                PutPadded(out, digits, length, width, left, pad);
                break;
            }
            case 'u':
            case 'x': {
                const unsigned long long value =
                    isLong ? va_arg(arguments, unsigned long) : va_arg(arguments, unsigned);
                PutPadded(out, digits, Digits(digits, value, *f == 'x' ? 16 : 10), width, left, pad);
                break;
            }
            case '%':
                out.Put('%');
                break;
            // A format that ends in '%' leaves f on the terminator, and returning here keeps the
            // loop from stepping past it.
            default:
                // An unknown or cut conversion ends the text.
                *out.at = 0;
                return static_cast<std::size_t>(out.at - buffer);
        }
    }
    *out.at = 0;
    return static_cast<std::size_t>(out.at - buffer);
}

std::size_t FormatInto(char* buffer, std::size_t size, const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    const std::size_t length = FormatText(buffer, size, format, arguments);
    va_end(arguments);
    return length;
}

}  // namespace crash

// Returns the buffer's fill, not the length of this text. One call adds at most kLongestAppend
// characters and cuts the rest.
std::size_t WriteLogText(int fd, const char* format, ...) {
    // Flushing beforehand leaves room for one longest text, which holds as long as kFlushAbove
    // plus kLongestAppend doesn't exceed kLogBufferSize.
    if (gLogFill > crash::kFlushAbove)
        FlushLogText(fd);
    va_list arguments;
    va_start(arguments, format);
    gLogFill += crash::FormatText(gLogBuffer + gLogFill, crash::kLongestAppend + 1, format, arguments);
    va_end(arguments);
    return gLogFill;
}

void FlushLogText(int fd) {
    WriteAll(fd, gLogBuffer, gLogFill);
    // Reset even after a failed write, so unwritten text is dropped and later text still has room.
    gLogFill = 0;
}
