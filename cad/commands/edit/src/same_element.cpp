/*
 * Decides whether two element records describe the same element. Both must have the same type and
 * pass a length check before any field is compared, so the per-type comparisons can read fixed
 * offsets without testing bounds again. Most coordinates and sizes are matched with coreNear,
 * while keys, flags, strings and polyline vertices must be equal exactly. Lines, arcs and
 * polylines also match when drawn from the other end.
 */
#include <cmath>
#include <cstring>

#include "cad/edit/purge.h"
#include "cad/store/byte_io.h"
#include "cad/store/record_header.h"
#include "cad/store/record_types.h"
#include "core/geometry_numeric.h"
#include "same_element.h"

namespace {

using Record = const std::uint8_t*;

double D(Record r, std::int32_t at) {
    return cadGet<double>(r, at);
}
bool Doubles(Record a, Record b, std::int32_t at) {
    return coreNear(D(a, at), D(b, at));
}
bool Floats(Record a, Record b, std::int32_t at) {
    return coreNear(cadGet<float>(a, at), cadGet<float>(b, at));
}
// The two offsets may differ, which lets one record's start be held against the other's end. The y
// value lies 8 bytes after x.
bool Point(Record a, std::int32_t at, Record b, std::int32_t bt) {
    return coreNear(D(a, at), D(b, bt)) && coreNear(D(a, at + 8), D(b, bt + 8));
}
bool Point(Record a, Record b, std::int32_t at) {
    return Point(a, at, b, at);
}
// Two points equal in the same order or swapped.
bool Pair(Record a, Record b, std::int32_t first, std::int32_t second) {
    return (Point(a, b, first) && Point(a, b, second)) ||
           (Point(a, first, b, second) && Point(a, second, b, first));
}
template <typename T>
bool Same(Record a, Record b, std::int32_t at) {
    return cadGet<T>(a, at) == cadGet<T>(b, at);
}
bool Bytes(Record a, Record b, std::int32_t at, std::int32_t count) {
    return std::memcmp(a + at, b + at, static_cast<std::size_t>(count)) == 0;
}
// Texts as strings, each ending at its record's end when it has no zero.
bool Texts(Record a, Record b, std::int32_t at) {
    // The record must be at least as long as the text offset, or the subtraction would wrap to a
    // huge size. ShortestRecord ensures this by asking for at least one text byte, such as 147 for
    // a text at 146.
    const std::size_t na = strnlen(reinterpret_cast<const char*>(a + at), cadRecordLength(a) - at);
    const std::size_t nb = strnlen(reinterpret_cast<const char*>(b + at), cadRecordLength(b) - at);
    return na == nb && std::memcmp(a + at, b + at, na) == 0;
}

// The shortest record of a type the comparison may read; 0 for the types
// that are never the same.
std::int32_t ShortestRecord(int type) {
    switch (type) {
        case kRecLine:
            return 58;
        case kRecArc:
            return 82;
        case kRecText:
            return 147;
        case kRecLinearDim:
            return 107;
        case kRecAngularDim:
            return 121;
        case kRecRadialDim:
            return 105;
        case kRecArrow:
            return 68;
        case kRecDataItem:
            return 35;
        case kRecPolyline:
            return kPolylineVertices;
        case kRecBlockInsert:
            return 78;
        case kRecNewBitmap:
            return 53;
        default:
            return 0;
    }
}

}  // namespace

bool cadComparableElement(const std::uint8_t* r) {
    const std::int32_t shortest = ShortestRecord(cadRecordType(r));
    if (shortest == 0 || cadRecordLength(r) < shortest)
        return false;
    if (cadRecordType(r) != kRecPolyline)
        return true;
    // The vertices must fit the record, since the comparison trusts the count. A negative count is
    // refused because it would become a huge size in memcmp; a count of 0 is accepted, and two
    // empty polylines with equal headers are the same.
    const std::int16_t count = cadGet<std::int16_t>(r, kPolylineCount);
    return count >= 0 && kPolylineVertices + count * kVertexBytes <= cadRecordLength(r);
}

