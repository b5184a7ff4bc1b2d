/*
 * Shifts or scales the vertices of one named string, stores them and then sets master in its
 * header; child strings are not visited.
 */
#include "core/file_functions.h"
#include "database/strings/string_edits.h"
#include "database/strings/strings_file.h"
#include "string_family.h"

namespace {

// An axis is left alone by 0 when adding but by 1 when multiplying: x 5 with values.x 10 becomes
// 15 or 50.
void transform(CVertexEle& vertex, const PNT_3D_record& values, bool add) {
    if (add) {
        vertex.m_x += values.x;
        vertex.m_y += values.y;
        vertex.m_z += values.z;
    } else {
        vertex.m_x *= values.x;
        vertex.m_y *= values.y;
        vertex.m_z *= values.z;
    }
}

}  // namespace

void dbfRescaleString(const char* name, const char* path, PNT_3D_record& values, int add) {
    if (!name || !name[0] || !path || !coreFileExist(path)) {
        return;
    }
    FILE* file = coreFileOpen(path, "r+b");
    if (!file) {
        return;
    }
    dbfResetStringFile(file, path);
    STR_HEADER header{};
    UI_LIST vertices(dbfStringCompareFunc);
    const std::uint32_t position = dbfReadWholeString(name, file, header, vertices);
    if (position != 0) {
        for (auto* vertex = static_cast<CVertexEle*>(vertices.First()); vertex; vertex = vertex->Next(true)) {
            transform(*vertex, values, add != 0);
        }
        // The header is read again once the vertices are stored, so the write below starts from
        // what the file then holds; if either call fails, no header is written.
        if (dbfAddStringData(position, &vertices, 0, file) && dbfGetStringHeader(name, &header, file)) {
            header.master = 1;
            dbfAddStringHeader(&header, file, path);
        }
    }
    coreFileClose(file);
}
