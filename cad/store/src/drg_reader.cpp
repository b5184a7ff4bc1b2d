/*
 * Reads a drawing file into a document. cadReadDrgHeader opens the file, lets cadCheckDrgFile walk
 * through all of it without touching the document, then reads settings and blocks and leaves the
 * source at the first object; cadReadDrgObject is then called until it returns 0. The Walk
 * functions follow the same record layout as the reading functions, so a change to one side
 * usually needs the same change on the other. A repair attached to the document skips the check
 * and steps over bad objects. tDrgReadState carries the version and the layer mapping between the
 * calls.
 */
#include "cad/store/drg_reader.h"

#include <strings.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <initializer_list>

#include "cad/base/app_info.h"
#include "cad/store/block_create.h"
#include "cad/store/block_merge.h"
#include "cad/store/block_records.h"
#include "cad/store/byte_io.h"
#include "cad/store/drawing_document.h"
#include "cad/store/drawing_state.h"
#include "cad/store/drg_lock.h"
#include "cad/store/drg_repair.h"
#include "cad/store/drg_upgrades.h"
#include "cad/store/element_records.h"
#include "cad/store/object_check.h"
#include "cad/store/pattern_header.h"
#include "cad/store/record_stream.h"

namespace {

// The largest count that the two-byte field of the layer table can hold.
constexpr std::int32_t kMaxLayerCount = 32767;
constexpr const char* kBadObject = "Bad object (or pattern too long) in drawing.. run File/Repair on drawing";
constexpr const char* kCutObject = "File ends inside object .. run File/Repair on drawing";
constexpr const char* kNotFinite = "A coordinate or angle is not a finite number";
// Runs on across files, so that nameless blocks of two drawings read in one session get different
// names.
int gUnnamedBlocks = 0;

std::int32_t ReadCheckedObject(tDrawingDocument& engine, tDrgSource& source, std::uint8_t* buffer,
                               bool acceptBadLayer, tRepairMacro* repair);

void ReportFault(tDrgSource& source, std::int64_t at, const char* what) {
    source.Report(tNoticeKind::Error,
                  std::string(what) + "\n" + source.Path() + " at offset " + std::to_string(at));
}

// The check of an object whose layer index the load tolerates (a merge maps
// or repairs it): everything else must still pass, its elements above all.
int CheckObjectOnAnyLayer(std::uint8_t* object, std::int32_t length) {
    // cadCheckObject is told that there is one layer, so index 0 passes and any other fault still
    // shows. The real index is put back afterwards; the object has to be writable for this.
    tPatternHeader h(object);
    const std::int16_t layer = h.GetLayer();
    h.SetLayer(0);
    const int code = cadCheckObject(object, object + length, 1, 0, nullptr);
    h.SetLayer(layer);
    return code;
}

// Reads the start record of a settings section; false on a fault.
bool ReadSectionStart(tDrgSource& source, std::int64_t& total) {
    // The start record counts towards the section's total. The buffer is zeroed, so a start record
    // without a body gives 0 instead of the required 1 and is refused.
    std::int16_t type = 0;
    std::int32_t length = 0;
    std::uint8_t start[kSectionStartLength] = {};
    if (cadReadRecordHeader(source, type, length) != 0 ||
        cadReadRecordBody(source, type, length, kSectionStartLength, start) != 0)
        return false;
    total = length;
    return cadGet<std::int32_t>(start, 6) == 1;
}

// True when a settings section starts here; the position is kept.
bool AtSectionStart(tDrgSource& source) {
    // Looks at the type in place. Without six bytes left there is no head to look at, so the
    // length test has to come first.
    return source.Left() >= 6 && cadGet<std::int16_t>(source.At(source.Position()), 4) == kSectionStart;
}

// Brings a layer read from a file into the range the program expects: upper-case name, pen from 1
// to 255, line type not 0. A pen of 0 or 256 becomes cadDefaultPen. The current layer is also made
// visible.
void CorrectLayer(tLayerDef& layer, bool current) {
    // A name filling its field is cut to 31 characters, as object names are.
    layer.bytes[LayerDefLayout::kName + LayerDefLayout::kNameSize - 1] = 0;
    std::string name = layer.GetName();
    for (char& c : name)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    layer.SetName(name.c_str());
    std::int32_t pen = layer.GetPen();
    if (pen <= 0 || pen >= 256)
        cadPut(layer.bytes, LayerDefLayout::kPen, cadDefaultPen);
    if (layer.GetLineType() == 0)
        cadPut<std::int16_t>(layer.bytes, LayerDefLayout::kLineType, 1);
    if (current && !layer.IsVisible())
        layer.SetVisibility(1);
}

// Replaces a paper whose width or height is below 2 drawing units. Four zero corners, for
// instance, become a sheet 11176 wide and 8636 high around the origin, with the paper size index
// set to match.
void FixPaperDefaults(tDrawingDocument& engine) {
    std::uint8_t* d = engine.GetDrawingState().GetDrawingDefaults();
    auto at = [&](int i) { return cadGet<double>(d, DrawingDefaultsLayout::kPaper + 8 * i); };
    if (std::fabs(at(0) - at(2)) < 2 || std::fabs(at(1) - at(3)) < 2) {
        const double paper[4] = {-5588, -4318, 5588, 4318};
        for (int i = 0; i < 4; ++i)
            cadPut(d, DrawingDefaultsLayout::kPaper + 8 * i, paper[i]);
        cadPut<std::int16_t>(d, DrawingDefaultsLayout::kPaperSize, 3);
        cadPut<std::int16_t>(d, 224, 1);
    }
}

// Gives usable values to entries whose head still has a zero length or type, as can happen when a
// file announces more layers than it defines.
void RepairLayerRecords(tLayerTable& table) {
    for (int i = 0; i < table.GetCount(); ++i) {
        tLayerDef& layer = table.layers[static_cast<std::size_t>(i)];
        if (cadGet<std::int32_t>(layer.bytes, 0) != 0 && cadGet<std::int16_t>(layer.bytes, 4) != 0)
            continue;
        // Starts from a fresh entry, so that nothing of the unusable one is left over.
        layer = tLayerDef();
        cadPut<std::int32_t>(layer.bytes, 0, kLayerDefLength);
        cadPut<std::int16_t>(layer.bytes, 4, kRecLayerDef);
        cadPut<std::int16_t>(layer.bytes, LayerDefLayout::kLineType, 1);
        layer.SetVisibility(1);
        char name[8];
        std::snprintf(name, sizeof name, "A%c", static_cast<char>(i));
        layer.SetName(name);
        cadPut(layer.bytes, LayerDefLayout::kMagX, 1.0f);
        cadPut(layer.bytes, LayerDefLayout::kMagY, 1.0f);
    }
}

// Gives the first match, ignoring case, or -1.
int FindLayer(tLayerTable& table, const char* name) {
    for (int i = 0; i < table.GetCount(); ++i)
        if (strcasecmp(table.layers[static_cast<std::size_t>(i)].GetName(), name) == 0)
            return i;
    return -1;
}

}  // namespace

