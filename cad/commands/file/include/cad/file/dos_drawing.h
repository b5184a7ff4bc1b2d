#pragma once
// Drawings of the older DOS program: same extension, another layout (a
// 254-byte header, objects with a 78-byte header, elements with int32
// coordinates and a one-byte length). They are converted object by object
// into the record stream while they are read. Pens and line types go through
// the pen map kept in CAD.INI; DOS layer letters become named layers.
//
// Every object and element of the file is checked before anything in memory
// changes: a damaged file is refused with its name and the position of the
// fault, and the drawing in memory stays as it was.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "cad/base/cad_export.h"

class tDrawingDocument;
class INI_LIST;

inline constexpr std::int32_t kDosHeaderLength = 254;
inline constexpr std::int32_t kDosObjectHeaderLength = 78;

struct DosHeaderLayout {
    static constexpr std::int32_t kOne = 1;             // byte 1
    static constexpr std::int32_t kDrawingLength = 3;   // int32
    static constexpr std::int32_t kReferenceX = 7;      // int32
    static constexpr std::int32_t kReferenceY = 11;     // int32
    static constexpr std::int32_t kVariant = 15;        // 'c' or 'C'
    static constexpr std::int32_t kUnitsCode = 16;      // int8
    static constexpr std::int32_t kPaperSize = 17;      // int8, code minus 10
    static constexpr std::int32_t kCoordSystem = 18;    // int8
    static constexpr std::int32_t kScale = 19;          // float
    static constexpr std::int32_t kDescription = 51;    // 40 bytes
    static constexpr std::int32_t kDepartment = 91;     // 20 bytes
    static constexpr std::int32_t kDraftsperson = 111;  // 20 bytes
    static constexpr std::int32_t kDateStarted = 131;   // 10 bytes
    static constexpr std::int32_t kDatePlotted = 141;   // 10 bytes
    static constexpr std::int32_t kEditMinutes = 151;   // int16
    static constexpr std::int32_t kCopiedByte = 153;
    static constexpr std::int32_t kOriginX = 196, kOriginY = 204;  // doubles
    static constexpr std::int32_t kUnitsFactor = 212;              // double
};
static_assert(DosHeaderLayout::kUnitsFactor + 8 <= kDosHeaderLength);
static_assert(DosHeaderLayout::kDepartment == DosHeaderLayout::kDescription + 40);

struct DosObjectLayout {
    static constexpr std::int32_t kHeaderLength = 0;  // byte, 78
    static constexpr std::int32_t kType = 1;          // byte, 2
    static constexpr std::int32_t kTotalLength = 3;   // uint16
    static constexpr std::int32_t kSequence = 5;      // uint16
    static constexpr std::int32_t kParentName = 7;    // char[16]
    static constexpr std::int32_t kName = 23;         // char[16]
    static constexpr std::int32_t kPoints = 39;       // 6 x int32: hook x, y; min x, y; max x, y
    static constexpr std::int32_t kScale = 63;        // float
    static constexpr std::int32_t kAngle = 67;        // float
    static constexpr std::int32_t kKeyHigh = 71;      // int8
    static constexpr std::int32_t kMark = 72;
    static constexpr std::int32_t kLayer = 73;  // layer letter
    static constexpr std::int32_t kHatch = 74;  // int8: 1-99 pattern, 101-127 pen + 100
    static constexpr std::int32_t kState = 75;  // object type byte; 6 becomes 0
    static constexpr std::int32_t kFlag8 = 76;  // flags bit 8
    static constexpr std::int32_t kFlag9 = 77;  // flags bit 9
};
static_assert(DosObjectLayout::kFlag9 + 1 == kDosObjectHeaderLength);
static_assert(DosObjectLayout::kPoints + 24 == DosObjectLayout::kScale);

// A DOS drawing file held in memory with a read position.
class CAD_EXPORT tDosFile {
public:
    const std::string& Path() const { return m_path; }
    bool IsLaterVariant() const { return m_later; }  // 'C' rather than 'c'
    const std::uint8_t* Header() const { return m_bytes.data(); }
    std::int64_t Size() const { return static_cast<std::int64_t>(m_bytes.size()); }
    std::int64_t Position() const { return m_pos; }
    void Seek(std::int64_t position) { m_pos = position; }
    std::int64_t Left() const { return Size() - m_pos; }
    const std::uint8_t* At(std::int64_t position) const { return m_bytes.data() + position; }

private:
    friend CAD_EXPORT std::unique_ptr<tDosFile> cadOpenDosDrawing(const std::string& path);
    std::string m_path;
    std::vector<std::uint8_t> m_bytes;
    std::int64_t m_pos = 0;
    bool m_later = false;
};

