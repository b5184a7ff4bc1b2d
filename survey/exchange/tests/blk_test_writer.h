/*
 * Bytes turns a File description into the raw image of a BLK file, for the importer's tests to run
 * on and the fuzz seeds to hold. Callers fill the plain structs, damage a field where they want a
 * broken file, and Bytes lays the values at fixed offsets through Put16 and PutDouble. Nothing is
 * checked on the way, so a block number, link or dimension out of range reaches the file as given.
 */
#pragma once
// BLK files made from the format's layout, byte by byte at the fields'
// offsets, for the reader's tests and the fuzz target's seeds: a header,
// then the blocks in file order, each with its number, chain links and
// records.

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace blktest {

struct Record {
    Record(std::string n, double yy, double xx, double z = 0, unsigned char s = 1, std::vector<std::uint16_t> l = {})
        : name(std::move(n)), y(yy), x(xx), height(z), surface(s), links(std::move(l)) {}
    std::string name;
    double y = 0;
    double x = 0;
    double height = 0;
    unsigned char surface = 1;
    // Addresses of other records, block number times 10 plus the slot counted from 1: 12 is block
    // 1's second record, 30 block 2's tenth. Bytes writes the first four.
    std::vector<std::uint16_t> links;
};

struct Block {
    Block(std::uint16_t n, std::uint16_t nx, std::uint16_t p, std::vector<Record> r = {})
        : number(n), next(nx), previous(p), records(std::move(r)) {}
    std::uint16_t number = 0;
    std::uint16_t next = 0;
    std::uint16_t previous = 0;
    std::vector<Record> records;
    // The count written when it is not the records' (a damaged block).
    int countWritten = -1;
};

struct File {
    std::string magic = "XXXX";
    double minY = 0, minX = 0, maxY = 1000, maxX = 1000, bucketSize = 100;
    // 0: the count of blocks.
    std::uint16_t lastBlock = 0;
    std::uint16_t primaryBlocks = 0;
    std::uint16_t dimension = 10;
    std::vector<Block> blocks;
};

inline void Put16(std::string& bytes, std::size_t at, unsigned value) {
    bytes[at] = static_cast<char>(value & 0xFF);
    bytes[at + 1] = static_cast<char>(value >> 8 & 0xFF);
}

// The shifts lay the bit pattern low byte first whatever the host's byte order.
inline void PutDouble(std::string& bytes, std::size_t at, double value) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    for (int i = 0; i < 8; ++i)
        bytes[at + i] = static_cast<char>(bits >> (8 * i) & 0xFF);
}

inline std::string Bytes(const File& file) {
    // Zero filled, so that short names, missing links and empty slots read as zeros.
    std::string bytes((file.blocks.size() + 1) * 650, '\0');
    // The magic needs four characters: a shorter one would shrink the buffer and shift the offsets
    // after it.
    bytes.replace(0, 4, file.magic.substr(0, 4));
    PutDouble(bytes, 6, file.minY);
    PutDouble(bytes, 14, file.minX);
    PutDouble(bytes, 22, file.maxY);
    PutDouble(bytes, 30, file.maxX);
    PutDouble(bytes, 38, file.bucketSize);
    Put16(bytes, 48, file.lastBlock != 0 ? file.lastBlock : file.blocks.size());
    Put16(bytes, 50, file.primaryBlocks);
    Put16(bytes, 52, file.dimension);
    for (std::size_t i = 0; i < file.blocks.size(); ++i) {
        const Block& block = file.blocks[i];
        const std::size_t at = (i + 1) * 650;
        Put16(bytes, at, block.number);
        Put16(bytes, at + 2, block.next);
        Put16(bytes, at + 4, block.previous);
        Put16(bytes, at + 6, block.countWritten >= 0 ? block.countWritten : block.records.size());
        for (std::size_t r = 0; r < block.records.size(); ++r) {
            const Record& record = block.records[r];
            // Ten records fill a block exactly, 10 + 10 * 64 = 650; an eleventh would run into the
            // next.
            const std::size_t slot = at + 10 + r * 64;
            bytes.replace(slot, std::min<std::size_t>(record.name.size(), 9), record.name.substr(0, 9));
            PutDouble(bytes, slot + 9, record.x);
            PutDouble(bytes, slot + 17, record.y);
            PutDouble(bytes, slot + 25, record.height);
            bytes[slot + 33] = static_cast<char>(record.surface);
            for (std::size_t k = 0; k < record.links.size() && k < 4; ++k)
                Put16(bytes, slot + 34 + 2 * k, record.links[k]);
        }
    }
    return bytes;
}

}  // namespace blktest
