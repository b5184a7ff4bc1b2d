#include "appended_records.h"

#include <algorithm>
#include <mutex>
#include <vector>

#include "dbf_call.h"
#include "kept_tags.h"
#include "platform/win/file_stamp.h"
#include "platform/xbase/xbase.h"
#include "table.h"

namespace tvxbase {
namespace {

constexpr std::size_t kBufferBytes = 1 << 20;
constexpr char kEndOfFile = 0x1A;

std::mutex gHandlesMutex;
std::vector<DATA4St*> gHandles;

std::size_t GatheredAt(const DATA4St* data, long n) {
    return static_cast<std::size_t>(n - FileRecordCount(data) - 1) * static_cast<std::size_t>(data->recordLength);
}

// The gathered records the file did not take are none of the table's: the
// current one among them goes, and the tags are those of the file.
void DropGathered(DATA4St* data) {
    data->appended.clear();
    if (!data->appending && data->recNo > FileRecordCount(data)) {
        data->record.clear();
        data->stored.clear();
        data->changed = false;
        data->recNo = 0;
    }
    BuildTags(data);
}

}  // namespace

// The buffer grows as records come: a table that appends a few holds no
// more than they take.
// A full buffer written is sent on to the disk at once: a table filled in
// many buffers is then mostly on disk when its close makes it durable.
int GatherAppended(DATA4St* data) {
    data->appended += data->record;
    if (data->appended.size() < kBufferBytes)
        return r4success;
    const long offset = data->headerLength + FileRecordCount(data) * data->recordLength;
    const std::size_t size = data->appended.size();
    const int written = WriteAppended(data);
    if (written == r4success)
        DbfCall::StartWriteBack(data->dbf, offset, size);
    return written;
}

void ReplaceAppended(DATA4St* data) {
    data->appended.replace(GatheredAt(data, data->recNo), data->record.size(), data->record);
}

void CopyAppended(const DATA4St* data, long n, std::string& record) {
    record.assign(data->appended, GatheredAt(data, n), static_cast<std::size_t>(data->recordLength));
}

int WriteAppended(DATA4St* data) {
    if (data->appended.empty())
        return r4success;
    const long inFile = FileRecordCount(data);
    const auto gathered = static_cast<int>(data->appended.size() / static_cast<std::size_t>(data->recordLength));
    CheckFileKnown(data);
    std::string problem;
    {
        DbfCall call(data->path);
        // As a record appended on its own ends the file.
        if (data->dbf->bWriteEndOfFileChar)
            data->appended.push_back(kEndOfFile);
        const bool written = DbfCall::WriteAt(data->dbf, data->headerLength + inFile * data->recordLength,
                                              data->appended.data(), data->appended.size());
        data->dbf->nRecords += gathered;
        StampToday(data->dbf);
        DBFUpdateHeader(data->dbf);
        if (!written || call.Failed()) {
            data->dbf->nRecords -= gathered;
            problem = call.Message().empty() ? "cannot be written" : call.Message();
        }
    }
    if (!problem.empty()) {
        DropGathered(data);
        return Fail(data->code, e4write,
                    data->path + ": records " + std::to_string(inFile + 1) + " to " +
                        std::to_string(inFile + gathered) + ": " + problem);
    }
    data->appended.clear();
    KnowFile(data);
    FileWritten(data);
    return r4success;
}

void Enlist(DATA4St* data) {
    const std::lock_guard<std::mutex> lock(gHandlesMutex);
    gHandles.push_back(data);
}

void Unlist(DATA4St* data) {
    const std::lock_guard<std::mutex> lock(gHandlesMutex);
    gHandles.erase(std::remove(gHandles.begin(), gHandles.end(), data), gHandles.end());
}

void WriteAppendedOfFile(const std::string& path) {
    std::vector<DATA4St*> gathering;
    {
        const std::lock_guard<std::mutex> lock(gHandlesMutex);
        for (DATA4St* data : gHandles) {
            if (!data->appended.empty())
                gathering.push_back(data);
        }
    }
    tFileStamp file;
    if (gathering.empty() || !winFileStampOf(path, file))
        return;
    for (DATA4St* data : gathering) {
        if (data->known.device == file.device && data->known.inode == file.inode &&
            WriteAppended(data) != r4success)
            data->unreported = data->code->errorMessage;
    }
}

}  // namespace tvxbase
