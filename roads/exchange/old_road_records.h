#pragma once
// The records of a Quorvale road file: 80-byte records, record n at byte
// n × 80, record 0 the header; little-endian fields, each read on its own
// at its offset. Record numbers are 16 bits, 0 meaning none.

#include <cstddef>
#include <cstdint>
#include <string>

constexpr std::size_t kOldRecordSize = 80;
constexpr int kOldLayers = 20;
constexpr int kOldPointsPerRecord = 6;
// The name record's text runs from its offset to the record's end.
constexpr std::size_t kOldNameAt = 13;
constexpr std::size_t kOldNameLength = kOldRecordSize - kOldNameAt;

struct OldChainageRecord {
    double chainage = 0;
    std::uint16_t previous = 0;
    std::uint16_t next = 0;
    float value = 0;
    std::uint8_t typeCode = 0;
    std::uint8_t keyValue = 0;
    std::int16_t skew = 0;  // whole degrees
    std::uint16_t name = 0;
    std::uint16_t layers[kOldLayers] = {};  // old layers 1..20
    double x = 0;
    double y = 0;
    std::uint8_t passOver = 0;
};

struct OldLayerRecord {
    std::uint16_t firstPoints = 0;
    std::int16_t words[6] = {};
    float values[8] = {};
    float results[4] = {};
    std::uint8_t resultByte = 0;
};

struct OldPoint {
    float offset = 0;
    float elevation = 0;
    std::uint8_t value = 0;
};

struct OldPointRecord {
    std::uint16_t next = 0;
    std::int16_t count = 0;  // as the file claims it, not yet judged
    OldPoint points[kOldPointsPerRecord];
};

// The header's chainage record: where the chain is entered.
std::uint16_t DecodeOldHeader(const std::uint8_t* record);
OldChainageRecord DecodeOldChainage(const std::uint8_t* record);
// Up to its zero byte, or all the bytes the record has for it.
std::string DecodeOldName(const std::uint8_t* record);
OldLayerRecord DecodeOldLayer(const std::uint8_t* record);
OldPointRecord DecodeOldPoints(const std::uint8_t* record);
