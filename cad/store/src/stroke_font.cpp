/*
 * Keeps a stroke font in memory as one byte table laid out like its file: a header with 256
 * offsets of 16 bits, then glyphs as three-byte records of x, y and stroke code. Loads and edits
 * go through gFontTable, and both pass cadCheckStrokeGlyph before they reach the table. An edit
 * runs from cadStrokeEntriesOfObject through cadReplaceFontCharacter to cadStoreStrokeFont.
 * cadStrokeGlyphPieces goes the other way, from records to lines and arcs.
 */
#include "cad/store/stroke_font.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <limits>
#include <memory>

#include "cad/base/all_paths.h"
#include "cad/base/app_info.h"
#include "cad/base/path_completion.h"
#include "cad/store/byte_io.h"
#include "cad/store/drawing_document.h"
#include "cad/store/element_records.h"
#include "cad/store/record_header.h"
#include "cad/store/record_stream.h"
#include "cad/store/record_types.h"

tStrokeFontTable gFontTable;

namespace {
// Raised by cadStoreStrokeFont after a full write, so a caller that remembers the number can
// notice a newly stored font.
int gGeneration = 0;
}

namespace {

using L = StrokeFontLayout;
constexpr double kUnit = 100000.0;  // drawing units to the font unit
// The total length is a 16-bit count, so no table can be longer.
constexpr std::size_t kMaxCapacity = 0xFFFF;

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

std::uint16_t Offset(const std::uint8_t* image, int code) {
    return cadGet<std::uint16_t>(image, L::kOffsets + 2 * code);
}

// The version digits from byte 2, read as atoi would but never past the length field.
long Version(const std::uint8_t* image) {
    char digits[L::kTotalLength - L::kVersion + 1] = {};
    std::memcpy(digits, image + L::kVersion, L::kTotalLength - L::kVersion);
    const long v = std::strtol(digits, nullptr, 10);
    return v;
}

// Reads fixed places without knowing the length, so callers first make sure that the header is
// there.
bool SignatureValid(const std::uint8_t* header) {
    return header[L::kSignature] == 0xFE && header[L::kLetter] == 'F' &&
           Version(header) == kStrokeFontVersion;
}

// A drawing coordinate as whole font units, nearest unit; false beyond a record's reach.
bool ToUnits(double v, std::int8_t& out) {
    // 250000 gives 2.5 + 0.5 and so 3, while 249000 gives 2.99 and so 2.
    const double r = std::trunc(v / kUnit + 0.5);
    // The negated form makes NaN fail too; -128 to 127 is what a record's signed byte holds.
    if (!(r >= std::numeric_limits<std::int8_t>::min() && r <= std::numeric_limits<std::int8_t>::max()))
        return false;
    out = static_cast<std::int8_t>(r);
    return true;
}

// A centre coordinate as whole units (toward zero) and 256ths of the rest.
bool CentreParts(double c, std::int8_t& whole, std::int8_t& fraction) {
    double w = std::trunc(c / kUnit);
    double f = std::trunc((c - w * kUnit) * 256 / kUnit + 0.5);
    // The fraction can round up to a full unit and is then carried: 299900 is 2 units and 255.744
    // parts, which round to 256 and become 3 and 0.
    if (f == 256) {
        f = 0;
        w += 1;
    }
    if (!(w >= std::numeric_limits<std::int8_t>::min() && w <= std::numeric_limits<std::int8_t>::max()))
        return false;
    whole = static_cast<std::int8_t>(w);
    // The byte keeps the low eight bits of the count of 256ths.
    fraction = static_cast<std::int8_t>(static_cast<std::uint8_t>(static_cast<int>(f) & 0xFF));
    return true;
}

}  // namespace

tStrokeFontTable::tStrokeFontTable(std::size_t capacity) : m_capacity(0) {
    SetCapacity(capacity);
}

