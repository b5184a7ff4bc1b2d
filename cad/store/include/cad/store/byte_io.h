#pragma once
// Little-endian field access inside drawing records. Records are byte streams
// with packed fields at fixed offsets; every field is read and written through
// these functions, never by laying a struct over the bytes.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "cad/base/cad_export.h"

template <class T>
T cadGet(const std::uint8_t* record, std::int32_t offset) {
    static_assert(std::is_trivially_copyable_v<T>);
    T value;
    if constexpr (std::endian::native == std::endian::little || sizeof(T) == 1) {
        std::memcpy(&value, record + offset, sizeof(T));
    } else {
        std::uint8_t bytes[sizeof(T)];
        for (std::size_t i = 0; i < sizeof(T); ++i)
            bytes[i] = record[offset + sizeof(T) - 1 - i];
        std::memcpy(&value, bytes, sizeof(T));
    }
    return value;
}

template <class T>
void cadPut(std::uint8_t* record, std::int32_t offset, T value) {
    static_assert(std::is_trivially_copyable_v<T>);
    if constexpr (std::endian::native == std::endian::little || sizeof(T) == 1) {
        std::memcpy(record + offset, &value, sizeof(T));
    } else {
        std::uint8_t bytes[sizeof(T)];
        std::memcpy(bytes, &value, sizeof(T));
        for (std::size_t i = 0; i < sizeof(T); ++i)
            record[offset + i] = bytes[sizeof(T) - 1 - i];
    }
}

// An array of fields packed one after another: where the machine's byte
// order is the records' the bytes go over whole, else field by field.
template <class T, std::size_t N>
void cadGetArray(const std::uint8_t* record, std::int32_t offset, T (&values)[N]) {
    static_assert(std::is_trivially_copyable_v<T>);
    if constexpr (std::endian::native == std::endian::little || sizeof(T) == 1) {
        std::memcpy(values, record + offset, sizeof values);
    } else {
        for (std::size_t i = 0; i < N; ++i)
            values[i] = cadGet<T>(record, offset + static_cast<std::int32_t>(i * sizeof(T)));
    }
}

template <class T, std::size_t N>
void cadPutArray(std::uint8_t* record, std::int32_t offset, const T (&values)[N]) {
    static_assert(std::is_trivially_copyable_v<T>);
    if constexpr (std::endian::native == std::endian::little || sizeof(T) == 1) {
        std::memcpy(record + offset, values, sizeof values);
    } else {
        for (std::size_t i = 0; i < N; ++i)
            cadPut(record, offset + static_cast<std::int32_t>(i * sizeof(T)), values[i]);
    }
}

// A fixed-size text field: the text up to its terminating zero or the field's end.
inline const char* cadTextField(const std::uint8_t* record, std::int32_t offset) {
    return reinterpret_cast<const char*>(record + offset);
}
CAD_EXPORT std::size_t cadTextFieldLength(const std::uint8_t* record, std::int32_t offset, std::int32_t size);
// Writes at most size - 1 characters and zero-fills the rest of the field.
CAD_EXPORT void cadPutTextField(std::uint8_t* record, std::int32_t offset, std::int32_t size,
                                const char* text);
