#pragma once
// The record-to-point table of a layout import: for every record read, in
// record order, the point reference it added (0 where it added none), so
// that the line pass turns the record numbers a file's lines name into the
// points they became. It lives on disk, 4 bytes a record as 32-bit
// little-endian references, in a temporary file of this import's own in
// the swap folder, named after the project; the file goes with the map,
// whatever ended the import.

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>

class PointReferenceMap {
public:
    // Creates the file; IsOpen() tells whether it could be made.
    PointReferenceMap();
    ~PointReferenceMap();
    PointReferenceMap(const PointReferenceMap&) = delete;
    PointReferenceMap& operator=(const PointReferenceMap&) = delete;

    bool IsOpen() const { return m_file != nullptr; }
    const std::string& Path() const { return m_path; }

    // The next record's entry; false when it could not be written.
    bool Append(std::uint32_t ref);
    long Records() const { return m_records; }

    // Ends the writing: the entries are read from here on. False when they
    // could not all be written out.
    bool Seal();
    // The entry of record index (from 0), none outside the records, before
    // the map is sealed or when it cannot be read.
    std::optional<std::uint32_t> At(long index) const;

    // For the database's cross-referencing, which reads the entries itself.
    FILE* Stream() const { return m_file; }

private:
    std::string m_path;
    FILE* m_file = nullptr;
    long m_records = 0;
    bool m_sealed = false;
    const unsigned char* m_view = nullptr;
    std::size_t m_viewBytes = 0;
};
