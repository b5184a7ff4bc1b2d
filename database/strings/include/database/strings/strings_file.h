#pragma once
// The block engine of strings files: string headers, vertex lists across
// continuation sections, the file header's fields, new files and renaming. The
// caller opens the file and hands it to every call; with no file the engine
// works on the current road strings file.

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <vector>

#include "core/geometry_numeric.h"
#include "database/strings/string_records.h"

std::uint32_t dbfAddStringHeader(STR_HEADER* header, FILE* file, const char* path);
int dbfAddStringData(std::uint32_t position, UI_LIST* vertices, int ignored, FILE* file);
int dbfGetStringData(std::uint32_t position, UI_LIST* vertices, int ignored, int section, FILE* file);
// Every section's vertices as dbfGetStringData reads them (in chainage
// order, spikes made inactive), as values, for a pass that only reads them:
// no vertex is made on its own. 1 when read.
int dbfGetStringVertices(std::uint32_t position, std::vector<VertexValues>& vertices, FILE* file);
std::uint32_t dbfGetStringHeader(const char* name, STR_HEADER* header, FILE* file);
std::uint32_t dbfGetParentHeader(const char* name, STR_HEADER* header, FILE* file);
std::uint32_t dbfGetPreviousHeader(const char* name, STR_HEADER* header, FILE* file);
std::uint32_t dbfGetLeafHeader(int firstSide, const char* name, STR_HEADER* header, FILE* file);
int dbfDeleteString(const char* name, FILE* file, const char* path);
void dbfDeleteChildren(STR_HEADER* header, FILE* file, const char* path);
void dbfDeleteSections(const char* name, FILE* file);
void dbfInitHeader(STR_HEADER& header);
void dbfResetStringFile(FILE* file, const char* path);
void dbfStringExport(FILE* file, const char* path);
void dbfStringsNew(FILE* file, const char* path);
int dbfStringsClose();
std::uint16_t dbfStringGetSurface(FILE* file);
int dbfTerrainStringsFile(const char* name, char* fileName);
void dbfSetStringClosed(FILE* file, bool closed);
int dbfIsStringClosed(FILE* file);
void dbfSetStringCrdInterval(FILE* file, double& interval);
float dbfGetStringCrdInterval(FILE* file);
int dbfRenameString(const char* oldName, const char* newName, const char* path);
int dbfStringNameExists(const char* name);
int dbfStringFamilySize(FILE* file, const char* name);
void dbfGetSectionName(char* out, const char* name, int number, bool wholeName);
int dbfStringCompareFunc(void* a, void* b);
// The order of two vertices' chainages as dbfStringCompareFunc tells it: -1,
// 0 or 1. Inline, as every vertex read is ordered against the one before.
inline int dbfCompareChainages(double a, double b) {
    const double tolerance = coreTolerance(b);
    if (a < b - tolerance)
        return -1;
    return a > b + tolerance ? 1 : 0;
}

class CStringsWork;
// A pass of many calls on one strings file that nothing else writes
// meanwhile (a family turned into points): what the engine read of its
// blocks is kept from call to call, not read again, until the pass ends.
class CStringsFilePass {
public:
    explicit CStringsFilePass(FILE* file);
    ~CStringsFilePass();
    CStringsFilePass(const CStringsFilePass&) = delete;
    CStringsFilePass& operator=(const CStringsFilePass&) = delete;

private:
    std::unique_ptr<CStringsWork> m_work;
};