// The open file when it is a DOS drawing; null (no message) when it is not,
// null after "Can't open file %s" when it cannot be read.
CAD_EXPORT std::unique_ptr<tDosFile> cadOpenDosDrawing(const std::string& path);

// Pen and line-type correspondence between this system and DOS drawings.
class CAD_EXPORT tDosPenMap {
public:
    static constexpr int kCadPens = 256;
    static constexpr int kDosPens = 18;
    static constexpr int kLineTypes = 26;

    tDosPenMap();  // every entry its own index, direction 0 (from DOS)

    // CAD.INI of the user folder when ini is null.
    void Load(INI_LIST* ini = nullptr);
    // Writes the four sections: only the entries that differ from their index.
    bool Save(INI_LIST* ini = nullptr);

    std::int32_t toDosPens[kCadPens];
    std::int32_t toDosLinetypes[kLineTypes];
    std::int32_t fromDosPens[kDosPens];
    std::int32_t fromDosLinetypes[kLineTypes];
    int direction = 0;  // 0 from DOS, 1 to DOS
};

// The pen map in use while a DOS drawing is read or written (none: defaults).
CAD_EXPORT void cadSetDosPenMap(tDosPenMap* map);
CAD_EXPORT tDosPenMap* cadDosPenMap();
CAD_EXPORT std::int32_t cadDosPenToCad(int dosPen);
CAD_EXPORT int cadDosLinetypeToCad(int dosLinetype);
// DOS drawing characters: the byte 4 becomes 176 and the byte 15 becomes 216.
CAD_EXPORT void cadDosCharacters(std::string& text);

// DOS layer letters (from 'A') to layer indexes.
class CAD_EXPORT tDosLayerMap {
public:
    struct Slot {
        std::uint8_t seen = 0;
        std::uint8_t mapped = 0;
        std::int16_t layer = 0;
    };
    static constexpr int kSlots = 256;

    // Checks every object of the file (from its position), notes the layer
    // letters used, names them from the companion .INI file or by their
    // letter, and adds the layers. 0, or -1 after a message naming the file
    // and the position of the fault; the position is put back.
    int ScanLayers(tDrawingDocument& engine, tDosFile& file);
    // The layer index of a letter; 0 outside the used slots.
    int GetLayer(int letter) const;
    static std::string LayerName(int letter);
    void Clear();
    const Slot& GetSlot(int i) const { return m_slots[i]; }

private:
    Slot m_slots[kSlots];
};

// Reading state of one DOS load: an object cut short continues in the next call.
struct tDosObjectReader {
    std::vector<std::uint8_t> object;  // the DOS object being converted
    std::int32_t next = 0;             // offset of its next element
    bool continuing = false;
};

// Converts the next DOS object (or the rest of one cut short) into an object
// of the record stream in destination; its total length, 0 at the end or on
// a fault (reported).
CAD_EXPORT std::int32_t cadReadDosObject(tDrawingDocument& engine, tDosFile& file, tDosObjectReader& reader,
                                         const tDosLayerMap& layers, std::vector<std::uint8_t>& destination,
                                         int mark);
// Appends the record converted from one DOS element to destination; the
// record's length, 0 for element types that are not converted.
CAD_EXPORT std::int32_t cadConvertDosElement(tDrawingDocument& engine, const std::uint8_t* element,
                                             bool laterVariant, std::vector<std::uint8_t>& destination);
// Splits the objects of buffer (whole objects one after another) that are
// longer than the maximum object length at element boundaries.
CAD_EXPORT void cadSplitLongObject(tDrawingDocument& engine, std::vector<std::uint8_t>& buffer);
// Loads a DOS drawing into the engine's drawing (fresh or merged); 1 loaded,
// 0 a DOS drawing not loaded (refused with its message, or its placement
// cancelled), -1 not a DOS drawing.
CAD_EXPORT std::int16_t cadLoadDosDrawing(tDrawingDocument& engine, const std::string& path,
                                          double referenceX, double referenceY, double scale, double cosine,
                                          double sine);
// Verb DOSCADSETTINGS: the DOS conversion settings dialog; 0.
CAD_EXPORT std::int32_t cadShowDosSettings(tDrawingDocument& engine);
