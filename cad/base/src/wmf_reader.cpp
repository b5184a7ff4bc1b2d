/*
 * Turns the bytes of a Windows metafile into a list of records and decodes the parameters of some
 * kinds. cadReadWmf steps over the optional placeable header, checks the standard one and copies
 * each record's words as signed 16-bit values. The other functions take one such record and return
 * false when it is too short for what they read. They do not look at its function code, so the
 * caller must pick the decoder that fits.
 */
#include "cad/base/wmf_reader.h"

#include <algorithm>

namespace {

constexpr std::uint32_t kPlaceableKey = 0x9AC6CDD7;
constexpr std::size_t kPlaceableLength = 22;
constexpr std::size_t kHeaderLength = 18;
constexpr std::size_t kRecordHead = 6;  // size (words) and function

std::uint16_t Word(const std::uint8_t* p) {
    return static_cast<std::uint16_t>(p[0] | p[1] << 8);
}
std::uint32_t Dword(const std::uint8_t* p) {
    // The low word comes first: bytes D7 CD C6 9A give 0x9AC6CDD7. Widening before the shift keeps
    // a high word of 0x8000 or more from overflowing a signed int.
    return Word(p) | static_cast<std::uint32_t>(Word(p + 2)) << 16;
}

}  // namespace

tWmfReadResult cadReadWmf(const std::uint8_t* data, std::size_t size, tWmfPicture& picture) {
    // Fields are filled as reading goes on, so after a damaged result the picture can hold header
    // values and the records read so far.
    picture = tWmfPicture();
    if (data == nullptr)
        return tWmfReadResult::notMetafile;
    std::size_t at = 0;
    if (size >= 4 && Dword(data) == kPlaceableKey) {
        if (size < kPlaceableLength)
            return tWmfReadResult::damaged;
        picture.placeable = true;
        picture.left = static_cast<std::int16_t>(Word(data + 6));
        picture.top = static_cast<std::int16_t>(Word(data + 8));
        picture.right = static_cast<std::int16_t>(Word(data + 10));
        picture.bottom = static_cast<std::int16_t>(Word(data + 12));
        picture.unitsPerInch = Word(data + 14);
        at = kPlaceableLength;
    }
    // Here at is 0, or 22 with at least 22 bytes present, so the subtraction cannot wrap.
    if (size - at < kHeaderLength)
        return tWmfReadResult::notMetafile;
    const std::uint8_t* h = data + at;
    const std::uint16_t type = Word(h), headerWords = Word(h + 2), version = Word(h + 4);
    if ((type != 1 && type != 2) || headerWords != 9 || (version != 0x0100 && version != 0x0300))
        return tWmfReadResult::notMetafile;
    // The header's total size is not trusted: the records end at the end record or the bytes.
    picture.objectCount = Word(h + 10);
    at += kHeaderLength;
    while (at < size) {
        if (size - at < kRecordHead)
            return tWmfReadResult::damaged;
        const std::uint32_t words = Dword(data + at);
        const std::uint16_t function = Word(data + at + 4);
        // The size includes the record's own three head words: 5 words mean 2 parameters and a
        // step of 10 bytes. Less than 3 would make count wrap, and 0 would also never advance;
        // more than the bytes left would read past the end.
        if (words < kRecordHead / 2 || words > (size - at) / 2)
            return tWmfReadResult::damaged;
        // The end record is not stored. Data that stops exactly after a record, without an end
        // record, is also ok.
        if (function == kWmfEof)
            break;
        tWmfRecord record;
        record.function = function;
        const std::size_t count = words - kRecordHead / 2;
        record.params.resize(count);
        for (std::size_t i = 0; i < count; ++i)
            record.params[i] = static_cast<std::int16_t>(Word(data + at + kRecordHead + 2 * i));
        picture.records.push_back(std::move(record));
        at += static_cast<std::size_t>(words) * 2;
    }
    return tWmfReadResult::ok;
}

