/*
 * Gives access in place to the header that starts an object in a stream, and to the summary that
 * condenses a whole stream's extents, layers and marks. tPatternHeader is a thin view over the
 * caller's bytes: its setters change the stream itself, and the stored object length decides where
 * the elements end. A summary is first made empty by cadInitDrawingEntry, then widened object by
 * object by cadGrowExtents, and may be cut to a window by cadClipSummary. The drawing header has
 * room for such a summary at a fixed offset.
 */
#pragma once
// The object ("pattern") header, the drawing summary and the drawing header
// fields the store keeps.

#include <cstdint>

#include "cad/base/cad_export.h"
#include "cad/store/byte_io.h"
#include "cad/store/record_header.h"
#include "cad/store/record_types.h"

// The minimum lies above the maximum on purpose, so the first coordinate folded in replaces both:
// for 5, the smaller of 9.9e100 and 5 is 5, and so is the larger of -9.9e100 and 5.
inline constexpr double kEmptyMin = 9.9e100;   // minimum of empty extents
inline constexpr double kEmptyMax = -9.9e100;  // maximum of empty extents

// The fields are packed without padding, and the doubles from offset 52 on are not at multiples of
// eight. Go through cadGet and cadPut with these offsets; an ordinary struct laid over the bytes
// would not match.
struct PatternLayout {
    static constexpr std::int32_t kObjectLength = 12;  // int32: header plus elements
    static constexpr std::int32_t kSequence = 16;      // int32 "patnumber"
    static constexpr std::int32_t kParentName = 20;    // char[16]
    static constexpr std::int32_t kName = 36;          // char[16]
    // Holds for both names: 20 + 16 = 36 is where the second starts, and 36 + 16 = 52 is where the
    // hook point starts.
    static constexpr std::int32_t kNameSize = 16;
    static constexpr std::int32_t kHookX = 52;  // doubles
    static constexpr std::int32_t kHookY = 60;
    static constexpr std::int32_t kMinX = 68;
    static constexpr std::int32_t kMinY = 76;
    static constexpr std::int32_t kMaxX = 84;
    static constexpr std::int32_t kMaxY = 92;
    static constexpr std::int32_t kScaleX = 100;  // floats
    static constexpr std::int32_t kScaleY = 104;
    static constexpr std::int32_t kRotation = 108;
    static constexpr std::int32_t kLib = 112;         // int16
    static constexpr std::int32_t kObjectType = 114;  // byte
    static constexpr std::int32_t kMark = 115;        // byte, object mark
    static constexpr std::int32_t kLayer = 116;       // int16
    static constexpr std::int32_t kHatch = 118;       // int32
    static constexpr std::int32_t kSpare = 122;       // 2 bytes
};
static_assert(PatternLayout::kSpare + 2 == kPatternHeaderLength);
static_assert(PatternLayout::kName + PatternLayout::kNameSize == PatternLayout::kHookX);

// Object types of the byte at offset 114.
inline constexpr std::uint8_t kObjOrdinary = 0;
inline constexpr std::uint8_t kObjFileblock = 1;
// Deletion is a value of the type byte, so setting it overwrites the type the object had.
inline constexpr std::uint8_t kObjDeleted = 4;

// View over an object header.
class CAD_EXPORT tPatternHeader {
public:
    // Keeps the bare pointer and checks nothing. The bytes must outlive the view, and a view must
    // be made anew after its buffer moves; copies of a view edit the same object.
    explicit tPatternHeader(std::uint8_t* object) : m_p(object) {}

    std::uint8_t* Bytes() const { return m_p; }
    bool IsPatternHeader() const {
        return cadRecordLength(m_p) == kPatternHeaderLength && cadRecordType(m_p) == kRecPatternHeader;
    }
    std::int32_t GetObjectLength() const { return cadGet<std::int32_t>(m_p, PatternLayout::kObjectLength); }
    // Changes the number only. The caller has to put the elements in place, since End and
    // HasElements follow the new length at once.
    void SetObjectLength(std::int32_t n) { cadPut(m_p, PatternLayout::kObjectLength, n); }
    std::int32_t GetSequence() const { return cadGet<std::int32_t>(m_p, PatternLayout::kSequence); }
    void SetSequence(std::int32_t n) { cadPut(m_p, PatternLayout::kSequence, n); }
    const char* GetParentName() const { return cadTextField(m_p, PatternLayout::kParentName); }
    void SetParentName(const char* name) {
        cadPutTextField(m_p, PatternLayout::kParentName, PatternLayout::kNameSize, name);
    }
    const char* GetName() const { return cadTextField(m_p, PatternLayout::kName); }
    void SetName(const char* name) {
        cadPutTextField(m_p, PatternLayout::kName, PatternLayout::kNameSize, name);
    }
    // The offset must be that of a double. The scales and the rotation are floats: eight bytes at
    // kScaleX would span both scales, and Set there would overwrite the two.
    double Get(std::int32_t offset) const { return cadGet<double>(m_p, offset); }
    void Set(std::int32_t offset, double v) { cadPut(m_p, offset, v); }
    void SetEmptyExtents() {
        Set(PatternLayout::kMinX, kEmptyMin);
        Set(PatternLayout::kMinY, kEmptyMin);
        Set(PatternLayout::kMaxX, kEmptyMax);
        Set(PatternLayout::kMaxY, kEmptyMax);
    }
    std::uint8_t GetObjectType() const { return m_p[PatternLayout::kObjectType]; }
    void SetObjectType(std::uint8_t t) { m_p[PatternLayout::kObjectType] = t; }
    std::uint8_t GetMark() const { return m_p[PatternLayout::kMark]; }
    void SetMark(std::uint8_t mark) { m_p[PatternLayout::kMark] = mark; }
    std::int16_t GetLayer() const { return cadGet<std::int16_t>(m_p, PatternLayout::kLayer); }
    void SetLayer(std::int16_t layer) { cadPut(m_p, PatternLayout::kLayer, layer); }
    std::int32_t GetHatch() const { return cadGet<std::int32_t>(m_p, PatternLayout::kHatch); }
    void SetHatch(std::int32_t hatch) { cadPut(m_p, PatternLayout::kHatch, hatch); }
    tRecordFlags Flags() const { return tRecordFlags(m_p); }

