// Any bytes read as a Quorvale BLK point file (`blkOpenFile`), numbered
// (`blkNumberRecords`) and walked a second time as the import walks it,
// every record's links turned into sequence numbers and carried through the
// import's line file: refused with a message naming the file, or walked to
// its end within the records its blocks count (at most 65,500), the same
// records in the same order both times, every coordinate finite, every
// link none or a record of the walk, every cache slot holding at most ten
// records of a block of the tables, and each line file entry read back as
// written; no line file left in the swap folder.

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/data_folders.h"
#include "fuzz_support.h"
#include "survey/exchange/blk_file.h"
#include "survey/exchange/blk_line_file.h"
#include "survey/exchange/import_rescale.h"

namespace {

[[noreturn]] void Fail(const char* why) {
    std::fprintf(stderr, "blk points: %s\n", why);
    std::abort();
}

const std::filesystem::path& Swap() {
    static const std::filesystem::path swap = [] {
        const std::filesystem::path folder = tvfuzz::Folder() / "swap";
        std::filesystem::create_directories(folder);
        coreSetVirtualPath((folder.string() + "/").c_str());
        return folder;
    }();
    return swap;
}

void CheckCache(const BlkReader& reader) {
    for (unsigned slot = 1; slot <= kBlkCacheSlots; ++slot) {
        const BlkBlockHeader& header = reader.cache[slot].header;
        if (header.count > kBlkSlots || header.number > kBlkMaxBlock)
            Fail("a cache slot past its block or the tables");
        if (header.number != 0 && reader.blockSlot[header.number] != slot)
            Fail("a resident block the tables place elsewhere");
    }
}

void CheckLineFile(const std::vector<BlkLineEntry>& entries) {
    {
        BlkLineFile lines;
        if (!lines.IsOpen())
            Fail("no line file");
        for (const BlkLineEntry& entry : entries)
            if (!lines.Append(entry))
                Fail("a line file entry not written");
        if (!lines.Reopen())
            Fail("the line file not reopened");
        for (std::size_t g = 0; g < entries.size(); ++g)
            if (lines.At(static_cast<long>(g)) != entries[g])
                Fail("a line file entry read back otherwise");
        if (lines.At(static_cast<long>(entries.size())))
            Fail("an entry past the line file's end");
    }
    for (const auto& file : std::filesystem::directory_iterator(Swap()))
        if (file.path().extension() == ".tmp")
            Fail("a line file left in the swap folder");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Swap();
    const std::string path = tvfuzz::WriteInput("old.blk", data, size);
    static std::unique_ptr<BlkReader> reader = blkAllocateReader();
    if (!reader)
        Fail("no reader tables");
    if (blkOpenFile(*reader, path.c_str()) != 1) {
        if (reader->fault.empty() || reader->file != nullptr)
            Fail("a refused file without a message, or left open");
        return 0;
    }
    ImportSiteLimits limits;
    surveyStartSiteLimits(limits);
    const bool numbered = blkNumberRecords(*reader, limits);
    CheckCache(*reader);
    if (!numbered) {
        if (reader->fault.rfind(path + "\n", 0) != 0)
            Fail("a damaged file's message without its name");
        return 0;
    }
    if (reader->numbered > reader->total || reader->numbered > 65500)
        Fail("more records walked than the blocks count");
    std::vector<BlkLineEntry> entries;
    BlkRecord record;
    long g = 0;
    for (unsigned address = blkFirstRecord(*reader, record); address != 0;
         address = blkNextRecord(*reader, record, address)) {
        ++g;
        if (g > reader->numbered || reader->sequence[address] != g)
            Fail("the second walk out of step with the numbering");
        const BlkPoint point = blkDecodeRecord(record);
        if (!std::isfinite(point.y) || !std::isfinite(point.x) || !std::isfinite(point.height))
            Fail("a coordinate that is no number");
        BlkLineEntry entry;
        entry.ref = static_cast<std::uint32_t>(g);
        blkRecordLinks(*reader, point, entry.links);
        for (const std::uint16_t k : entry.links)
            if (k > reader->numbered)
                Fail("a link past the walk's records");
        entries.push_back(entry);
    }
    if (g != reader->numbered || !reader->fault.empty())
        Fail("the second walk ended elsewhere");
    CheckCache(*reader);
    blkCloseFile(*reader);
    CheckLineFile(entries);
    return 0;
}
