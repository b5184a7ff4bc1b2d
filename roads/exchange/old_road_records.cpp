/*
 * Turns the raw bytes of one old road record into a struct, a record number or a string, copying
 * each field from a fixed offset. The assertions tie those offsets to one another and to the
 * record size. Nothing is remembered between calls and no value is judged: the caller picks the
 * function that suits the record and passes all 80 bytes of it.
 */
#include "exchange/old_road_records.h"

#include <cstring>

#include "cad/store/byte_io.h"

namespace {

// Each record's last field ends inside its 80 bytes.
constexpr int kHeaderChainageAt = 9;
static_assert(kHeaderChainageAt + sizeof(std::uint16_t) <= kOldRecordSize);

constexpr int kChainageAt = 1, kPreviousAt = 9, kNextAt = 11, kValueAt = 13, kTypeAt = 17, kKeyAt = 18,
              kSkewAt = 19, kNameAt = 21, kLayersAt = 23, kXAt = 63, kYAt = 71, kPassOverAt = 79;
// Twenty 16-bit layer numbers from byte 23 take 40 bytes and end at 63, where x begins.
static_assert(kLayersAt + kOldLayers * sizeof(std::uint16_t) == kXAt);
static_assert(kPassOverAt + sizeof(std::uint8_t) == kOldRecordSize);

constexpr int kFirstPointsAt = 11, kWordsAt = 14, kValuesAt = 26, kResultsAt = 60, kResultByteAt = 76;
static_assert(kWordsAt + 6 * sizeof(std::int16_t) == kValuesAt);
// Eight floats from byte 26 end at 58, so bytes 58 and 59 are not read.
static_assert(kValuesAt + 8 * sizeof(float) <= kResultsAt);
static_assert(kResultsAt + 4 * sizeof(float) == kResultByteAt);
static_assert(kResultByteAt + sizeof(std::uint8_t) <= kOldRecordSize);

// Each point: offset, elevation, a byte not read, its value.
constexpr int kNextPointsAt = 11, kCountAt = 14, kPointsAt = 20, kPointSize = 10;
static_assert(kPointsAt + kOldPointsPerRecord * kPointSize == kOldRecordSize);

}  // namespace

std::uint16_t DecodeOldHeader(const std::uint8_t* record) {
    return cadGet<std::uint16_t>(record, kHeaderChainageAt);
}

OldChainageRecord DecodeOldChainage(const std::uint8_t* record) {
    OldChainageRecord r;
    r.chainage = cadGet<double>(record, kChainageAt);
    r.previous = cadGet<std::uint16_t>(record, kPreviousAt);
    r.next = cadGet<std::uint16_t>(record, kNextAt);
    r.value = cadGet<float>(record, kValueAt);
    r.typeCode = record[kTypeAt];
    r.keyValue = record[kKeyAt];
    r.skew = cadGet<std::int16_t>(record, kSkewAt);
    r.name = cadGet<std::uint16_t>(record, kNameAt);
    cadGetArray(record, kLayersAt, r.layers);
    r.x = cadGet<double>(record, kXAt);
    r.y = cadGet<double>(record, kYAt);
    r.passOver = record[kPassOverAt];
    return r;
}

std::string DecodeOldName(const std::uint8_t* record) {
    const char* text = reinterpret_cast<const char*>(record + kOldNameAt);
    // The search for the zero byte is bounded because a name may fill all 67 bytes without one.
    return std::string(text, strnlen(text, kOldNameLength));
}

OldLayerRecord DecodeOldLayer(const std::uint8_t* record) {
    OldLayerRecord r;
    r.firstPoints = cadGet<std::uint16_t>(record, kFirstPointsAt);
    cadGetArray(record, kWordsAt, r.words);
    cadGetArray(record, kValuesAt, r.values);
    cadGetArray(record, kResultsAt, r.results);
    r.resultByte = record[kResultByteAt];
    return r;
}

OldPointRecord DecodeOldPoints(const std::uint8_t* record) {
    OldPointRecord r;
    r.next = cadGet<std::uint16_t>(record, kNextPointsAt);
    r.count = cadGet<std::int16_t>(record, kCountAt);
    // All six places are decoded whatever the count says, so the array's size does not tell how
    // many points are in use.
    for (int i = 0; i < kOldPointsPerRecord; ++i) {
        // The last point, i = 5, starts at byte 70: offset at 70, elevation at 74, value at 79.
        const int at = kPointsAt + i * kPointSize;
        r.points[i].offset = cadGet<float>(record, at);
        r.points[i].elevation = cadGet<float>(record, at + 4);
        r.points[i].value = record[at + 9];
    }
    return r;
}
