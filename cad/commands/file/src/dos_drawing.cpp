/*
 * Reads drawings in the DOS format and turns their objects into pattern and element records of the
 * open drawing. cadLoadDosDrawing holds the whole file in memory and checks it from end to end,
 * then fills the drawing header or places the merge, adds the layers and converts object by
 * object. The checks come first because the conversion reads fields at fixed offsets without
 * testing them all again. cadReadDosObject keeps its place in a tDosObjectReader, so one long DOS
 * object can come out as several. The pen map in use is a file-wide pointer that is set only for
 * the length of a load.
 */
#include "cad/file/dos_drawing.h"

#include <strings.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>

#include "cad/base/all_paths.h"
#include "cad/base/app_info.h"
#include "cad/base/cad_library.h"
#include "cad/base/cad_log.h"
#include "cad/base/message_boxes.h"
#include "cad/base/text_trim.h"
#include "cad/engine/object_content.h"
#include "cad/file/drawing_store.h"
#include "cad/input/cad_view.h"
#include "cad/macro/verb_dispatcher.h"
#include "cad/render/line_types.h"
#include "cad/render/pen_colours.h"
#include "cad/store/byte_io.h"
#include "cad/store/drawing_document.h"
#include "cad/store/drawing_state.h"
#include "cad/store/drg_file.h"
#include "cad/store/drg_reader.h"
#include "cad/store/drg_upgrades.h"
#include "cad/store/element_records.h"
#include "cad/store/object_check.h"
#include "cad/store/pattern_header.h"
#include "cad/store/record_stream.h"
#include "core/ini_list.h"
#include "objects_beyond_world.h"

namespace {

constexpr double kDegreesPerRadian = 57.29577951308232;
// Marks a hatch value as an RGB colour rather than a pattern number.
constexpr std::uint32_t kRgbFlag = 1u << 28;
// Base of a hatch value that names a pattern: pattern 7 is stored as 0x0F000007.
constexpr std::int32_t kPatternRef = 0x0F000000;
constexpr const char* kBadObject = "Bad object (or pattern too long) in drawing.. run Repair";
constexpr const char* kBadBody = " bad object in drawing .. run Repair on drawing";
constexpr const char* kCutHeader = "File ends inside an object header .. run Repair on drawing";
constexpr const char* kNotFinite = "A coordinate or angle is not a finite number";

// Not owned here. While it is null, pens and line types keep their DOS numbers, apart from the
// range limits.
tDosPenMap* gPenMap = nullptr;

void ReportFault(const tDosFile& file, std::int64_t at, const char* what) {
    cadErrorBox("%s\n%s at offset %lld", what, file.Path().c_str(), static_cast<long long>(at));
}

// The least length of a converted element type, so that every field read lies
// inside the element; 0 for types that are not converted.
int MinimumElementLength(int type, bool later) {
    // Each number is the end of the last fixed field: an arc's final float starts at 35, so 39
    // bytes are needed. For types with text it is the offset where the text starts, so an empty
    // text passes. Texts and arrows are shorter in the later variant, which stores their sizes as
    // small integers instead of floats.
    switch (type) {
        case 3:
            return 22;
        case 4:
            return 39;
        case 6:
            return later ? 25 : 29;
        case 7:
            return 33;
        case 8:
            return 38;
        case 9:
            return 30;
        case 10:
            return later ? 22 : 29;
        case 12:
            return 14;
        default:
            return 0;
    }
}

// Offset of the first element that does not fit its object, or -1 when the
// element chain of the object (length bytes from 78) is sound.
std::int32_t FindBadElement(const std::uint8_t* object, std::int32_t length, bool later) {
    std::int32_t at = kDosObjectHeaderLength;
    while (at < length) {
        const int elementLength = object[at];
        // A length below 2 would leave no room for the type byte, and 0 would keep the walk on one
        // spot for ever. With 22 bytes left, an element that claims 30 is reported at its own
        // offset.
        if (length - at < 2 || elementLength < 2 || elementLength > length - at)
            return at;
        // Types that are not converted have a minimum of 0 and pass with whatever length they
        // state.
        if (elementLength < MinimumElementLength(object[at + 1], later))
            return at;
        at += elementLength;
    }
    return -1;
}

bool FiniteFloat(const std::uint8_t* bytes, std::int32_t offset) {
    return std::isfinite(cadGet<float>(bytes, offset));
}

// Offset in the object of its first scale, angle or size stored as a number
// that is not finite; -1 when all are. The element chain is sound.
std::int32_t FindNonFinite(const std::uint8_t* object, std::int32_t length, bool later) {
    for (std::int32_t offset : {DosObjectLayout::kScale, DosObjectLayout::kAngle})
        if (!FiniteFloat(object, offset))
            return offset;
    for (std::int32_t at = kDosObjectHeaderLength; at < length; at += object[at]) {
        const std::uint8_t* e = object + at;
        // Aspect and angle of an arc, height of a text, head of an arrow.
        std::int32_t floats[2] = {0, 0};
        // Offset 0 stands for no float to test; it can serve as the mark because byte 0 of an
        // element is its length. In the later variant the sizes of texts and arrows are integers
        // and need no test.
        if (e[1] == 4)
            floats[0] = 31, floats[1] = 35;
        else if (e[1] == 6 && !later)
            floats[0] = 19;
        else if (e[1] == 10 && !later)
            floats[0] = 21, floats[1] = 25;
        for (std::int32_t offset : floats)
            if (offset != 0 && !FiniteFloat(e, offset))
                return at + offset;
    }
    return -1;
}

// Checks the object header at the file's position; its total length, or 0
// after the message (kBadObject or kBadBody) when it is damaged or the file
// ends inside the header. Nothing left: -1 (the end).
std::int32_t CheckObjectAt(const tDosFile& file, const char* badHeader) {
    // The position is not moved, so the caller must seek past the returned length. A sound object
    // gives at least the header length, which keeps 0 and -1 free for damage and the end of the
    // file.
    const std::int64_t at = file.Position();
    if (file.Left() == 0)
        return -1;
    if (file.Left() < kDosObjectHeaderLength) {
        ReportFault(file, at, kCutHeader);
        return 0;
    }
    const std::uint8_t* h = file.At(at);
    const std::int32_t total = cadGet<std::uint16_t>(h, DosObjectLayout::kTotalLength);
    // The total includes the header itself. The limit is that of a converted object, although the
    // elements usually grow when they are converted; cadReadDosObject deals with that growth by
    // cutting.
    if (total < kDosObjectHeaderLength || h[DosObjectLayout::kHeaderLength] != kDosObjectHeaderLength ||
        h[DosObjectLayout::kType] != 2 || total > cadMaxPatternSize) {
        ReportFault(file, at, badHeader);
        return 0;
    }
    if (total > file.Left()) {
        ReportFault(file, at, kBadBody);
        return 0;
    }
    // The chain is tested before the floats, because FindNonFinite steps by the element lengths
    // and would run astray on a damaged chain.
    const std::int32_t bad = FindBadElement(h, total, file.IsLaterVariant());
    if (bad >= 0) {
        ReportFault(file, at + bad, kBadBody);
        return 0;
    }
    const std::int32_t notFinite = FindNonFinite(h, total, file.IsLaterVariant());
    if (notFinite >= 0) {
        ReportFault(file, at + notFinite, kNotFinite);
        return 0;
    }
    return total;
}

std::string DosText(const std::uint8_t* element, int from, std::size_t limit) {
    const int length = element[0];
    std::string text;
    // The text ends at a zero byte or at the end of the element, whichever comes first, so a text
    // without a closing zero is read correctly.
    for (int i = from; i < length && element[i] != 0; ++i)
        text.push_back(static_cast<char>(element[i]));
    if (text.size() > limit) {
        cadLogRemark("DOS text cut to %zu characters\n", limit);
        text.resize(limit);
    }
    // Each character is replaced by one character, so the length set above still holds.
    cadDosCharacters(text);
    return text;
}

std::vector<std::uint8_t> NewRecord(int type, std::int32_t length) {
    std::vector<std::uint8_t> record(static_cast<std::size_t>(length), 0);
    // A record starts with its length in four bytes and its type in the next two; the rest stays
    // zero until the caller fills it.
    cadPut<std::int32_t>(record.data(), 0, length);
    cadPut<std::int16_t>(record.data(), 4, static_cast<std::int16_t>(type));
    return record;
}

void PutPoints(std::uint8_t* record, const std::uint8_t* element, int count) {
    // count is the number of coordinates, not of points: a line passes 4 for its two ends. DOS
    // coordinates are 32-bit integers from byte 3 and become doubles from byte 12, so the second
    // one moves from byte 7 to byte 20.
    for (int i = 0; i < count; ++i)
        cadPut<double>(record, 12 + 8 * i, cadGet<std::int32_t>(element, 3 + 4 * i));
}

std::int32_t PutText(std::vector<std::uint8_t>& record, int type, std::int32_t textOffset,
                     const std::string& text) {
    // Room for the text and its closing zero, rounded up to an even length: from offset 100, both
    // 4 and 5 characters give 106. Growing the record keeps the fixed fields already written and
    // fills the new bytes with zeros, which also ends the text.
    const std::int32_t length = ((textOffset + static_cast<std::int32_t>(text.size()) + 1) + 1) & ~1;
    record.resize(static_cast<std::size_t>(length), 0);
    cadPut<std::int32_t>(record.data(), 0, length);
    cadPut<std::int16_t>(record.data(), 4, static_cast<std::int16_t>(type));
    std::memcpy(record.data() + textOffset, text.data(), text.size());
    return length;
}

// Tells which converted objects the load leaves out. Type 9 goes whatever it holds, while an
// object without elements goes only for the four types listed. With elements, it counts as empty
// when it holds a single extrusion of the standard length and nothing else, or exactly two data
// items whose low five flag bits are 1.
bool ObjectIsEmpty(std::uint8_t* object) {
    tPatternHeader h(object);
    const int type = h.GetObjectType();
    if (type == 9)
        return true;
    if (!h.HasElements())
        return type == 0 || type == 4 || type == 5 || type == 11;
    int count = 0, extrusions = 0, kindOneItems = 0;
    cadForEachElement(object, [&](std::uint8_t* e) {
        ++count;
        if (cadRecordType(e) == kRecExtrusion && cadRecordLength(e) == kExtrusionLength)
            ++extrusions;
        if (cadRecordType(e) == kRecDataItem &&
            (cadGet<std::uint16_t>(e, DataItemLayout::kItemFlags) & 0x1F) == 1)
            ++kindOneItems;
        return true;
    });
    return (count == 1 && extrusions == 1) || (count == 2 && kindOneItems == 2);
}

// Returns the index of the layer with this name, ignoring case, and adds it if there is none.
// Either way it becomes the current layer, so after a scan the last layer handled is current.
int AddNamedLayer(tDrawingDocument& engine, const std::string& name) {
    tLayerTable& table = engine.GetLayerTable();
    for (int i = 0; i < table.GetCount(); ++i) {
        if (strcasecmp(table.layers[static_cast<std::size_t>(i)].GetName(), name.c_str()) == 0) {
            table.SetCurrentLayer(i);
            return i;
        }
    }
    // Indexes are kept in 16 signed bits by the callers, so the table must not grow beyond that
    // range.
    if (table.GetCount() >= 32767)
        return -1;
    const int index = table.Add(name.c_str());
    table.SetCurrentLayer(index);
    return index;
}

}  // namespace

