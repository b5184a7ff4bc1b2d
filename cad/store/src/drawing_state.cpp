/*
 * Builds the default record of each drawing record type and finds it again by type number. A
 * tDrawingState lays its own records back to back in one zeroed block, in the order of
 * kStateRecords, and keeps a table from type to address. The types in kLibraryRecords are built
 * once per process, and their addresses go into the table of each state, so a write through one of
 * them shows in all states. For both kinds the head is written first and FillDefaults then sets
 * the fields that do not start at 0. Pens and the dotted line type are read while a state is
 * built, so they have to be set up before that.
 */
#include "cad/store/drawing_state.h"

#include <cstring>
#include <memory>

#include "cad/store/byte_io.h"
#include "cad/store/line_type_table.h"
#include "cad/store/record_header.h"
#include "cad/store/text_default.h"

// Copied into the dimension, arrow and grid defaults while a state is built; a later change does
// not reach records that already exist.
tCurrentPens cadCurrentPens;
// 0 means not looked up yet. FillDefaults sets it when the first geometry line pen record is
// filled.
std::int16_t cadDottedLineTypeNumber = 0;

namespace {

// One record type with its full length in bytes, the six-byte head included. The type also serves
// as an index into the record tables, so it has to lie below kRecordTypeCount.
struct RecordSpec {
    std::int16_t type;
    std::int32_t length;
};

// The state's records in block order.
constexpr RecordSpec kStateRecords[] = {
    {kRecDrgHeader, kDrgHeaderLength},
    {kRecPatternHeader, kPatternHeaderLength},
    {kRecLine, kLineLength},
    {kRecArc, kArcLength},
    {kRecString, kStringLength},
    {kRecText, kTextMaxLength},
    {kRecLinearDim, kLinearDimMaxLength},
    {kRecAngularDim, kAngularDimMaxLength},
    {kRecRadialDim, kRadialDimMaxLength},
    {kRecArrow, kArrowLength},
    {kRecMarker, kMarkerLength},
    {kRecDataItem, kDataItemMaxLength},
    {kRecExtrusion, kExtrusionLength},
    {kRecFacet3D, kFacet3DLength},
    {kRecLine3D, kLine3DLength},
    {kRecTextDefault, kTextDefaultLength},
    {kRecDimDefault, kDimDefaultLength},
    {kRecParallelDefaults, kParallelDefaultsLength},
    {kRecDrawingDefaults, kDrawingDefaultsLength},
    {kRecViewSettings, kViewSettingsLength},
    {kRecTextBalloon, kTextBalloonLength},
    {kRecArrowDefaults, kArrowDefaultsLength},
    {kRecGridDefaults, kGridDefaultsLength},
    {kRecZoomDefaults, kZoomDefaultsLength},
    {kRecVersionInfo, kVersionInfoLength},
    {kRecLineArcDefaults, kLineArcDefaultsLength},
    {kRecAlignmentDefaults, kAlignmentDefaultsLength},
    {kRecGeometryLinePen, kGeometryLinePenLength},
    {kRecCursor, kCursorLength},
};

// Records that do not lie in a state's block. LibraryRecords allocates them one by one, so their
// order here does not matter.
constexpr RecordSpec kLibraryRecords[] = {
    {kRecStoreDefaults, kStoreDefaultsLength}, {kRecPrinterDefaults, kPrinterDefaultsLength},
    {kRecPolyline, kPolylinePrototypeLength},  {kRecPoint, kPointLength},
    {kRecBlockHeader, kBlockHeaderLength},     {kRecBlockInsert, kBlockInsertLength},
    {kRecNewBitmap, kNewBitmapBaseLength},
};

// The length written here is read back later as the capacity when a file's settings record is
// loaded over the prototype, so it has to match the bytes really reserved.
void WriteHead(std::uint8_t* r, const RecordSpec& spec) {
    cadPut(r, RecordHeaderLayout::kLength, spec.length);
    cadPut(r, RecordHeaderLayout::kType, spec.type);
}

// Takes an int so that plain literals can be passed, but stores two bytes: a value outside -32768
// to 32767 would lose its upper bits.
void I16(std::uint8_t* r, std::int32_t off, int v) {
    cadPut<std::int16_t>(r, off, static_cast<std::int16_t>(v));
}
void I32(std::uint8_t* r, std::int32_t off, std::int32_t v) {
    cadPut(r, off, v);
}
void F32(std::uint8_t* r, std::int32_t off, float v) {
    cadPut(r, off, v);
}
void F64(std::uint8_t* r, std::int32_t off, double v) {
    cadPut(r, off, v);
}
void Text(std::uint8_t* r, std::int32_t off, std::int32_t size, const char* t) {
    cadPutTextField(r, off, size, t);
}

// Offsets count from the start of the record, head included. Bytes not written here keep the 0 the
// record was created with.
void DimensionDefaults(std::uint8_t* r) {
    I32(r, 12, cadCurrentPens.text);
    I16(r, 16, 1);
    I16(r, 18, 1);
    F64(r, 22, 25.0);
    F64(r, 30, 25.0);
    F64(r, 38, 30.0);
    F64(r, 46, 10.0);
    F64(r, 54, 2.5);
    I16(r, 64, '.');
    // A complete text default is embedded at offset 66 and is filled by the same class that fills
    // the separate text default record.
    tTextDefault(r + 66).Init();
    I16(r, 154, 1);
}

void ParallelDefaults(std::uint8_t* r) {
    I16(r, 12, 1);
    I16(r, 46, 1);
    // Fills three parallel tables with entries of 2, 4 and 8 bytes. The last pass, i = 2, writes 3
    // at offset 54, 3 at offset 80 and 15.0 at offset 172.
    for (int i = 0; i < 3; ++i) {
        I16(r, 50 + 2 * i, i + 1);
        I32(r, 72 + 4 * i, i + 1);
        F64(r, 156 + 8 * i, 5.0 * (i + 1));
    }
    F64(r, 228, 90.0);
    F64(r, 236, 90.0);
}

void DrawingDefaults(std::uint8_t* r) {
    using L = DrawingDefaultsLayout;
    static const char* const kNames[5] = {"", " m", "\"", "uu", "'"};
    static const double kFactors[5] = {100000.0, 100000000.0, 2540000.0, 30480000.0, 30480000.0};
    I16(r, L::kPaperSize, 3);
    F64(r, L::kScale, 1.0);
    I16(r, L::kOriginSwitch, 1);
    // The slot number is the units code, and cadUpdateUnitDefaults writes to the same slots. For k
    // = 2 the name goes 24 bytes into the names and 2540000.0 goes 16 bytes into the factors.
    for (int k = 0; k < 5; ++k) {
        Text(r, L::kUnitNames + 12 * k, 12, kNames[k]);
        F64(r, L::kUnitFactors + 8 * k, kFactors[k]);
    }
    const int shorts[][2] = {{176, 1}, {178, 4}, {182, 1}, {186, 2}, {188, 2}, {190, 6}, {246, 2}, {250, 6}};
    for (const auto& s : shorts)
        I16(r, s[0], s[1]);
    // The paper its index names (B 11x17, landscape), so that the outline
    // shown and the paper named in the status agree.
    const double paper[4] = {-8636.0, -5588.0, 8636.0, 5588.0};
    // Two opposite corners, x before y, centred on the origin. FixPaperDefaults compares value 0
    // with 2 and value 1 with 3, so the order matters.
    for (int i = 0; i < 4; ++i)
        F64(r, L::kPaper + 8 * i, paper[i]);
    // The factor in force, equal to that of slot 0 above. WorldToDrawingLength multiplies by this
    // field, not by the slots.
    F64(r, L::kUnitsFactor, 100000.0);
    F64(r, 252, 10000000000.0);
    Text(r, L::kAreaUnitName, 12, "sq mm");
}

void ViewSettings(std::uint8_t* r) {
    const int shorts[][2] = {{12, 1}, {14, 1}, {16, 1},  {22, 1}, {24, 1},
                             {26, 1}, {66, 1}, {68, 20}, {74, 6}, {76, 7}};
    for (const auto& s : shorts)
        I16(r, s[0], s[1]);
    F64(r, 28, 0.015);
    F64(r, 36, 0.015);
    F64(r, 44, 3.0);
    I32(r, ViewSettingsLayout::kBackground, 12632256);
    F64(r, ViewSettingsLayout::kMarkerSize, 3.0);
    F64(r, 94, 0.003);
}

void LineArcDefaults(std::uint8_t* r) {
    I32(r, LineArcDefaultsLayout::kPen, 1);
    I16(r, LineArcDefaultsLayout::kLineType, 1);
    I32(r, 84, 1);
    F32(r, 92, 1.0f);
}

void Cursor(std::uint8_t* r) {
    F64(r, 408, 0.1);
    r[440] = 'D';
    F64(r, 456, 1.0);
    I32(r, 476, 1);
    I32(r, 484, 1);
}

// Expects a zeroed record that starts at r. A type without a case here keeps zeros behind its
// head.
void FillDefaults(std::uint8_t* r, std::int16_t type) {
    switch (type) {
        case kRecDrgHeader:
            // The constructor writes no head for this type either, so even the length and type
            // fields are 0 at first.
            std::memset(r, 0, kDrgHeaderLength);  // set by the virtual drawing
            break;
        case kRecFacet3D:
            I32(r, 12, 124);
            break;
        case kRecTextDefault:
            tTextDefault(r).Init();
            break;
        case kRecDimDefault:
            DimensionDefaults(r);
            break;
        case kRecParallelDefaults:
            ParallelDefaults(r);
            break;
        case kRecDrawingDefaults:
            DrawingDefaults(r);
            break;
        case kRecViewSettings:
            ViewSettings(r);
            break;
        case kRecTextBalloon:
            I16(r, 10, 1);
            break;
        case kRecArrowDefaults:
            I32(r, 10, cadCurrentPens.arrow);
            F32(r, 14, 30.0f);
            F32(r, 18, 10.0f);
            break;
        case kRecGridDefaults:
            F64(r, 10, 10.0);
            F64(r, 18, 10.0);
            F64(r, 26, 10.0);
            I16(r, 34, 40);
            I16(r, 36, 1);
            I32(r, 40, cadCurrentPens.grid);
            break;
        case kRecLineArcDefaults:
            LineArcDefaults(r);
            break;
        case kRecGeometryLinePen:
            // The number of "Dot2" is looked up once and kept.
            if (cadDottedLineTypeNumber == 0)
                cadDottedLineTypeNumber = static_cast<std::int16_t>(cadLineTypes().Find("Dot2"));
            I32(r, 10, 221);
            I16(r, 14, cadDottedLineTypeNumber);
            break;
        case kRecCursor:
            Cursor(r);
            break;
        case kRecStoreDefaults:
            I16(r, StoreDefaultsLayout::kAutoBackup, 10);
            break;
        case kRecNewBitmap:
            tBitmapFlags(r).SetMode(kBitmapThinPixels);
            break;
        default:
            break;
    }
}

// Owns the library records. Slots of other types stay null, which cadLibraryRecord passes on to
// its caller.
struct LibraryRecords {
    LibraryRecords() {
        for (const RecordSpec& spec : kLibraryRecords) {
            auto& record = records[static_cast<std::size_t>(spec.type)];
            // make_unique of an array zeroes the bytes, and FillDefaults relies on that.
            record = std::make_unique<std::uint8_t[]>(static_cast<std::size_t>(spec.length));
            WriteHead(record.get(), spec);
            FillDefaults(record.get(), spec.type);
        }
    }
    std::array<std::unique_ptr<std::uint8_t[]>, kRecordTypeCount> records;
};

}  // namespace