void tStrokeFontTable::SetCapacity(std::size_t capacity) {
    m_capacity = std::clamp(capacity, kStrokeFontMinCapacity, kMaxCapacity);
    MakeEmpty();
}

// Fills the table with 256 characters that each own a single record at 0, 0 with the end code. The
// capacity has to cover those 768 bytes after the glyph start. Clearing the name makes the next
// cadLoadStrokeFont read its file.
void tStrokeFontTable::MakeEmpty() {
    m_bytes.assign(m_capacity, 0);
    std::uint8_t* t = m_bytes.data();
    t[L::kSignature] = 0xFE;
    t[L::kLetter] = 'F';
    std::memcpy(t + L::kVersion, "200", 3);
    for (int c = 0; c < 256; ++c) {
        const int at = L::kGlyphs + kStrokeRecordSize * c;
        cadPut<std::uint16_t>(t, L::kOffsets + 2 * c, static_cast<std::uint16_t>(at));
        t[at + 2] = kStrokeEnd;
    }
    cadPut<std::uint16_t>(t, L::kTotalLength,
                          static_cast<std::uint16_t>(L::kGlyphs + kStrokeRecordSize * 256));
    m_name.clear();
}

std::size_t tStrokeFontTable::TotalLength() const {
    return cadGet<std::uint16_t>(m_bytes.data(), L::kTotalLength);
}

// A glyph ends where the next one starts, the last one at the total length. The result points into
// the table, so a load, an edit or a change of capacity makes it stale. A code outside 0 to 255
// gives an empty result.
tStrokeGlyph tStrokeFontTable::Glyph(int code) const {
    if (code < 0 || code > 255)
        return {};
    const std::size_t from = Offset(m_bytes.data(), code);
    const std::size_t to = code == 255 ? TotalLength() : Offset(m_bytes.data(), code + 1);
    return {m_bytes.data() + from, to - from};
}

// Copies without a test of its own: size must not exceed the capacity, which LoadFile has checked.
void tStrokeFontTable::Take(const std::uint8_t* image, std::size_t size, const std::string& name) {
    std::memcpy(m_bytes.data(), image, size);
    m_name = name.substr(0, kStrokeFontNameChars);
}

// The file is read and checked in a separate buffer, so a failed load leaves the current font and
// its name as they were and adds one notice.
bool tStrokeFontTable::LoadFile(const std::string& path, const std::string& name, tNotices& notices) {
    File f(std::fopen(path.c_str(), "rb"));
    if (!f) {
        notices.push_back({tNoticeKind::Error, "Can't open font file  " + path});
        return false;
    }
    std::uint8_t header[L::kHeader];
    if (std::fread(header, 1, sizeof header, f.get()) != sizeof header || !SignatureValid(header)) {
        notices.push_back({tNoticeKind::Error, "Not a valid " + GetAppInfo()->GetProduct() + " font file"});
        return false;
    }
    // The header is read first because it tells how large the buffer must be; the file is then
    // read again from its start, as the table includes the header.
    const std::size_t total = cadGet<std::uint16_t>(header, L::kTotalLength);
    if (total > m_capacity) {
        notices.push_back({tNoticeKind::Error, "not enough memory for font table"});
        return false;
    }
    std::vector<std::uint8_t> image(total);
    std::string fault;
    if (std::fseek(f.get(), 0, SEEK_SET) != 0 || std::fread(image.data(), 1, total, f.get()) != total)
        fault = "the file is shorter than its total length " + std::to_string(total);
    else
        fault = cadCheckStrokeFont(image.data(), total);
    if (!fault.empty()) {
        notices.push_back({tNoticeKind::Error, "Damaged font file " + path + ": " + fault});
        return false;
    }
    Take(image.data(), total, name);
    return true;
}

