#include <algorithm>
#include <cstring>
#include <ctime>
#include <string>
#include <string_view>

#include "appended_records.h"
#include "dbf_call.h"
#include "kept_tags.h"
#include "platform/xbase/xbase.h"
#include "table.h"

namespace tvxbase {
namespace {

// A change the file did not take is dropped: the current record and the tags
// go back to what the file holds, or a walk through a tag would meet a record
// whose key is not where the tag has it.
void KeepStored(DATA4St* data) {
    // shapelib would hand the unwritten bytes out again as its current record.
    data->dbf->nCurrentRecord = -1;
    data->dbf->bCurrentRecordModified = 0;
    const std::string unwritten = std::move(data->record);
    data->record = data->stored;
    IndexRecord(data, data->recNo, unwritten);
}

// The gathered records written; a failure to write them no call of the
// handle answered yet is answered now.
int WriteGathered(DATA4St* data) {
    const int appended = WriteAppended(data);
    if (appended != r4success || data->unreported.empty())
        return appended;
    const std::string failure = std::move(data->unreported);
    data->unreported.clear();
    return Fail(data->code, e4write, failure);
}

}  // namespace

void StampToday(DBFHandle dbf) {
    const std::time_t now = std::time(nullptr);
    std::tm today{};
    localtime_r(&now, &today);
    DBFSetLastModifiedDate(dbf, today.tm_year, today.tm_mon + 1, today.tm_mday);
}

long FileRecordCount(const DATA4St* data) {
    return data->dbf ? DBFGetRecordCount(data->dbf) : 0;
}

long RecordCount(const DATA4St* data) {
    return FileRecordCount(data) + static_cast<long>(data->appended.size()) / data->recordLength;
}

bool HasStoredRecord(const DATA4St* data) {
    return data->recNo >= 1 && data->recNo <= RecordCount(data) && !data->record.empty();
}

// A record's fields are filled one by one, mostly fields no tag reads: their
// keys stay as they are, and the record need not be kept to compare.
bool AnyTagReads(const DATA4St* data, const FIELD4St& field) {
    for (const auto& index : data->indexes)
        for (const auto& tag : index->tags)
            if (tag->key->Reads(field) || (tag->filter && tag->filter->Reads(field)))
                return true;
    return false;
}

void KeepForTags(FIELD4St* field, std::string& old) {
    DATA4St* data = field->data;
    if (AnyTagReads(data, *field))
        old = data->record;
}

void SetFieldText(FIELD4St* field, std::string_view text) {
    std::string old;
    char* bytes = FieldBytes(field, old);
    const auto width = static_cast<std::size_t>(field->width);
    std::memmove(bytes, text.data(), std::min(width, text.size()));
    if (text.size() < width)
        std::memset(bytes + text.size(), ' ', width - text.size());
    FieldWritten(field, old);
}

int WriteCurrent(DATA4St* data) {
    if (data->appending) {
        data->appending = false;
        data->changed = false;
        data->record.clear();
        return r4success;
    }
    if (!data->changed)
        return r4success;
    data->changed = false;
    data->kept.reset();  // the file is no longer as its tags were kept
    if (!data->dbf)
        return Fail(data->code, e4write, data->path + ": the table is no longer open");
    if (data->recNo > FileRecordCount(data)) {
        if (data->recNo > RecordCount(data))  // the record d4append adds
            return GatherAppended(data);
        ReplaceAppended(data);
        return r4success;
    }
    CheckFileKnown(data);
    DbfCall call(data->path);
    StampToday(data->dbf);
    const bool written = DBFWriteTuple(data->dbf, static_cast<int>(data->recNo - 1), data->record.data());
    // Updating the header writes the record out first and flushes the file.
    DBFUpdateHeader(data->dbf);
    if (!written || call.Failed()) {
        KeepStored(data);
        return Fail(data->code, e4write,
                    data->path + ": record " + std::to_string(data->recNo) + ": " +
                        (call.Message().empty() ? "cannot be written" : call.Message()));
    }
    KnowFile(data);
    FileWritten(data, data->recNo, data->record);
    return r4success;
}

int WriteChanges(DATA4St* data) {
    const int written = WriteCurrent(data);
    return written != r4success ? written : WriteGathered(data);
}

int ReadRecord(DATA4St* data, long n) {
    const int written = WriteCurrent(data);
    if (written != r4success)
        return written;
    std::string problem;
    if (n > FileRecordCount(data))
        CopyAppended(data, n, data->record);
    else if (!ReadFileRecord(data, n, data->record, problem)) {
        data->record.clear();
        data->recNo = 0;
        return Fail(data->code, e4data, data->path + ": record " + std::to_string(n) + ": " + problem);
    }
    data->recNo = n;
    return r4success;
}

int PastEnd(DATA4St* data) {
    const int written = WriteCurrent(data);
    if (written != r4success)
        return written;
    data->record.clear();
    data->recNo = RecordCount(data) + 1;
    return r4eof;
}

}  // namespace tvxbase

