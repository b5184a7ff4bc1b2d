#pragma once
// The DRG drawing file: the header record's fields, the settings section's
// fixed record order, and the byte sink and source through which the writer
// and the reader pass every record. The sink feeds every byte written into a
// running CRC-32; the source checks every length against the file and names
// the file and the position in its messages.

#include <cstdint>
#include <cstdio>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "cad/base/cad_export.h"
#include "cad/base/notices.h"
#include "cad/store/record_types.h"

struct DrgLayout {
    static constexpr std::int32_t kReferenceX = 16, kReferenceY = 24;  // doubles
    static constexpr std::int32_t kSignature = 32;                     // 'c'
    static constexpr std::int32_t kUnitsCode = 33, kPaperSize = 34, kCoordSystem = 35;
    static constexpr std::int32_t kScale = 36;  // float
    static constexpr std::int32_t kDescription = 60, kDescriptionSize = 80;
    static constexpr std::int32_t kDepartment = 140, kDraftsperson = 160, kPersonSize = 20;
    static constexpr std::int32_t kDateStarted = 180, kDatePlotted = 190, kDateSize = 10;
    static constexpr std::int32_t kEditMinutes = 200;  // int16
    static constexpr std::int32_t kSummary = 203;      // tDrawingSummary, 162 bytes
    static constexpr std::int32_t kMarkBits = 363;
    static constexpr std::int32_t kZero = 365;
    static constexpr std::int32_t kFormat = 366;  // char[4], "%3d"
    static constexpr std::int32_t kOriginX = 370, kOriginY = 378;
    static constexpr std::int32_t kUnitsFactor = 386;  // double
    static constexpr std::int32_t kDrgOnly = 394;
};
static_assert(DrgLayout::kDepartment == DrgLayout::kDescription + DrgLayout::kDescriptionSize);
static_assert(DrgLayout::kEditMinutes == DrgLayout::kDatePlotted + DrgLayout::kDateSize);
static_assert(DrgLayout::kSummary + 160 == DrgLayout::kMarkBits);
static_assert(DrgLayout::kDrgOnly + 34 == kDrgHeaderLength);

// The line-type record (type 46) of the settings section.
struct LineTypeRecordLayout {
    static constexpr std::int32_t kName = 12, kNameSize = 40;
    static constexpr std::int32_t kRepeat = 52, kScreenRepeat = 54;  // int16
    static constexpr std::int32_t kPoints = 56;                      // int16[11]
    static constexpr std::int32_t kInUse = 82;                       // int32
};
static_assert(LineTypeRecordLayout::kName + LineTypeRecordLayout::kNameSize == LineTypeRecordLayout::kRepeat);
static_assert(LineTypeRecordLayout::kPoints + 22 + 4 == LineTypeRecordLayout::kInUse);
static_assert(LineTypeRecordLayout::kInUse + 4 + 20 == kLinetypeDataLength);

inline constexpr char kDrgSignature = 'c';
inline constexpr int kDrgFormatNumber = 210;
inline constexpr int kProgramVersion = 650;  // written to the version-information record
inline constexpr std::int32_t kVersionNumberOffset = 10;
inline constexpr std::int32_t kSectionStartLength = 10;
inline constexpr std::int16_t kSectionStart = -1;
inline constexpr std::int16_t kSectionEnd = -2;
inline constexpr std::int16_t kBlockEnd = 0;
inline constexpr std::int16_t kPreviewRecord = 1000;

// The settings records in file order.
inline constexpr std::int16_t kDrgSettingsOrder[] = {38, 35, 20, 21, 23, 24, 25, 26,
                                                     27, 28, 32, 41, 42, 45, 31};
CAD_EXPORT bool cadIsSettingsType(int type);
// Drawing units per unit of a units code (code 3 keeps its own factor: 0 here).
CAD_EXPORT double cadUnitsFactor(int unitsCode);

class CAD_EXPORT tDrgSink {
public:
    explicit tDrgSink(std::FILE* file) : m_file(file) {}
    // Writes and feeds the CRC; false (and failed from then on) on a short write.
    bool Write(const void* bytes, std::size_t length);
    // Writes without feeding the CRC (the header of a selection file).
    bool WriteUncounted(const void* bytes, std::size_t length);
    void Feed(const void* bytes, std::size_t length);
    std::uint32_t Checksum() const { return ~m_crc; }
    std::int64_t Written() const { return m_written; }
    bool Failed() const { return m_failed; }
    // An object the load would refuse stops the writing: failed, with the
    // object and the reason in words.
    void Refuse(std::string what) {
        m_failed = true;
        m_refused = std::move(what);
    }
    const std::string& Refused() const { return m_refused; }
    std::FILE* File() const { return m_file; }

private:
    static constexpr std::size_t kDirectWrite = 65536;
    bool WriteDirect(const void* bytes, std::size_t length);

    std::FILE* m_file;
    std::uint32_t m_crc = 0xFFFFFFFFu;
    std::int64_t m_written = 0;
    bool m_failed = false;
    std::string m_refused;
};

// A whole DRG file in memory (mapped when read from disk) with a read position.
class CAD_EXPORT tDrgSource {
public:
    tDrgSource() = default;
    ~tDrgSource();
    tDrgSource(const tDrgSource&) = delete;
    tDrgSource& operator=(const tDrgSource&) = delete;

    // Maps the file; false when it cannot be opened or read.
    bool Open(const std::string& path);
    void Assign(std::string name, std::vector<std::uint8_t> bytes);

    const std::string& Path() const { return m_path; }
    std::int64_t Size() const { return m_size; }
    std::int64_t Position() const { return m_pos; }
    void Seek(std::int64_t position) { m_pos = position; }
    std::int64_t Left() const { return Size() - m_pos; }
    const std::uint8_t* At(std::int64_t position) const { return m_data + position; }
    // Copies length bytes and moves on; false when fewer are left.
    bool Read(void* buffer, std::int64_t length);
    bool Skip(std::int64_t length);

    // What reading the file has to tell the user; the command that reads shows it.
    void Report(tNoticeKind kind, std::string text) { m_notices.push_back({kind, std::move(text)}); }
    tNotices& Notices() { return m_notices; }

private:
    void Release();
    // Unmaps the pages behind the read position: a file read front to back then
    // holds a few pages of memory at a time, not the whole file.
    void DropBehind();

    std::string m_path;
    std::vector<std::uint8_t> m_bytes;  // assigned bytes
    void* m_mapping = nullptr;          // or the mapped file
    const std::uint8_t* m_data = nullptr;
    std::int64_t m_size = 0;
    std::int64_t m_pos = 0;
    std::int64_t m_dropped = 0;  // the mapped pages before this are given back
    tNotices m_notices;
};

// Writes a record of its own length; its length, or -1 on a short write.
CAD_EXPORT std::int32_t cadWriteRecord(tDrgSink& sink, const std::uint8_t* record);
CAD_EXPORT std::int32_t cadWriteRecordHead(tDrgSink& sink, std::int32_t length, std::int16_t type);
// Reads a record head; -1 when the 6 bytes are not there.
CAD_EXPORT int cadReadRecordHeader(tDrgSource& source, std::int16_t& type, std::int32_t& length);
// Reads the body of a record whose head was read: into buffer from offset 6,
// at most capacity - 6 bytes, skipping the rest; no buffer skips it all.
// -1 for a length below 6 or one that runs past the end of the file, with the
// file's name and the record's position in the message.
CAD_EXPORT int cadReadRecordBody(tDrgSource& source, std::int16_t type, std::int32_t length,
                                 std::int32_t capacity, std::uint8_t* buffer);
