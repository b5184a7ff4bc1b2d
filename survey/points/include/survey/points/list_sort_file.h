#pragma once
// The work file of a sorted listing: the project's "lst" file in the swap
// folder, one fixed-size record per listed point in the order they were
// written (record numbers from 1), sorted by an external merge so that only
// the order of the record numbers stays in memory; keys and point
// references are read back from the file.
//
// Records: by name, the 48-byte name key (list_name_key.h) and the point's
// reference (52 bytes); by number, the value (a double) and the reference
// (16 bytes). References and values are in the host's byte order. The
// sorted runs of the merge follow the records in the same file. The file is
// closed and deleted with the object, whatever ended the listing.

#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

class ListSortFile {
public:
    enum class Keys { kName, kNumber };

    // Opens the file "w+b"; a file that cannot be opened is told by Core
    // and IsOpen() is false.
    explicit ListSortFile(Keys keys);
    ~ListSortFile();
    ListSortFile(const ListSortFile&) = delete;
    ListSortFile& operator=(const ListSortFile&) = delete;

    bool IsOpen() const { return m_file != nullptr; }
    const std::string& Path() const { return m_path; }
    long Records() const { return m_records; }

    // The next record; false when it could not be written (told).
    bool AddName(const char* name, unsigned ref);
    bool AddNumber(double value, unsigned ref);

    // The records' numbers in increasing order of their keys (name keys as
    // bytes, numbers by value; among equal keys in no order promised).
    // escaped is asked between steps of the sort; false when it answered
    // true or the file could not be written or read (told).
    bool Sort(const std::function<bool()>& escaped);
    // After Sort: the record numbers in order, the first at index 1.
    const std::vector<std::uint32_t>& Order() const { return m_order; }
    // The point reference of a record, read from the file; false when it
    // cannot be read.
    bool Reference(std::uint32_t record, unsigned& ref) const;

private:
    bool Flush();

    Keys m_keys;
    std::size_t m_recordSize;
    std::string m_path;
    FILE* m_file = nullptr;
    long m_records = 0;
    std::vector<unsigned char> m_pending;
    std::vector<std::uint32_t> m_order;
    const unsigned char* m_view = nullptr;
    std::size_t m_viewBytes = 0;
};