bool cadWmfTextOut(const tWmfRecord& record, std::string& text, int& x, int& y) {
    if (record.params.empty())
        return false;
    const int count = record.params[0];
    // Five characters fill three words, so the record needs 6 parameters, with y at index 4 and x
    // at 5. The max keeps a negative count from becoming a huge size before it is refused below.
    const std::size_t padded = (static_cast<std::size_t>(std::max(count, 0)) + 1) / 2;
    // The count, the string padded to whole words, then y and x.
    if (count < 0 || count > kWmfMaxText || 1 + padded + 2 > record.params.size())
        return false;
    text.clear();
    for (int i = 0; i < count; ++i) {
        const auto w = static_cast<std::uint16_t>(record.params[1 + static_cast<std::size_t>(i / 2)]);
        // The low byte is the earlier character; the padding byte of an odd count is not copied.
        text.push_back(static_cast<char>(i % 2 == 0 ? w & 0xFF : w >> 8));
    }
    y = record.params[1 + padded];
    x = record.params[2 + padded];
    return true;
}

bool cadWmfPoints(const tWmfRecord& record, std::vector<std::pair<int, int>>& points) {
    // Cleared before the checks, so a refused record leaves an empty list.
    points.clear();
    if (record.params.empty())
        return false;
    const int count = record.params[0];
    // Three points need 7 parameters: the count, then x and y of each.
    if (count < 0 || 1 + 2 * static_cast<std::size_t>(count) > record.params.size())
        return false;
    for (int i = 0; i < count; ++i)
        points.emplace_back(record.params[1 + 2 * static_cast<std::size_t>(i)],
                            record.params[2 + 2 * static_cast<std::size_t>(i)]);
    return true;
}

bool cadWmfPen(const tWmfRecord& record, tWmfPen& pen) {
    // Style, width as a point (x used), colour as a dword.
    if (record.params.size() < 5)
        return false;
    pen.style = static_cast<std::uint16_t>(record.params[0]);
    pen.width = record.params[1];
    // Going through 16 unsigned bits stops sign extension: a low word of 0xFFFF is held as -1 and
    // would otherwise fill the high half as well.
    pen.colour = static_cast<std::uint16_t>(record.params[3]) |
                 static_cast<std::uint32_t>(static_cast<std::uint16_t>(record.params[4])) << 16;
    return true;
}

bool cadWmfFont(const tWmfRecord& record, tWmfFont& font) {
    if (record.params.size() < 9)
        return false;
    const auto& p = record.params;
    font.height = p[0];
    font.width = p[1];
    font.escapement = p[2];
    font.orientation = p[3];
    font.weight = p[4];
    // Parameters 5 to 8 each hold two one-byte fields, the low byte first.
    auto lo = [&](std::size_t i) {
        return static_cast<std::uint8_t>(static_cast<std::uint16_t>(p[i]) & 0xFF);
    };
    auto hi = [&](std::size_t i) { return static_cast<std::uint8_t>(static_cast<std::uint16_t>(p[i]) >> 8); };
    font.italic = lo(5);
    font.underline = hi(5);
    font.strikeOut = lo(6);
    font.charSet = hi(6);
    font.outPrecision = lo(7);
    font.clipPrecision = hi(7);
    font.quality = lo(8);
    font.pitchAndFamily = hi(8);
    font.face.clear();
    // The face name runs to its terminator, the record's end or 31 characters.
    for (std::size_t i = 9; i < p.size() && font.face.size() < 31; ++i) {
        const char c[2] = {static_cast<char>(lo(i)), static_cast<char>(hi(i))};
        for (char ch : c) {
            // Returning leaves both loops at once, so bytes after the terminator are not taken
            // into the name.
            if (ch == '\0' || font.face.size() >= 31)
                return true;
            font.face.push_back(ch);
        }
    }
    return true;
}
