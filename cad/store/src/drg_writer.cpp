/*
 * Writes a drawing to a sink as a header, a settings section, the blocks and then the objects.
 * cadWriteDrawing stores the changeable drawings whole, while cadWriteSelection stores copies of
 * the marked objects and rewrites the header at the end, when extents and length are known. Both
 * use the header kept in the drawing state, which cadSummariseDrgHeader prepares, so that has to
 * run before them. The settings pass first marks the line types and hatches in use, and in a whole
 * store also finds out whether objects must be searched for image references. Failures travel back
 * as false or -1 and end the store.
 */
#include "cad/store/drg_writer.h"

#include <cstring>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include "cad/base/notices.h"
#include "cad/store/block_records.h"
#include "cad/store/byte_io.h"
#include "cad/store/drawing_document.h"
#include "cad/store/drg_preview.h"
#include "cad/store/drg_reader.h"
#include "cad/store/element_records.h"
#include "cad/store/hatch_table.h"
#include "cad/store/line_type_table.h"
#include "cad/store/pattern_header.h"
#include "cad/store/record_stream.h"

namespace {

void PutSummary(std::uint8_t* header, const tDrawingSummary& s) {
    std::memcpy(header + DrgLayout::kSummary, s.bytes, 160);
    header[DrgLayout::kMarkBits] = s.MarkBits();
}

tDrawingSummary EmptySummary() {
    tDrawingSummary s;
    cadInitDrawingEntry(s);
    return s;
}

// Widens a by b: extents, layer bits and mark bits.
void Widen(tDrawingSummary& a, const tDrawingSummary& b) {
    cadPut(a.bytes, SummaryLayout::kMinX, std::min(a.MinX(), b.MinX()));
    cadPut(a.bytes, SummaryLayout::kMinY, std::min(a.MinY(), b.MinY()));
    cadPut(a.bytes, SummaryLayout::kMaxX, std::max(a.MaxX(), b.MaxX()));
    cadPut(a.bytes, SummaryLayout::kMaxY, std::max(a.MaxY(), b.MaxY()));
    for (int i = 0; i < SummaryLayout::kLayerBitsSize; ++i)
        a.bytes[SummaryLayout::kLayerBits + i] |= b.bytes[SummaryLayout::kLayerBits + i];
    a.bytes[SummaryLayout::kMarkBits] |= b.bytes[SummaryLayout::kMarkBits];
}

// The current object's length field is brought up to date only here in this code, so this must run
// before the object is written or copied by its length.
std::uint8_t* CloseCurrentObjectLength(tVirtualDrawing& vd) {
    std::uint8_t* current = vd.CurrentObject();
    tPatternHeader(current).SetObjectLength(static_cast<std::int32_t>(vd.CurrentObjectEnd() - current));
    return current;
}

bool HoldsImageReference(std::uint8_t* object) {
    bool found = false;
    cadForEachElement(object, [&](std::uint8_t* e) {
        // The length is tested before the reference is read, because a shorter record would not
        // reach that field.
        found = cadRecordType(e) == kRecNewBitmap && cadRecordLength(e) >= kNewBitmapBaseLength &&
                cadGet<std::int32_t>(e, BitmapLayout::kImageRef) != 0;
        // Must stop at the first hit: found is set anew for each element, and a later one would
        // overwrite it.
        return !found;
    });
    return found;
}

// Changes the object in place, so callers hand in a copy; on the live object the loaded bitmaps
// would lose their references.
void ZeroImageReferences(std::uint8_t* object) {
    cadForEachElement(object, [](std::uint8_t* e) {
        if (cadRecordType(e) == kRecNewBitmap && cadRecordLength(e) >= kNewBitmapBaseLength)
            cadPut<std::int32_t>(e, BitmapLayout::kImageRef, 0);
        return true;
    });
}

// The refusal of an object the load would not take, the object named by its
// parent's name and its own.
void RefuseObject(tDrgSink& sink, const std::uint8_t* object, const tObjectRefusal& refusal) {
    const auto field = [&](std::int32_t at) {
        const char* text = reinterpret_cast<const char*>(object + at);
        // The bound keeps a name field without a terminator from running on into the bytes behind
        // it.
        return std::string(text, strnlen(text, PatternLayout::kNameSize - 1));
    };
    const std::string parent = field(PatternLayout::kParentName), name = field(PatternLayout::kName);
    // With parent "P3" and name "P7" the text begins "Object 'P3 P7' cannot be stored"; without a
    // parent it is just 'P7'.
    sink.Refuse("Object '" + (parent.empty() ? name : parent + " " + name) +
                "' cannot be stored: " + cadRefusalReason(refusal));
}

// Whether every object in [first, end) lies where the load takes it; the
// first that does not stops the sink.
bool Placed(tDrgSink& sink, std::uint8_t* first, std::uint8_t* end) {
    for (std::uint8_t* p = first; p < end;) {
        const std::int32_t length = cadCheckedObjectLength(p, end);
        if (length == 0)
            break;  // written as it lies, as ever: the check before the store finds it
        // Only refusals of place count here; an object refused for another reason passes this test
        // and is written.
        if (const tObjectRefusal refusal = cadLoadRefusal(p, length, -1); refusal.OfPlace()) {
            RefuseObject(sink, p, refusal);
            return false;
        }
        p += length;
    }
    return true;
}

// Writes the objects in [first, end) as they lie, except that the image
// reference of a loaded bitmap (an index of this process) goes to the file as
// 0; a drawing known to hold no such reference is written without a look.
// An object placed where no load takes it is not written at all.
bool WriteObjects(tDrgSink& sink, std::uint8_t* first, std::uint8_t* end, bool images = true) {
    // Checked over the whole range before the first write, so a refused object leaves no part of
    // its range in the sink.
    if (!Placed(sink, first, end))
        return false;
    if (!images)
        return sink.Write(first, static_cast<std::size_t>(end - first));
    // run is the start of the bytes not yet written. With objects A, B, C where only B holds a
    // reference, A goes out from memory, B as a cleaned copy, run moves to C, and the last write
    // sends C.
    std::uint8_t* run = first;
    std::vector<std::uint8_t> copy;
    for (std::uint8_t* p = first; p < end;) {
        std::int32_t length = cadCheckedObjectLength(p, end);
        // The walk can't go on without a length; everything from run to the end still goes out in
        // the last write.
        if (length == 0)
            break;
        if (HoldsImageReference(p)) {
            if (!sink.Write(run, static_cast<std::size_t>(p - run)))
                return false;
            copy.assign(p, p + length);
            ZeroImageReferences(copy.data());
            if (!sink.Write(copy.data(), copy.size()))
                return false;
            run = p + length;
        }
        p += length;
    }
    return sink.Write(run, static_cast<std::size_t>(end - run));
}

}  // namespace