// Returns the bytes the section takes, 0 when no section starts here, and -1 on a fault. Without
// apply the document keeps its own settings: the version record is noted and the other records are
// skipped.
std::int64_t cadReadSettingsRecords(tDrawingDocument& engine, tDrgSource& source, bool apply,
                                    tDrgReadState& state) {
    if (!AtSectionStart(source))
        return 0;
    std::int64_t total = 0;
    if (!ReadSectionStart(source, total))
        return -1;
    // A file without a version record then counts as version 0, and cadReadDrgHeader keeps the
    // number from the drawing header.
    std::memset(state.versionRecord, 0, sizeof state.versionRecord);
    tLayerTable& layers = engine.GetLayerTable();
    int layerCount = 0;
    int counter = 0;
    for (;;) {
        std::int16_t type = 0;
        std::int32_t length = 0;
        std::int64_t at = source.Position();
        if (cadReadRecordHeader(source, type, length) != 0)
            return -1;
        // Added before the length is checked. A bad length makes the body read fail, so a wrong
        // total is not returned.
        total += length;
        if (type == kSectionEnd) {
            // Run at the end, when the drawing defaults and the layers are in place. The count
            // field is then written anew from the entries really held.
            if (apply) {
                FixPaperDefaults(engine);
                RepairLayerRecords(layers);
                cadPut(layers.record, LayerTableLayout::kCount, static_cast<std::int16_t>(layers.GetCount()));
            }
            return cadReadRecordBody(source, type, length, 0, nullptr) == 0 ? total : -1;
        }
        if (cadIsSettingsType(type) && (apply || type == kRecVersionInfo)) {
            // The layer table has its own record outside the prototypes. Without apply only a
            // version record gets this far, and it goes straight to the read state.
            std::uint8_t* record = type == kRecLayerTable ? layers.record
                                   : apply                ? engine.GetPrototype(type)
                                                          : state.versionRecord;
            // The prototype's own length limits the read. A longer record from the file is cut,
            // and a shorter one leaves the remaining fields at their defaults.
            std::int32_t capacity = apply ? cadRecordLength(record) : kVersionInfoLength;
            if (cadReadRecordBody(source, type, length, capacity, record) != 0)
                return -1;
            // The body read fills from byte 6, so the head is left out of the copy as well.
            if (type == kRecVersionInfo && apply)
                std::memcpy(state.versionRecord + 6, record + 6, kVersionInfoLength - 6);
            if (type == kRecLayerTable) {
                layerCount = cadGet<std::int16_t>(record, LayerTableLayout::kCount);
                // Tested before memory is taken for the layers: each announced layer needs
                // kLayerDefLength bytes in the rest of the file.
                if (layerCount < 0 || layerCount > kMaxLayerCount ||
                    static_cast<std::int64_t>(layerCount) * kLayerDefLength > source.Left()) {
                    ReportFault(source, at, "The layer table announces more layers than the file holds");
                    return -1;
                }
                // The old entries are freed before the list is replaced by the announced number of
                // blank ones, which the layer definitions that follow fill in order.
                layers.FreeEntries();
                layers.layers.assign(static_cast<std::size_t>(layerCount), tLayerDef());
                counter = 0;
            }
            // Some dimension fields are not taken from the file: the one at 16 is set to 1 and the
            // one at 91 to 0. The byte at 151 falls back to 0 when it is above 3.
            if (type == kRecDimDefault) {
                cadPut<std::int16_t>(record, 16, 1);
                cadPut<float>(record, 91, 0.0f);
                if (record[151] > 3)
                    record[151] = 0;
            }
            continue;
        }
        // Definitions beyond the announced count are not stored; they fall through to the skip at
        // the end of the loop.
        if (type == kRecLayerDef && apply && counter < layerCount) {
            tLayerDef& layer = layers.layers[static_cast<std::size_t>(counter)];
            // The head is set by hand, because the body read leaves the first six bytes alone.
            // RepairLayerRecords would otherwise take the entry for an unfilled one.
            cadPut<std::int32_t>(layer.bytes, 0, kLayerDefLength);
            cadPut<std::int16_t>(layer.bytes, 4, kRecLayerDef);
            if (cadReadRecordBody(source, type, length, kLayerDefLength, layer.bytes) != 0)
                return -1;
            // The current layer comes from the layer table record, so that record has to come
            // before the definitions.
            CorrectLayer(layer, counter == layers.GetCurrentLayer());
            ++counter;
            continue;
        }
        // Record types not handled above are stepped over by their length.
        if (cadReadRecordBody(source, type, length, 0, nullptr) != 0)
            return -1;
    }
}

