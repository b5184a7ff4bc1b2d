/*
 * Brings objects and settings read from older drawings to the present record form, working on the
 * raw bytes in place. Most functions walk the elements of one object and patch fields of fixed
 * size, so its length stands. Bitmap records are the exception, because they grow:
 * cadSplitBitmapObject measures the object as it will be once grown and cuts it into pieces if
 * needed, and cadFixBitmapRecords then does the growing within a given capacity. The split
 * therefore has to come first.
 */
#include "cad/store/drg_upgrades.h"

#include <cctype>
#include <cstdlib>
#include <cstring>

#include "cad/store/block_records.h"
#include "cad/store/drawing_document.h"
#include "cad/store/drawing_state.h"
#include "cad/store/element_records.h"
#include "cad/store/pattern_header.h"
#include "cad/store/record_stream.h"
#include "cad/store/zoom_defaults.h"

namespace {

constexpr int kSeedUnloaded = 3;
constexpr int kSeedLoaded = 4;
constexpr std::int32_t kOldBitmapShort = 132;
constexpr std::int32_t kOldBitmapLong = 312;

// The changed value no longer matches the test, so a second pass over the same record does
// nothing.
void UpgradePen(std::uint8_t* record, std::int32_t offset) {
    if (cadGet<std::int32_t>(record, offset) == 255)
        cadPut<std::int32_t>(record, offset, 256);
}

}  // namespace

void cadMarkPattern(std::uint8_t* object, int mark) {
    tPatternHeader(object).SetMark(static_cast<std::uint8_t>(mark));
    cadForEachElement(object, [mark](std::uint8_t* e) {
        tRecordFlags(e).SetSelection(mark);
        return true;
    });
}

// The result tells whether the object is a file block, not whether an item was changed.
bool cadUpgradeDataItems(std::uint8_t* object) {
    if (tPatternHeader(object).GetObjectType() != kObjFileblock)
        return false;
    cadForEachElement(object, [](std::uint8_t* e) {
        if (cadRecordType(e) != kRecDataItem)
            return true;
        std::uint16_t flags = cadGet<std::uint16_t>(e, DataItemLayout::kItemFlags);
        int kind = flags & 0x1F;
        // The kind is the low five bits and the rest must survive: flags 0x0124 hold kind 4, and
        // become 0x0120 | 3 = 0x0123.
        if (kind == kSeedLoaded)
            cadPut<std::uint16_t>(e, DataItemLayout::kItemFlags,
                                  static_cast<std::uint16_t>((flags & ~0x1F) | kSeedUnloaded));
        // Tests the kind as it was read, so a seed that was just set to unloaded has its value
        // cleared too.
        if (kind == kSeedLoaded || kind == kSeedUnloaded)
            cadPut<std::int32_t>(e, DataItemLayout::kValue, 0);
        return true;
    });
    return true;
}

void cadKeepSequenceAbove(const std::uint8_t* object, tVirtualDrawing& drawing) {
    const char* name = cadTextField(object, PatternLayout::kName);
    if (name[0] != 'P')
        return;
    // A name such as "P120" lifts a counter of 100 to 120, so that the next number handed out is
    // 121. Text without digits gives 0. The upper bound leaves room to add one to the 32-bit
    // counter.
    long number = std::strtol(name + 1, nullptr, 10);
    if (number > drawing.GetObjectCounter() && number < 0x7FFFFFFF)
        drawing.SetObjectCounter(static_cast<std::int32_t>(number));
}

// Flags are set here but not cleared, so an element with another line type keeps whatever flag it
// had.
void cadMarkBlockReferences(std::uint8_t* object) {
    cadForEachElement(object, [](std::uint8_t* e) {
        switch (cadRecordType(e)) {
            case kRecBlockInsert:
                tBlockRecord(e).SetBit3(1);
                break;
            case kRecLine:
                if (e[LineLayout::kLineType] == kSymbolLineType)
                    tRecordFlags(e).SetSymbolLine(true);
                break;
            case kRecArc:
                if (e[ArcLayout::kLineType] == kSymbolLineType)
                    tRecordFlags(e).SetSymbolLine(true);
                break;
            case kRecPolyline:
                if (e[PolylineLayout::kLineType] == kSymbolLineType)
                    tRecordFlags(e).SetSymbolLine(true);
                break;
            default:
                break;
        }
        return true;
    });
}

void cadUpgradeOldRecords(tDrawingDocument& engine, std::uint8_t* object, int version) {
    if (version >= 300)
        return;
    std::uint8_t* dimDefaults = engine.GetPrototype(kRecDimDefault);
    cadForEachElement(object, [&](std::uint8_t* e) {
        switch (cadRecordType(e)) {
            case kRecLine:
                UpgradePen(e, LineLayout::kPen);
                break;
            case kRecArc:
                UpgradePen(e, ArcLayout::kPen);
                break;
            case kRecText:
                UpgradePen(e, TextLayout::kPen);
                break;
            case kRecLinearDim:
            case kRecAngularDim:
            case kRecRadialDim:
                UpgradePen(e, LinearDimLayout::kPen);
                // The defaults are shared by the document, not part of this object; they are
                // upgraded as soon as one dimension is met, and further dimensions leave them as
                // they are.
                if (dimDefaults)
                    UpgradePen(dimDefaults, 12);
                break;
            case kRecArrow:
                UpgradePen(e, ArrowLayout::kPen);
                break;
            case kRecPolyline:
                UpgradePen(e, PolylineLayout::kPen);
                break;
            default:
                break;
        }
        return true;
    });
}