namespace {

// A hatch value with this bit set is not taken as a table index.
constexpr std::uint32_t kRgbFill = 1u << 28;

// The low 16 bits are the index: 0x10005 marks pattern 5. A value of 0 marks nothing, but one like
// 0x20000 has index 0 with higher bits set, and marks pattern 0 only when zeroCounts is true, as
// it is for polylines.
void MarkHatch(tHatchTable* table, std::int32_t value, bool zeroCounts) {
    if (!table || value == 0 || (static_cast<std::uint32_t>(value) & kRgbFill))
        return;
    const int index = value & 0xFFFF;
    if ((index != 0 || zeroCounts) && index < table->count)
        cadPut<std::int32_t>(table->patterns[static_cast<std::size_t>(index)].record,
                             HatchEntryLayout::kInUse, 1);
}

// Carries the marks through the object walk and owns neither the table nor the vector; hatch marks
// go straight into the table's records, line-type marks into the vector.
struct tInUse {
    tHatchTable* hatches;
    std::vector<char>* lineTypes;  // indexed by line type, 0 to the count
    bool images = false;           // an object holds a loaded bitmap's reference
};

void MarkLineType(const tInUse& use, int lineType) {
    // A number outside the vector is passed over, so an element naming an unknown line type does
    // not write out of bounds.
    if (lineType >= 0 && static_cast<std::size_t>(lineType) < use.lineTypes->size())
        (*use.lineTypes)[static_cast<std::size_t>(lineType)] = 1;
}

void MarkObject(tInUse& use, std::uint8_t* object) {
    MarkHatch(use.hatches, tPatternHeader(object).GetHatch(), false);
    cadForEachElement(object, [&](std::uint8_t* e) {
        switch (cadRecordType(e)) {
            case kRecBlockInsert:
                MarkLineType(use, cadGet<std::int16_t>(e, InsertLayout::kLineType));
                break;
            case kRecLine:
                MarkLineType(use, e[LineLayout::kLineType]);
                break;
            case kRecArc:
                MarkLineType(use, e[ArcLayout::kLineType]);
                break;
            case kRecPolyline:
                MarkLineType(use, e[PolylineLayout::kLineType]);
                MarkHatch(use.hatches, cadGet<std::int32_t>(e, PolylineLayout::kHatch), true);
                break;
            case kRecNewBitmap:
                // Once true it stays true, whatever later bitmaps hold.
                use.images = use.images || (cadRecordLength(e) >= kNewBitmapBaseLength &&
                                            cadGet<std::int32_t>(e, BitmapLayout::kImageRef) != 0);
                break;
            default:
                break;
        }
        return true;
    });
}

// A block list entry that holds a whole block header.
bool HasBlockHeader(const StyleListbyHandle& blocks, std::int32_t i) {
    return blocks.GetStyle(i) != nullptr && blocks.GetSize(i) >= kBlockHeaderLength;
}

// The line-type record of a DRG file: the type's definition under its index.
void FillLineTypeRecord(std::uint8_t* record, int index, const tLineType& type) {
    // The caller uses one buffer for all types, so without this the unset bytes would carry data
    // of the type written before.
    std::memset(record, 0, kLinetypeDataLength);
    cadPut<std::int32_t>(record, 0, kLinetypeDataLength);
    cadPut<std::int16_t>(record, 4, kRecLinetypeData);
    cadPut<std::int32_t>(record, RecordHeaderLayout::kKey, index);
    cadPutTextField(record, LineTypeRecordLayout::kName, LineTypeRecordLayout::kNameSize, type.name.c_str());
    // The file keeps whole millimetres.
    cadPut(record, LineTypeRecordLayout::kRepeat, cadCutTo<std::int16_t>(type.repeatFactor));
    cadPut(record, LineTypeRecordLayout::kScreenRepeat, type.screenRepeat);
    for (int i = 0; i < 11; ++i)
        cadPut(record, LineTypeRecordLayout::kPoints + 2 * i, type.points[i]);
    cadPut<std::int32_t>(record, LineTypeRecordLayout::kInUse, 1);
}

}  // namespace