// Merges the file's layers into a document that keeps its own and notes which index each file
// layer has there. If the document has DOOR as layer 0 and the file has WALL and DOOR, WALL is
// added, say as 1, and the correspondence becomes 1, 0. Returns like cadReadSettingsRecords.
std::int64_t cadReadLayerRecords(tDrawingDocument& engine, tDrgSource& source, tDrgReadState& state) {
    if (!AtSectionStart(source))
        return 0;
    std::int64_t total = 0;
    if (!ReadSectionStart(source, total))
        return -1;
    tLayerTable& layers = engine.GetLayerTable();
    std::uint8_t tableRecord[kLayerTableLength] = {};
    int counter = 0;
    int fileCount = 0;
    for (;;) {
        std::int16_t type = 0;
        std::int32_t length = 0;
        std::int64_t at = source.Position();
        if (cadReadRecordHeader(source, type, length) != 0)
            return -1;
        total += length;
        if (type == kRecLayerTable) {
            if (cadReadRecordBody(source, type, length, kLayerTableLength, tableRecord) != 0)
                return -1;
            fileCount = cadGet<std::int16_t>(tableRecord, LayerTableLayout::kCount);
            if (fileCount < 0 || static_cast<std::int64_t>(fileCount) * kLayerDefLength > source.Left()) {
                ReportFault(source, at, "The layer table announces more layers than the file holds");
                return -1;
            }
            // Only ever grown, so entries beyond this file's count may be left from an earlier
            // use.
            if (state.correspondence.size() < static_cast<std::size_t>(fileCount))
                state.correspondence.resize(static_cast<std::size_t>(fileCount));
            counter = 0;
        } else if (type == kRecLayerDef) {
            tLayerDef layer;
            if (cadReadRecordBody(source, type, length, kLayerDefLength, layer.bytes) != 0)
                return -1;
            CorrectLayer(layer, false);
            // A definition beyond the announced count has no place in the correspondence and adds
            // no layer.
            if (counter < fileCount) {
                // A layer whose name the document already has keeps the document's pen, line type
                // and visibility; only the index is noted.
                int index = FindLayer(layers, layer.GetName());
                if (index < 0) {
                    index = layers.Add(layer.GetName());
                    // The whole definition from the file replaces the entry that Add made, and the
                    // new layer becomes the current one.
                    layers.layers[static_cast<std::size_t>(index)] = layer;
                    layers.SetCurrentLayer(index);
                }
                state.correspondence[static_cast<std::size_t>(counter)] = static_cast<std::int16_t>(index);
            }
            ++counter;
        } else if (type == kSectionEnd) {
            return cadReadRecordBody(source, type, length, 0, nullptr) == 0 ? total : -1;
        } else if (cadReadRecordBody(source, type, length, 0, nullptr) != 0) {
            return -1;
        }
    }
}

// Reads blocks, each made of a header, its objects and a kBlockEnd record; one more kBlockEnd
// closes the section. An empty section is that closing record alone. Returns the bytes read, -1 on
// a fault, or 0 with the position put back when something else starts here.
std::int64_t cadReadBlocks(tDrawingDocument& engine, tDrgSource& source, tDrgReadState& state) {
    const std::int64_t start = source.Position();
    std::int16_t type = 0;
    std::int32_t length = 0;
    if (cadReadRecordHeader(source, type, length) != 0 || (type != kRecBlockHeader && type != kBlockEnd)) {
        source.Seek(start);
        return 0;
    }
    StyleListbyHandle& blocks = engine.GetVirtualDrawing().GetBlocks();
    // One buffer serves all objects. ReadCheckedObject refuses anything longer than
    // cadMaxPatternSize, so each accepted object fits.
    std::vector<std::uint8_t> buffer(static_cast<std::size_t>(cadMaxPatternSize));
    std::uint8_t header[kBlockHeaderLength];
    int keyCounter = 0;
    while (type == kRecBlockHeader) {
        std::int64_t at = source.Position() - 6;
        // Cleared for each block, so that a short header does not inherit fields from the block
        // before.
        std::memset(header, 0, sizeof header);
        if (cadReadRecordBody(source, type, length, kBlockHeaderLength, header) != 0)
            return -1;
        char name[BlockHeaderLayout::kNameSize] = {};
        std::memcpy(name, header + BlockHeaderLayout::kName, 32);  // the 33rd byte stays 0
        if (name[0] == 0)
            std::snprintf(name, sizeof name, "_BLANK%d", gUnnamedBlocks++);
        // Files before version 300 take their keys from the order of the blocks: 0, 1, 2 and so
        // on. This is why state.version has to be final before this call.
        std::int32_t key =
            state.version >= 300 ? cadGet<std::int32_t>(header, RecordHeaderLayout::kKey) : keyCounter++;
        if (key < 0 || key > 32767) {
            ReportFault(source, at, "Block header with a key outside 0 to 32767");
            return -1;
        }
        // The head is rebuilt, since the record is stored at full length even when the file's was
        // shorter.
        cadPut<std::int32_t>(header, 0, kBlockHeaderLength);
        cadPut<std::int16_t>(header, 4, kRecBlockHeader);
        cadPut(header, RecordHeaderLayout::kKey, key);
        cadPutTextField(header, BlockHeaderLayout::kName, BlockHeaderLayout::kNameSize, name);
        // The object field, the loading flag and the summary are reset, because they describe
        // contents that have not been read yet.
        cadPut<std::int32_t>(header, BlockHeaderLayout::kObjects, 0);
        cadSetBlockFlags(header, cadBlockFlags(header) & ~kBlockXrefLoading);
        tDrawingSummary summary;  // widened again by each object read
        cadInitDrawingEntry(summary);
        std::memcpy(header + BlockHeaderLayout::kSummary, summary.bytes, SummaryLayout::kSize);
        // A negative result is taken as a repeated key. A repeated name is found by looking the
        // key up again below.
        if (blocks.AddWithHandle(name, kBlockHeaderLength, header) < 0) {
            ReportFault(source, at, "Block header repeats a block key");
            return -1;
        }
        // A name met before keeps its first block: this key then names none.
        std::uint8_t* added = blocks.GetByHandle(key);
        if (added == nullptr) {
            ReportFault(source, at, "Block header repeats a block name");
            return -1;
        }
        cadNewBlockObjects(added);
        for (;;) {
            at = source.Position();
            if (cadReadRecordHeader(source, type, length) != 0) {
                ReportFault(source, at, "File ends inside the blocks section");
                return -1;
            }
            if (type != kRecPatternHeader)
                break;
            // The head was read just to learn the type. ReadCheckedObject wants the whole object,
            // so the position goes back to its start.
            source.Seek(at);
            // Any layer index is accepted here. No repair is passed, so a damaged object ends the
            // read even while a repair is running.
            if (ReadCheckedObject(engine, source, buffer.data(), true, nullptr) == 0)
                return -1;
            cadMarkPattern(buffer.data(), 0);
            // The upgrade has to stay on the left of the test: it must run for each object, while
            // the notice is shown once.
            if (cadUpgradeDataItems(buffer.data()) && !state.fileblockNoticeShown) {
                state.fileblockNoticeShown = true;
                source.Report(tNoticeKind::Information, "This drawing contains fileblocks.");
            }
            cadFixBitmapRecords(buffer.data(), cadMaxPatternSize);
            cadMarkBlockReferences(buffer.data());
            // The changes to the buffer come before the object is handed to the block.
            cadUpgradeOldRecords(engine, buffer.data(), state.version);
            cadAddPatternToBlock(blocks, buffer.data(), key);
        }
        if (type != kBlockEnd || cadReadRecordBody(source, type, length, 0, nullptr) != 0) {
            ReportFault(source, at, "Block without its closing record");
            return -1;
        }
        // The next head is either another block or the record that closes the section.
        at = source.Position();
        if (cadReadRecordHeader(source, type, length) != 0) {
            ReportFault(source, at, "File ends inside the blocks section");
            return -1;
        }
    }
    if (type != kBlockEnd || cadReadRecordBody(source, type, length, 0, nullptr) != 0) {
        ReportFault(source, source.Position() - 6, "Blocks section without its closing record");
        return -1;
    }
    return source.Position() - start;
}

