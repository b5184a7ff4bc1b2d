#include "cad/store/drg_reader.h"

#include <strings.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "cad/store/block_create.h"
#include "cad/store/block_merge.h"
#include "cad/store/block_records.h"
#include "cad/store/byte_io.h"
#include "cad/store/drg_lock.h"
#include "cad/store/drg_repair.h"
#include "cad/store/drg_upgrades.h"
#include "cad/store/object_check.h"
#include "cad/store/pattern_header.h"
#include "cad/base/app_info.h"
#include "cad/store/drawing_document.h"

namespace {

constexpr std::int32_t kMaxLayerCount = 32767;
int gUnnamedBlocks = 0;

std::int32_t ReadCheckedObject(tDrawingDocument& engine, tDrgSource& source, std::uint8_t* buffer,
                               bool acceptBadLayer, tRepairMacro* repair);

void ReportFault(tDrgSource& source, std::int64_t at, const char* what) {
    source.Report(tNoticeKind::Error,
                  std::string(what) + "\n" + source.Path() + " at offset " + std::to_string(at));
}

// Reads the start record of a settings section; false on a fault.
bool ReadSectionStart(tDrgSource& source, std::int64_t& total) {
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
    return source.Left() >= 6 && cadGet<std::int16_t>(source.At(source.Position()), 4) == kSectionStart;
}

void CorrectLayer(tLayerDef& layer, bool current) {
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

void RepairLayerRecords(tLayerTable& table) {
    for (int i = 0; i < table.GetCount(); ++i) {
        tLayerDef& layer = table.layers[static_cast<std::size_t>(i)];
        if (cadGet<std::int32_t>(layer.bytes, 0) != 0 && cadGet<std::int16_t>(layer.bytes, 4) != 0)
            continue;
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

int FindLayer(tLayerTable& table, const char* name) {
    for (int i = 0; i < table.GetCount(); ++i)
        if (strcasecmp(table.layers[static_cast<std::size_t>(i)].GetName(), name) == 0)
            return i;
    return -1;
}

}  // namespace

std::int64_t cadReadSettingsRecords(tDrawingDocument& engine, tDrgSource& source, bool apply,
                                    tDrgReadState& state) {
    if (!AtSectionStart(source))
        return 0;
    std::int64_t total = 0;
    if (!ReadSectionStart(source, total))
        return -1;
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
        total += length;
        if (type == kSectionEnd) {
            if (apply) {
                FixPaperDefaults(engine);
                RepairLayerRecords(layers);
                cadPut(layers.record, LayerTableLayout::kCount, static_cast<std::int16_t>(layers.GetCount()));
                if (tRepairMacro* repair = cadRepairOf(engine))
                    repair->WriteLayerState();
            }
            return cadReadRecordBody(source, type, length, 0, nullptr) == 0 ? total : -1;
        }
        if (cadIsSettingsType(type) && (apply || type == kRecVersionInfo)) {
            std::uint8_t* record = type == kRecLayerTable ? layers.record
                                   : apply                ? engine.GetPrototype(type)
                                                          : state.versionRecord;
            std::int32_t capacity = apply ? cadRecordLength(record) : kVersionInfoLength;
            if (cadReadRecordBody(source, type, length, capacity, record) != 0)
                return -1;
            if (type == kRecVersionInfo && apply)
                std::memcpy(state.versionRecord + 6, record + 6, kVersionInfoLength - 6);
            if (type == kRecLayerTable) {
                layerCount = cadGet<std::int16_t>(record, LayerTableLayout::kCount);
                if (layerCount < 0 || layerCount > kMaxLayerCount ||
                    static_cast<std::int64_t>(layerCount) * kLayerDefLength > source.Left()) {
                    ReportFault(source, at, "The layer table announces more layers than the file holds");
                    return -1;
                }
                layers.FreeEntries();
                layers.layers.assign(static_cast<std::size_t>(layerCount), tLayerDef());
                counter = 0;
            }
            if (type == kRecDimDefault) {
                cadPut<std::int16_t>(record, 16, 1);
                cadPut<float>(record, 91, 0.0f);
                if (record[151] > 3)
                    record[151] = 0;
            }
            continue;
        }
        if (type == kRecLayerDef && apply && counter < layerCount) {
            tLayerDef& layer = layers.layers[static_cast<std::size_t>(counter)];
            cadPut<std::int32_t>(layer.bytes, 0, kLayerDefLength);
            cadPut<std::int16_t>(layer.bytes, 4, kRecLayerDef);
            if (cadReadRecordBody(source, type, length, kLayerDefLength, layer.bytes) != 0)
                return -1;
            CorrectLayer(layer, counter == layers.GetCurrentLayer());
            ++counter;
            continue;
        }
        if (cadReadRecordBody(source, type, length, 0, nullptr) != 0)
            return -1;
    }
}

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
            if (state.correspondence.size() < static_cast<std::size_t>(fileCount))
                state.correspondence.resize(static_cast<std::size_t>(fileCount));
            counter = 0;
        } else if (type == kRecLayerDef) {
            tLayerDef layer;
            if (cadReadRecordBody(source, type, length, kLayerDefLength, layer.bytes) != 0)
                return -1;
            CorrectLayer(layer, false);
            if (counter < fileCount) {
                int index = FindLayer(layers, layer.GetName());
                if (index < 0) {
                    index = layers.Add(layer.GetName());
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

std::int64_t cadReadBlocks(tDrawingDocument& engine, tDrgSource& source, tDrgReadState& state) {
    const std::int64_t start = source.Position();
    std::int16_t type = 0;
    std::int32_t length = 0;
    if (cadReadRecordHeader(source, type, length) != 0 || (type != kRecBlockHeader && type != kBlockEnd)) {
        source.Seek(start);
        return 0;
    }
    StyleListbyHandle& blocks = engine.GetVirtualDrawing().GetBlocks();
    std::vector<std::uint8_t> buffer(static_cast<std::size_t>(cadMaxPatternSize));
    std::uint8_t header[kBlockHeaderLength];
    int keyCounter = 0;
    while (type == kRecBlockHeader) {
        std::int64_t at = source.Position() - 6;
        std::memset(header, 0, sizeof header);
        if (cadReadRecordBody(source, type, length, kBlockHeaderLength, header) != 0)
            return -1;
        char name[BlockHeaderLayout::kNameSize] = {};
        std::memcpy(name, header + BlockHeaderLayout::kName, 32);  // the 33rd byte stays 0
        if (name[0] == 0)
            std::snprintf(name, sizeof name, "_BLANK%d", gUnnamedBlocks++);
        std::int32_t key =
            state.version >= 300 ? cadGet<std::int32_t>(header, RecordHeaderLayout::kKey) : keyCounter++;
        if (key < 0 || key > 32767) {
            ReportFault(source, at, "Block header with a key outside 0 to 32767");
            return -1;
        }
        cadPut<std::int32_t>(header, 0, kBlockHeaderLength);
        cadPut<std::int16_t>(header, 4, kRecBlockHeader);
        cadPut(header, RecordHeaderLayout::kKey, key);
        cadPutTextField(header, BlockHeaderLayout::kName, BlockHeaderLayout::kNameSize, name);
        cadPut<std::int32_t>(header, BlockHeaderLayout::kObjects, 0);
        cadSetBlockFlags(header, cadBlockFlags(header) & ~kBlockXrefLoading);
        tDrawingSummary summary;  // widened again by each object read
        cadInitDrawingEntry(summary);
        std::memcpy(header + BlockHeaderLayout::kSummary, summary.bytes, SummaryLayout::kSize);
        if (blocks.AddWithHandle(name, kBlockHeaderLength, header) < 0) {
            ReportFault(source, at, "Block header repeats a block key");
            return -1;
        }
        cadNewBlockObjects(blocks.GetByHandle(key));
        for (;;) {
            at = source.Position();
            if (cadReadRecordHeader(source, type, length) != 0) {
                ReportFault(source, at, "File ends inside the blocks section");
                return -1;
            }
            if (type != kRecPatternHeader)
                break;
            source.Seek(at);
            if (ReadCheckedObject(engine, source, buffer.data(), true, nullptr) == 0)
                return -1;
            cadMarkPattern(buffer.data(), 0);
            if (cadUpgradeDataItems(buffer.data()) && !state.fileblockNoticeShown) {
                state.fileblockNoticeShown = true;
                source.Report(tNoticeKind::Information, "This drawing contains fileblocks.");
            }
            cadFixBitmapRecords(buffer.data(), cadMaxPatternSize);
            cadMarkBlockReferences(buffer.data());
            cadUpgradeOldRecords(engine, buffer.data(), state.version);
            cadAddPatternToBlock(blocks, buffer.data(), key);
        }
        if (type != kBlockEnd || cadReadRecordBody(source, type, length, 0, nullptr) != 0) {
            ReportFault(source, at, "Block without its closing record");
            return -1;
        }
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
    for (;;) {
        const std::int64_t at = source.Position();
        if (source.Left() < kPatternHeaderLength)
            return 0;
        const std::uint8_t* head = source.At(at);
        std::int32_t length = cadGet<std::int32_t>(head, PatternLayout::kObjectLength);
        if (cadRecordLength(head) != kPatternHeaderLength || cadRecordType(head) != kRecPatternHeader ||
            length < kPatternHeaderLength || length > cadMaxPatternSize) {
            if (!repair) {
                ReportFault(source, at,
                            "Bad object (or pattern too long) in drawing.. run File/Repair on drawing");
                return 0;
            }
            repair->NoteBadObject(head, at);
            source.Seek(at + 1);  // the search starts behind the bad header
            if (!repair->FindNextObject(source) || source.Position() <= at)
                return 0;
            continue;
        }
        if (length > source.Left()) {
            if (!repair)
                ReportFault(source, at, "File ends inside object .. run File/Repair on drawing");
            return 0;
        }
        source.Read(buffer, length);
        // Names cut to 15 characters when they are not terminated.
        buffer[PatternLayout::kParentName + PatternLayout::kNameSize - 1] = 0;
        buffer[PatternLayout::kName + PatternLayout::kNameSize - 1] = 0;
        int code = cadCheckObject(buffer, buffer + length, engine.GetLayerTable().GetCount(), 0, nullptr);
        if (code == kCheckLayer && acceptBadLayer)
            code = 0;
        if (code != 0 && code != kCheckDeletedElements && code != kCheckHatchElements && !repair) {
            ReportFault(source, at,
                        "Bad object (or pattern too long) in drawing.. run File/Repair on drawing");
            return 0;
        }
        return length;
    }
}

}  // namespace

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
        flags.SetVisible(true);
        flags.SetClipped(true);
        tVirtualDrawing& vd = engine.GetVirtualDrawing();
        // An unnamed object is named after the number it had in the file,
        // which the sequence counter then stays above.
        if (strcasecmp(object.GetName(), "_") == 0) {
            char name[PatternLayout::kNameSize];
            std::snprintf(name, sizeof name, "P%ld", static_cast<long>(object.GetSequence()));
            object.SetName(name);
        }
        cadKeepSequenceAbove(buffer, vd);
        vd.SetObjectCounter(vd.GetObjectCounter() + 1);
        object.SetSequence(vd.GetObjectCounter());
        if (!repair || repair->WriteObject(buffer) == 0)
            return length;
        if (!repair->FindNextObject(source))
            return 0;
    }
}

int cadReadDrgHeader(tDrawingDocument& engine, const std::string& path, std::uint8_t* header, bool noApply,
                     tDrgSource& source, tDrgReadState& state) {
    if (!source.Open(path)) {
        source.Report(tNoticeKind::Error, "Can't open file " + path);
        return -1;
    }
    if (!source.Read(header, kDrgHeaderLength))
        return -1;
    if (header[DrgLayout::kSignature] != kDrgSignature || cadRecordType(header) != kRecDrgHeader) {
        source.Report(tNoticeKind::Error, "Not a " + GetAppInfo()->GetProduct() + " Windows file");
        return -1;
    }
    char format[5] = {};
    std::memcpy(format, header + DrgLayout::kFormat, 4);
    state.version = std::atoi(format);
    const bool apply = !noApply && engine.GetVirtualDrawing().DrawingIsEmpty();
    const bool repairing = cadRepairOf(engine) != nullptr;
    if (cadReadSettingsRecords(engine, source, apply, state) < 0) {
        if (!repairing)
            source.Report(tNoticeKind::Warning, "Drawing " + path +
                                                       " has a bad header. Load Aborted.\nTry running "
                                                       "File/Repair on this drawing");
        return -1;
    }
    state.version = std::max(state.version, cadGet<std::int32_t>(state.versionRecord, kVersionNumberOffset));
    if (apply)
        cadUpgradeSettings(engine, state.version);
    const std::int32_t firstBlock = engine.GetVirtualDrawing().GetBlocks().GetCount();
    if (cadReadBlocks(engine, source, state) < 0) {
        if (!repairing)
            source.Report(tNoticeKind::Warning, "Drawing " + path +
                                                       " has a bad header. Load Aborted.\nTry running "
                                                       "File/Repair on this drawing");
        return -1;
    }
    cadLoadXrefs(engine, firstBlock, path);
    return 0;
}

bool cadLayerInSelection(const std::string& selection, const std::string& layerName) {
    if (selection.empty() || selection[0] == '@' || selection[0] == '*')
        return true;
    std::string text = selection.substr(0, 1000);
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && (text[i] == ',' || text[i] == ' '))
            ++i;
        std::size_t end = text.find_first_of(", ", i);
        if (end == std::string::npos)
            end = text.size();
        std::string name = text.substr(i, std::min<std::size_t>(end - i, 34));
        if (!name.empty() && strcasecmp(name.c_str(), layerName.c_str()) == 0)
            return true;
        i = end;
    }
    return false;
}

namespace {

tDrawingLoader gDrawingLoader = nullptr;

}  // namespace

void cadSetDrawingLoader(tDrawingLoader loader) {
    gDrawingLoader = loader;
}

std::int16_t cadLoadDrawingFile(tDrawingDocument& engine, const tDrgLoadRequest& request) {
    return gDrawingLoader != nullptr ? gDrawingLoader(engine, request) : -1;
}