std::unique_ptr<tDosFile> cadOpenDosDrawing(const std::string& path) {
    // Failing to open the file gives a message, but a file that is too short or has other marks in
    // its header returns null silently. The caller cannot tell the two apart from the result.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        cadErrorBox("Can't open file %s", path.c_str());
        return nullptr;
    }
    std::vector<std::uint8_t> head(kDosHeaderLength);
    in.read(reinterpret_cast<char*>(head.data()), kDosHeaderLength);
    if (in.gcount() < kDosHeaderLength)
        return nullptr;
    const char variant = static_cast<char>(head[DosHeaderLayout::kVariant]);
    // The variant letter decides how elements are laid out: 'c' is the earlier form and 'C' the
    // later one.
    if ((variant != 'c' && variant != 'C') || head[DosHeaderLayout::kOne] != 1)
        return nullptr;
    auto file = std::make_unique<tDosFile>();
    file->m_path = path;
    file->m_later = variant == 'C';
    // The header stays at the front of the bytes, so positions in memory equal offsets in the file
    // and can be shown in messages as they are.
    file->m_bytes = std::move(head);
    char chunk[65536];
    // The last read usually fails for want of a full chunk but still delivers bytes; the gcount
    // test takes those in before the loop ends.
    while (in.read(chunk, sizeof chunk) || in.gcount() > 0)
        file->m_bytes.insert(file->m_bytes.end(), chunk, chunk + in.gcount());
    return file;
}

// ---------------------------------------------------------------- pen map

namespace {

// Passes f the section name, the key format, the table and its size for each of the four tables.
// The constructor, Load and Save all go through here, so a table is read back under the names it
// was written with.
void ForEachSection(tDosPenMap& map, auto&& f) {
    f("ToDosPens", "CADPEN%d", map.toDosPens, tDosPenMap::kCadPens);
    f("ToDosLinets", "CADLinet%d", map.toDosLinetypes, tDosPenMap::kLineTypes);
    f("FromDosPens", "OLDDosPen%d", map.fromDosPens, tDosPenMap::kDosPens);
    f("FromDosLinets", "OLDDosLinet%d", map.fromDosLinetypes, tDosPenMap::kLineTypes);
}

// A list given by the caller wins over the program's own settings. The result can be null, which
// Load and Save both test.
INI_LIST* CadIni(INI_LIST* ini) {
    if (ini)
        return ini;
    AllPaths* paths = GetAllPaths();
    return paths ? paths->Settings() : nullptr;
}

}  // namespace

tDosPenMap::tDosPenMap() {
    // Each entry starts as its own number, meaning unchanged. Save relies on this when it leaves
    // such entries out.
    ForEachSection(*this, [](const char*, const char*, std::int32_t* entries, int count) {
        for (int i = 0; i < count; ++i)
            entries[i] = i;
    });
}

