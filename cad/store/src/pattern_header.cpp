/*
 * Keeps a running summary of objects, made of a bounding box and bit sets of the marks and layers
 * that occur, and answers questions about an object's element records. The summary starts out
 * empty, grows object by object and can be cut down to a clip rectangle.
 */
#include "cad/store/pattern_header.h"

#include <algorithm>
#include <cstring>

#include "cad/store/record_stream.h"

void cadInitDrawingEntry(tDrawingSummary& summary) {
    std::memset(summary.bytes, 0, sizeof summary.bytes);
    // The box must start inverted, so that the first object's limits win both the min and the max
    // comparison.
    cadPut(summary.bytes, SummaryLayout::kMinX, kEmptyMin);
    cadPut(summary.bytes, SummaryLayout::kMinY, kEmptyMin);
    cadPut(summary.bytes, SummaryLayout::kMaxX, kEmptyMax);
    cadPut(summary.bytes, SummaryLayout::kMaxY, kEmptyMax);
}

void cadGrowExtents(tDrawingSummary& summary, const std::uint8_t* object) {
    std::uint8_t* s = summary.bytes;
    cadPut(s, SummaryLayout::kMinX, std::min(summary.MinX(), cadGet<double>(object, PatternLayout::kMinX)));
    cadPut(s, SummaryLayout::kMinY, std::min(summary.MinY(), cadGet<double>(object, PatternLayout::kMinY)));
    cadPut(s, SummaryLayout::kMaxX, std::max(summary.MaxX(), cadGet<double>(object, PatternLayout::kMaxX)));
    cadPut(s, SummaryLayout::kMaxY, std::max(summary.MaxY(), cadGet<double>(object, PatternLayout::kMaxY)));
    int mark = object[PatternLayout::kMark];
    if (mark < 8)
        s[SummaryLayout::kMarkBits] |= static_cast<std::uint8_t>(1u << mark);
    // Layer 10 sets bit 2 of byte 1. Layers outside the bit set are left out, though their extents
    // still count.
    int layer = cadGet<std::int16_t>(object, PatternLayout::kLayer);
    if (layer >= 0 && layer < kSummaryLayerLimit) {
        s[SummaryLayout::kLayerBits + layer / 8] |= static_cast<std::uint8_t>(1u << (layer % 8));
    }
}

// The clip holds min x, min y, max x, max y. A box wholly outside it comes out inverted.
void cadClipSummary(tDrawingSummary& summary, const double clip[4]) {
    std::uint8_t* s = summary.bytes;
    cadPut(s, SummaryLayout::kMinX, std::max(summary.MinX(), clip[0]));
    cadPut(s, SummaryLayout::kMinY, std::max(summary.MinY(), clip[1]));
    cadPut(s, SummaryLayout::kMaxX, std::min(summary.MaxX(), clip[2]));
    cadPut(s, SummaryLayout::kMaxY, std::min(summary.MaxY(), clip[3]));
}

std::uint8_t* cadLastElement(std::uint8_t* object) {
    std::uint8_t* last = nullptr;
    bool whole = cadForEachElement(object, [&](std::uint8_t* e) {
        last = e;
        return true;
    });
    // A walk that did not get through the object yields null, not the last record it reached.
    return whole ? last : nullptr;
}

bool cadHasLiveElements(std::uint8_t* object) {
    bool live = false;
    cadForEachElement(object, [&](std::uint8_t* e) {
        live = cadRecordType(e) != kRecDeleted;
        // Returning false ends the walk at the first record that is not deleted.
        return !live;
    });
    return live;
}
