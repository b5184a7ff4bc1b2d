#include <cstdint>

#include "dbf_call.h"
#include "kept_tags.h"
#include "platform/xbase/xbase.h"
#include "table.h"

namespace {

constexpr char kEndOfFile = 0x1A;

// Whether the file is the header alone, dated as the handle would date a
// write now, with the end-of-file mark: what cutting it would write.
bool EmptiedToday(const DATA4St* data) {
    const DBFHandle dbf = data->dbf;
    unsigned char header[8];
    tFileStamp file;
    if (tvxbase::FileRecordCount(data) != 0 || !tvxbase::DbfCall::FileStamp(dbf, file) ||
        file.size != data->headerLength + 1 ||
        tvxbase::DbfCall::ReadAt(dbf, 0, reinterpret_cast<char*>(header), sizeof header) != sizeof header)
        return false;
    return header[1] == static_cast<unsigned char>(dbf->nUpdateYearSince1900) &&
           header[2] == static_cast<unsigned char>(dbf->nUpdateMonth) &&
           header[3] == static_cast<unsigned char>(dbf->nUpdateDay);
}

}  // namespace

int d4truncate(DATA4St* data) {
    if (!data)
        return e4init;
    // What the records were to become goes with them, unwritten.
    data->appended.clear();
    data->appending = data->changed = false;
    data->record.clear();
    data->stored.clear();
    data->recNo = 0;
    data->kept.reset();
    if (!data->dbf)
        return tvxbase::Fail(data->code, e4write, data->path + ": the table is no longer open");
    DBFHandle dbf = data->dbf;
    tvxbase::StampToday(dbf);
    if (EmptiedToday(data)) {
        tvxbase::BuildTags(data);
        return r4success;
    }
    tvxbase::CheckFileKnown(data);
    bool cut = false;
    {
        tvxbase::DbfCall call(data->path);
        const int records = dbf->nRecords;
        dbf->nRecords = 0;
        // shapelib's record buffer held one of those removed.
        dbf->nCurrentRecord = -1;
        dbf->bCurrentRecordModified = 0;
        DBFUpdateHeader(dbf);
        if (call.Failed())
            dbf->nRecords = records;
        else
            cut = tvxbase::DbfCall::WriteAt(dbf, data->headerLength, &kEndOfFile, 1) &&
                  tvxbase::DbfCall::CutAt(dbf, data->headerLength + 1) && !call.Failed();
    }
    data->block = tvxbase::RecordBlock{};
    tvxbase::KnowFile(data);
    tvxbase::FileWritten(data);
    tvxbase::BuildTags(data);
    if (!cut)
        return tvxbase::Fail(data->code, e4write, data->path + ": cannot be emptied");
    return r4success;
}
