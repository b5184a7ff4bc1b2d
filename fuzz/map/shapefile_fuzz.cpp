// One input read as a shapefile with its index and DBF, as the shapefile
// import reads them (`ShapeImportFile`, `ShapeImportTable`): the input holds
// the three files, each after its length (4 bytes, little-endian; the DBF
// the rest). A file that opens, of a type that makes a theme and with a DBF
// that holds the records it lists, gives an attribute table of unique
// non-empty column names; every shape read gives parts whose vertex ranges
// lie within its vertices and whose label comes from those vertices, and one
// value per column, each plain text, for every record.
#include <strings.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "map/database/vl_field.h"
#include "map/database/vl_table.h"
#include "map/exchange/import_object_rows.h"
#include "map/exchange/shape_import_file.h"
#include "map/exchange/shape_import_table.h"

namespace {

void Check(bool sound) {
    if (!sound)
        std::abort();
}

// The next file of the input: its length, then its bytes, cut to what is left.
std::string Next(const std::uint8_t*& data, std::size_t& size) {
    std::uint32_t length = 0;
    const std::size_t head = size < 4 ? size : 4;
    std::memcpy(&length, data, head);
    data += head;
    size -= head;
    const std::size_t taken = length < size ? length : size;
    std::string bytes(reinterpret_cast<const char*>(data), taken);
    data += taken;
    size -= taken;
    return bytes;
}

void Write(const std::string& name, const std::string& bytes) {
    tvfuzz::WriteInput(name, reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
}

void CheckTable(const ShapeImportTable& table, int records) {
    CVLTable* description = table.Description();
    std::vector<std::string> names;
    for (int i = 0; description->GetField(i) != nullptr; ++i)
        names.push_back(description->GetField(i)->m_name);
    delete description;
    for (std::size_t i = 0; i < names.size(); ++i) {
        Check(!names[i].empty());
        for (std::size_t j = 0; j < i; ++j)
            Check(strcasecmp(names[i].c_str(), names[j].c_str()) != 0);
    }
    std::vector<std::string> values;
    for (int record = -1; record <= records; ++record) {
        table.Values(record, 1, 0, values);
        Check(values.size() == names.size());
        for (const std::string& value : values)
            for (const char c : value)
                Check(static_cast<unsigned char>(c) >= 32 && static_cast<unsigned char>(c) <= 127);
    }
}

void CheckShape(const SHPObject& shape, int kind) {
    for (int part = 0, start = 0, end = 0; part < mapShapePartCount(shape); ++part) {
        if (!mapShapePartRange(shape, part, start, end))
            continue;
        Check(start >= 0 && start < end && end <= shape.nVertices);
        std::vector<double> xy;
        for (int i = start; i < end; ++i) {
            xy.push_back(shape.padfX[i]);
            xy.push_back(shape.padfY[i]);
        }
        mapImportLabelPoint(kind, xy.data(), end - start);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string shp = Next(data, size), shx = Next(data, size);
    Write("input.shp", shp);
    Write("input.shx", shx);
    Write("input.dbf", std::string(reinterpret_cast<const char*>(data), size));
    const ShapeImportFile file(tvfuzz::PathOf("input.shp"));
    if (file.Shapes() == nullptr || file.Table() == nullptr || file.Kind() < 0 || file.MissingRecords() > 0)
        return 0;
    const ShapeImportTable table(file.Table());
    CheckTable(table, DBFGetRecordCount(file.Table()));
    for (int position = 0; position < file.Count(); ++position) {
        SHPObject* shape = SHPReadObject(file.Shapes(), position);
        if (shape == nullptr)
            break;
        if (shape->nSHPType == file.ShapeType())
            CheckShape(*shape, file.Kind());
        SHPDestroyObject(shape);
    }
    return 0;
}
