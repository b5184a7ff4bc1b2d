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
    // Writes the held pieces into the file in file order, each flushed as the
    // file functions do, and holds nothing more; a failure is told as a
    // single write would tell it and remembered until Finish.
    void WriteOut(FILE* file);
    // Writes out what is still held; false when any write-out since the last
    // Finish failed.
    bool Finish(FILE* file);

private:
    std::vector<unsigned char> TakeSpare();
    void KeepSpare(std::vector<unsigned char>&& bytes);

    std::map<std::uint64_t, std::vector<unsigned char>> m_pieces;  // by position
    // Buffers of pieces written out, kept for the next pieces: a family
    // rewritten call after call grows its pieces without reallocating.
    std::vector<std::vector<unsigned char>> m_spare;
    bool m_failed = false;
};
