#pragma once
// The open point database file. Pages are written in place, but before a
// page that the last commit left in the file is first overwritten its old
// image goes to a rollback journal beside the file (synced first), and pages
// appended since are cut off again; a commit syncs the file and removes the
// journal. A journal found at open is rolled back, so a crash mid-way leaves
// the database as it was at its last commit. While writes are held (passes
// over the whole database), journal entries are synced many at a time: the
// pages they cover wait in memory until the sync, and only then are written;
// a page appended past the file's end is written at once, so that a full
// disk fails the add that takes it.
// A write that changes only the work bytes of records
// (a numbering pass over the whole database) is neither journaled nor
// synced: every other byte is written as it was, so a crash can tear nothing
// a later session reads.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class PointPageFile {
public:
    PointPageFile() = default;
    ~PointPageFile();
    PointPageFile(const PointPageFile&) = delete;
    PointPageFile& operator=(const PointPageFile&) = delete;

    // Rolls back a journal left beside the file, then opens it for reading
    // and writing; false when either fails.
    bool Open(const std::string& localPath);
    bool IsOpen() const { return m_fd >= 0; }
    const std::string& Path() const { return m_path; }
    std::uint64_t Size() const;

    // Writes first what waits for the journal's sync in the range.
    bool Read(std::uint64_t offset, void* data, std::size_t size);
    // Journals the pages the range touches first (see above).
    bool Write(std::uint64_t offset, const void* data, std::size_t size);
    // Writes a page of zeros but for the header bytes at its start. Past the
    // file's end the zeros are taken on the disk rather than written, so
    // that a full disk still fails the page.
    bool WriteBlankPage(std::uint64_t offset, const void* header, std::size_t headerSize);
    // Cuts off what lies past size (a page an append only partly wrote).
    bool Truncate(std::uint64_t size);
    // Off, every write reaches the file at once, after what was held.
    void HoldWrites(bool on) { m_holding = on; }
    bool Commit();
    // Commits and closes; false when the commit failed.
    bool Close();

    static std::string JournalPath(const std::string& localPath);
    // Puts back what a journal beside the file holds and removes it; true
    // when there was none or it was rolled back.
    static bool RollBack(const std::string& localPath);

private:
    bool AlreadyJournaled(std::uint64_t offset, std::size_t size) const;
    struct HeldWrite {
        std::uint64_t offset;
        std::vector<unsigned char> bytes;
    };
    void Hold(std::uint64_t offset, const void* data, std::size_t size);
    bool HeldOver(std::uint64_t offset, std::size_t size) const;
    // Syncs the journal, then writes what waited for it.
    bool WriteHeld();
    bool ChangesOnlyWorkBytes(std::uint64_t offset, const void* data, std::size_t size);
    bool JournalPage(std::uint32_t page);
    bool StartJournal();

    int m_fd = -1;
    int m_journal = -1;
    std::string m_path;
    std::uint64_t m_committedSize = 0;
    std::vector<bool> m_journaled;  // by page, since the last commit
    bool m_unsynced = false;        // a change since the last commit that must reach the disk
    std::vector<unsigned char> m_before;  // the bytes a write replaces
    std::uint64_t m_journalEnd = 0;
    bool m_holding = false;
    bool m_journalUnsynced = false;       // entries written since the journal's last sync
    std::vector<HeldWrite> m_held;        // in the order written, waiting for that sync
    std::vector<bool> m_heldPages;
    std::size_t m_heldBytes = 0;
    std::uint64_t m_heldEnd = 0;
};