    std::uint8_t* FirstElement() const { return m_p + kPatternHeaderLength; }
    // Relies on the stored length, which counts from the start of the header: with 40 bytes of
    // elements it is 124 + 40 = 164. A length of 0 gives back the object's own start, so a walk
    // stepping by End would not advance.
    std::uint8_t* End() const { return m_p + GetObjectLength(); }
    // Ask this before reading at FirstElement; with a bare header that address is already End.
    bool HasElements() const { return GetObjectLength() > kPatternHeaderLength; }

private:
    std::uint8_t* m_p;
};

// Keeps the low eight bits of the mark: 256 is stored as 0 and -1 as 255.
inline void cadSetPatternMark(std::uint8_t* object, int mark) {
    object[PatternLayout::kMark] = static_cast<std::uint8_t>(mark);
}

// The 162-byte extents, layer and mark summary of a stream.
struct SummaryLayout {
    static constexpr std::int32_t kMinX = 0;  // four doubles
    static constexpr std::int32_t kMinY = 8;
    static constexpr std::int32_t kMaxX = 16;
    static constexpr std::int32_t kMaxY = 24;
    static constexpr std::int32_t kLayerBits = 32;  // 128 bytes
    static constexpr std::int32_t kLayerBitsSize = 128;
    static constexpr std::int32_t kMarkBits = 160;  // byte
    static constexpr std::int32_t kSpare = 161;
    static constexpr std::int32_t kSize = 162;
};
static_assert(SummaryLayout::kLayerBits + SummaryLayout::kLayerBitsSize == SummaryLayout::kMarkBits);
static_assert(SummaryLayout::kSpare + 1 == SummaryLayout::kSize);

// The 128 bytes of layer bits hold 128 * 8 = 1024 layers, while a layer table may hold more.
inline constexpr int kSummaryLayerLimit = 1024;

struct tDrawingSummary {
    // Zeroed bytes are not an empty summary: they describe the single point 0,0, which would stay
    // inside the extents when objects are added. Call cadInitDrawingEntry before growing.
    std::uint8_t bytes[SummaryLayout::kSize] = {};

    double MinX() const { return cadGet<double>(bytes, SummaryLayout::kMinX); }
    double MinY() const { return cadGet<double>(bytes, SummaryLayout::kMinY); }
    double MaxX() const { return cadGet<double>(bytes, SummaryLayout::kMaxX); }
    double MaxY() const { return cadGet<double>(bytes, SummaryLayout::kMaxY); }
    const std::uint8_t* LayerBits() const { return bytes + SummaryLayout::kLayerBits; }
    std::uint8_t MarkBits() const { return bytes[SummaryLayout::kMarkBits]; }
    // Layer 19 is bit 3 of byte 2. The range test comes first so that the index stays within the
    // bit field. For layers from 1024 up, false means that the summary cannot tell, not that no
    // object lies there.
    bool HasLayer(int layer) const {
        return layer >= 0 && layer < kSummaryLayerLimit && ((LayerBits()[layer / 8] >> (layer % 8)) & 1);
    }
};

// Clears a summary and makes its extents empty.
CAD_EXPORT void cadInitDrawingEntry(tDrawingSummary& summary);
// Widens the summary by one object: extents, mark bit, layer bit (below 1024).
CAD_EXPORT void cadGrowExtents(tDrawingSummary& summary, const std::uint8_t* object);
// Limits the summary's extents to a clip window (min x, min y, max x, max y).
CAD_EXPORT void cadClipSummary(tDrawingSummary& summary, const double clip[4]);

// Drawing header fields kept by the store.
struct DrgHeaderLayout {
    static constexpr std::int32_t kStreamLength = 12;  // int32
    static constexpr std::int32_t kSummary = 203;      // tDrawingSummary
};
static_assert(DrgHeaderLayout::kSummary + SummaryLayout::kSize <= kDrgHeaderLength);