namespace {

bool SameLine(Record a, Record b) {
    return Pair(a, b, 12, 28) && Same<std::int16_t>(a, b, 46) && Same<std::int32_t>(a, b, 48) &&
           a[52] == b[52] && Floats(a, b, 54);
}

bool SameArc(Record a, Record b) {
    if (!Floats(a, b, 74) || !Floats(a, b, 78) || !Point(a, b, 28))
        return false;
    // An arc from A to B matches one from B to A only if their senses differ. With the same sense,
    // swapped ends would describe the other part of the circle.
    const bool sameSense = Same<std::int16_t>(a, b, 60);
    const bool ends =
        sameSense ? Point(a, b, 12) && Point(a, b, 44) : Point(a, 12, b, 44) && Point(a, 44, b, 12);
    return ends && Same<std::int16_t>(a, b, 62) && Same<std::int32_t>(a, b, 64) && a[68] == b[68] &&
           Floats(a, b, 70);
}

// These bytes sit at the same place in all three dimension types; what follows from 98 on differs
// by type and is compared by the caller.
bool SameDimensionStyle(Record a, Record b) {
    return a[92] == b[92] && a[93] == b[93] && Same<std::int32_t>(a, b, 94);
}

bool SamePolyline(Record a, Record b) {
    const std::int16_t count = cadGet<std::int16_t>(a, kPolylineCount);
    if (count != cadGet<std::int16_t>(b, kPolylineCount))
        return false;
    // Only bits 1 to 4 of this word count: 0x02 and 0x03 pass as equal, 0x02 and 0x06 do not.
    if (((cadGet<std::uint16_t>(a, 12) ^ cadGet<std::uint16_t>(b, 12)) & 0x1E) != 0)
        return false;
    if (!Same<std::int32_t>(a, b, 14) || !Same<std::int32_t>(a, b, 18) || !Floats(a, b, 22) ||
        !Floats(a, b, 26) || !Same<std::int16_t>(a, b, 30) || !Same<std::int32_t>(a, b, 32) ||
        !Same<std::int32_t>(a, b, 36) || !Same<std::int16_t>(a, b, 40) || !Floats(a, b, 44) || a[48] != b[48])
        return false;
    // Vertices are compared byte for byte, not with coreNear, so the smallest difference in one
    // makes the polylines different.
    if (Bytes(a, b, kPolylineVertices, count * kVertexBytes))
        return true;
    // Second try with b read backwards: of three vertices, 0 is held against 2, 1 against 1 and 2
    // against 0. A ring that starts at another vertex, such as A B C against B C A, does not
    // match.
    for (std::int32_t i = 0; i < count; ++i) {
        if (std::memcmp(a + kPolylineVertices + i * kVertexBytes,
                        b + kPolylineVertices + (count - 1 - i) * kVertexBytes, kVertexBytes) != 0)
            return false;
    }
    return true;
}

}  // namespace

// Returns 1 for the same element and 0 otherwise, including for types that cannot be compared and
// records too short for their type.
int cadSameElement(const std::uint8_t* a, const std::uint8_t* b) {
    if (cadRecordType(a) != cadRecordType(b) || !cadComparableElement(a) || !cadComparableElement(b))
        return 0;
    switch (cadRecordType(a)) {
        case kRecLine:
            return SameLine(a, b);
        case kRecArc:
            return SameArc(a, b);
        case kRecText:
            // The 86 bytes from 60 run right up to the string at 146 and must match exactly; only
            // the point at 12 has a tolerance.
            return Texts(a, b, 146) && Point(a, b, 12) && Bytes(a, b, 60, 86);
        case kRecLinearDim:
            // The points at 12 and 28 may be swapped, but the one at 44 has to match in place.
            return Texts(a, b, 106) && Point(a, b, 44) && Pair(a, b, 12, 28) && SameDimensionStyle(a, b) &&
                   Same<std::int16_t>(a, b, 98) && Same<std::int16_t>(a, b, 100) && a[102] == b[102];
        case kRecAngularDim:
            return Texts(a, b, 120) && Doubles(a, b, 98) && Doubles(a, b, 106) && Point(a, b, 12) &&
                   Pair(a, b, 28, 44) && SameDimensionStyle(a, b) && Same<std::int16_t>(a, b, 114) &&
                   a[116] == b[116];
        case kRecRadialDim:
            // The mask keeps bits 0 to 7 and 16 to 18 of the word at 100; differences in its other
            // bits are ignored.
            return Texts(a, b, 104) && Point(a, b, 44) && Point(a, b, 12) && Point(a, b, 28) &&
                   SameDimensionStyle(a, b) && Same<std::int16_t>(a, b, 98) &&
                   ((cadGet<std::uint32_t>(a, 100) ^ cadGet<std::uint32_t>(b, 100)) & 0x000700FFu) == 0;
        case kRecArrow:
            return Point(a, b, 12) && Point(a, b, 28) && Bytes(a, b, 44, 24);
        case kRecDataItem:
            return Texts(a, b, 34) && Point(a, b, 12) && Same<std::int16_t>(a, b, 28) &&
                   Same<std::int32_t>(a, b, 30);
        case kRecPolyline:
            return SamePolyline(a, b);
        case kRecBlockInsert:
            return Same<std::int16_t>(a, b, 12) && Point(a, b, 14) && Doubles(a, b, 38) &&
                   Doubles(a, b, 46) && Doubles(a, b, 62) && Same<std::int32_t>(a, b, 70) &&
                   Same<std::int16_t>(a, b, 74) && Same<std::int16_t>(a, b, 76);
        case kRecNewBitmap:
            return Texts(a, b, 52) && Point(a, b, 12) && Same<std::int16_t>(a, b, 28) &&
                   Same<std::int16_t>(a, b, 30) && Doubles(a, b, 32) && Doubles(a, b, 40);
        default:
            return 0;
    }
}
