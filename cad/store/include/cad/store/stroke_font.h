#pragma once
// The process's stroke font table (gFontTable): for each of the 256 character
// codes a list of pen strokes on a grid of whole font units (millimetres of the
// character-cell drawing), held byte for byte as in a font file (".FNT").
// Every length of a file is checked before the table takes it, so the drawing
// of a glyph can trust the table.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "cad/base/cad_export.h"
#include "cad/base/notices.h"

struct StrokeFontLayout {
    static constexpr std::int32_t kSignature = 0;      // 0xFE
    static constexpr std::int32_t kLetter = 1;         // 'F'
    static constexpr std::int32_t kVersion = 2;        // decimal digits
    static constexpr std::int32_t kTotalLength = 254;  // uint16, header included
    static constexpr std::int32_t kOffsets = 256;      // 256 x uint16
    static constexpr std::int32_t kGlyphs = 768;
    static constexpr std::int32_t kHeader = 256;  // what the signature test reads
};
static_assert(StrokeFontLayout::kOffsets + 2 * 256 == StrokeFontLayout::kGlyphs);

inline constexpr int kStrokeFontVersion = 200;
inline constexpr std::size_t kStrokeFontCapacity = 20000;
inline constexpr std::size_t kStrokeFontMinCapacity = 3400;
// The font name kept with the table: at most this many characters.
inline constexpr std::size_t kStrokeFontNameChars = 31;

// The code of a glyph record: how the pen goes on from the record's point.
inline constexpr std::uint8_t kStrokePenUp = 0;
inline constexpr std::uint8_t kStrokeLine = 1;
inline constexpr std::uint8_t kStrokeArc = 2;          // anticlockwise
inline constexpr std::uint8_t kStrokeArcReversed = 3;  // direction flag set
inline constexpr std::uint8_t kStrokeEnd = 0xFF;
inline constexpr int kStrokeRecordSize = 3;  // x (int8), y (int8), code

struct tStrokeEntry {
    std::int8_t x = 0;
    std::int8_t y = 0;
    std::uint8_t code = 0;
    bool operator==(const tStrokeEntry&) const = default;
};

// A glyph's bytes in the table.
struct tStrokeGlyph {
    const std::uint8_t* data = nullptr;
    std::size_t size = 0;
    std::size_t Records() const { return size / kStrokeRecordSize; }
};

class CAD_EXPORT tStrokeFontTable {
public:
    explicit tStrokeFontTable(std::size_t capacity = kStrokeFontCapacity);

    // The table's capacity in bytes (never below the minimum); the table is made empty.
    void SetCapacity(std::size_t capacity);
    std::size_t Capacity() const { return m_capacity; }
    // Every character one end record (0, 0, 255), the signature and version
    // valid; the font name is forgotten.
    void MakeEmpty();
    std::size_t TotalLength() const;
    const std::uint8_t* Bytes() const { return m_bytes.data(); }
    tStrokeGlyph Glyph(int code) const;
    // The name of the loaded font, empty when none.
    const std::string& Name() const { return m_name; }

    // Reads the font file at path into the table as the font name; false and
    // a notice (the table and its name unchanged) when the file is missing,
    // not a font file, too long or damaged. The name is not compared.
    bool LoadFile(const std::string& path, const std::string& name, tNotices& notices);
    // Takes an image already checked (cadCheckStrokeFont) as the font name.
    void Take(const std::uint8_t* image, std::size_t size, const std::string& name);
    // Replaces the stroke data of a character by entries up to and including
    // the first end record; false and "Font table overflow" when the table
    // would outgrow its capacity (unchanged then).
    bool ReplaceCharacter(int code, const std::vector<tStrokeEntry>& entries, tNotices& notices);

private:
    std::vector<std::uint8_t> m_bytes;
    std::size_t m_capacity;
    std::string m_name;
};

// The process's table, shared by all CAD windows.
extern CAD_EXPORT tStrokeFontTable gFontTable;

// Empty when the image (its total length size) is a sound font table, else
// what is wrong with it: signature, version, lengths and offsets, and every
// glyph's records (codes, arcs with their three records, one end record last).
CAD_EXPORT std::string cadCheckStrokeFont(const std::uint8_t* image, std::size_t size);
// Empty when the records of one glyph are sound (as cadCheckStrokeFont tests each).
CAD_EXPORT std::string cadCheckStrokeGlyph(const std::uint8_t* data, std::size_t size);

// One pen stroke of a glyph in font units: a line, or an arc from its start
// to its end about the centre, anticlockwise unless reversed.
struct tStrokePiece {
    bool arc = false;
    bool reversed = false;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    double cx = 0, cy = 0;
};
// The strokes of a sound glyph in record order (none for an unsound one). A
// centre's 256ths add to a whole part of 0 or more and take away from a
// negative one, as the centre was split.
CAD_EXPORT std::vector<tStrokePiece> cadStrokeGlyphPieces(const tStrokeGlyph& glyph);

// The font file of a font name: the name with ".FNT" against the program folder.
CAD_EXPORT std::string cadStrokeFontPath(const char* name);
// Counts the font files stored, so that copies read earlier know to read again.
CAD_EXPORT int cadStrokeFontGeneration();

// Loads the font (name without extension, completed with ".FNT" against the
// program folder) into gFontTable unless it is the font loaded already
// (case-sensitive); true when the table holds it afterwards.
CAD_EXPORT bool cadLoadStrokeFont(const char* name, tNotices& notices);
// The empty table, as the window set-up makes it.
CAD_EXPORT void cadInitFontTable();
// Replaces the stroke data of character code in gFontTable.
CAD_EXPORT bool cadReplaceFontCharacter(int code, const std::vector<tStrokeEntry>& entries,
                                        tNotices& notices);
// Writes gFontTable's total length in bytes to path (through a temporary file);
// false and "Can't open font file %s" when it cannot be made.
CAD_EXPORT bool cadStoreStrokeFont(const std::string& path, tNotices& notices);

// The entries of a character drawn as an object: its lines and arcs in stored
// order at 100000 drawing units to the font unit, points taken to the nearest
// unit. Arcs get their snapped end points written back. False and a notice
// when a point or centre lies beyond what a record holds (-128 to 127 units).
CAD_EXPORT bool cadStrokeEntriesOfObject(std::uint8_t* object, std::vector<tStrokeEntry>& entries,
                                         tNotices& notices);
