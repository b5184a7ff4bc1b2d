#include "record_block.h"

#include <algorithm>
#include <atomic>

#include "dbf_call.h"
#include "table.h"

namespace tvxbase {
namespace {

constexpr std::size_t kFewBytes = 4096;
constexpr std::size_t kMostBytes = 1 << 20;

std::atomic<std::uint64_t> gWrites{0};

bool Holds(const RecordBlock& block, long n) {
    return block.count > 0 && n >= block.first && n < block.first + block.count;
}

}  // namespace

bool ReadFileRecord(DATA4St* data, long n, std::string& record, std::string& problem) {
    RecordBlock& block = data->block;
    const auto length = static_cast<std::size_t>(data->recordLength);
    const std::uint64_t writes = gWrites.load(std::memory_order_acquire);
    if (block.writes == writes && Holds(block, n)) {
        record.assign(block.bytes, static_cast<std::size_t>(n - block.first) * length, length);
        return true;
    }
    const long few = static_cast<long>(std::max<std::size_t>(1, kFewBytes / length));
    const long most = static_cast<long>(std::max<std::size_t>(1, kMostBytes / length));
    const bool onward = block.count > 0 && n == block.first + block.count;
    const bool back = block.count > 0 && n == block.first - 1;
    long wanted = onward || back ? std::min(most, 2 * block.count) : Holds(block, n) ? block.count : few;
    long start = back ? std::max(1L, n - wanted + 1) : n;
    wanted = std::min(wanted, FileRecordCount(data) - start + 1);
    block.bytes.resize(static_cast<std::size_t>(wanted) * length);
    const long got = DbfCall::ReadAt(data->dbf, data->headerLength + static_cast<long>(length) * (start - 1),
                                     block.bytes.data(), block.bytes.size());
    block.first = start;
    block.count = got < 0 ? 0 : got / static_cast<long>(length);
    block.writes = writes;
    if (!Holds(block, n)) {
        block.count = 0;
        problem = got < 0 ? "cannot be read" : "cut short";
        return false;
    }
    record.assign(block.bytes, static_cast<std::size_t>(n - block.first) * length, length);
    return true;
}

void FileWritten(DATA4St* data, long n, std::string_view record) {
    RecordBlock& block = data->block;
    const std::uint64_t before = gWrites.fetch_add(1, std::memory_order_acq_rel);
    if (block.writes != before)
        return;
    block.writes = before + 1;
    if (n != 0 && Holds(block, n))
        block.bytes.replace(static_cast<std::size_t>(n - block.first) * record.size(), record.size(), record);
}

}  // namespace tvxbase
