#pragma once
// The fixed handles of the tables and of the records and objects every
// written 2000 file holds; the writer gives out handles from 0x30 on.

#include <cstdint>

namespace dxfh {
constexpr std::uint64_t kLayerTable = 1, kLinetypeTable = 2, kAppIdTable = 3, kDimStyleTable = 4,
                        kStyleTable = 5, kUcsTable = 6, kViewTable = 7, kVportTable = 8,
                        kBlockRecordTable = 9, kRootDictionary = 0xA, kGroupDictionary = 0xC,
                        kLayoutDictionary = 0xD, kPlaceholder = 0xF, kModelRecord = 0x17, kModelLayout = 0x1A,
                        kPaperRecord = 0x1B, kPaperLayout = 0x1E, kVport = 0x20, kAppIdAcad = 0x21,
                        kDimStyleStandard = 0x22, kLayer0 = 0x23, kByBlock = 0x24, kByLayer = 0x25,
                        kContinuous = 0x26, kStandardStyle = 0x27;
}  // namespace dxfh