void tDosPenMap::Load(INI_LIST* given) {
    INI_LIST* ini = CadIni(given);
    if (!ini)
        return;
    ForEachSection(*this, [ini](const char* section, const char* key, std::int32_t* entries, int count) {
        char name[32];
        for (int i = 0; i < count; ++i) {
            std::snprintf(name, sizeof name, key, i);
            // The present entry is passed as the default, so a key that is not in the file leaves
            // the mapping as it was.
            entries[i] = ini->GetInt(section, name, entries[i]);
        }
    });
}

bool tDosPenMap::Save(INI_LIST* given) {
    INI_LIST* ini = CadIni(given);
    if (!ini)
        return false;
    ForEachSection(*this, [ini](const char* section, const char* key, std::int32_t* entries, int count) {
        // The section is emptied first because entries equal to their own number are not written;
        // an old key for such an entry would otherwise come back at the next load. With pen 3
        // mapped to 7, the section holds just CADPEN3 = 7.
        ini->DeleteSection(section);
        char name[32];
        for (int i = 0; i < count; ++i) {
            if (entries[i] == i)
                continue;
            std::snprintf(name, sizeof name, key, i);
            ini->SetLong(section, name, entries[i]);
        }
    });
    return ini->Save() != FALSE;
}

void cadSetDosPenMap(tDosPenMap* map) {
    // The map is borrowed, so the caller must pass null before it goes away, as tPenMapInUse does.
    gPenMap = map;
}

tDosPenMap* cadDosPenMap() {
    return gPenMap;
}

std::int32_t cadDosPenToCad(int pen) {
    // DOS pen 0 has an entry of its own that the user may map.
    pen = std::clamp(pen, 0, 17);
    // The clamp above keeps the index inside the table, so a negative pen is looked up as pen 0.
    return gPenMap ? gPenMap->fromDosPens[pen] : pen;
}

int cadDosLinetypeToCad(int type) {
    // Line types count from 1, so the 0 that a DOS attribute can hold becomes 1.
    type = std::clamp(type, 1, 25);
    int mapped = gPenMap ? gPenMap->fromDosLinetypes[type] : type;
    const int count = cadLineTypes().GetCount();
    // A mapped type beyond the loaded line types falls back to the last of them: 20 becomes 12
    // when 12 are loaded. With none loaded there is no upper limit to apply.
    if (count > 0)
        mapped = std::min(mapped, count);
    return std::max(mapped, 1);
}

void cadDosCharacters(std::string& text) {
    for (char& c : text) {
        if (c == 4)
            c = static_cast<char>(176);
        else if (c == 15)
            c = static_cast<char>(216);
    }
}

// ---------------------------------------------------------------- layers

void tDosLayerMap::Clear() {
    for (Slot& slot : m_slots)
        slot = Slot();
}

int tDosLayerMap::GetLayer(int letter) const {
    // A letter outside the slots goes to layer 0. The slot is the letter's distance from 'A', so
    // 'C' uses slot 2.
    if (letter < 'A' || letter > 127)
        return 0;
    return m_slots[letter - 'A'].layer;
}

std::string tDosLayerMap::LayerName(int c) {
    char name[32];
    // Must be tested first, because '^' lies between 'Z' and 'a' and would otherwise be named by
    // its number.
    if (c == '^')
        return "EMBEDDED_SYM";
    if (c <= 'Z') {
        name[0] = static_cast<char>(c);
        name[1] = 0;
    } else if (c >= 'a') {
        // Layer names are compared without regard to case, so a lower case letter needs a name of
        // its own: 'b' becomes LOWER_B and stays apart from 'B'. A character between the two
        // ranges is numbered, as '[' becomes LAYER_91.
        std::snprintf(name, sizeof name, "LOWER_%c", static_cast<char>(c - 32));
    } else {
        std::snprintf(name, sizeof name, "LAYER_%d", c);
    }
    return name;
}

// Gives each layer letter used in the file a layer of the drawing, in three steps: mark the
// letters that occur, apply the names from the INI file beside the drawing, then name the rest by
// letter. Returns 0, or -1 for a damaged object or a full layer table. The file must stand at its
// first object, and it is put back there.
int tDosLayerMap::ScanLayers(tDrawingDocument& engine, tDosFile& file) {
    cadLogRemark("Scanning for DOS layers\n");
    const std::int64_t start = file.Position();
    for (;;) {
        const std::int32_t total = CheckObjectAt(file, kBadObject);
        if (total < 0)
            break;
        if (total == 0) {
            file.Seek(start);
            return -1;
        }
        const int letter = file.At(file.Position())[DosObjectLayout::kLayer];
        if (letter >= 'A' && letter <= 127)
            m_slots[letter - 'A'].seen = 1;
        file.Seek(file.Position() + total);
    }
    file.Seek(start);
    std::filesystem::path ini(file.Path());
    ini.replace_extension(".INI");
    std::ifstream in(ini);
    std::string line;
    // A missing INI file just skips this loop, and the letters then get their standard names
    // below.
    while (in && std::getline(in, line)) {
        line = line.substr(0, 80);
        const std::size_t wordEnd = line.find_first_of(" \t=");
        std::string word = line.substr(0, wordEnd);
        cadTrimString(word);
        if (wordEnd == std::string::npos || strcasecmp(word.c_str(), "Layer_Info") != 0)
            continue;
        int number = 0;
        double unused = 0, magnification = 0;
        char name[81] = {};
        // All four values must be present, and the name ends at the first blank. The line
        // Layer_Info = 2,0,1.5,WALLS sends objects of letter 'B' to layer WALLS with a
        // magnification of 1.5.
        if (std::sscanf(line.c_str() + wordEnd, " = %d,%lf,%lf,%80s", &number, &unused, &magnification,
                        name) != 4)
            continue;
        // Numbers in the file count from 1. A line for a letter no object uses is passed over, so
        // it adds no layer.
        if (number < 1 || number > kSlots || !m_slots[number - 1].seen)
            continue;
        // A magnification that is no number a layer can hold would carry every
        // point drawn on the layer past the numbers.
        if (!(std::fabs(magnification) <= std::numeric_limits<float>::max()))
            continue;
        const int index = AddNamedLayer(engine, name);
        if (index < 0)
            return -1;
        // Keeps the last step from giving this letter a second, standard layer.
        m_slots[number - 1].mapped = 1;
        m_slots[number - 1].layer = static_cast<std::int16_t>(index);
        tLayerDef& layer = engine.GetLayerTable().layers[static_cast<std::size_t>(index)];
        cadPut(layer.bytes, LayerDefLayout::kMagX, static_cast<float>(magnification));
        cadPut(layer.bytes, LayerDefLayout::kMagY, static_cast<float>(magnification));
    }
    // Letters that no line of the INI file named.
    for (int i = 0; i < kSlots; ++i) {
        if (!m_slots[i].seen || m_slots[i].mapped)
            continue;
        const int index = AddNamedLayer(engine, LayerName('A' + i));
        if (index < 0)
            return -1;
        m_slots[i].mapped = 1;
        m_slots[i].layer = static_cast<std::int16_t>(index);
    }
    return 0;
}

// ---------------------------------------------------------------- elements

