// Deleting strings: their blocks become free blocks, their sections with
// them, and the links of their parents to them are cleared.

#include <cstring>

#include "database/strings/strings_file.h"
#include "strings_engine.h"

int CStringsFile::Delete(const char* wanted) {
    // Free blocks are no string: freeing them again would count them off
    // the file's blocks once more.
    if (m_file == nullptr || m_header.blocks <= 0 || std::strcmp(wanted, kFreeBlockName) == 0)
        return 0;
    char name[sizeof STR_HEADER::name];
    std::strncpy(name, wanted, sizeof name - 1);
    name[sizeof name - 1] = '\0';
    int deleted = 0;
    Scan([&](std::uint32_t position, STR_HEADER& block) {
        if (std::strcmp(block.name, name) == 0) {
            char nextSection[sizeof block.next];
            std::memcpy(nextSection, block.next, sizeof nextSection);
            block.selected = 0;
            std::memset(block.name, 0, sizeof block.name);
            std::memcpy(block.name, kFreeBlockName, sizeof kFreeBlockName);
            std::memset(block.previous, 0, sizeof block.previous);
            std::memset(block.next, 0, sizeof block.next);
            WriteHeaderAt(position, block);
            --m_header.blocks;
            WriteFileHeader();
            deleted = 1;
            // The block is free before its sections go, so that a damaged
            // chain leading back to it ends here.
            if (nextSection[0] != '\0')
                Delete(nextSection);
        } else if (std::strcmp(block.child1, name) == 0) {
            std::memset(block.child1, 0, sizeof block.child1);
            WriteHeaderAt(position, block);
        } else if (std::strcmp(block.child2, name) == 0) {
            std::memset(block.child2, 0, sizeof block.child2);
            WriteHeaderAt(position, block);
        }
        return false;
    });
    return deleted;
}

void CStringsFile::DeleteChildren(const STR_HEADER& header) {
    for (const char* child : {header.child1, header.child2}) {
        STR_HEADER childHeader;
        // A damaged link to a free block, which keeps the links it had,
        // would lead on from free block to free block without end.
        if (child[0] != '\0' && std::strcmp(child, kFreeBlockName) != 0 && Find(child, childHeader) != 0) {
            Delete(child);
            DeleteChildren(childHeader);
        }
    }
}

int dbfDeleteString(const char* name, FILE* file, const char* path) {
    return dbfStringsEngine(file, path).Delete(name);
}

void dbfDeleteChildren(STR_HEADER* header, FILE* file, const char* path) {
    dbfStringsEngine(file, path).DeleteChildren(*header);
}

void dbfDeleteSections(const char* name, FILE* file) {
    char section[sizeof STR_HEADER::name];
    dbfGetSectionName(section, name, 1, true);
    dbfStringsEngine(file, "").Delete(section);
}
