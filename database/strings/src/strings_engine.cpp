#include "strings_engine.h"

#include <cstring>
#include <memory>

#include "core/file_functions.h"
#include "database/strings/road_strings.h"
#include "database/strings/strings_file.h"
#include "file_header_io.h"

namespace {

std::unique_ptr<CStringsFile> engine;

// The image of an unused vertex slot: code ' ', every other byte 0.
struct UnusedSlots {
    unsigned char bytes[kVerticesPerBlock * kVertexRecordSize] = {};
    UnusedSlots() {
        for (int slot = 0; slot < kVerticesPerBlock; ++slot)
            bytes[slot * kVertexRecordSize + 56] = ' ';
    }
};

}  // namespace

CStringsFile& dbfStringsEngine(FILE* file, const char* path) {
    const bool made = engine == nullptr;
    if (made)
        engine = std::make_unique<CStringsFile>();
    engine->Bind(file, path, made);
    return *engine;
}

void dbfDiscardStringsEngine() {
    engine.reset();
}

void CStringsFile::Bind(FILE* file, const char* path, bool takeEmptyPath) {
    if (file == nullptr) {
        file = dbfRoadStringsFile();
        path = dbfRoadStringsPath();
        takeEmptyPath = true;
    }
    m_file = file;
    if (path == nullptr)
        path = "";
    if (*path != '\0' || takeEmptyPath)
        m_path = path;
    m_header.blocks = 0;
    m_header.surface = 0;
    dbfReadStrFileHeader(m_file, m_header);
}

bool CStringsFile::ReadHeader(std::uint32_t position, STR_HEADER& header) {
    unsigned char image[kStrHeaderSize];
    if (m_file == nullptr || !coreFileSetPointer(0, position, m_file) ||
        !coreFileBinRead(image, sizeof image, m_file))
        return false;
    dbfDecodeStrHeader(image, header);
    return true;
}

bool CStringsFile::WriteHeaderAt(std::uint32_t position, const STR_HEADER& header) {
    unsigned char image[kStrHeaderSize];
    dbfEncodeStrHeader(header, image);
    return m_file != nullptr && coreFileSetPointer(0, position, m_file) &&
           coreFileBinWrite(image, sizeof image, m_file);
}

bool CStringsFile::WriteFileHeader() {
    m_header.state = '1';
    return dbfWriteStrFileHeader(m_file, m_header);
}

bool CStringsFile::ClearSlots(std::uint32_t position) {
    static const UnusedSlots unused;
    return m_file != nullptr && coreFileSetPointer(0, position + kStrHeaderSize, m_file) &&
           coreFileBinWrite(unused.bytes, sizeof unused.bytes, m_file);
}

std::uint32_t CStringsFile::Scan(const Visit& visit, std::uint32_t* end) {
    STR_HEADER header;
    std::uint32_t block = 0;
    for (; ReadHeader(dbfBlockPosition(block), header); ++block) {
        if (visit(dbfBlockPosition(block), header))
            return dbfBlockPosition(block);
    }
    if (end != nullptr)
        *end = dbfBlockPosition(block);
    return 0;
}

std::uint32_t CStringsFile::Find(const char* name, STR_HEADER& header) {
    const std::uint32_t position = Scan([&](std::uint32_t, STR_HEADER& block) {
        if (std::strcmp(block.name, name) != 0)
            return false;
        header = block;
        return true;
    });
    if (position == 0)
        dbfInitHeader(header);
    return position;
}

std::uint32_t CStringsFile::FindParent(const char* name, STR_HEADER& header) {
    const std::uint32_t position = Scan([&](std::uint32_t, STR_HEADER& block) {
        if (std::strcmp(block.child1, name) != 0 && std::strcmp(block.child2, name) != 0)
            return false;
        header = block;
        return true;
    });
    if (position == 0)
        dbfInitHeader(header);
    return position;
}