std::int32_t cadConvertDosElement(tDrawingDocument& engine, const std::uint8_t* e, bool later,
                                  std::vector<std::uint8_t>& destination) {
    // Appends the converted element to destination and returns its length. For a type that is not
    // converted, or an element too short for its type, it returns 0 and leaves destination alone.
    // Byte 0 of the element is its length and byte 1 its type.
    const int type = e[1];
    if (e[0] < MinimumElementLength(type, later) || MinimumElementLength(type, later) == 0)
        return 0;
    std::vector<std::uint8_t> r;
    auto attribute = [&](int at) { return cadGet<std::uint16_t>(e, at); };
    switch (type) {
        case 3: {
            r = NewRecord(kRecLine, kLineLength);
            PutPoints(r.data(), e, 4);
            // One word packs the style in bits 2 to 7, the pen in bits 8 to 11 and the line type
            // in bits 12 to 15. 0x3508 gives style 2, pen 5 and line type 3, before the pen map is
            // applied.
            const std::uint16_t a = attribute(19);
            cadPut<std::int16_t>(r.data(), LineLayout::kStyle, static_cast<std::int16_t>((a >> 2) & 0x3F));
            cadPut<std::int32_t>(r.data(), LineLayout::kPen, cadDosPenToCad((a >> 8) & 0xF));
            r[LineLayout::kLineType] = static_cast<std::uint8_t>(cadDosLinetypeToCad((a >> 12) & 0xF));
            // The width is a signed byte, so it is widened through int8_t to keep its sign.
            cadPut<float>(r.data(), LineLayout::kWidth, static_cast<std::int8_t>(e[21]));
            break;
        }
        case 4: {
            r = NewRecord(kRecArc, kArcLength);
            PutPoints(r.data(), e, 6);
            // Packed like the attribute word of a line. The three points before it take six
            // coordinates, which is why it stands at 27 and not at 19.
            const std::uint16_t a = attribute(27);
            cadPut<std::int16_t>(r.data(), ArcLayout::kStyle, static_cast<std::int16_t>((a >> 2) & 0x3F));
            cadPut<std::int32_t>(r.data(), ArcLayout::kPen, cadDosPenToCad((a >> 8) & 0xF));
            r[ArcLayout::kLineType] = static_cast<std::uint8_t>(cadDosLinetypeToCad((a >> 12) & 0xF));
            cadPut<float>(r.data(), ArcLayout::kWidth, static_cast<std::int8_t>(e[29]));
            cadPut<std::int16_t>(r.data(), ArcLayout::kCw, static_cast<std::int8_t>(e[30]));
            cadPut<float>(r.data(), ArcLayout::kAspect, cadGet<float>(e, 31));
            cadPut<float>(r.data(), ArcLayout::kAngle, cadGet<float>(e, 35));
            break;
        }
        case 6: {
            // Built as the drawing state's text record is: cleared first.
            r.assign(TextLayout::kText, 0);
            PutPoints(r.data(), e, 2);
            // The text's defaults are a record inside the record, so they carry a length and type
            // of their own in front of their fields.
            cadPut<std::int32_t>(r.data(), TextLayout::kDefaults, kTextDefaultLength);
            cadPut<std::int16_t>(r.data(), TextLayout::kDefaults + 4, kRecTextDefault);
            // Of this word only the top four bits are used, as the pen.
            cadPut<std::int32_t>(r.data(), TextLayout::kPen, cadDosPenToCad((attribute(11) >> 12) & 0xF));
            r[TextLayout::kLorg] = e[13];
            cadPut<std::int16_t>(r.data(), TextLayout::kAngle, cadGet<std::int16_t>(e, 15));
            cadPut<float>(r.data(), TextLayout::kWidth, 0.0f);
            cadPut<float>(r.data(), TextLayout::kDefaults + TextDefaultLayout::kSpacing, 1.0f);
            // Bit 6 is set on every converted text; bit 7 is taken from the lowest bit of an
            // element byte that lies at 23 or 27 depending on the variant.
            std::uint16_t style = 1u << 6;
            int textFrom = 0;
            if (later) {
                // Both variants scale the height by 1.5, so 200 becomes 300. Here it is a 16-bit
                // integer, while the earlier variant stores a float at 19.
                cadPut<float>(r.data(), TextLayout::kHeight, cadGet<std::int16_t>(e, 17) * 1.5f);
                cadPutTextField(r.data(), TextLayout::kFont, 32, "Modern");
                r[143] = 0;
                r[144] = 255;
                style |= (e[23] & 1) << 7;
                textFrom = 25;
            } else {
                cadPut<float>(r.data(), TextLayout::kHeight, cadGet<float>(e, 19) * 1.5f);
                cadPutTextField(r.data(), TextLayout::kFont, 32, "Times New Roman");
                r[143] = 16;
                r[144] = 0;
                style |= (e[27] & 1) << 7;
                textFrom = 29;
            }
            cadPut<std::uint16_t>(r.data(), TextLayout::kStyle, style);
            // Comes last because it sets the final length and type of the record, which was
            // created just long enough for the fixed fields.
            PutText(r, kRecText, TextLayout::kText, DosText(e, textFrom, TextLayout::kMaxText));
            break;
        }
        case 7: {
            // Sized up to the start of the text; PutText adds the text and writes the length and
            // type, as for the other kinds with text.
            r.assign(LinearDimLayout::kText, 0);
            PutPoints(r.data(), e, 6);
            r[LinearDimLayout::kArrow1] = e[27];
            r[LinearDimLayout::kArrow2] = e[28];
            // The pen is a signed byte here, so values above 127 turn negative and end as pen 0 in
            // the clamp of cadDosPenToCad.
            cadPut<std::int32_t>(r.data(), LinearDimLayout::kPen,
                                 cadDosPenToCad(static_cast<std::int8_t>(e[29])));
            cadPut<std::int16_t>(r.data(), LinearDimLayout::kAngle, cadGet<std::int16_t>(e, 30));
            r[LinearDimLayout::kDimType] = e[32];
            PutText(r, kRecLinearDim, LinearDimLayout::kText, DosText(e, 33, LinearDimLayout::kMaxText));
            break;
        }
        case 8: {
            r.assign(AngularDimLayout::kText, 0);
            PutPoints(r.data(), e, 6);
            r[92] = e[27];
            r[93] = e[28];
            cadPut<std::int32_t>(r.data(), AngularDimLayout::kPen,
                                 cadDosPenToCad(static_cast<std::int8_t>(e[29])));
            // The position of the text follows the three points as a separate pair of integers,
            // outside the run that PutPoints reads.
            cadPut<double>(r.data(), AngularDimLayout::kTextX, cadGet<std::int32_t>(e, 30));
            cadPut<double>(r.data(), AngularDimLayout::kTextY, cadGet<std::int32_t>(e, 34));
            PutText(r, kRecAngularDim, AngularDimLayout::kText, DosText(e, 38, AngularDimLayout::kMaxText));
            break;
        }
        case 9: {
            r.assign(RadialDimLayout::kText, 0);
            PutPoints(r.data(), e, 6);
            r[92] = e[27];
            r[93] = e[28];
            cadPut<std::int32_t>(r.data(), RadialDimLayout::kPen,
                                 cadDosPenToCad(static_cast<std::int8_t>(e[29])));
            PutText(r, kRecRadialDim, RadialDimLayout::kText, DosText(e, 30, RadialDimLayout::kMaxText));
            break;
        }
        case 10: {
            r = NewRecord(kRecArrow, kArrowLength);
            PutPoints(r.data(), e, 4);
            // The arrow's style is a nested record as well and needs its own length and type.
            cadPut<std::int32_t>(r.data(), ArrowLayout::kStyle, kArrowDefaultsLength);
            cadPut<std::int16_t>(r.data(), ArrowLayout::kStyle + 4, kRecArrowDefaults);
            cadPut<std::int32_t>(r.data(), ArrowLayout::kPen,
                                 cadDosPenToCad(static_cast<std::int8_t>(e[19])));
            // The later variant holds the head's length and width in one signed byte each, the
            // earlier one in floats. FindNonFinite has already tested those floats for a file that
            // passed the check.
            if (later) {
                cadPut<float>(r.data(), ArrowLayout::kHeadLength, static_cast<std::int8_t>(e[20]));
                cadPut<float>(r.data(), ArrowLayout::kHeadWidth, static_cast<std::int8_t>(e[21]));
            } else {
                cadPut<float>(r.data(), ArrowLayout::kHeadLength, cadGet<float>(e, 21));
                cadPut<float>(r.data(), ArrowLayout::kHeadWidth, cadGet<float>(e, 25));
            }
            break;
        }
        case 12: {
            r.assign(DataItemLayout::kText, 0);
            PutPoints(r.data(), e, 2);
            // Only the low five bits are kept. ObjectIsEmpty looks at the same bits to recognise
            // items of kind 1.
            cadPut<std::uint16_t>(r.data(), DataItemLayout::kItemFlags,
                                  static_cast<std::uint16_t>(static_cast<std::int8_t>(e[11]) & 0x1F));
            cadPut<std::int32_t>(r.data(), DataItemLayout::kValue, cadGet<std::int16_t>(e, 12));
            PutText(r, kRecDataItem, DataItemLayout::kText, DosText(e, 14, DataItemLayout::kMaxText));
            break;
        }
        default:
            return 0;
    }
    (void)engine;
    tRecordFlags(r.data()).SetUsed(false);
    // Nothing is appended before this point, so a type that falls out of the switch leaves no
    // partial record behind.
    destination.insert(destination.end(), r.begin(), r.end());
    return static_cast<std::int32_t>(r.size());
}