namespace {

// The line types and hatches in use; whether an object holds a loaded
// bitmap's reference, when asked.
std::vector<char> MarkInUse(tDrawingDocument& engine, bool* images) {
    // One more than the count, since types are used as indexes from 1 and slot 0 is kept: 12 types
    // give the indexes 0 to 12.
    std::vector<char> lineTypes(static_cast<std::size_t>(cadLineTypes().GetCount()) + 1, 0);
    tHatchTable* table = cadHatchTable();
    // The table is not tied to one document, so marks left by an earlier pass are cleared first;
    // otherwise hatches this drawing does not use would be written.
    if (table)
        for (tHatchPattern& pattern : table->patterns)
            cadPut<std::int32_t>(pattern.record, HatchEntryLayout::kInUse, 0);
    tInUse use{table, &lineTypes};
    tPatternWalk walk;
    walk.data = &use;
    engine.ForEachPattern([](tPatternWalk* w) { MarkObject(*static_cast<tInUse*>(w->data), w->object); },
                          &walk);
    // Objects inside blocks are marked too, so that a line type or hatch used only there still
    // gets its record in the file.
    StyleListbyHandle& blocks = engine.GetVirtualDrawing().GetBlocks();
    for (std::int32_t i = 0; i < blocks.GetCount(); ++i) {
        if (!HasBlockHeader(blocks, i)) {
            static bool reported = false;  // once while the program runs
            if (!std::exchange(reported, true))
                cadReport(tNoticeKind::Warning,
                          "MarkLineTypesandHatchesInThisDoc: Block index %d not found in drawing", i);
            continue;
        }
        tPatList* objects = cadBlockObjects(blocks.GetStyle(i));
        for (std::int32_t k = 0; objects && k < cadPatListCount(objects); ++k)
            MarkObject(use, cadPatListGet(objects, k));
    }
    if (images)
        *images = use.images;
    return lineTypes;
}

}  // namespace

std::vector<char> cadMarkLineTypesandHatchesInThisDoc(tDrawingDocument& engine) {
    return MarkInUse(engine, nullptr);
}

