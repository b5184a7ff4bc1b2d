/*
 * Keeps image objects in one table for the whole process, while a bitmap record holds only a
 * number that leads to its image. Zero in the record means no image. The table owns the objects,
 * so a pointer from cadRecordImage is good only until that image is freed or replaced.
 */
#include "cad/store/image_table.h"

#include <unordered_map>

#include "cad/store/byte_io.h"
#include "cad/store/element_records.h"

namespace {

struct tImageTable {
    std::unordered_map<std::int32_t, std::unique_ptr<tImageObject>> objects;
    std::int32_t next = 1;
};

tImageTable& Table() {
    static tImageTable table;
    return table;
}

}  // namespace

tImageObject::~tImageObject() = default;

tImageObject* cadRecordImage(const std::uint8_t* record) {
    const auto number = cadGet<std::int32_t>(record, BitmapLayout::kImageRef);
    if (number == 0)
        return nullptr;
    const auto found = Table().objects.find(number);
    return found != Table().objects.end() ? found->second.get() : nullptr;
}

void cadSetRecordImage(std::uint8_t* record, std::unique_ptr<tImageObject> image) {
    cadFreeRecordImage(record);
    if (!image)
        return;
    tImageTable& table = Table();
    // Numbers count up from 1, which leaves 0 free to mean no image.
    const std::int32_t number = table.next++;
    table.objects.emplace(number, std::move(image));
    cadPut<std::int32_t>(record, BitmapLayout::kImageRef, number);
}

// Erases the image itself; another copy of the record's bytes keeps the number but then finds
// nullptr.
void cadFreeRecordImage(std::uint8_t* record) {
    const auto number = cadGet<std::int32_t>(record, BitmapLayout::kImageRef);
    if (number != 0)
        Table().objects.erase(number);
    cadPut<std::int32_t>(record, BitmapLayout::kImageRef, 0);
}

// Drops the number but leaves the image in the table, so another record with the same number still
// finds it.
void cadClearRecordImage(std::uint8_t* record) {
    cadPut<std::int32_t>(record, BitmapLayout::kImageRef, 0);
}

std::size_t cadImageObjectCount() {
    return Table().objects.size();
}