// ---------------------------------------------------------------- objects

namespace {

// Fills the header space that cadReadDosObject keeps free at the front of the buffer. It is called
// after the elements are converted, because total is not known earlier. The same DOS header can
// serve several parts of one object.
void WriteObjectHeader(tDrawingDocument& engine, const std::uint8_t* d, const tDosLayerMap& layers,
                       std::uint8_t* out, std::int32_t total) {
    std::memset(out, 0, kPatternHeaderLength);
    cadPut<std::int32_t>(out, 0, kPatternHeaderLength);
    cadPut<std::int16_t>(out, 4, kRecPatternHeader);
    const std::uint16_t sequence = cadGet<std::uint16_t>(d, DosObjectLayout::kSequence);
    const std::int8_t keyHigh = static_cast<std::int8_t>(d[DosObjectLayout::kKeyHigh]);
    // The key joins a signed high byte and a 16-bit sequence: high byte 2 and sequence 5 give
    // 131077.
    cadPut<std::int32_t>(out, RecordHeaderLayout::kKey,
                         sequence != 0 || keyHigh != 0 ? keyHigh * 65536 + sequence : 0);
    tPatternHeader h(out);
    h.SetObjectLength(total);
    // The stored names fill up to 16 bytes and may lack a closing zero; the seventeenth byte
    // supplies it.
    char name[17] = {};
    std::memcpy(name, d + DosObjectLayout::kParentName, 16);
    h.SetParentName(name);
    std::memset(name, 0, sizeof name);
    std::memcpy(name, d + DosObjectLayout::kName, 16);
    h.SetName(name[0] ? name : "NONAME");
    for (int i = 0; i < 6; ++i)
        h.Set(PatternLayout::kHookX + 8 * i, cadGet<std::int32_t>(d, DosObjectLayout::kPoints + 4 * i));
    const float scale = cadGet<float>(d, DosObjectLayout::kScale);
    // DOS objects have one scale, which is used for both axes.
    cadPut(out, PatternLayout::kScaleX, scale);
    cadPut(out, PatternLayout::kScaleY, scale);
    cadPut(out, PatternLayout::kRotation, cadGet<float>(d, DosObjectLayout::kAngle));
    cadPut<std::int16_t>(out, PatternLayout::kLib, keyHigh);
    h.SetMark(d[DosObjectLayout::kMark]);
    h.SetLayer(static_cast<std::int16_t>(layers.GetLayer(d[DosObjectLayout::kLayer])));
    const int hatch = static_cast<std::int8_t>(d[DosObjectLayout::kHatch]);
    std::int32_t value = 0;
    // 1 to 99 name a hatch pattern, and 101 to 127 a solid colour taken from a pen, so 105 gives
    // the colour of pen 5 with the RGB flag. Other values, 100 and the negative ones among them,
    // mean no hatch.
    if (hatch >= 1 && hatch <= 99)
        value = kPatternRef + hatch;
    else if (hatch >= 101 && hatch <= 127)
        value = static_cast<std::int32_t>(cadGetPenRGB(engine.GetLayerTable(), hatch - 100, -1) | kRgbFlag);
    h.SetHatch(value);
    const std::uint8_t state = d[DosObjectLayout::kState];
    // State 6 is stored as type 0; the other states keep their number.
    h.SetObjectType(state == 6 ? 0 : state);
    h.Flags().SetVisible(d[DosObjectLayout::kFlag8] != 0);
    h.Flags().SetClipped(d[DosObjectLayout::kFlag9] != 0);
}

}  // namespace