void cadSummariseDrgHeader(tDrawingDocument& engine, bool selection) {
    tVirtualDrawing& vd = engine.GetVirtualDrawing();
    std::uint8_t* header = engine.GetDrawingState().GetHeader();
    tDrawingSummary total = EmptySummary();
    std::int32_t length = kDrgHeaderLength;
    if (vd.IsChanged())
        vd.WriteTempDrawing();
    if (!selection) {
        for (int n = 0; n < vd.GetDrawingCount(); ++n) {
            const tDrawingEntry& entry = vd.GetEntry(n);
            // cadWriteDrawing passes over the same entries, so they must not add to the extents or
            // the length.
            if (!entry.changeable)
                continue;
            Widen(total, entry.summary);
            std::int32_t stored = n == vd.GetCurrentDrawing() ? vd.StreamLength() : entry.storedLength;
            // Each length includes a header, but the file has one. With H for the header length,
            // drawings of H + 500 and H + 300 and a current object of 40 bytes give H + 500 + 300
            // + 40.
            length += stored - kDrgHeaderLength;
        }
        length += static_cast<std::int32_t>(vd.CurrentObjectEnd() - vd.CurrentObject());
    }
    PutSummary(header, total);
    // Must follow PutSummary, which has just set this byte. For a selection the summary is
    // otherwise empty, and WriteMarkedObject widens it object by object.
    if (selection)
        header[DrgLayout::kMarkBits] = 0;
    cadPut(header, DrgHeaderLayout::kStreamLength, length);
}