namespace {

// Reads and checks one object; its length, or 0 at the end or on a fault
// (reported). With a repair attached, an object with a bad header is noted
// and skipped, and the other faults are left to the repair's own check.
std::int32_t ReadCheckedObject(tDrawingDocument& engine, tDrgSource& source, std::uint8_t* buffer,
                               bool acceptBadLayer, tRepairMacro* repair) {
    // Goes round again only in a repair, after a bad header has been noted and the next object
    // found. Otherwise the first pass returns.
    for (;;) {
        const std::int64_t at = source.Position();
        // The regular end of the file: 0 without a report.
        if (source.Left() == 0)
            return 0;
        if (source.Left() < kPatternHeaderLength) {
            if (!repair)
                ReportFault(source, at, kCutObject);
            return 0;
        }
        const std::uint8_t* head = source.At(at);
        std::int32_t length = cadGet<std::int32_t>(head, PatternLayout::kObjectLength);
        // The object length is trusted for the read below only after the header has the right type
        // and size and the length lies between a bare header and cadMaxPatternSize.
        if (cadRecordLength(head) != kPatternHeaderLength || cadRecordType(head) != kRecPatternHeader ||
            length < kPatternHeaderLength || length > cadMaxPatternSize) {
            if (!repair) {
                ReportFault(source, at, kBadObject);
                return 0;
            }
            repair->NoteBadObject(head, at);
            source.Seek(at + 1);  // the search starts behind the bad header
            // The search has to end beyond the bad header. Without the position test, finding the
            // same spot again would loop forever.
            if (!repair->FindNextObject(source) || source.Position() <= at)
                return 0;
            continue;
        }
        if (length > source.Left()) {
            if (!repair)
                ReportFault(source, at, kCutObject);
            return 0;
        }
        // Fits both ways: the length was held against the rest of the file and against
        // cadMaxPatternSize, which is the size the buffer must have.
        source.Read(buffer, length);
        // Names cut to 15 characters when they are not terminated; a repair
        // leaves such an object to its own check, which refuses it.
        if (!repair) {
            buffer[PatternLayout::kParentName + PatternLayout::kNameSize - 1] = 0;
            buffer[PatternLayout::kName + PatternLayout::kNameSize - 1] = 0;
        }
        int code = cadCheckObject(buffer, buffer + length, engine.GetLayerTable().GetCount(), 0, nullptr);
        // A bad layer may hide further faults, so the object is checked once more as if its layer
        // were right.
        if (code == kCheckLayer && acceptBadLayer)
            code = CheckObjectOnAnyLayer(buffer, length);
        // Deleted elements and hatch elements are reported by the check but do not stop a load.
        if (code != 0 && code != kCheckDeletedElements && code != kCheckHatchElements && !repair) {
            ReportFault(source, at, kBadObject);
            return 0;
        }
        return length;
    }
}

}  // namespace

