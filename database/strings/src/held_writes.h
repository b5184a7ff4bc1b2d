#pragma once
// What the engine writes in one call, held in file order with the pieces that
// touch or overlap merged (a later write over an earlier one), so that a
// family's blocks go out at the call's end in one write where the file grows
// block after block, instead of a seek, a write and a flush for each header
// and slot run.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <map>
#include <span>
#include <vector>

class CHeldWrites {
public:
    void Hold(std::uint64_t position, const unsigned char* bytes, std::size_t size);
    // The held bytes from position on, when one piece holds them all (else
    // none); valid until the next Hold or write-out.
    std::span<const unsigned char> Bytes(std::uint64_t position, std::size_t size) const;
    // Whether a held piece holds any of the bytes from position on.
    bool Overlaps(std::uint64_t position, std::size_t size) const;
    // Writes bytes into the file as the held pieces go out: nothing once a
    // write-out failed, a failure told and remembered until Finish.
    void WriteBytes(FILE* file, std::uint64_t position, const unsigned char* bytes, std::size_t size);
    // Writes out the held pieces that start before position, so that bytes
    // written there next keep the file order.
    void WriteBefore(FILE* file, std::uint64_t position);
    // Writes the held pieces into the file in file order, each flushed as the
    // file functions do, and holds nothing more; a failure is told as a
    // single write would tell it and remembered until Finish.
    void WriteOut(FILE* file);
    // Writes out what is still held; false when any write-out since the last
    // Finish failed.
    bool Finish(FILE* file);

private:
    std::map<std::uint64_t, std::vector<unsigned char>> m_pieces;  // by position
    bool m_failed = false;
};