std::int32_t cadReadDosObject(tDrawingDocument& engine, tDosFile& file, tDosObjectReader& reader,
                              const tDosLayerMap& layers, std::vector<std::uint8_t>& destination, int mark) {
    // Converts the next object, or the next part of one that was cut, into destination and returns
    // its length. It returns 0 at the end of the file and for a damaged object alike. A new object
    // is copied into the reader, since its mark and flags are changed below and its elements may
    // be needed again in the next call.
    if (!reader.continuing) {
        const std::int32_t total =
            CheckObjectAt(file, "Bad object (or pattern too long) in drawing.. run Repair on drawing");
        if (total <= 0)
            return 0;
        const std::uint8_t* head = file.At(file.Position());
        cadLogRemark("DOS object %.16s length %d\n",
                     reinterpret_cast<const char*>(head + DosObjectLayout::kName), total);
        reader.object.assign(head, head + total);
        reader.next = kDosObjectHeaderLength;
        file.Seek(file.Position() + total);
    }
    reader.continuing = false;
    std::uint8_t* d = reader.object.data();
    const std::int32_t end = static_cast<std::int32_t>(reader.object.size());
    d[DosObjectLayout::kMark] = static_cast<std::uint8_t>(mark);
    d[DosObjectLayout::kFlag8] = 1;
    d[DosObjectLayout::kFlag9] = 1;
    // Leaves room for the header, which is written once the length is known; this also discards
    // what the previous call left in the buffer.
    destination.assign(kPatternHeaderLength, 0);
    tVirtualDrawing& vd = engine.GetVirtualDrawing();
    std::int32_t running = kPatternHeaderLength;
    while (reader.next < end) {
        const std::uint8_t* e = d + reader.next;
        // Moved on before the conversion, so that a cut resumes at the element after this one and
        // none is converted twice.
        reader.next += e[0];
        const std::int32_t converted = cadConvertDosElement(engine, e, file.IsLaterVariant(), destination);
        // The elements converted so far are kept, and the object is written with them alone.
        if (converted == 0) {
            // The rest of this DOS object is not converted.
            reader.next = end;
            break;
        }
        running += converted;
        // Tested before the cut, so a part is never continued when there are no elements left for
        // it.
        if (reader.next >= end)
            break;
        bool cut = false;
        // Stopping at 95 percent leaves a margin, because the length is looked at after an element
        // has been added.
        if (running > 0.95 * cadMaxPatternSize) {
            cadLogRemark("DOS object continued in a further object at length %d\n", running);
            cut = true;
        } else if (vd.StreamLength() + running > kUsableStreamSize) {
            cadLogRemark("pattern overflow=====>\n");
            cadWarningBox(nullptr, "Dos pattern overflow");
            cut = true;
        }
        if (cut) {
            // The next call skips reading from the file and goes on with the object held in the
            // reader.
            reader.continuing = true;
            break;
        }
    }
    WriteObjectHeader(engine, d, layers, destination.data(), running);
    cadLogRemark("pat expanded length %ld\n", static_cast<long>(running));
    cadKeepSequenceAbove(destination.data(), vd);
    // Each part takes a new number from the counter, so parts cut from one DOS object do not share
    // a sequence.
    vd.SetObjectCounter(vd.GetObjectCounter() + 1);
    tPatternHeader(destination.data()).SetSequence(vd.GetObjectCounter());
    return running;
}

// The buffer holds objects one behind the other. Each one longer than cadMaxPatternSize is cut
// between two records near half that limit, and the rest gets a copy of the header. What remains
// is examined again in the next round, so a very long object is cut as often as it needs.
void cadSplitLongObject(tDrawingDocument& engine, std::vector<std::uint8_t>& buffer) {
    tVirtualDrawing& vd = engine.GetVirtualDrawing();
    std::size_t at = 0;
    while (at + kPatternHeaderLength <= buffer.size()) {
        std::uint8_t* object = buffer.data() + at;
        const std::int32_t length = tPatternHeader(object).GetObjectLength();
        if (length <= cadMaxPatternSize) {
            at += static_cast<std::size_t>(length);
            continue;
        }
        std::int32_t boundary = kPatternHeaderLength;
        // The cut falls on the first record boundary at or beyond half the limit, so no record is
        // torn apart.
        while (boundary < length && boundary < cadMaxPatternSize / 2) {
            const std::int32_t step = cadCheckedLength(object + boundary, object + length);
            if (step == 0)
                return;  // a damaged chain is left as it is
            boundary += step;
        }
        // One long last record can leave no boundary to cut at; the object then keeps its length.
        if (boundary >= length) {
            at += static_cast<std::size_t>(length);
            continue;
        }
        // The header is copied out first, because inserting a range of a vector into itself is not
        // allowed. The insertion may also move the storage, which is why object is fetched again
        // afterwards.
        std::vector<std::uint8_t> header(object, object + kPatternHeaderLength);
        buffer.insert(buffer.begin() + static_cast<std::ptrdiff_t>(at + static_cast<std::size_t>(boundary)),
                      header.begin(), header.end());
        object = buffer.data() + at;
        std::uint8_t* second = object + boundary;
        tPatternHeader(object).SetObjectLength(boundary);
        // The second length counts the new header too. With a header of 400 bytes, an object of
        // 50000 cut at 30000 becomes parts of 30000 and 20400.
        tPatternHeader(second).SetObjectLength(length - boundary + kPatternHeaderLength);
        vd.SetObjectCounter(vd.GetObjectCounter() + 1);
        tPatternHeader(second).SetSequence(vd.GetObjectCounter());
        cadObjectDefaultHook(second);
        // Both headers still hold the extents of the whole object, so each part has its own worked
        // out.
        engine.UpdateObjectExtents(object);
        engine.UpdateObjectExtents(second);
        cadLogRemark("Object %s of %d bytes split at %d\n", tPatternHeader(object).GetName(), length,
                     boundary);
        // The first part is short enough now; the second is looked at next.
        at += static_cast<std::size_t>(boundary);
    }
}

// ---------------------------------------------------------------- load