int d4appendStart(DATA4St* data, int) {
    if (!data)
        return e4init;
    // A record written or dropped first leaves its values to start from.
    if (data->changed || data->appending) {
        const std::string values = data->record;
        const int written = tvxbase::WriteCurrent(data);
        if (written != r4success)
            return written;
        data->record = values;
    }
    if (data->record.empty())
        data->record.assign(static_cast<std::size_t>(data->recordLength), ' ');
    data->record[0] = ' ';
    data->recNo = 0;
    data->appending = true;
    return r4success;
}

int d4append(DATA4St* data) {
    if (!data)
        return e4init;
    if (!data->appending)
        return tvxbase::Fail(data->code, e4append, data->path + ": no record is being appended");
    data->appending = false;
    data->recNo = tvxbase::RecordCount(data) + 1;
    data->changed = true;
    data->stored.clear();
    const int appended = tvxbase::WriteCurrent(data);
    if (appended != r4success) {
        data->record.clear();
        data->recNo = 0;
        return appended;
    }
    tvxbase::IndexRecord(data, data->recNo, std::string());
    return r4success;
}

int d4flush(DATA4St* data) {
    if (!data)
        return e4init;
    // A record being appended is not the table's until d4append.
    return data->appending ? tvxbase::WriteGathered(data) : tvxbase::WriteChanges(data);
}

int d4appendBlank(DATA4St* data) {
    const int started = d4appendStart(data, 0);
    if (started != r4success)
        return started;
    d4blank(data);
    return d4append(data);
}

void d4blank(DATA4St* data) {
    if (!data || !tvxbase::HasRecord(data))
        return;
    // A record being appended is in no tag yet: nothing to move.
    tvxbase::KeepFileRecord(data);
    const std::string old = data->appending ? std::string() : data->record;
    std::memset(data->record.data() + 1, ' ', data->record.size() - 1);
    data->changed = true;
    if (!data->appending)
        tvxbase::IndexRecord(data, data->recNo, old);
}

int d4eof(DATA4St* data) {
    return data && !data->appending && data->recNo > tvxbase::RecordCount(data) ? 1 : 0;
}

long d4recNo(DATA4St* data) {
    return data ? data->recNo : 0;
}

int d4deleted(DATA4St* data) {
    return data && !data->record.empty() && data->record[0] == '*' ? 1 : 0;
}

namespace {

// The mark is not part of any key, so the tags stay as they are.
void SetDeletionMark(DATA4St* data, char mark) {
    if (!data || !tvxbase::HasRecord(data) || data->record[0] == mark)
        return;
    tvxbase::KeepFileRecord(data);
    data->record[0] = mark;
    data->changed = true;
}

}  // namespace

void d4delete(DATA4St* data) {
    SetDeletionMark(data, '*');
}

void d4recall(DATA4St* data) {
    SetDeletionMark(data, ' ');
}

long dfile4recCount(DATA4St* data) {
    return data ? tvxbase::RecordCount(data) : 0;
}