namespace {

bool Finite(const std::uint8_t* record, std::int32_t offset, bool single) {
    return single ? std::isfinite(cadGet<float>(record, offset))
                  : std::isfinite(cadGet<double>(record, offset));
}

// The first field of a list (offset, single precision) that is not a finite
// number and lies inside the record's length; -1 when all are.
std::int32_t FirstNonFinite(const std::uint8_t* record, std::int32_t length,
                            std::initializer_list<std::pair<std::int32_t, bool>> fields) {
    // A field that does not lie wholly inside the record is passed over. A single at offset 60
    // needs 64 bytes, so it is not read from a record of 62.
    for (const auto& [offset, single] : fields)
        if (offset + (single ? 4 : 8) <= length && !Finite(record, offset, single))
            return offset;
    return -1;
}

// Doubles from first to last (inclusive) as one list of coordinates.
std::int32_t FirstNonFiniteRun(const std::uint8_t* record, std::int32_t length, std::int32_t first,
                               std::int32_t last) {
    // Expects doubles without gaps between first and last, since it moves 8 bytes at a time.
    for (std::int32_t offset = first; offset <= last && offset + 8 <= length; offset += 8)
        if (!Finite(record, offset, false))
            return offset;
    return -1;
}

// Gives the offset from the start of the element, or -1. Types without a case are not examined and
// count as finite.
std::int32_t ElementNonFinite(const std::uint8_t* e, std::int32_t length) {
    switch (cadRecordType(e)) {
        case kRecLine:
            return FirstNonFiniteRun(e, length, LineLayout::kX1, LineLayout::kY2);
        case kRecArc: {
            // Coordinates first, as a run of doubles, then the single-precision fields, so the
            // lowest bad coordinate is the one reported.
            const std::int32_t at = FirstNonFiniteRun(e, length, ArcLayout::kStartX, ArcLayout::kEndY);
            return at >= 0 ? at
                           : FirstNonFinite(e, length,
                                            {{ArcLayout::kWidth, true},
                                             {ArcLayout::kAspect, true},
                                             {ArcLayout::kAngle, true}});
        }
        case kRecText: {
            const std::int32_t at = FirstNonFiniteRun(e, length, TextLayout::kX, TextLayout::kP2Y);
            return at >= 0
                       ? at
                       : FirstNonFinite(e, length, {{TextLayout::kHeight, true}, {TextLayout::kWidth, true}});
        }
        case kRecLinearDim:
        // Both dimension types are read with the linear layout over this range.
        case kRecRadialDim:
            return FirstNonFiniteRun(e, length, LinearDimLayout::kX1, LinearDimLayout::kP2Y);
        case kRecAngularDim: {
            const std::int32_t at =
                FirstNonFiniteRun(e, length, AngularDimLayout::kCentreX, AngularDimLayout::kP2Y);
            return at >= 0 ? at
                           : FirstNonFiniteRun(e, length, AngularDimLayout::kTextX, AngularDimLayout::kTextY);
        }
        case kRecArrow: {
            const std::int32_t at = FirstNonFiniteRun(e, length, ArrowLayout::kX1, ArrowLayout::kY2);
            return at >= 0
                       ? at
                       : FirstNonFinite(e, length,
                                        {{ArrowLayout::kHeadLength, true}, {ArrowLayout::kHeadWidth, true}});
        }
        case kRecDataItem:
            return FirstNonFiniteRun(e, length, DataItemLayout::kX, DataItemLayout::kY);
        case kRecPoint:
            return FirstNonFiniteRun(e, length, PointLayout::kX, PointLayout::kY);
        case kRecBlockInsert:
            return FirstNonFinite(e, length,
                                  {{InsertLayout::kX, false},
                                   {InsertLayout::kY, false},
                                   {InsertLayout::kScaleX, false},
                                   {InsertLayout::kScaleY, false},
                                   {InsertLayout::kRotation, false}});
        case kRecPolyline: {
            std::int32_t at = FirstNonFinite(
                e, length, {{PolylineLayout::kStartWidth, true}, {PolylineLayout::kEndWidth, true}});
            // Stops at the first bad vertex. FirstNonFinite passes over fields beyond the
            // element's length, so a vertex count too large for the record reads nothing behind
            // it.
            for (int i = 0, n = cadPolylineVertexCount(e); at < 0 && i < n; ++i) {
                const std::int32_t v = cadPolylineVertex(i);
                at = FirstNonFinite(e, length,
                                    {{v + PolylineLayout::kVx, false},
                                     {v + PolylineLayout::kVy, false},
                                     {v + PolylineLayout::kVStartWidth, true},
                                     {v + PolylineLayout::kVEndWidth, true}});
            }
            return at;
        }
        case kRecNewBitmap: {
            using L = BitmapLayout;
            std::int32_t at = FirstNonFinite(e, length,
                                             {{L::kX, false},
                                              {L::kY, false},
                                              {L::kPixelSizeX, false},
                                              {L::kPixelSizeY, false},
                                              {L::kRotation, false}});
            // The count itself may lie beyond a short record; it is then taken as 0, and a
            // negative count runs no loop.
            const int count = L::kClipCount + 2 <= length ? cadGet<std::int16_t>(e, L::kClipCount) : 0;
            for (int i = 0; at < 0 && i < count; ++i) {
                const std::int32_t v = L::kClipVertices + i * L::kVertexSize;
                // One clip vertex: two doubles, at v and v + 8.
                at = FirstNonFiniteRun(e, length, v, v + 8);
            }
            return at;
        }
        default:
            return -1;
    }
}

}  // namespace

// Gives the offset of the first bad number from the start of the object, so a caller can add it to
// the object's place in the file. The header is looked at first, then the elements in order. -1
// means that none was found.
std::int32_t cadNonFiniteField(const std::uint8_t* object, std::int32_t length) {
    std::int32_t at = FirstNonFiniteRun(object, length, PatternLayout::kHookX, PatternLayout::kMaxY);
    if (at < 0)
        at = FirstNonFinite(object, length,
                            {{PatternLayout::kScaleX, true},
                             {PatternLayout::kScaleY, true},
                             {PatternLayout::kRotation, true}});
    if (at >= 0)
        return at;
    for (std::int32_t e = kPatternHeaderLength; e < length;) {
        const std::int32_t elementLength = cadCheckedLength(object + e, object + length);
        // An element without a usable length ends the walk, as there is no way to find the next
        // one.
        if (elementLength == 0)
            return -1;
        const std::int32_t inside = ElementNonFinite(object + e, elementLength);
        // An element at 200 with a bad field at its offset 20 gives 220.
        if (inside >= 0)
            return e + inside;
        e += elementLength;
    }
    return -1;
}

