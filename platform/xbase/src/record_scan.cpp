#include "record_scan.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>

#include "table.h"

namespace tvxbase {
namespace {

constexpr std::size_t kBlockBytes = 1 << 20;

}  // namespace

bool ScanRecords(DATA4St* data, const std::function<void(long n, std::string_view record)>& visit) {
    const auto length = static_cast<std::size_t>(data->recordLength);
    const auto current = [&](long n, std::string_view record) {
        const bool changed = n == data->recNo && !data->appending && !data->record.empty();
        visit(n, changed ? std::string_view(data->record) : record);
    };
    const long inFile = FileRecordCount(data);
    if (inFile > 0) {
        // Every written record is in the file: a record written is flushed at once.
        std::unique_ptr<FILE, int (*)(FILE*)> in(std::fopen(data->path.c_str(), "rb"), &std::fclose);
        if (!in || ::fseeko(in.get(), data->headerLength, SEEK_SET) != 0)
            return false;
        const std::size_t perBlock = std::max<std::size_t>(1, kBlockBytes / length);
        std::string block(perBlock * length, '\0');
        for (long first = 1; first <= inFile;) {
            const std::size_t wanted = std::min<std::size_t>(perBlock, static_cast<std::size_t>(inFile - first + 1));
            if (std::fread(block.data(), length, wanted, in.get()) != wanted)
                return false;
            for (std::size_t i = 0; i < wanted; ++i, ++first)
                current(first, std::string_view(block).substr(i * length, length));
        }
    }
    const std::string_view gathered(data->appended);
    for (std::size_t at = 0; at < gathered.size(); at += length)
        current(inFile + 1 + static_cast<long>(at / length), gathered.substr(at, length));
    return true;
}

}  // namespace tvxbase