namespace {

// Returns the bytes written, or -1 on failure. images may be null when the caller does not need
// the answer.
std::int64_t WriteSettings(tDrawingDocument& engine, tDrgSink& sink, bool* images) {
    std::uint8_t start[kSectionStartLength];
    cadPut<std::int32_t>(start, 0, kSectionStartLength);
    cadPut<std::int16_t>(start, 4, kSectionStart);
    cadPut<std::int32_t>(start, 6, 1);
    std::int64_t total = 0;
    if (cadWriteRecord(sink, start) < 0)
        return -1;
    total += kSectionStartLength;
    cadUpdateUnitDefaults(engine);
    total += cadWritePreviewBitmap(engine, sink);
    // A failure while the preview is written is asked of the sink, not read from the count added
    // above.
    if (sink.Failed())
        return -1;
    // Has to run before the two loops below, which write only what it marked.
    const std::vector<char> lineTypes = MarkInUse(engine, images);
    std::uint8_t lineTypeRecord[kLinetypeDataLength];
    // Starts at 1, so line type 0 gets no record even when elements use it.
    for (std::size_t n = 1; n < lineTypes.size(); ++n) {
        const tLineType* type = cadLineTypes().Get(static_cast<int>(n));
        if (!lineTypes[n] || !type)
            continue;
        FillLineTypeRecord(lineTypeRecord, static_cast<int>(n), *type);
        if (cadWriteRecord(sink, lineTypeRecord) < 0)
            return -1;
        total += kLinetypeDataLength;
    }
    if (const tHatchTable* hatches = cadHatchTable()) {
        for (const tHatchPattern& pattern : hatches->patterns) {
            if (cadGet<std::int32_t>(pattern.record, HatchEntryLayout::kInUse) == 0)
                continue;
            if (cadWriteRecord(sink, pattern.record) < 0)
                return -1;
            total += cadRecordLength(pattern.record);
        }
    }
    tLayerTable& layers = engine.GetLayerTable();
    // The count in the record is refreshed before the loop below copies the record, so that it
    // agrees with the layers written after it.
    cadPut(layers.record, LayerTableLayout::kCount, static_cast<std::int16_t>(layers.GetCount()));
    for (std::int16_t type : kDrgSettingsOrder) {
        const std::uint8_t* record = type == kRecLayerTable ? layers.record : engine.GetPrototype(type);
        // Works on a copy because a field of the layer table is zeroed for the file, and the
        // record in memory must keep it.
        std::vector<std::uint8_t> copy(record, record + cadRecordLength(record));
        if (type == kRecLayerTable)
            cadPut<std::int32_t>(copy.data(), 26, 0);  // the in-memory reference is meaningless in a file
        std::int32_t n = cadWriteRecord(sink, copy.data());
        if (n < 0)
            return -1;
        total += n;
    }
    for (const tLayerDef& layer : layers.layers) {
        if (cadWriteRecord(sink, layer.bytes) < 0)
            return -1;
        total += kLayerDefLength;
    }
    if (cadWriteRecordHead(sink, 6, kSectionEnd) < 0)
        return -1;
    return total + 6;
}

std::int64_t WriteBlocks(StyleListbyHandle& blocks, tDrgSink& sink, bool images) {
    // Without blocks nothing is written, not even the end record.
    if (blocks.GetCount() == 0)
        return 0;
    std::int64_t total = 0;
    std::uint8_t header[kBlockHeaderLength];
    for (std::int32_t i = 0; i < blocks.GetCount(); ++i) {
        // MarkInUse skips such an entry, but here it fails the whole store.
        if (!HasBlockHeader(blocks, i))
            return -1;
        const std::uint8_t* stored = blocks.GetStyle(i);
        // The changes below go into this copy, so the block in memory keeps its flags and its
        // object list.
        std::memcpy(header, stored, kBlockHeaderLength);
        cadPut<std::int32_t>(header, 0, kBlockHeaderLength);  // what is written, whatever the entry says
        cadPutTextField(header, BlockHeaderLayout::kName, BlockHeaderLayout::kNameSize, blocks.GetName(i));
        std::uint32_t flags = cadBlockFlags(header) & ~kBlockXrefLoading;
        bool withObjects = !(flags & kBlockXref);
        // A block made while loading goes out as a header and an end record without objects, as an
        // xref block does.
        if (flags & kBlockMadeWhileLoading) {
            flags = (flags & ~kBlockPurgedByte) | (1u << 8);
            withObjects = false;
        }
        cadSetBlockFlags(header, flags);
        cadPut<std::int32_t>(header, BlockHeaderLayout::kObjects, 0);
        if (cadWriteRecord(sink, header) < 0)
            return -1;
        total += kBlockHeaderLength;
        // Read from the stored entry, since the copy's objects field has just been set to 0.
        const tPatList* objects = cadBlockObjects(stored);
        for (std::int32_t k = 0; withObjects && objects && k < cadPatListCount(objects); ++k) {
            std::uint8_t* object = cadPatListGet(objects, k);
            std::int32_t length = tPatternHeader(object).GetObjectLength();
            if (!WriteObjects(sink, object, object + length, images))
                return -1;
            total += length;
        }
        if (cadWriteRecordHead(sink, 6, kBlockEnd) < 0)
            return -1;
        total += 6;
    }
    // One end record closes each block and a further one closes the list, so two blocks without
    // objects take 2 * (kBlockHeaderLength + 6) + 6 bytes.
    if (cadWriteRecordHead(sink, 6, kBlockEnd) < 0)
        return -1;
    return total + 6;
}

// images: set when an object holds a loaded bitmap's reference.
bool WriteHeaderAndSections(tDrawingDocument& engine, tDrgSink& sink, bool& images) {
    std::uint8_t* header = engine.GetDrawingState().GetHeader();
    // The drawing in memory gets the same header as the file. This writes to the selected drawing,
    // which is why cadWriteDrawing selects drawing 0 first.
    std::memcpy(engine.GetVirtualDrawing().DrawingStart(), header, kDrgHeaderLength);
    // The order is fixed by the file and by images: WriteSettings sets it, and only then does
    // WriteBlocks read it.
    return sink.Write(header, kDrgHeaderLength) && WriteSettings(engine, sink, &images) >= 0 &&
           WriteBlocks(engine.GetVirtualDrawing().GetBlocks(), sink, images) >= 0;
}

}  // namespace

std::int64_t cadWriteSettingsRecords(tDrawingDocument& engine, tDrgSink& sink) {
    return WriteSettings(engine, sink, nullptr);
}

std::int64_t cadWriteBlocks(StyleListbyHandle& blocks, tDrgSink& sink) {
    // Nothing is known here about image references, so the objects are searched for them.
    return WriteBlocks(blocks, sink, true);
}

bool cadWriteDrawing(tDrawingDocument& engine, tDrgSink& sink) {
    tVirtualDrawing& vd = engine.GetVirtualDrawing();
    if (vd.GetDrawingCount() > 1 && vd.SelectDrawing(0) != 0)
        return false;
    bool images = true;
    if (!WriteHeaderAndSections(engine, sink, images))
        return false;
    for (int n = 0; n < vd.GetDrawingCount(); ++n) {
        if (!vd.GetEntry(n).changeable)
            continue;
        // The drawing already selected is not selected again; a nonzero result means the selection
        // failed.
        if (n != vd.GetCurrentDrawing() && vd.SelectDrawing(n) != 0)
            return false;
        if (!WriteObjects(sink, vd.FirstObject(), vd.TopOfObjects(), images))
            return false;
    }
    // The current object is written last and by itself, after its length field has been set from
    // its real end.
    std::uint8_t* current = CloseCurrentObjectLength(vd);
    return WriteObjects(sink, current, current + tPatternHeader(current).GetObjectLength(), images);
}