// Judges one object by the loader's rules and leaves its bytes as they were. A negative layerCount
// accepts any layer index. The finite-number test runs only when the structure passed, because it
// walks the elements by their lengths.
tObjectRefusal cadLoadRefusal(std::uint8_t* object, std::int32_t length, int layerCount) {
    tObjectRefusal refusal;
    // Without a complete header the name fields touched below would lie outside the object.
    if (length < kPatternHeaderLength) {
        refusal.check = kCheckHeader;
        return refusal;
    }
    // The reader ends both names by force before its check, so the same is done here for the time
    // of the check. The two bytes are put back before the return.
    std::uint8_t* ends[] = {object + PatternLayout::kParentName + PatternLayout::kNameSize - 1,
                            object + PatternLayout::kName + PatternLayout::kNameSize - 1};
    const std::uint8_t kept[] = {*ends[0], *ends[1]};
    *ends[0] = *ends[1] = 0;
    const int code = layerCount < 0 ? CheckObjectOnAnyLayer(object, length)
                                    : cadCheckObject(object, object + length, layerCount, 0, nullptr);
    if (code != 0 && code != kCheckDeletedElements && code != kCheckHatchElements)
        refusal.check = code;
    else
        refusal.notFinite = cadNonFiniteField(object, length);
    *ends[0] = kept[0];
    *ends[1] = kept[1];
    return refusal;
}

// Gives a piece of a sentence, to follow whatever names the object, and an empty text when nothing
// was refused.
const char* cadRefusalReason(const tObjectRefusal& refusal) {
    switch (refusal.check) {
        case 0:
            return refusal.notFinite >= 0 ? "a coordinate or angle is not a finite number" : "";
        case kCheckLayer:
            return "its layer is not in the drawing's layer table";
        case kCheckWorld:
            return "it extends beyond the edge of the world";
        default:
            return "its records are damaged";
    }
}

namespace {

// Returns false so that a caller can report a fault and fail in one statement.
bool Refuse(tDrgSource& source, std::int64_t at, const char* what) {
    ReportFault(source, at, what);
    return false;
}

// One object as the reader checks it, without keeping it; layerCount -1 takes
// any layer index.
bool WalkObject(tDrgSource& source, std::vector<std::uint8_t>& buffer, int layerCount) {
    // On success the source stands behind the object; on a refusal it stays at the object's start.
    const std::int64_t at = source.Position();
    if (source.Left() < kPatternHeaderLength)
        return Refuse(source, at, kCutObject);
    const std::uint8_t* head = source.At(at);
    const std::int32_t length = cadGet<std::int32_t>(head, PatternLayout::kObjectLength);
    if (cadRecordLength(head) != kPatternHeaderLength || cadRecordType(head) != kRecPatternHeader ||
        length < kPatternHeaderLength || length > cadMaxPatternSize)
        return Refuse(source, at, kBadObject);
    if (length > source.Left())
        return Refuse(source, at, kCutObject);
    // Copied because the check writes to the name fields for a moment, and a mapped file is
    // read-only memory.
    std::memcpy(buffer.data(), head, static_cast<std::size_t>(length));
    const tObjectRefusal refusal = cadLoadRefusal(buffer.data(), length, layerCount);
    if (refusal.check != 0)
        return Refuse(source, at, kBadObject);
    // Reports the place of the bad number itself, not the start of the object.
    if (refusal.notFinite >= 0)
        return Refuse(source, at + refusal.notFinite, kNotFinite);
    source.Seek(at + length);
    return true;
}

// The header lies at the start of the file, so an offset in it is also the file offset that is
// reported.
bool WalkHeader(tDrgSource& source, const std::uint8_t* header) {
    std::initializer_list<std::pair<std::int32_t, bool>> fields = {{DrgLayout::kReferenceX, false},
                                                                   {DrgLayout::kReferenceY, false},
                                                                   {DrgLayout::kScale, true},
                                                                   {DrgLayout::kOriginX, false},
                                                                   {DrgLayout::kOriginY, false}};
    std::int32_t bad = FirstNonFinite(header, kDrgHeaderLength, fields);
    // The header's own units factor counts only for user-defined units.
    if (bad < 0 && header[DrgLayout::kUnitsCode] == 3)
        bad = FirstNonFinite(header, kDrgHeaderLength, {{DrgLayout::kUnitsFactor, false}});
    return bad < 0 || Refuse(source, bad, kNotFinite);
}

// The settings section: every record within the file, a sound layer count,
// finite drawing defaults. Notes the version and the file's layer count.
bool WalkSettings(tDrgSource& source, int& version, int& layerCount) {
    // A file without a settings section is accepted, with version and layerCount left as the
    // caller set them.
    if (!AtSectionStart(source))
        return true;
    const std::int64_t start = source.Position();
    std::int64_t total = 0;
    if (!ReadSectionStart(source, total))
        return Refuse(source, start, "The drawing has a bad header: its settings section starts wrongly");
    for (;;) {
        const std::int64_t at = source.Position();
        std::int16_t type = 0;
        std::int32_t length = 0;
        if (cadReadRecordHeader(source, type, length) != 0)
            return Refuse(source, at, "File ends inside the settings section");
        if (type == kRecLayerTable) {
            std::uint8_t table[kLayerTableLength] = {};
            if (cadReadRecordBody(source, type, length, kLayerTableLength, table) != 0)
                return false;
            // Handed back to cadCheckDrgFile, which holds the objects' layer indexes against it
            // when the file's own settings are to be used.
            layerCount = cadGet<std::int16_t>(table, LayerTableLayout::kCount);
            if (layerCount < 0 || layerCount > kMaxLayerCount ||
                static_cast<std::int64_t>(layerCount) * kLayerDefLength > source.Left())
                return Refuse(source, at, "The layer table announces more layers than the file holds");
        } else if (type == kRecVersionInfo) {
            std::uint8_t record[kVersionInfoLength] = {};
            if (cadReadRecordBody(source, type, length, kVersionInfoLength, record) != 0)
                return false;
            // Only a complete version record counts, and it can raise the number from the drawing
            // header but not lower it.
            if (length >= kVersionInfoLength)
                version = std::max(version, cadGet<std::int32_t>(record, kVersionNumberOffset));
        } else if (type == kRecDrawingDefaults) {
            std::uint8_t d[kDrawingDefaultsLength] = {};
            if (cadReadRecordBody(source, type, length, kDrawingDefaultsLength, d) != 0)
                return false;
            using L = DrawingDefaultsLayout;
            // A short record is tested only as far as it reaches.
            const std::int32_t bad = FirstNonFinite(d, std::min(length, kDrawingDefaultsLength),
                                                    {{L::kScale, false},
                                                     {L::kOriginX, false},
                                                     {L::kOriginY, false},
                                                     {L::kPaper, false},
                                                     {L::kPaper + 8, false},
                                                     {L::kPaper + 16, false},
                                                     {L::kPaper + 24, false}});
            // The body was read to offset 6 of d, so offsets in d and offsets from the record's
            // head in the file agree.
            if (bad >= 0)
                return Refuse(source, at + bad, kNotFinite);
        } else if (cadReadRecordBody(source, type, length, 0, nullptr) != 0) {
            return false;
        } else if (type == kSectionEnd) {
            // The condition before this one has already skipped the end record's body, so the
            // source now stands right behind the section.
            return true;
        }
    }
}

// The blocks section, as cadReadBlocks reads it.
bool WalkBlocks(tDrgSource& source, int version, std::vector<std::uint8_t>& buffer) {
    const std::int64_t start = source.Position();
    std::int16_t type = 0;
    std::int32_t length = 0;
    // No blocks section here: the position goes back, since the head just read belongs to the
    // first object.
    if (cadReadRecordHeader(source, type, length) != 0 || (type != kRecBlockHeader && type != kBlockEnd)) {
        source.Seek(start);
        return true;
    }
    std::uint8_t header[kBlockHeaderLength];
    while (type == kRecBlockHeader) {
        std::int64_t at = source.Position() - 6;
        std::memset(header, 0, sizeof header);
        if (cadReadRecordBody(source, type, length, kBlockHeaderLength, header) != 0)
            return false;
        const std::int32_t key = cadGet<std::int32_t>(header, RecordHeaderLayout::kKey);
        // Older files have their keys counted on loading, so the stored value is not judged.
        if (version >= 300 && (key < 0 || key > 32767))
            return Refuse(source, at, "Block header with a key outside 0 to 32767");
        for (;;) {
            at = source.Position();
            if (cadReadRecordHeader(source, type, length) != 0)
                return Refuse(source, at, "File ends inside the blocks section");
            if (type != kRecPatternHeader)
                break;
            source.Seek(at);
            // -1, because cadReadBlocks also accepts objects of a block on any layer.
            if (!WalkObject(source, buffer, -1))
                return false;
        }
        if (type != kBlockEnd || cadReadRecordBody(source, type, length, 0, nullptr) != 0)
            return Refuse(source, at, "Block without its closing record");
        at = source.Position();
        if (cadReadRecordHeader(source, type, length) != 0)
            return Refuse(source, at, "File ends inside the blocks section");
    }
    if (type != kBlockEnd || cadReadRecordBody(source, type, length, 0, nullptr) != 0)
        return Refuse(source, source.Position() - 6, "Blocks section without its closing record");
    return true;
}

}  // namespace

