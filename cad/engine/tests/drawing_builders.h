/*
 * Builds element records and small blocks in memory and hands them to an engine. Each record
 * starts from the engine's prototype, so fields a builder leaves alone keep their defaults; the
 * builder writes its own fields at the layout offsets and the finished bytes go to AddRecord.
 * Offset 0 holds the record's length, which has to match the buffer whenever its size changes.
 * AddBlock joins such records behind one object header and files that object under the block's
 * key.
 */
#pragma once
// Records and small drawings built through the engine as the drawing commands
// build them; shared by the tests' fixtures and the fuzz seeds (no test
// framework here).

#include <cmath>
#include <cstring>
#include <ctime>
#include <string>
#include <utility>
#include <vector>

#include "cad/engine/cad_engine.h"
#include "cad/store/block_records.h"
#include "cad/store/element_records.h"
#include "cad/store/record_stream.h"

namespace cadbuild {

// A store clock that always reads 1 June 2026, 10:30, so that stored files repeat byte for byte.
inline std::tm FixedClock() {
    // tm counts years from 1900 and months from 0, so 126 is 2026 and 5 is June; fields not set,
    // such as the seconds, stay 0.
    std::tm t{};
    t.tm_year = 126;
    t.tm_mon = 5;
    t.tm_mday = 1;
    t.tm_hour = 10;
    t.tm_min = 30;
    return t;
}

// A copy of the type's prototype, of the given length (its own when 0).
inline std::vector<std::uint8_t> FromPrototype(tCadEngine& engine, int type, std::int32_t length = 0) {
    std::uint8_t* proto = engine.GetPrototype(type);
    std::vector<std::uint8_t> record(proto, proto + cadRecordLength(proto));
    if (length) {
        // Added bytes are 0, and a shorter length cuts the tail. The length field is rewritten
        // because the copied one still gives the prototype's size.
        record.resize(static_cast<std::size_t>(length), 0);
        cadPut(record.data(), 0, length);
    }
    return record;
}

inline std::uint8_t* AddLine(tCadEngine& engine, double x1, double y1, double x2, double y2) {
    auto r = FromPrototype(engine, kRecLine);
    cadPut(r.data(), LineLayout::kX1, x1);
    cadPut(r.data(), LineLayout::kY1, y1);
    cadPut(r.data(), LineLayout::kX2, x2);
    cadPut(r.data(), LineLayout::kY2, y2);
    cadPut(r.data(), LineLayout::kPen, std::int32_t(1));
    return engine.AddRecord(r.data());
}

inline std::uint8_t* AddText(tCadEngine& engine, double x, double y, const std::string& text) {
    auto r = FromPrototype(engine, kRecText,
                           cadTextRecordLength(kRecText, static_cast<std::int32_t>(text.size())));
    cadPut(r.data(), TextLayout::kX, x);
    cadPut(r.data(), TextLayout::kY, y);
    r[TextLayout::kLorg] = 1;
    // The characters go in without their ending zero; the record was sized from the same
    // text.size(), so the two must change together.
    std::memcpy(r.data() + TextLayout::kText, text.c_str(), text.size());
    return engine.AddRecord(r.data());
}

// Angles are in radians but are stored as points: radius 100 about (0, 0) from 0 to pi starts at
// (100, 0) and ends at (-100, 0).
inline std::uint8_t* AddArc(tCadEngine& engine, double cx, double cy, double r, double a0, double a1) {
    auto rec = FromPrototype(engine, kRecArc);
    std::uint8_t* e = rec.data();
    cadPut(e, ArcLayout::kCentreX, cx);
    cadPut(e, ArcLayout::kCentreY, cy);
    cadPut(e, ArcLayout::kStartX, cx + r * std::cos(a0));
    cadPut(e, ArcLayout::kStartY, cy + r * std::sin(a0));
    cadPut(e, ArcLayout::kEndX, cx + r * std::cos(a1));
    cadPut(e, ArcLayout::kEndY, cy + r * std::sin(a1));
    // cadPut takes the field's width from its argument's type: a plain 1.0 would write a double
    // over the bytes that follow.
    cadPut(e, ArcLayout::kAspect, 1.0f);
    return engine.AddRecord(e);
}

inline std::uint8_t* AddPolyline(tCadEngine& engine, const std::vector<std::pair<double, double>>& points) {
    const std::int32_t length =
        PolylineLayout::kVertices + PolylineLayout::kVertexSize * static_cast<std::int32_t>(points.size());
    std::vector<std::uint8_t> record(static_cast<std::size_t>(length), 0);
    std::memcpy(record.data(), engine.GetPrototype(kRecPolyline), PolylineLayout::kVertices);
    // The copied header brings the prototype's length with it, so length and count are written
    // afterwards. The count is 16 bits wide, which limits a polyline to 32767 points.
    cadPut(record.data(), 0, length);
    cadPut(record.data(), PolylineLayout::kCount, static_cast<std::int16_t>(points.size()));
    for (std::size_t i = 0; i < points.size(); ++i) {
        std::int32_t v =
            PolylineLayout::kVertices + PolylineLayout::kVertexSize * static_cast<std::int32_t>(i);
        cadPut(record.data(), v + PolylineLayout::kVx, points[i].first);
        cadPut(record.data(), v + PolylineLayout::kVy, points[i].second);
    }
    return engine.AddRecord(record.data());
}

inline std::vector<std::uint8_t> MakeInsert(tCadEngine& engine, int key, const char* name) {
    std::uint8_t* proto = engine.GetPrototype(kRecBlockInsert);
    std::vector<std::uint8_t> insert(proto, proto + kBlockInsertLength);
    // Inserted at (5, 5), unscaled and unturned: a block line from (0, 0) to (11, 0) lands on (5,
    // 5) to (16, 5).
    cadFillBlockInsert(insert.data(), key, name, 5, 5, 0, 1, 1, 1, 0, nullptr);
    return insert;
}

// A block of one object holding a line and, when inner is not -1, an insert of
// the block keyed inner (named innerName, "LEVEL<inner>" when null). False
// when the block list refused the header or the object.
inline bool AddBlock(tCadEngine& engine, const char* name, std::int32_t key, std::int32_t inner,
                     const char* innerName = nullptr) {
    std::uint8_t header[kBlockHeaderLength];
    cadFillBlockHeader(header, 0, 0, 0, 1.0, name, nullptr, 0, 0);
    // The key is not among the values filled in above, so it has to be written before the header
    // goes to the list.
    cadPut(header, RecordHeaderLayout::kKey, key);
    StyleListbyHandle& blocks = engine.GetVirtualDrawing().GetBlocks();
    const bool listed = blocks.AddWithHandle(name, kBlockHeaderLength, header) >= 0;
    std::vector<std::uint8_t> object(kPatternHeaderLength);
    std::memcpy(object.data(), engine.GetPrototype(kRecPatternHeader), kPatternHeaderLength);
    tPatternHeader(object.data()).SetName("BLK");
    tPatternHeader(object.data()).SetMark(0);
    auto append = [&](const std::uint8_t* record) {
        object.insert(object.end(), record, record + cadRecordLength(record));
    };
    auto line = FromPrototype(engine, kRecLine);
    // The line's length tells blocks apart: key 1 ends at x = 11, key 2 at x = 12.
    cadPut(line.data(), LineLayout::kX2, 10.0 + key);
    append(line.data());
    if (inner >= 0) {
        const std::string innerText = innerName ? innerName : "LEVEL" + std::to_string(inner);
        append(MakeInsert(engine, inner, innerText.c_str()).data());
    }
    // The length is known only after the last append, and the extents are taken over the finished
    // object. The header is wrapped anew each time because append may move the buffer.
    tPatternHeader(object.data()).SetObjectLength(static_cast<std::int32_t>(object.size()));
    engine.UpdateObjectExtents(object.data());
    // The object is added even when the header was refused, as the call stands before the test of
    // listed.
    return cadAddPatternToBlock(blocks, object.data(), key) && listed;
}

}  // namespace cadbuild
