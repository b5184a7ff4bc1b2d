#pragma once
// The bytes of an open strings file seen in place, through a read-only
// shared mapping, rather than read into memory of the engine's own: a pass
// over a whole family then neither copies the file nor takes fresh pages
// for it. The view stays the file's as the engine writes the file, and is
// only used while the file has the size it was mapped at.

#include <cstddef>
#include <cstdint>
#include <cstdio>

class CFileView {
public:
    CFileView() = default;
    ~CFileView();
    CFileView(const CFileView&) = delete;
    CFileView& operator=(const CFileView&) = delete;

    // Maps the file as it stands, its stdio buffer written first; false
    // when it cannot be (an empty or unmappable file).
    bool Map(FILE* file);
    void Unmap();
    bool Mapped() const { return m_bytes != nullptr; }
    // The bytes mapped, 0 when none.
    std::size_t Size() const { return m_size; }
    // The viewed bytes from position on, at most size of them (got), when
    // the file still has its mapped size once its buffer is written; null
    // when it does not.
    const unsigned char* Bytes(FILE* file, std::uint64_t position, std::size_t size, std::size_t& got);

private:
    unsigned char* m_bytes = nullptr;
    std::size_t m_size = 0;
};