// Walks settings, blocks and objects in file order and reports the first fault. The document is
// not involved, and the position is put back whether the file passes or not. A negative layerCount
// turns the layer test off; otherwise the file's own layer count, if it has one, replaces the
// number given.
bool cadCheckDrgFile(tDrgSource& source, const std::uint8_t* header, int layerCount) {
    const std::int64_t kept = source.Position();
    std::vector<std::uint8_t> buffer(static_cast<std::size_t>(cadMaxPatternSize));
    // Four characters and a closing 0, so that atoi stops at the end of the field.
    char format[5] = {};
    std::memcpy(format, header + DrgLayout::kFormat, 4);
    int version = std::atoi(format);
    int fileLayers = -1;
    source.Seek(kDrgHeaderLength);
    bool sound = WalkHeader(source, header) && WalkSettings(source, version, fileLayers) &&
                 WalkBlocks(source, version, buffer);
    // What is left behind the blocks is the objects' share of the file, needed for the length test
    // below.
    const std::int64_t objects = source.Left();
    if (layerCount >= 0 && fileLayers >= 0)
        layerCount = fileLayers;
    while (sound && source.Left() > 0)
        sound = WalkObject(source, buffer, layerCount);
    // The stored stream length counts the header and the objects; a selection
    // file stores its whole size instead, and old files may store less. Only
    // a file too short for either lost objects at their end.
    const std::int64_t stored = cadGet<std::int32_t>(header, DrgHeaderLayout::kStreamLength);
    // If the stored length is the header plus 900 bytes and the objects take 850, 50 bytes are
    // missing and the file is refused. A stored length equal to the file size is the selection
    // case and passes.
    if (sound && stored > kDrgHeaderLength && stored != source.Size() &&
        stored - kDrgHeaderLength > objects) {
        const std::string what = "File ends before its last object (" +
                                 std::to_string(stored - kDrgHeaderLength - objects) +
                                 " bytes missing) .. run File/Repair on drawing";
        sound = Refuse(source, source.Size(), what.c_str());
    }
    source.Seek(kept);
    return sound;
}

