#include "database/road/road_records.h"

#include <cstring>

#include "cad/store/byte_io.h"

namespace {

static_assert(1 + 8 + 4 + 4 + sizeof(SECHEAD::reserved) == kRoadRecordSize);
static_assert(1 + 8 + 4 + 4 + 4 + 1 + 2 + 2 + 4 + 4 * kRoadLayers + 8 + 8 + 1 + sizeof(CHGBASE::userBytes2) ==
              kRoadRecordSize);
static_assert(1 + 8 + 4 + 4 + 7 * 2 + 8 * 4 + 2 + 4 * 4 + 1 + sizeof(LAYBASE::data) == kRoadRecordSize);
static_assert(1 + 8 + 4 + sizeof(CHGDATA::data) == kRoadRecordSize);

}  // namespace

void dbfEncodeSecHead(const SECHEAD& header, unsigned char* image) {
    image[0] = header.changed;
    cadPut(image, 1, header.lastChainage);
    cadPut(image, 9, header.cursor);
    cadPut(image, 13, header.count);
    std::memcpy(image + 17, header.reserved, sizeof header.reserved);
}

void dbfDecodeSecHead(const unsigned char* image, SECHEAD& header) {
    header.changed = image[0];
    header.lastChainage = cadGet<double>(image, 1);
    header.cursor = cadGet<std::uint32_t>(image, 9);
    header.count = cadGet<std::uint32_t>(image, 13);
    std::memcpy(header.reserved, image + 17, sizeof header.reserved);
}

void dbfEncodeChgBase(const CHGBASE& record, unsigned char* image) {
    image[0] = record.type;
    cadPut(image, 1, record.chainage);
    cadPut(image, 9, record.previous);
    cadPut(image, 13, record.next);
    std::memcpy(image + 17, record.userBytes1, sizeof record.userBytes1);
    image[21] = record.labelKind;
    cadPut(image, 22, record.keyPoint);
    cadPut(image, 24, record.skew);
    cadPut(image, 26, record.extra);
    cadPutArray(image, 30, record.layers);
    cadPut(image, 542, record.x);
    cadPut(image, 550, record.y);
    image[558] = record.switchedOff;
    std::memcpy(image + 559, record.userBytes2, sizeof record.userBytes2);
}

void dbfDecodeChgBase(const unsigned char* image, CHGBASE& record) {
    record.type = image[0];
    record.chainage = cadGet<double>(image, 1);
    record.previous = cadGet<std::uint32_t>(image, 9);
    record.next = cadGet<std::uint32_t>(image, 13);
    std::memcpy(record.userBytes1, image + 17, sizeof record.userBytes1);
    record.labelKind = image[21];
    record.keyPoint = cadGet<std::uint16_t>(image, 22);
    record.skew = cadGet<std::int16_t>(image, 24);
    record.extra = cadGet<std::uint32_t>(image, 26);
    cadGetArray(image, 30, record.layers);
    record.x = cadGet<double>(image, 542);
    record.y = cadGet<double>(image, 550);
    record.switchedOff = image[558];
    std::memcpy(record.userBytes2, image + 559, sizeof record.userBytes2);
}

void dbfEncodeLayBase(const LAYBASE& record, unsigned char* image) {
    image[0] = record.type;
    cadPut(image, 1, record.chainage);
    cadPut(image, 9, record.owner);
    cadPut(image, 13, record.firstSection);
    cadPut(image, 17, record.userWord);
    cadPut(image, 19, record.areaIndicator);
    cadPut(image, 21, record.templateNumber);
    cadPut(image, 23, record.result1);
    cadPut(image, 25, record.result2);
    cadPut(image, 27, record.batterFlag);
    cadPut(image, 29, record.userCode);
    cadPutArray(image, 31, record.batterSlopes);
    cadPutArray(image, 47, record.minBatterOffsets);
    cadPut(image, 63, record.pointCount);
    cadPutArray(image, 65, record.results);
    image[81] = record.resultByte;
    std::memcpy(image + 82, record.data, sizeof record.data);
}

void dbfDecodeLayBase(const unsigned char* image, LAYBASE& record) {
    record.type = image[0];
    record.chainage = cadGet<double>(image, 1);
    record.owner = cadGet<std::uint32_t>(image, 9);
    record.firstSection = cadGet<std::uint32_t>(image, 13);
    record.userWord = cadGet<std::int16_t>(image, 17);
    record.areaIndicator = cadGet<std::int16_t>(image, 19);
    record.templateNumber = cadGet<std::int16_t>(image, 21);
    record.result1 = cadGet<std::int16_t>(image, 23);
    record.result2 = cadGet<std::int16_t>(image, 25);
    record.batterFlag = cadGet<std::int16_t>(image, 27);
    record.userCode = cadGet<std::int16_t>(image, 29);
    cadGetArray(image, 31, record.batterSlopes);
    cadGetArray(image, 47, record.minBatterOffsets);
    record.pointCount = cadGet<std::int16_t>(image, 63);
    cadGetArray(image, 65, record.results);
    record.resultByte = image[81];
    std::memcpy(record.data, image + 82, sizeof record.data);
}

void dbfEncodeChgData(const CHGDATA& record, unsigned char* image) {
    image[0] = record.type;
    cadPut(image, 1, record.chainage);
    cadPut(image, 9, record.owner);
    std::memcpy(image + 13, record.data, sizeof record.data);
}

void dbfDecodeChgData(const unsigned char* image, CHGDATA& record) {
    record.type = image[0];
    record.chainage = cadGet<double>(image, 1);
    record.owner = cadGet<std::uint32_t>(image, 9);
    std::memcpy(record.data, image + 13, sizeof record.data);
}