// Swaps one character's records and moves the rest of the table to fit. If 9 old bytes become 15,
// the tail, the later offsets and the total length all go up by 6. Entries after the first end
// code are ignored, and a list without one is refused.
bool tStrokeFontTable::ReplaceCharacter(int code, const std::vector<tStrokeEntry>& entries,
                                        tNotices& notices) {
    std::vector<std::uint8_t> data;
    for (const tStrokeEntry& e : entries) {
        data.push_back(static_cast<std::uint8_t>(e.x));
        data.push_back(static_cast<std::uint8_t>(e.y));
        data.push_back(e.code);
        if (e.code == kStrokeEnd)
            break;
    }
    if (code < 0 || code > 255 || !cadCheckStrokeGlyph(data.data(), data.size()).empty()) {
        notices.push_back(
            {tNoticeKind::Error, "The strokes of character " + std::to_string(code) + " are not sound"});
        return false;
    }
    std::uint8_t* t = m_bytes.data();
    const std::size_t total = TotalLength();
    const std::size_t from = Offset(t, code);
    const std::size_t to = code == 255 ? total : Offset(t, code + 1);
    const std::size_t newTotal = total - (to - from) + data.size();
    if (newTotal > m_capacity) {
        notices.push_back({tNoticeKind::Error, "Font table overflow"});
        return false;
    }
    // The tail moves before the new records are written, because a longer glyph would overwrite
    // its start. The ranges may overlap, hence memmove.
    std::memmove(t + from + data.size(), t + to, total - to);
    std::memcpy(t + from, data.data(), data.size());
    const auto shift = static_cast<std::int32_t>(data.size()) - static_cast<std::int32_t>(to - from);
    for (int c = code + 1; c < 256; ++c)
        cadPut<std::uint16_t>(t, L::kOffsets + 2 * c, static_cast<std::uint16_t>(Offset(t, c) + shift));
    cadPut<std::uint16_t>(t, L::kTotalLength, static_cast<std::uint16_t>(newTotal));
    return true;
}

// Returns an empty string for a sound glyph, otherwise the fault. A point's record carries the
// code of the stroke that starts there, so two joined lines are three records coded line, line,
// end. A line needs one record after it; an arc needs three, two for the centre and one for the
// end point.
std::string cadCheckStrokeGlyph(const std::uint8_t* data, std::size_t size) {
    if (size == 0 || size % kStrokeRecordSize != 0)
        return "a glyph of " + std::to_string(size) + " bytes is not whole records";
    const std::size_t n = size / kStrokeRecordSize;
    for (std::size_t i = 0; i < n; ++i) {
        const std::uint8_t code = data[kStrokeRecordSize * i + 2];
        switch (code) {
            case kStrokePenUp:
                break;
            case kStrokeLine:
                if (i + 1 >= n)
                    return "a line without its end point";
                break;
            case kStrokeArc:
            case kStrokeArcReversed:
                if (i + 3 >= n)
                    return "an arc without its centre and end point";
                if (data[kStrokeRecordSize * (i + 1) + 2] != 0 || data[kStrokeRecordSize * (i + 2) + 2] != 0)
                    return "an arc's centre records carry a code";
                i += 2;  // the end point's record is read as a point of its own
                break;
            case kStrokeEnd:
                if (i + 1 != n)
                    return "records after the glyph's end";
                return {};
            default:
                return "an unknown stroke code " + std::to_string(code);
        }
    }
    return "a glyph without its end record";
}

