#pragma once
// Pipe tables written by shapelib, as another program leaves them, and read
// back field by field, so what the pipe table calls write is checked by
// another reader.

#include <shapefil.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "database/network/pipe_db.h"
#include "message_boxes.h"
#include "net_record_fixture.h"

struct PipeField {
    const char* name;
    DBFFieldType type;
    int width;
    int decimals;
};

inline const std::vector<PipeField> kPipeFields = {
    {"NAME", FTString, 25, 0},    {"Y1", FTDouble, 20, 3},       {"X1", FTDouble, 20, 3},
    {"Y2", FTDouble, 20, 3},      {"X2", FTDouble, 20, 3},       {"INVERT1", FTDouble, 10, 3},
    {"INVERT2", FTDouble, 10, 3}, {"TYPE", FTString, 25, 0},     {"INSIZE1", FTDouble, 10, 3},
    {"INSIZE2", FTDouble, 10, 3}, {"OUTSIZE1", FTDouble, 10, 3}, {"OUTSIZE2", FTDouble, 10, 3},
    {"NO", FTInteger, 5, 0}};

class PipeDatabase : public NetRecordTest {
protected:
    // A pipe table written by shapelib, as another program leaves one.
    // The rows listed in deleted carry the deletion mark.
    std::string WritePipes(const std::vector<PipeField>& fields, const std::vector<Row>& rows,
                           const char* file = "pipes.dbf", const std::vector<int>& deleted = {}) {
        const std::string path = (m_folder / file).string();
        DBFHandle dbf = DBFCreate(path.c_str());
        EXPECT_NE(dbf, nullptr);
        for (const PipeField& f : fields)
            DBFAddField(dbf, f.name, f.type, f.width, f.decimals);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            for (const auto& [name, value] : rows[i]) {
                const int field = DBFGetFieldIndex(dbf, name.c_str());
                if (DBFGetFieldInfo(dbf, field, nullptr, nullptr, nullptr) == FTString)
                    DBFWriteStringAttribute(dbf, static_cast<int>(i), field, value.c_str());
                else
                    DBFWriteDoubleAttribute(dbf, static_cast<int>(i), field, std::atof(value.c_str()));
            }
        }
        for (int row : deleted)
            DBFMarkRecordDeleted(dbf, row, 1);
        DBFClose(dbf);
        return path;
    }

    // The table's fields as shapelib reads them ("NAME C 25 0" ...), then
    // its records' fields as text (trimmed, "*" first when deleted).
    static std::vector<std::string> ShapelibContents(const std::string& path) {
        std::vector<std::string> lines;
        DBFHandle dbf = DBFOpen(path.c_str(), "rb");
        if (dbf == nullptr)
            return lines;
        for (int f = 0; f < DBFGetFieldCount(dbf); ++f) {
            char name[12] = "";
            int width = 0, decimals = 0;
            DBFGetFieldInfo(dbf, f, name, &width, &decimals);
            lines.push_back(std::string(name) + " " + DBFGetNativeFieldType(dbf, f) + " " +
                            std::to_string(width) + " " + std::to_string(decimals));
        }
        for (int r = 0; r < DBFGetRecordCount(dbf); ++r) {
            std::string line = DBFIsRecordDeleted(dbf, r) ? "*" : "";
            for (int f = 0; f < DBFGetFieldCount(dbf); ++f) {
                std::string value = DBFReadStringAttribute(dbf, r, f);
                value.erase(0, value.find_first_not_of(' '));
                value.erase(value.find_last_not_of(' ') + 1);
                line += (f > 0 ? "|" : "") + value;
            }
            lines.push_back(line);
        }
        DBFClose(dbf);
        return lines;
    }

    static std::string FileBytes(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    std::string PathOf(const char* file) const { return (m_folder / file).string(); }
};
