#pragma once
// The open road's section file: its handle and the header image, which is the
// authority while the file is open (the cursor moves in memory and reaches the
// disk with the next append, delete or close). Every record write reaches
// the system at once (the stream is unbuffered and written by position),
// unless writes are held: then they wait in memory, every read sees them,
// and they reach the disk when the hold is released, the file is closed, or
// too many wait; the file is cut to its count after them.

#include <cstdint>
#include <cstdio>

#include "database/road/road_records.h"
#include "section_held_records.h"
#include "section_reader.h"

// The two links every record but the header has; a layer's or extra-data
// record's owner is its previous link, a layer's first section record its next.
enum class SectionLink : std::int32_t { kPrevious = 9, kNext = 13 };

class OpenSectionFile {
public:
    bool IsOpen() const { return m_file != nullptr; }
    FILE* File() const { return m_file; }
    SECHEAD& Header() { return m_header; }
    // Reads records 1 to count - 1, reporting corruption.
    SectionReader Reader() const { return SectionReader(m_file, m_header.count, true, true, &m_held); }

    // Closes any open file first; 0 when it cannot be opened or its header is
    // damaged.
    int Open(const char* path);
    void Close();

    void MarkChanged() { m_header.changed = 1; }
    bool WriteHeader();
    // Over an existing record (1 to count - 1).
    bool Write(std::uint32_t record, const unsigned char* image);
    // Over existing records record onwards (images back to back), in one write.
    bool Write(std::uint32_t record, const unsigned char* images, std::uint32_t records);
    bool WriteChainage(std::uint32_t record, const CHGBASE& chainage);
    // Appends records (images back to back) and writes the header once; the
    // first new record's number, 0 when they or the header could not be
    // written (the count then stays).
    std::uint32_t Append(const unsigned char* images, std::uint32_t records = 1);
    bool SetLink(std::uint32_t record, SectionLink link, std::uint32_t value);
    // One u32 field of an existing record, the rest of it left as on disk.
    bool WriteWord(std::uint32_t record, std::int32_t offset, std::uint32_t value);

    // Held writes last until released, across a close and an open.
    void HoldWrites() { m_holding = true; }
    // Writes what is held; false when any held write since the hold began
    // failed.
    bool ReleaseWrites();
    // What is held written now (before the file is cut or closed).
    bool WriteHeld();
    // The file cut to the header's count. While writes are held the cut
    // waits for them to go out with it: the records past the count are never
    // read, and a delete of a bulk run does not cut the file each time.
    void CutToCount();
    // Whether a held write since the hold began failed.
    bool HeldFailed() const { return m_heldFailed; }

private:
    bool ReadHeader();
    bool CreateHeader();
    bool Put(std::uint32_t record, std::size_t within, const unsigned char* bytes, std::size_t size);
    bool Hold(std::uint32_t record, std::size_t within, const unsigned char* bytes, std::size_t size);
    void Truncate();

    FILE* m_file = nullptr;
    SECHEAD m_header{};
    std::uint32_t m_countOnDisk = 0;  // as the header on disk has it
    bool m_holding = false;
    bool m_heldFailed = false;
    HeldRecords m_held;
    bool m_headerHeld = false;
    bool m_cutHeld = false;
    SECHEAD m_heldHeader{};  // as its last write had it
};

OpenSectionFile& dbfSectionFile();