// Reads the next object into the buffer, which must hold cadMaxPatternSize bytes, and gives it a
// sequence number of this document. Returns its length, or 0 at the end or on a fault. In a
// repair, an object that WriteObject does not accept is left behind and the search goes on.
std::int32_t cadReadDrgObject(tDrawingDocument& engine, tDrgSource& source, std::uint8_t* buffer, int mark,
                              bool acceptBadLayer) {
    tRepairMacro* repair = cadRepairOf(engine);
    for (;;) {
        std::int32_t length = ReadCheckedObject(engine, source, buffer, acceptBadLayer, repair);
        if (length == 0)
            return 0;
        tPatternHeader object(buffer);
        object.SetMark(static_cast<std::uint8_t>(mark));
        tRecordFlags flags = object.Flags();
        // Set here whatever the file held.
        flags.SetVisible(true);
        flags.SetClipped(true);
        tVirtualDrawing& vd = engine.GetVirtualDrawing();
        // An unnamed object is named after the number it had in the file,
        // which the sequence counter then stays above.
        if (strcasecmp(object.GetName(), "_") == 0) {
            // An object named _ with number 42 in the file becomes P42. This has to happen before
            // the number is replaced below.
            char name[PatternLayout::kNameSize];
            std::snprintf(name, sizeof name, "P%ld", static_cast<long>(object.GetSequence()));
            object.SetName(name);
        }
        // Needs the number from the file as well, so it also comes before SetSequence.
        cadKeepSequenceAbove(buffer, vd);
        vd.SetObjectCounter(vd.GetObjectCounter() + 1);
        object.SetSequence(vd.GetObjectCounter());
        if (!repair || repair->WriteObject(buffer) == 0)
            return length;
        // WriteObject turned the object down, so the source is moved to the next one before
        // another try.
        if (!repair->FindNextObject(source))
            return 0;
    }
}

// Prepares a load up to the first object. Returns 0, or -1 after a fault. The source has to stay
// open afterwards, because the objects are read from it.
int cadReadDrgHeader(tDrawingDocument& engine, const std::string& path, std::uint8_t* header, bool noApply,
                     tDrgSource& source, tDrgReadState& state) {
    if (!source.Open(path)) {
        source.Report(tNoticeKind::Error, "Can't open file " + path);
        return -1;
    }
    if (!source.Read(header, kDrgHeaderLength)) {
        ReportFault(source, source.Size(), "File ends inside the drawing header");
        return -1;
    }
    if (header[DrgLayout::kSignature] != kDrgSignature || cadRecordType(header) != kRecDrgHeader) {
        source.Report(tNoticeKind::Error, "Not a " + GetAppInfo()->GetProduct() + " Windows file");
        return -1;
    }
    char format[5] = {};
    std::memcpy(format, header + DrgLayout::kFormat, 4);
    state.version = std::atoi(format);
    // The file's settings are taken over only into an empty drawing. A drawing with contents keeps
    // its own, and its caller has to map the layers.
    const bool apply = !noApply && engine.GetVirtualDrawing().DrawingIsEmpty();
    const bool repairing = cadRepairOf(engine) != nullptr;
    // The whole file is checked before anything in memory changes; a repair
    // reads what it can instead.
    if (!repairing && !cadCheckDrgFile(source, header, apply ? engine.GetLayerTable().GetCount() : -1))
        return -1;
    if (cadReadSettingsRecords(engine, source, apply, state) < 0) {
        if (!repairing)
            source.Report(tNoticeKind::Warning, "Drawing " + path +
                                                    " has a bad header. Load Aborted.\nTry running "
                                                    "File/Repair on this drawing");
        return -1;
    }
    // A header with 250 and a version record with 310 give 310. Both the settings upgrade and the
    // rule for block keys use the result, so it is settled before them.
    state.version = std::max(state.version, cadGet<std::int32_t>(state.versionRecord, kVersionNumberOffset));
    if (apply)
        cadUpgradeSettings(engine, state.version);
    // Noted before the blocks are read, so that cadLoadXrefs can tell the ones this file added
    // from those already there.
    const std::int32_t firstBlock = engine.GetVirtualDrawing().GetBlocks().GetCount();
    if (cadReadBlocks(engine, source, state) < 0) {
        if (!repairing)
            source.Report(tNoticeKind::Warning, "Drawing " + path +
                                                    " has a bad header. Load Aborted.\nTry running "
                                                    "File/Repair on this drawing");
        return -1;
    }
    // Receives the drawing's path along with the index of the first new block.
    cadLoadXrefs(engine, firstBlock, path);
    return 0;
}

// Tells whether a layer is named in a list separated by commas or blanks, ignoring case: "WALL,
// door" contains DOOR. An empty selection, or one that starts with @ or *, takes in all layers.
bool cadLayerInSelection(const std::string& selection, const std::string& layerName) {
    if (selection.empty() || selection[0] == '@' || selection[0] == '*')
        return true;
    // Only the first 1000 characters are looked at, so a name beyond them is not found.
    std::string text = selection.substr(0, 1000);
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && (text[i] == ',' || text[i] == ' '))
            ++i;
        std::size_t end = text.find_first_of(", ", i);
        if (end == std::string::npos)
            end = text.size();
        // A name is compared by its first 34 characters. It is empty when separators end the text,
        // and then matches nothing.
        std::string name = text.substr(i, std::min<std::size_t>(end - i, 34));
        if (!name.empty() && strcasecmp(name.c_str(), layerName.c_str()) == 0)
            return true;
        // Goes on from the real end of the name, even when it was cut for the comparison.
        i = end;
    }
    return false;
}

namespace {

// Set from outside through cadSetDrawingLoader, so this code can start a load without knowing the
// function that does it.
tDrawingLoader gDrawingLoader = nullptr;

}  // namespace

void cadSetDrawingLoader(tDrawingLoader loader) {
    gDrawingLoader = loader;
}

std::int16_t cadLoadDrawingFile(tDrawingDocument& engine, const tDrgLoadRequest& request) {
    // -1 as long as no loader has been set.
    return gDrawingLoader != nullptr ? gDrawingLoader(engine, request) : -1;
}