// Searches the two spec tables and returns 0 for a type in neither. The aliases that the
// constructor adds to m_table are not consulted.
std::int32_t cadPrototypeLength(int type) {
    for (const auto* specs : {std::begin(kStateRecords), std::begin(kLibraryRecords)}) {
        // The two tables differ in size, so the end has to be picked to go with the start.
        const RecordSpec* end =
            specs == std::begin(kStateRecords) ? std::end(kStateRecords) : std::end(kLibraryRecords);
        for (const RecordSpec* spec = specs; spec != end; ++spec)
            if (spec->type == type)
                return spec->length;
    }
    return 0;
}

std::uint8_t* cadLibraryRecord(int type) {
    // Built at the first call and kept until the program ends, so the returned pointers stay
    // usable by states built at any time before that.
    static LibraryRecords library;
    if (type < 0 || type >= kRecordTypeCount)
        return nullptr;
    return library.records[static_cast<std::size_t>(type)].get();
}

// The block gets its full size before any address is taken. m_table holds raw pointers into it, so
// growing or reassigning m_block later would leave them dangling.
tDrawingState::tDrawingState(std::uint8_t* layerTableRecord) {
    std::size_t total = 0;
    for (const RecordSpec& spec : kStateRecords)
        total += static_cast<std::size_t>(spec.length);
    m_block.assign(total, 0);
    std::uint8_t* p = m_block.data();
    for (const RecordSpec& spec : kStateRecords) {
        if (spec.type != kRecDrgHeader)
            WriteHead(p, spec);
        FillDefaults(p, spec.type);
        m_table[static_cast<std::size_t>(spec.type)] = p;
        p += spec.length;
    }
    // These selectors share the bytes of another record: a change made through kRecLineOrArc also
    // shows under kRecLine.
    m_table[kRecLineOrArc] = m_table[kRecLine];
    m_table[kRecDeleted] = m_table[kRecLine];
    m_table[kRecAnyDim] = m_table[kRecLinearDim];
    for (int selector : {kRecFileBlockId, kRecLoadedFileblocks, kRecUnloadedFileblocks}) {
        m_table[static_cast<std::size_t>(selector)] = m_table[kRecPatternHeader];
    }
    // Only the address is kept. The layer table stays the owner and has to outlive the use of this
    // entry.
    m_table[kRecLayerTable] = layerTableRecord;
    for (const RecordSpec& spec : kLibraryRecords) {
        m_table[static_cast<std::size_t>(spec.type)] = cadLibraryRecord(spec.type);
    }
}

// Gives writable bytes even though the method is const. A type outside the table gives null.
std::uint8_t* tDrawingState::GetRecord(int type) const {
    if (type < 0 || type >= kRecordTypeCount)
        return nullptr;
    return m_table[static_cast<std::size_t>(type)];
}

void tDrawingState::SetDrawingDefaults(const std::uint8_t* record) {
    // Replaces the whole record, head included, so the source must hold kDrawingDefaultsLength
    // bytes. Passing the state's own record is ignored, because memcpy must not be given
    // overlapping ranges.
    if (record != nullptr && record != m_table[kRecDrawingDefaults])
        std::memcpy(m_table[kRecDrawingDefaults], record, kDrawingDefaultsLength);
}
