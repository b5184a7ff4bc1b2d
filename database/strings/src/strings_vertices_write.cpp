// Writing a string's vertices: its head block first, then sections made as
// the vertices need them, in free blocks or after the last block.

#include <algorithm>
#include <cstring>
#include <vector>

#include "core/string_functions.h"
#include "database/strings/strings_file.h"
#include "strings_engine.h"

namespace {

CVertexEle* firstActive(const UI_LIST& vertices) {
    auto* first = static_cast<CVertexEle*>(vertices.First());
    return first == nullptr || first->m_active ? first : first->Next(false);
}

// Turns a block's header into the header of the section that follows it.
void makeSection(STR_HEADER& header, const char* sectionName, int count) {
    std::memcpy(header.previous, header.name, sizeof header.previous);
    coreStrncpy(header.name, sectionName, sizeof header.name);
    std::memset(header.next, 0, sizeof header.next);
    std::memset(header.child1, 0, sizeof header.child1);
    std::memset(header.child2, 0, sizeof header.child2);
    header.count = static_cast<std::int16_t>(count);
}

}  // namespace

int CStringsFile::WriteVertices(std::uint32_t position, UI_LIST& vertices) {
    const int total = vertices.Count();
    STR_HEADER header;
    if (!ReadHeader(position, header))
        return 0;
    std::memset(header.next, 0, sizeof header.next);
    header.count = static_cast<std::int16_t>(std::min(total, kVerticesPerBlock));
    if (!WriteHeaderAt(position, header))
        return 0;
    char firstSection[sizeof header.name];
    dbfGetSectionName(firstSection, header.name, 1, false);
    Delete(firstSection);

    int written = 0;
    int section = 0;
    std::vector<unsigned char> images;
    for (CVertexEle* vertex = firstActive(vertices);;) {
        images.resize(kVerticesPerBlock * kVertexRecordSize);
        int inBlock = 0;
        for (; vertex != nullptr && inBlock < kVerticesPerBlock && !vertex->m_sectionBreak;
             vertex = vertex->Next(false), ++inBlock)
            vertex->Encode(images.data() + inBlock * kVertexRecordSize);
        images.resize(inBlock * kVertexRecordSize);
        written += inBlock;
        if (!WriteSlots(position, images))
            return 0;
        header.count = static_cast<std::int16_t>(inBlock);
        if (vertex == nullptr)
            return AddHeader(header) != 0;

        vertex->m_sectionBreak = 0;
        char sectionName[sizeof header.name];
        dbfGetSectionName(sectionName, header.name, ++section, false);
        coreStrncpy(header.next, sectionName, sizeof header.next);
        if (AddHeader(header) == 0)
            return 0;
        makeSection(header, sectionName, std::min(total - written, kVerticesPerBlock));
        position = AddHeader(header);
        if (position == 0)
            return 0;
    }
}

int dbfAddStringData(std::uint32_t position, UI_LIST* vertices, int, FILE* file) {
    CStringsFile& strings = dbfStringsEngine(file, "");
    if (strings.File() == nullptr || vertices == nullptr)
        return 0;
    // A string of many sections rewrites its headers and the file header
    // block after block: held, they go out once, in file order.
    strings.HoldWrites();
    const int written = strings.WriteVertices(position, *vertices);
    return strings.WriteHeld() ? written : 0;
}
