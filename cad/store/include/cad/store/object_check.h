#pragma once
// The object check of the drawing repair: the first fault of an object, by code.

#include <cstdint>
#include <string>

#include "cad/base/cad_export.h"

inline constexpr int kCheckHeader = 1;
inline constexpr int kCheckLayer = 2;
inline constexpr int kCheckNames = 3;
inline constexpr int kCheckWorld = 4;
inline constexpr int kCheckElementType = 5;
inline constexpr int kCheckElementLength = 6;
inline constexpr int kCheckDeletedElements = 7;  // a warning: the object is sound
inline constexpr int kCheckHatchElements = 8;

// True when the object's extents lie inside the edge of the world, or are the
// empty extents; a placed object beyond them could not be stored and loaded.
CAD_EXPORT bool cadExtentsWithinWorld(const std::uint8_t* object);

// 0 for a valid object lying before end, else the code of its first fault.
// With diagnostics given, it receives the object's description and the fault
// (one line each). With lastGood given, an element fault stores there the
// offset of the last element that passed (the header length when none did).
CAD_EXPORT int cadCheckObject(const std::uint8_t* object, const std::uint8_t* end, int layerCount,
                              int drawingNumber, std::string* diagnostics, std::int32_t* lastGood = nullptr);
