// A strings file read through the block engine: every block's name looked up,
// the string's header and vertices read whole and by section, its family
// walked, and the first string's vertices written to a fresh file and read
// back unchanged.
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "database/strings/road_strings.h"
#include "database/strings/string_records.h"
#include "database/strings/strings_file.h"
#include "fuzz_support.h"
#include "new_strings_file.h"
#include "platform/ui/modal_answers.h"

namespace {

// Lookups scan the whole file: a bounded number keeps a run short.
constexpr int kMostNames = 32;

std::vector<std::string> blockNames(FILE* file) {
    std::vector<std::string> names;
    unsigned char image[kStrHeaderSize];
    for (long position = kStrFileHeaderSize; static_cast<int>(names.size()) < kMostNames;
         position += kStrBlockSize) {
        if (std::fseek(file, position, SEEK_SET) != 0 ||
            std::fread(image, 1, sizeof image, file) != sizeof image)
            break;
        STR_HEADER header;
        dbfDecodeStrHeader(image, header);
        names.emplace_back(header.name);
    }
    return names;
}

std::vector<std::vector<unsigned char>> images(const UI_LIST& vertices) {
    std::vector<std::vector<unsigned char>> all;
    for (auto* v = static_cast<CVertexEle*>(vertices.First()); v != nullptr; v = v->Next(true)) {
        all.emplace_back(kVertexRecordSize);
        v->Encode(all.back().data());
    }
    return all;
}

// The active vertices written as the string of a new file read back the same.
void checkRewrite(const UI_LIST& vertices) {
    const std::string path = tvfuzz::PathOf("Job.COPY.str");
    FILE* file = NewStringsFile(path);
    STR_HEADER header;
    dbfInitHeader(header);
    std::strcpy(header.name, "COPY");
    UI_LIST copy;
    for (auto* v = static_cast<CVertexEle*>(vertices.First()); v != nullptr; v = v->Next(true)) {
        if (v->m_active)
            copy.Add(new CVertexEle(*v));
    }
    const std::uint32_t position = dbfAddStringHeader(&header, file, path.c_str());
    if (position == 0 || dbfAddStringData(position, &copy, 1, file) != 1)
        std::abort();  // a new file took no string
    UI_LIST back;
    dbfGetStringData(position, &back, 1, 0, file);
    std::fclose(file);
    if (images(back) != images(copy))
        std::abort();  // the vertices did not read back as written
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string path = tvfuzz::WriteInput("Job.ROAD.str", data, size);
    uiClearAnswers();
    STR_FILEHEADER fileHeader;
    FILE* file = viewStringOpenFile(path.c_str(), fileHeader);
    if (file == nullptr)
        std::abort();  // an existing file always opens
    const std::vector<std::string> names = blockNames(file);
    dbfResetStringFile(file, path.c_str());
    bool rewritten = false;
    for (const std::string& name : names) {
        STR_HEADER header;
        const std::uint32_t position = dbfGetStringHeader(name.c_str(), &header, file);
        if (position == 0)
            std::abort();  // a name read from a block is found
        UI_LIST all(dbfStringCompareFunc);
        dbfGetStringData(position, &all, 1, 0, file);
        if (all.Count() > kVerticesPerBlock * static_cast<int>((size + kStrBlockSize) / kStrBlockSize))
            std::abort();  // more vertices than the file has slots
        UI_LIST first;
        dbfGetStringData(position, &first, 0, 1, file);
        if (first.Count() > kVerticesPerBlock + 1)
            std::abort();  // one section and the lone vertex after it at most
        dbfGetParentHeader(name.c_str(), &header, file);
        dbfGetPreviousHeader(name.c_str(), &header, file);
        dbfGetLeafHeader(1, name.c_str(), &header, file);
        dbfGetLeafHeader(0, name.c_str(), &header, file);
        dbfStringFamilySize(file, name.c_str());
        if (!rewritten && all.Count() > 0) {
            rewritten = true;
            checkRewrite(all);
            dbfResetStringFile(file, path.c_str());
        }
    }
    dbfStringGetSurface(file);
    dbfIsStringClosed(file);
    dbfGetStringCrdInterval(file);
    dbfStringsClose();
    viewRoadClose(file);
    return 0;
}
