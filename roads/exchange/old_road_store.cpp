/*
 * Writes one decoded chainage into the open road. The chainage is inserted first, then its record
 * is filled and stored, and the name, layers and sections follow under the chainage held in that
 * record. The x and y constants are added to the record, z to each point's elevation. The first
 * refusal ends the work with false, and what was stored before it stays.
 */
#include "exchange/old_road_store.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "cad/store/byte_io.h"
#include "database/road/section_file.h"

namespace {

// The name's place in the extra data (the record's byte 17), and room for
// its zero byte after the longest name.
constexpr std::size_t kNameAt = 17 - 13;
// The name needs 4 + 67 + 1 = 72 bytes of the data.
static_assert(kNameAt + kOldNameLength + 1 <= sizeof(CHGDATA::data));

void CopyChainageValues(const OldChainageRecord& old, const OldRoadConstants& k, CHGBASE& record) {
    // Written as a float's four bytes, so changing the type of old.value would change what is
    // stored.
    cadPut(record.userBytes1, 0, old.value);
    record.labelKind = old.typeCode;
    record.keyPoint = old.keyValue;
    record.skew = old.skew;
    record.x = old.x + k.x;
    record.y = old.y + k.y;
    record.switchedOff = old.passOver;
}

void CopyLayerValues(const OldLayerRecord& old, LAYBASE& layer) {
    layer.areaIndicator = old.words[0];
    layer.templateNumber = old.words[1];
    layer.result1 = old.words[2];
    layer.result2 = old.words[3];
    layer.batterFlag = old.words[4];
    layer.userCode = old.words[5];
    std::copy(old.values, old.values + 4, layer.batterSlopes);
    std::copy(old.values + 4, old.values + 8, layer.minBatterOffsets);
    std::copy(std::begin(old.results), std::end(old.results), layer.results);
    layer.resultByte = old.resultByte;
}

bool StoreName(double chainage, const std::string& name) {
    CHGDATA extra{};
    // Read first so that the extra data outside the name is written back with it.
    dbfGrabExtra(chainage, &extra);
    // Clearing 68 bytes removes the tail of a longer earlier name; at most 67 are copied, so the
    // last stays zero.
    std::memset(extra.data + kNameAt, 0, kOldNameLength + 1);
    std::memcpy(extra.data + kNameAt, name.data(), std::min(name.size(), kOldNameLength));
    return dbfStoreExtra(chainage, &extra) != 0;
}

bool StoreSection(double chainage, short layer, const std::vector<OldPoint>& points, double z) {
    auto section = std::make_unique<XSECTION>();
    section->count = 0;
    section->capacity = kSectionCapacity;
    section->chainage = chainage;
    for (const OldPoint& point : points)
        if (dbfAddOffsetElevation(point.offset, point.elevation + z, point.value, 0, section.get()) == 0)
            return false;
    return dbfStoreSect(chainage, layer, section.get()) != 0;
}

bool StoreLayer(double chainage, const OldLayer& old, double z) {
    const short target = OldLayerTarget(old.layer);
    LAYBASE layer{};
    // Fields that CopyLayerValues does not set go back as they were fetched.
    dbfGrabLayer(chainage, target, &layer);
    CopyLayerValues(old.record, layer);
    if (dbfStoreLayer(chainage, target, &layer) == 0)
        return false;
    // A layer without points is a success with no section written; an empty list still goes to
    // StoreSection.
    return !old.points || StoreSection(chainage, target, *old.points, z);
}

}  // namespace

short OldLayerTarget(int oldLayer) {
    return static_cast<short>(oldLayer < kOldLayers ? oldLayer : kRoadLayers);
}

bool StoreOldChainage(const OldChainage& chainage, const OldRoadConstants& constants) {
    CHGBASE record{};
    const unsigned number = dbfInsertChainage(chainage.record.chainage, &record);
    if (number == 0)
        return false;
    // Leaves record.chainage alone, which the name and layers are stored under below.
    CopyChainageValues(chainage.record, constants, record);
    if (dbfStoreChg(number, &record) == 0)
        return false;
    // The chainage as the road keeps it, to the millimetre.
    const double at = record.chainage;
    if (chainage.name && !StoreName(at, *chainage.name))
        return false;
    for (const OldLayer& layer : chainage.layers)
        if (!StoreLayer(at, layer, constants.z))
            return false;
    return true;
}
