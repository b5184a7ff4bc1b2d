// One input read as a MapInfo interchange file through the MapInfo calls: the
// bytes before the first zero byte the .mif file, those after it the .mid
// file (without one, the .mid is empty). The file is refused with a message
// naming it, or its features are walked to the end: ids rising, no more
// features than the .mif has lines, each feature whole (of a kind the calls
// name, its parts and vertices within what it says it holds, points of one
// vertex, a text for every field) or its read refused with a message.
#include <cstdlib>
#include <cstring>
#include <string>

#include "fuzz_support.h"
#include "platform/mitab/mitab.h"

namespace {

void Check(bool condition) {
    if (!condition)
        std::abort();
}

bool Refused(const char* name) {
    return std::strstr(mitab_c_getlasterrormsg(), name) != nullptr;
}

void CheckFeature(mitab_feature feature, int fieldCount) {
    const int type = mitab_c_get_type(feature);
    Check(type >= TABFC_NoGeom && type <= TABFC_MultiPoint);
    const int parts = mitab_c_get_parts(feature);
    Check(parts >= 0 && (type != TABFC_NoGeom || parts == 0));
    for (int part = 0; part < parts; ++part) {
        const int count = mitab_c_get_vertex_count(feature, part);
        Check(count >= 0);
        if (type >= TABFC_Point && type <= TABFC_Text)
            Check(parts == 1 && count == 1);
        volatile double sum = 0;
        for (int vertex = 0; vertex < count; ++vertex)
            sum = sum + mitab_c_get_vertex_x(feature, part, vertex) +
                  mitab_c_get_vertex_y(feature, part, vertex);
        Check(mitab_c_get_vertex_x(feature, part, count) == 0);
    }
    Check(mitab_c_get_vertex_count(feature, parts) == 0);
    for (int field = 0; field < fieldCount; ++field)
        Check(mitab_c_get_field_as_string(feature, field) != nullptr);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::uint8_t* zero = static_cast<const std::uint8_t*>(std::memchr(data, 0, size));
    const std::size_t mifSize = zero == nullptr ? size : static_cast<std::size_t>(zero - data);
    const std::string mif = tvfuzz::WriteInput("input.mif", data, mifSize);
    if (zero != nullptr)
        tvfuzz::WriteInput("input.mid", zero + 1, size - mifSize - 1);
    else
        tvfuzz::WriteInput("input.mid", data, 0);
    mitab_handle file = mitab_c_open(mif.c_str());
    if (file == nullptr) {
        Check(Refused(mif.c_str()));
        return 0;
    }
    const int fieldCount = mitab_c_get_field_count(file);
    Check(fieldCount >= 0);
    // A feature takes a line at least; GDAL ends lines at either break.
    std::size_t lines = 1;
    for (std::size_t i = 0; i < mifSize; ++i)
        lines += data[i] == '\n' || data[i] == '\r';
    std::size_t features = 0;
    int last = -1;
    for (int id = mitab_c_next_feature_id(file, -1); id != -1; id = mitab_c_next_feature_id(file, id)) {
        Check(id > last && ++features <= lines);
        last = id;
        mitab_feature feature = mitab_c_read_feature(file, id);
        if (feature == nullptr) {
            Check(mitab_c_getlasterrormsg()[0] != '\0');
            continue;
        }
        Check(mitab_c_get_feature_id(feature) == id);
        CheckFeature(feature, fieldCount);
        mitab_c_destroy_feature(feature);
    }
    mitab_c_close(file);
    return 0;
}
