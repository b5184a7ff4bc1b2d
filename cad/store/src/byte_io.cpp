/*
 * Measures and writes fixed-size text fields inside raw records, where a text ends at its first
 * zero byte or fills the whole field.
 */
#include "cad/store/byte_io.h"

std::size_t cadTextFieldLength(const std::uint8_t* record, std::int32_t offset, std::int32_t size) {
    const void* zero = std::memchr(record + offset, 0, static_cast<std::size_t>(size));
    return zero ? static_cast<std::size_t>(static_cast<const std::uint8_t*>(zero) - (record + offset))
                : static_cast<std::size_t>(size);
}

void cadPutTextField(std::uint8_t* record, std::int32_t offset, std::int32_t size, const char* text) {
    std::size_t n = text ? std::strlen(text) : 0;
    // One byte stays free for the closing zero, so a field of 8 takes 7 characters.
    if (n > static_cast<std::size_t>(size - 1))
        n = static_cast<std::size_t>(size - 1);
    // The whole field is zeroed, so a shorter text leaves no rest of the old one.
    std::memset(record + offset, 0, static_cast<std::size_t>(size));
    if (n)
        std::memcpy(record + offset, text, n);
}