namespace {

// State of the selection walk. header points to the live header of the drawing state, where the
// summary builds up, and buffer is reused from object to object.
struct tSelectionWalk {
    tDrgSink* sink;
    std::uint8_t* header;
    std::vector<std::uint8_t> buffer;
    int mark;
    bool failed = false;
};

void WriteMarkedObject(tPatternWalk* walk) {
    auto& w = *static_cast<tSelectionWalk*>(walk->data);
    tPatternHeader object(walk->object);
    // The callback can't end the walk, so after a failure the remaining objects are passed over
    // here.
    if (object.GetMark() != w.mark || w.failed)
        return;
    tDrawingSummary summary;
    std::memcpy(summary.bytes, w.header + DrgLayout::kSummary, 160);
    std::uint8_t mark = object.GetMark();
    // The live object is changed for a moment so that its mark does not enter the summary; the
    // mark must be put back, since the selection is still in use.
    object.SetMark(0);  // no mark bit in a selection file
    cadGrowExtents(summary, walk->object);
    object.SetMark(mark);
    PutSummary(w.header, summary);
    w.header[DrgLayout::kMarkBits] = 0;
    std::int32_t length = object.GetObjectLength();
    // An object longer than today's maximum size (made under a larger one) still goes whole.
    w.buffer.assign(walk->object, walk->object + length);
    // Unmarked elements become deleted records of the same length, so the object's length still
    // holds. With marks 1, 0, 1 and a wanted mark of 1, only the middle element changes, and only
    // in the copy.
    cadForEachElement(w.buffer.data(), [&](std::uint8_t* e) {
        if (cadRecordMark(e) != w.mark)
            cadPut<std::int16_t>(e, RecordHeaderLayout::kType, kRecDeleted);
        return true;
    });
    tPatternHeader(w.buffer.data()).SetMark(0);
    ZeroImageReferences(w.buffer.data());
    // Checks the copy in the form in which it would go to the file, before any of it is written.
    if (const tObjectRefusal refusal = cadLoadRefusal(w.buffer.data(), length, -1); refusal.OfPlace()) {
        RefuseObject(*w.sink, w.buffer.data(), refusal);
        w.failed = true;
        return;
    }
    if (!w.sink->Write(w.buffer.data(), static_cast<std::size_t>(length)))
        w.failed = true;
}

}  // namespace

bool cadWriteSelection(tDrawingDocument& engine, tDrgSink& sink, int mark) {
    std::uint8_t* header = engine.GetDrawingState().GetHeader();
    // Holds the header's place at the front; its summary and length are not known until the
    // objects have been written.
    if (!sink.WriteUncounted(header, kDrgHeaderLength))
        return false;
    if (cadWriteSettingsRecords(engine, sink) < 0 ||
        cadWriteBlocks(engine.GetVirtualDrawing().GetBlocks(), sink) < 0)
        return false;
    tSelectionWalk context{&sink, header, {}, mark};
    // WriteMarkedObject copies by the stored length, so the current object's length must be right
    // before the walk.
    CloseCurrentObjectLength(engine.GetVirtualDrawing());
    try {
        context.buffer.reserve(static_cast<std::size_t>(cadMaxPatternSize));
    } catch (const std::bad_alloc&) {
        cadReport(tNoticeKind::LowMemory, "Selection Save");  // and no objects written
    }
    if (context.buffer.capacity() != 0) {
        tPatternWalk walk;
        walk.changeableOnly = 1;
        walk.data = &context;
        engine.ForEachPattern(WriteMarkedObject, &walk);
    }
    if (context.failed)
        return false;
    // Read before the header is written again, so that the second header does not add to the
    // length.
    cadPut(header, DrgHeaderLayout::kStreamLength, static_cast<std::int32_t>(sink.Written()));
    if (std::fseek(sink.File(), 0, SEEK_SET) != 0)
        return false;
    return sink.Write(header, kDrgHeaderLength);
}