namespace {

// Used when the DOS file is loaded into an empty drawing. The fields are first written into the
// drawing's header block, and cadTakeDrgHeaderOver then takes that block over, so a field set
// after that call would miss it.
void TakeDosHeaderOver(tDrawingDocument& engine, const std::uint8_t* dos) {
    tDrawingState& state = engine.GetDrawingState();
    std::uint8_t* h = state.GetHeader();
    cadPut<std::int32_t>(h, DrgHeaderLayout::kStreamLength,
                         cadGet<std::int32_t>(dos, DosHeaderLayout::kDrawingLength));
    cadPut<double>(h, DrgLayout::kReferenceX, cadGet<std::int32_t>(dos, DosHeaderLayout::kReferenceX));
    cadPut<double>(h, DrgLayout::kReferenceY, cadGet<std::int32_t>(dos, DosHeaderLayout::kReferenceY));
    h[DrgLayout::kSignature] = kDrgSignature;
    const int units = static_cast<std::int8_t>(dos[DosHeaderLayout::kUnitsCode]);
    // Paper sizes are numbered ten higher than in the DOS header: 3 becomes 13.
    const int paper = static_cast<std::int8_t>(dos[DosHeaderLayout::kPaperSize]) + 10;
    const int system = static_cast<std::int8_t>(dos[DosHeaderLayout::kCoordSystem]);
    h[DrgLayout::kUnitsCode] = static_cast<std::uint8_t>(units);
    h[DrgLayout::kPaperSize] = static_cast<std::uint8_t>(paper);
    h[DrgLayout::kCoordSystem] = static_cast<std::uint8_t>(system);
    const float scale = cadGet<float>(dos, DosHeaderLayout::kScale);
    cadPut<float>(h, DrgLayout::kScale, scale);
    auto copyText = [&](std::int32_t from, std::int32_t fromSize, std::int32_t to, std::int32_t toSize) {
        char text[81] = {};
        // At most toSize - 1 characters are copied into a cleared buffer, so the text has a
        // closing zero even if the DOS field is full.
        std::memcpy(text, dos + from, static_cast<std::size_t>(std::min(fromSize, toSize - 1)));
        cadPutTextField(h, to, toSize, text);
    };
    copyText(DosHeaderLayout::kDescription, 40, DrgLayout::kDescription, DrgLayout::kDescriptionSize);
    copyText(DosHeaderLayout::kDepartment, 20, DrgLayout::kDepartment, DrgLayout::kPersonSize);
    copyText(DosHeaderLayout::kDraftsperson, 20, DrgLayout::kDraftsperson, DrgLayout::kPersonSize);
    std::memcpy(h + DrgLayout::kDateStarted, dos + DosHeaderLayout::kDateStarted, DrgLayout::kDateSize);
    std::memcpy(h + DrgLayout::kDatePlotted, dos + DosHeaderLayout::kDatePlotted, DrgLayout::kDateSize);
    cadPut<std::int16_t>(h, DrgLayout::kEditMinutes,
                         cadGet<std::int16_t>(dos, DosHeaderLayout::kEditMinutes));
    h[202] = dos[DosHeaderLayout::kCopiedByte];
    cadPut(h, DrgLayout::kOriginX, cadGet<double>(dos, DosHeaderLayout::kOriginX));
    cadPut(h, DrgLayout::kOriginY, cadGet<double>(dos, DosHeaderLayout::kOriginY));
    cadPut(h, DrgLayout::kUnitsFactor, cadGet<double>(dos, DosHeaderLayout::kUnitsFactor));
    cadTakeDrgHeaderOver(engine, h);

    std::uint8_t* d = state.GetDrawingDefaults();
    const bool surveyor = system != 1;
    // Each column is one setting at the offset of the same position in offsets. Coordinate system
    // 1 takes the first row and the others the survey row.
    const std::int16_t ordinary[5] = {1, 4, 0, 1, 0};
    const std::int16_t survey[5] = {2, 4, 270, 0, 0};
    const std::int32_t offsets[5] = {176, 178, 180, 182, 224};
    for (int i = 0; i < 5; ++i)
        cadPut<std::int16_t>(d, offsets[i], surveyor ? survey[i] : ordinary[i]);
    cadUpgradeSettings(engine, 0);
}

// The defaults change nothing: no shift, no rotation and scale 1. An empty drawing is loaded with
// them as they stand.
struct tDosPlacement {
    double dx = 0, dy = 0, bx = 0, by = 0, c = 1, s = 0, scale = 1;
};

// Where a merged DOS drawing goes; false when cancelled or refused (reported).
bool PlaceDosMerge(tDrawingDocument& engine, const std::uint8_t* dos, double refX, double refY, double scale,
                   double cosine, double sine, tDosPlacement& p) {
    // There are two ways to place the file. When it uses coordinate system 1 or the drawing has
    // its origin switch set, the user gives the point, scale and rotation; otherwise both are
    // survey drawings and the shift follows from their origins without a question.
    const std::uint8_t* d = engine.GetDrawingState().GetDrawingDefaults();
    const int system = static_cast<std::int8_t>(dos[DosHeaderLayout::kCoordSystem]);
    const bool ordinary = cadGet<std::int16_t>(d, DrawingDefaultsLayout::kOriginSwitch) != 0;
    if (system == 1 || ordinary) {
        double x = refX, y = refY;
        if (cadAskDrawingPoint(engine, "Enter new ref point position", x, y) != 0)
            return false;
        // The angle is turned into degrees for the prompt and back to radians below, so the
        // caller's cosine and sine serve as the suggested answer.
        double rotation = std::atan2(sine, cosine) * kDegreesPerRadian;
        engine.Prompts().AskTwoDoubles("Drawing scale and rotation", scale, rotation);
        p.bx = cadGet<std::int32_t>(dos, DosHeaderLayout::kReferenceX);
        p.by = cadGet<std::int32_t>(dos, DosHeaderLayout::kReferenceY);
        // The shift carries the file's reference point to the chosen point: from 1000 to 4000 is
        // 3000. The reference point is also handed on as the base point of the transform.
        p.dx = x - p.bx;
        p.dy = y - p.by;
        p.c = std::cos(rotation / kDegreesPerRadian);
        p.s = std::sin(rotation / kDegreesPerRadian);
        p.scale = scale;
        return true;
    }
    const int hemisphere = cadGet<std::int16_t>(d, DrawingDefaultsLayout::kReverse);
    // System 0 belongs with hemisphere value 1, and the others with any other value; a mixed pair
    // is refused.
    if ((system == 0) != (hemisphere == 1)) {
        cadErrorBox("Attempt to load two surveyor drawings in different Hemispheres. Load aborted");
        return false;
    }
    if (static_cast<std::int8_t>(dos[DosHeaderLayout::kUnitsCode]) !=
        cadGet<std::int16_t>(d, DrawingDefaultsLayout::kUnitsCode)) {
        cadErrorBox("Attempt to load two surveyor drawings in different units. Load aborted");
        return false;
    }
    // The floor keeps the division from failing if the drawing's length unit converts to 0.
    const double toDrawing = 1.0 / std::max(engine.DrawingToWorldLength(1.0), 1e-300);
    const double sign = hemisphere == 0 ? -1 : 1;
    // The difference of the two origins in world units becomes a shift in drawing units. With
    // origins 500 and 300 and a drawing unit of 0.001, it is 200000, or -200000 for hemisphere
    // value 0.
    p.dx = (cadGet<double>(d, DrawingDefaultsLayout::kOriginX) -
            cadGet<double>(dos, DosHeaderLayout::kOriginX)) *
           toDrawing * sign;
    p.dy = (cadGet<double>(d, DrawingDefaultsLayout::kOriginY) -
            cadGet<double>(dos, DosHeaderLayout::kOriginY)) *
           toDrawing * sign;
    p.scale = 1;
    return true;
}

// The header's numbers, and its drawing length against the file: a file
// shorter than the length it stores is cut. False after the message.
bool CheckDosHeader(const tDosFile& file) {
    const std::uint8_t* h = file.Header();
    const bool userUnits = h[DosHeaderLayout::kUnitsCode] == 3;
    for (std::int32_t offset : {DosHeaderLayout::kScale, DosHeaderLayout::kOriginX, DosHeaderLayout::kOriginY,
                                DosHeaderLayout::kUnitsFactor}) {
        // The scale is a float and the other three are doubles. The units factor is tested only
        // for units code 3, so a meaningless value there does not stop other drawings.
        const bool finite = offset == DosHeaderLayout::kScale ? std::isfinite(cadGet<float>(h, offset))
                                                              : std::isfinite(cadGet<double>(h, offset));
        if (!finite && (offset != DosHeaderLayout::kUnitsFactor || userUnits)) {
            ReportFault(file, offset, kNotFinite);
            return false;
        }
    }
    const std::int64_t stored = cadGet<std::int32_t>(h, DosHeaderLayout::kDrawingLength);
    // The length is written last: a file without it was never finished, and
    // whether objects are missing from its end cannot be told.
    if (stored == 0) {
        ReportFault(
            file, DosHeaderLayout::kDrawingLength,
            "The drawing's length was never written: its last objects may be missing .. run Repair on "
            "drawing");
        return false;
    }
    // Only a file that is too short is refused; bytes beyond the stored length do not fail this
    // test.
    if (stored > file.Size()) {
        const std::string what = "File ends before its last object (" + std::to_string(stored - file.Size()) +
                                 " bytes missing) .. run Repair on drawing";
        ReportFault(file, file.Size(), what.c_str());
        return false;
    }
    return true;
}

// Frees the pen map in use when the load ends, on every path.
struct tPenMapInUse {
    tDosPenMap map;
    tPenMapInUse() {
        // Registers the address of its own member, so the object must stay where it was created
        // until the load is over.
        cadSetDosPenMap(&map);
        map.Load();
    }
    ~tPenMapInUse() { cadSetDosPenMap(nullptr); }
};

}  // namespace