// Coordinates come out in font units. The check at the start is what keeps the reads one and three
// records ahead inside the data.
std::vector<tStrokePiece> cadStrokeGlyphPieces(const tStrokeGlyph& glyph) {
    std::vector<tStrokePiece> pieces;
    if (glyph.data == nullptr || !cadCheckStrokeGlyph(glyph.data, glyph.size).empty())
        return pieces;
    const std::uint8_t* d = glyph.data;
    const auto x = [&](std::size_t i) { return static_cast<double>(static_cast<std::int8_t>(d[3 * i])); };
    const auto y = [&](std::size_t i) { return static_cast<double>(static_cast<std::int8_t>(d[3 * i + 1])); };
    // Joins the whole units in one record with the 256ths in the next. Below zero the part is the
    // low byte of a negative count, so whole -2 with part 193 means -2 - 63/256.
    const auto centre = [&](std::size_t i, int axis) {
        const int whole = static_cast<std::int8_t>(d[3 * i + axis]);
        const int part = d[3 * (i + 1) + axis];
        if (whole >= 0)
            return whole + part / 256.0;
        return whole - (part == 0 ? 0 : 256 - part) / 256.0;
    };
    const std::size_t n = glyph.Records();
    for (std::size_t i = 0; i < n; ++i) {
        const std::uint8_t code = d[3 * i + 2];
        if (code == kStrokeLine) {
            pieces.push_back({false, false, x(i), y(i), x(i + 1), y(i + 1)});
        } else if (code == kStrokeArc || code == kStrokeArcReversed) {
            pieces.push_back({true, code == kStrokeArcReversed, x(i), y(i), x(i + 3), y(i + 3),
                              centre(i + 1, 0), centre(i + 1, 1)});
            i += 2;
        } else if (code == kStrokeEnd) {
            break;
        }
    }
    return pieces;
}

std::string cadCheckStrokeFont(const std::uint8_t* image, std::size_t size) {
    if (size < static_cast<std::size_t>(L::kGlyphs))
        return "shorter than its header";
    if (!SignatureValid(image))
        return "not a font file";
    const std::size_t total = cadGet<std::uint16_t>(image, L::kTotalLength);
    if (total != size)
        return "total length " + std::to_string(total) + " where the table has " + std::to_string(size);
    for (int c = 0; c < 256; ++c) {
        const std::size_t from = Offset(image, c);
        const std::size_t to = c == 255 ? total : Offset(image, c + 1);
        // The order of the offsets has to be settled before the subtraction below, which would
        // wrap if an end came before its start.
        if (from < static_cast<std::size_t>(L::kGlyphs) || to < from || to > total)
            return "the offset of character " + std::to_string(c) + " lies outside its data";
        // An empty glyph is a fault as well, so each character needs at least its end record.
        const std::string fault = cadCheckStrokeGlyph(image + from, to - from);
        if (!fault.empty())
            return "character " + std::to_string(c) + ": " + fault;
    }
    return {};
}

bool cadLoadStrokeFont(const char* name, tNotices& notices) {
    if (name == nullptr)
        return false;
    // A font already in the table is not read again, so characters replaced since the load stay.
    // An emptied table has no name and never matches.
    if (!gFontTable.Name().empty() && gFontTable.Name() == name)
        return true;
    return gFontTable.LoadFile(cadStrokeFontPath(name), name, notices);
}

std::string cadStrokeFontPath(const char* name) {
    std::string path = std::string(name) + ".FNT";
    cadMakePath(path, GetAllPaths()->programFolder.c_str());
    return path;
}

int cadStrokeFontGeneration() {
    return gGeneration;
}

void cadInitFontTable() {
    gFontTable.MakeEmpty();
}

bool cadReplaceFontCharacter(int code, const std::vector<tStrokeEntry>& entries, tNotices& notices) {
    return gFontTable.ReplaceCharacter(code, entries, notices);
}

// Writes a temporary file beside the target and renames it over the target, so a failed write
// leaves the file at path untouched. Only the used bytes are written, not the whole capacity.
bool cadStoreStrokeFont(const std::string& path, tNotices& notices) {
    const std::string temporary = path + ".tmp";
    bool written = false;
    if (File f{std::fopen(temporary.c_str(), "wb")}) {
        const std::size_t total = gFontTable.TotalLength();
        written = std::fwrite(gFontTable.Bytes(), 1, total, f.get()) == total;
        // Buffered bytes may fail only at the flush, so it counts toward success. Leaving the
        // block closes the file before the rename.
        written = std::fflush(f.get()) == 0 && written;
    }
    std::error_code ec;
    if (written) {
        std::filesystem::rename(temporary, path, ec);
        ++gGeneration;
    }
    if (!written || ec) {
        std::filesystem::remove(temporary, ec);
        notices.push_back({tNoticeKind::Error, "Can't open font file " + path});
        return false;
    }
    return true;
}