// The caller's buffer must really hold capacity bytes, since the object may grow up to that size.
// The returned length replaces the one the caller knew.
std::int32_t cadFixBitmapRecords(std::uint8_t* object, std::int32_t capacity) {
    tPatternHeader header(object);
    std::uint8_t* e = header.FirstElement();
    while (e < header.End()) {
        std::int32_t length = cadCheckedLength(e, header.End());
        // A zero length would not move e on, and the loop would not end.
        if (length == 0)
            break;
        if (cadRecordType(e) == kRecOldBitmap) {
            std::int32_t growth = kNewBitmapBaseLength - length;
            bool known = length == kOldBitmapShort || length == kOldBitmapLong;
            // Growing needs one of the two known old lengths and room for the whole object
            // afterwards; otherwise the record is marked deleted with its length unchanged.
            if (known && header.GetObjectLength() + growth <= capacity) {
                std::uint8_t* tail = e + length;
                // Opens a gap behind the record by shifting all later elements. The byte count
                // uses End() as it stands before the object's length is raised below.
                std::memmove(tail + growth, tail, static_cast<std::size_t>(header.End() - tail));
                std::memset(tail, 0, static_cast<std::size_t>(growth));
                cadPut<std::int32_t>(e, 0, kNewBitmapBaseLength);
                cadPut<std::int16_t>(e, 4, kRecNewBitmap);
                cadPut<std::int32_t>(e, BitmapLayout::kImageRef, 0);
                header.SetObjectLength(header.GetObjectLength() + growth);
                // The step below must pass over the grown record; with the old length it would
                // land inside the new zero bytes.
                length = kNewBitmapBaseLength;
            } else {
                // Deleted in place: the object says so, so that a purge removes it.
                cadPut<std::int16_t>(e, 4, kRecDeleted);
                header.Flags().SetHasDeleted(true);
            }
        }
        e += length;
    }
    return header.GetObjectLength();
}

// An empty result means that the object fits as it is and no sequence number was used. Otherwise
// the original object is left unchanged and the pieces take its place.
std::vector<std::vector<std::uint8_t>> cadSplitBitmapObject(std::uint8_t* object, tVirtualDrawing& drawing,
                                                            std::int32_t capacity) {
    std::vector<std::vector<std::uint8_t>> pieces;
    tPatternHeader header(object);
    auto grown = [](const std::uint8_t* e, std::int32_t length) {
        const bool old =
            cadRecordType(e) == kRecOldBitmap && (length == kOldBitmapShort || length == kOldBitmapLong);
        return old ? kNewBitmapBaseLength : length;
    };
    std::int32_t total = kPatternHeaderLength;
    for (std::uint8_t* e = header.FirstElement(); e < header.End();) {
        const std::int32_t length = cadCheckedLength(e, header.End());
        if (length == 0)
            break;
        total += grown(e, length);
        e += length;
    }
    if (total <= capacity)
        return pieces;
    // Each piece holds the elements that fit once grown, under a copy of the header.
    auto start = [&]() {
        pieces.emplace_back(object, object + kPatternHeaderLength);
        std::vector<std::uint8_t>& piece = pieces.back();
        // Raised before use, so a counter of 120 gives the pieces 121, 122 and so on, none of them
        // sharing the original's number.
        drawing.SetObjectCounter(drawing.GetObjectCounter() + 1);
        tPatternHeader(piece.data()).SetSequence(drawing.GetObjectCounter());
        return kPatternHeaderLength;
    };
    std::int32_t size = start();
    for (std::uint8_t* e = header.FirstElement(); e < header.End();) {
        const std::int32_t length = cadCheckedLength(e, header.End());
        if (length == 0)
            break;
        // The first test keeps a piece from being closed with nothing but its header.
        if (size > kPatternHeaderLength && size + grown(e, length) > capacity)
            size = start();
        // The element is copied in its old form, while size counts it as grown, so the later
        // growth has its room reserved.
        pieces.back().insert(pieces.back().end(), e, e + length);
        size += grown(e, length);
        e += length;
    }
    for (std::vector<std::uint8_t>& piece : pieces) {
        // Taken before the resize, while the vector's size is still the bytes in use; the padding
        // is not part of the object.
        tPatternHeader(piece.data()).SetObjectLength(static_cast<std::int32_t>(piece.size()));
        piece.resize(static_cast<std::size_t>(capacity), 0);  // room for the records to grow
    }
    return pieces;
}

void cadUpgradeSettings(tDrawingDocument& engine, int version) {
    std::uint8_t* defaults = engine.GetDrawingState().GetDrawingDefaults();
    if (version <= 210) {
        int code = cadGet<std::int16_t>(defaults, DrawingDefaultsLayout::kUnitsCode);
        // The code indexes tables of five units. Code 2 takes the factor 16 bytes into the factors
        // and the name 24 bytes into the names; a code outside 0 to 4 leaves the settings alone.
        if (code >= 0 && code < 5) {
            cadPut(defaults, DrawingDefaultsLayout::kUnitsFactor,
                   cadGet<double>(defaults, DrawingDefaultsLayout::kUnitFactors + 8 * code));
            char name[12];
            std::memcpy(name, defaults + DrawingDefaultsLayout::kUnitNames + 12 * code, sizeof name);
            std::memcpy(defaults + DrawingDefaultsLayout::kUnitName, name, 10);
            cadPut<std::int16_t>(defaults, 248, static_cast<std::int16_t>(code));
        }
    }
    if (version < 231)
        cadResetZoomDefaults(engine);
    std::uint8_t* display = engine.GetDrawingState().GetViewDefaults();
    // Done for all versions; setting a bit that is already set changes nothing.
    cadPut(display, ViewSettingsLayout::kBackground,
           cadGet<std::uint32_t>(display, ViewSettingsLayout::kBackground) | (1u << 28));
}