// Returns 1 after a load, -1 when the file cannot be opened or is no DOS drawing, and 0 when it is
// damaged or the placement or layers fail. The file is merged if the drawing already has content,
// and the reference point, scale and rotation arguments matter only then.
std::int16_t cadLoadDosDrawing(tDrawingDocument& engine, const std::string& path, double referenceX,
                               double referenceY, double scale, double cosine, double sine) {
    std::unique_ptr<tDosFile> file = cadOpenDosDrawing(path);
    if (!file)
        return -1;
    tVirtualDrawing& vd = engine.GetVirtualDrawing();
    // Taken before anything is added, since it decides several later steps and would change once
    // objects are stored.
    const bool fresh = vd.DrawingIsEmpty();
    // Points into the bytes that file owns, so file must live until the end of the load.
    const std::uint8_t* dos = file->Header();
    // The whole file is checked before anything in memory changes.
    file->Seek(kDosHeaderLength);
    tDosLayerMap layers;
    layers.Clear();
    tPenMapInUse penMap;
    {
        // A first pass only checks; layers are added once the file is known sound.
        tDosFile& f = *file;
        if (!CheckDosHeader(f))
            return 0;
        for (;;) {
            const std::int32_t total = CheckObjectAt(f, kBadObject);
            if (total < 0)
                break;
            // CheckObjectAt has already shown the message.
            if (total == 0)
                return 0;
            f.Seek(f.Position() + total);
        }
        f.Seek(kDosHeaderLength);
    }
    if (fresh) {
        cadSetDrawingTitle(engine, path, true);
        TakeDosHeaderOver(engine, dos);
    }
    const double fileScale = cadGet<float>(dos, DosHeaderLayout::kScale);
    tDosPlacement place;
    // A merge is placed before the file's layers are added, so that a refused
    // or cancelled placement leaves the drawing as it was.
    if (!fresh) {
        if (!PlaceDosMerge(engine, dos, referenceX, referenceY, scale, cosine, sine, place))
            return 0;
        // Drawings of different scale are brought to that of the open one: a file at 100 merged
        // into a drawing at 50 is enlarged by 2, on top of the scale from the placement.
        const double current =
            cadGet<double>(engine.GetDrawingState().GetDrawingDefaults(), DrawingDefaultsLayout::kScale);
        // A file without a usable scale is taken at the drawing's own.
        place.scale *= current != 0 && fileScale > 0 ? fileScale / current : 1.0;
    }
    if (layers.ScanLayers(engine, *file) != 0)
        return 0;
    if (fresh) {
        if (tCadView* window = cadViewOf(engine)) {
            window->SetupPlot();
            window->Refresh();
        }
    }
    // Converted objects take more room than their DOS form, so the file's size is only a rough
    // measure and 30 percent is held back. If the file or the present stream passes that limit, or
    // both together pass the full size, a further drawing is started for the load.
    const double limit = 0.7 * kUsableStreamSize;
    if (!vd.IsEmpty() &&
        (file->Size() + cadMaxPatternSize > limit || vd.StreamLength() + cadMaxPatternSize > limit ||
         vd.StreamLength() + file->Size() + cadMaxPatternSize > kUsableStreamSize))
        vd.AddDrawingLikeCurrent();
    // The transform is left out when the shifts in x and y add up to no more than 10000 and scale
    // and rotation are within 0.001 of unchanged.
    const bool transform = std::fabs(place.dx) + std::fabs(place.dy) > 10000.0 ||
                           std::fabs(place.scale - 1) > 0.001 || std::fabs(place.c - 1) > 0.001 ||
                           std::fabs(place.s) > 0.001;
    // Read after a further drawing may have been added, so it is the entry that the objects will
    // go into.
    const tDrawingEntry& entry = vd.GetEntry(vd.GetCurrentDrawing());
    double clip[4];
    std::memcpy(clip, entry.clip, sizeof clip);
    // A value of -9.9e100 in both of the first two numbers means that the drawing has no clip
    // rectangle.
    const bool clipping = clip[0] != -9.9e100 || clip[1] != -9.9e100;
    // A merge uses 1 if the load mark is 0, so its objects carry a non-zero mark; an empty drawing
    // takes the load mark as it is.
    const int mark = fresh ? vd.GetLoadMark() : (vd.GetLoadMark() ? vd.GetLoadMark() : 1);
    tProgressIndicator progress;
    progress.Show("Loading Dos Drawing ");
    tDosObjectReader reader;
    std::vector<std::uint8_t> buffer;
    int beyondTheWorld = 0;
    while (cadReadDosObject(engine, *file, reader, layers, buffer, mark) != 0) {
        progress.Step(file->Position(), file->Size());
        vd.SetChanged(true);
        engine.SetDataDirty(true);
        std::uint8_t* object = buffer.data();
        cadMarkPattern(object, mark);
        cadUpgradeDataItems(object);
        // Tested before the transform and the drawing, so an empty object costs no further work
        // and does not make its layer visible.
        if (ObjectIsEmpty(object))
            continue;
        tPatternHeader h(object);
        const int layer = h.GetLayer();
        if (layer >= 0 && layer < engine.GetLayerTable().GetCount())
            engine.GetLayerTable().layers[static_cast<std::size_t>(layer)].SetVisibility(2);
        if (transform) {
            // A drawing placed as it loads keeps its dimension texts.
            cadDimensionUpdate = kDimensionUpdateHeld;
            engine.TransformPattern(object, place.dx, place.dy, place.bx, place.by, place.c, place.s,
                                    place.scale, place.scale, false);
            cadDimensionUpdate = kDimensionUpdateNormal;
            // Tested after the transform, since the placement can carry an object too far. Such
            // objects are dropped and counted, and one message after the loop reports them all.
            if (!cadExtentsWithinWorld(object)) {
                ++beyondTheWorld;
                continue;
            }
        }
        engine.DrawObject(object);
        // Read before the split, because h points into buffer and cadSplitLongObject may move its
        // storage.
        const double extents[4] = {h.Get(PatternLayout::kMinX), h.Get(PatternLayout::kMinY),
                                   h.Get(PatternLayout::kMaxX), h.Get(PatternLayout::kMaxY)};
        if (clipping && !cadRectsOverlap(clip, extents))
            continue;
        cadSplitLongObject(engine, buffer);
        bool full = false;
        // The buffer can now hold several objects, each found by adding the length of the one
        // before it.
        for (std::size_t at = 0; at < buffer.size();) {
            const std::int32_t length = tPatternHeader(buffer.data() + at).GetObjectLength();
            if (vd.AppendObject(buffer.data() + at) != 0) {
                full = true;
                break;
            }
            at += static_cast<std::size_t>(length);
        }
        // A full drawing ends the load, but the objects stored so far stay and the closing
        // messages still appear.
        if (full)
            break;
    }
    vd.addpat("");
    cadWarnObjectsBeyondTheWorld(beyondTheWorld);
    cadWarningBox(nullptr,
                  "Load of DOS format drawing.\nWhen you store this drawing it will be stored in %s Windows "
                  "format.\nZAZ Udo cannot load windows drawings",
                  GetAppInfo()->GetProduct().c_str());
    return 1;
}