// Turns the lines and arcs of an object into entries for cadReplaceFontCharacter and passes over
// other elements. Arc records in the object are changed on the way. An object without lines or
// arcs gives a single end entry.
bool cadStrokeEntriesOfObject(std::uint8_t* object, std::vector<tStrokeEntry>& entries, tNotices& notices) {
    // The work buffer grows with the character, however many strokes it has.
    entries.assign(1, tStrokeEntry{});
    std::size_t at = 0;
    bool first = true;
    bool inReach = true;
    const auto startAt = [&](std::int8_t x, std::int8_t y, std::uint8_t code) {
        if (entries[at].x == x && entries[at].y == y) {
            entries[at].code = code;
            return;
        }
        if (!first)
            at = entries.size();
        if (at == entries.size())
            entries.push_back({});
        entries[at] = {x, y, code};
    };
    const auto follow = [&](std::int8_t x, std::int8_t y) {
        entries.push_back({x, y, kStrokePenUp});
        at = entries.size() - 1;
    };
    cadForEachElement(object, [&](std::uint8_t* e) {
        const int type = tRecordHeader(e).GetType();
        if (type == kRecLine) {
            std::int8_t x1, y1, x2, y2;
            // Returning false ends the walk at the first point out of reach, and the flag carries
            // the failure out of the lambda.
            if (!ToUnits(cadGet<double>(e, LineLayout::kX1), x1) ||
                !ToUnits(cadGet<double>(e, LineLayout::kY1), y1) ||
                !ToUnits(cadGet<double>(e, LineLayout::kX2), x2) ||
                !ToUnits(cadGet<double>(e, LineLayout::kY2), y2))
                return inReach = false;
            startAt(x1, y1, kStrokeLine);
            follow(x2, y2);
            first = false;
        } else if (type == kRecArc) {
            std::int8_t sx, sy, ex, ey, wx, wy, fx, fy;
            if (!ToUnits(cadGet<double>(e, ArcLayout::kStartX), sx) ||
                !ToUnits(cadGet<double>(e, ArcLayout::kStartY), sy) ||
                !ToUnits(cadGet<double>(e, ArcLayout::kEndX), ex) ||
                !ToUnits(cadGet<double>(e, ArcLayout::kEndY), ey))
                return inReach = false;
            // The arc keeps the snapped end points the glyph holds.
            cadPut<double>(e, ArcLayout::kStartX, sx * kUnit);
            cadPut<double>(e, ArcLayout::kStartY, sy * kUnit);
            cadPut<double>(e, ArcLayout::kEndX, ex * kUnit);
            cadPut<double>(e, ArcLayout::kEndY, ey * kUnit);
            // Runs after the snapped ends are stored and before the centre is read, so the glyph
            // gets the centre as this call leaves it.
            cadNormaliseArc(e, cadDrawingTolerance);
            if (!CentreParts(cadGet<double>(e, ArcLayout::kCentreX), wx, fx) ||
                !CentreParts(cadGet<double>(e, ArcLayout::kCentreY), wy, fy))
                return inReach = false;
            startAt(sx, sy, cadGet<std::int16_t>(e, ArcLayout::kCw) != 0 ? kStrokeArcReversed : kStrokeArc);
            follow(wx, wy);
            follow(fx, fy);
            // The end point goes in last, so that the next stroke's start is compared with it and
            // not with a part of the centre.
            follow(ex, ey);
            first = false;
        }
        return true;
    });
    if (!inReach) {
        notices.push_back(
            {tNoticeKind::Error, "A point of the character lies more than 127 units from the cell's origin"});
        entries.clear();
        return false;
    }
    // The last point carries the end code itself; no extra record is added.
    entries[at].code = kStrokeEnd;
    entries.resize(at + 1);
    return true;
}
