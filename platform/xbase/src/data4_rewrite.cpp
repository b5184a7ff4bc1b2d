#include <cstdio>
#include <ctime>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <unistd.h>

#include "dbf_call.h"
#include "kept_tags.h"
#include "platform/xbase/xbase.h"
#include "record_scan.h"
#include "table.h"

namespace {

constexpr char kEndOfFile = 0x1A;
constexpr std::size_t kWriteBuffer = 1 << 20;

void PutLong(unsigned char* p, std::uint32_t value) {
    for (int i = 0; i < 4; ++i)
        p[i] = static_cast<unsigned char>(value >> (8 * i));
}

using Keep = std::function<bool(long n, std::string_view record)>;

// Writes the header as it stands in the file (with today's date and the new
// count) and the records kept to a new file through one buffer; false when
// any read or write fails.
bool WriteKept(DATA4St* data, const std::string& target, const Keep& keep) {
    std::string header(static_cast<std::size_t>(data->headerLength), '\0');
    {
        std::unique_ptr<FILE, int (*)(FILE*)> in(std::fopen(data->path.c_str(), "rb"), &std::fclose);
        if (!in || std::fread(header.data(), 1, header.size(), in.get()) != header.size())
            return false;
    }
    FILE* out = std::fopen(target.c_str(), "wb");
    if (!out)
        return false;
    std::vector<char> buffer(kWriteBuffer);
    std::setvbuf(out, buffer.data(), _IOFBF, buffer.size());
    // The count is known once the records are through; the header is written again then.
    bool ok = std::fwrite(header.data(), 1, header.size(), out) == header.size();
    std::uint32_t kept = 0;
    const auto length = static_cast<std::size_t>(data->recordLength);
    ok = tvxbase::ScanRecords(data, [&](long n, std::string_view record) {
        if (ok && keep(n, record)) {
            ok = std::fwrite(record.data(), 1, length, out) == length;
            ++kept;
        }
    }) && ok;
    ok = ok && std::fputc(kEndOfFile, out) != EOF;
    const std::time_t now = std::time(nullptr);
    std::tm today{};
    localtime_r(&now, &today);
    auto* bytes = reinterpret_cast<unsigned char*>(header.data());
    bytes[1] = static_cast<unsigned char>(today.tm_year);
    bytes[2] = static_cast<unsigned char>(today.tm_mon + 1);
    bytes[3] = static_cast<unsigned char>(today.tm_mday);
    PutLong(bytes + 4, kept);
    ok = ok && std::fseek(out, 0, SEEK_SET) == 0 && std::fwrite(header.data(), 1, header.size(), out) == header.size();
    ok = std::fflush(out) == 0 && ok;
    ok = ::fsync(::fileno(out)) == 0 && ok;
    ok = std::fclose(out) == 0 && ok;
    return ok;
}

// The tags through a rewrite, built from the records as they are written.
// Up to the first record dropped every record keeps its number, so a tag
// holding every record's key stands as it is until one is dropped, and is
// built from there on its own entries before it. A unique tag holds the first
// record of a key when the key came, which after changes need not be the
// first in the file, so it is always built.
class RewriteTags {
public:
    explicit RewriteTags(DATA4St* data)
        : m_records(tvxbase::RecordCount(data)), m_unique(Tags(data, true), m_records), m_others(Tags(data, false)) {}

    // n: the record's number in the file written.
    void Kept(std::string_view record, long n) {
        m_unique.Add(record, n);
        if (m_renumbered)
            m_renumbered->Add(record, n);
    }
    // n: the record's number in the table.
    void Dropped(long n) {
        if (!m_renumbered)
            m_renumbered.emplace(m_others, m_records, n);
    }
    void Finish() {
        m_unique.Finish();
        if (m_renumbered)
            m_renumbered->Finish();
    }

private:
    static std::vector<TAG4St*> Tags(DATA4St* data, bool unique) {
        std::vector<TAG4St*> tags;
        for (TAG4St* tag : tvxbase::AllTags(data)) {
            if ((tag->definition.unique != 0) == unique)
                tags.push_back(tag);
        }
        return tags;
    }

    long m_records;
    tvxbase::TagBuild m_unique;
    std::vector<TAG4St*> m_others;
    std::optional<tvxbase::TagBuild> m_renumbered;
};

// Rewrites the table with the records kept, renamed over the old file, and
// keeps its tags in line; afterwards no record is current. A rewrite that
// fails builds the tags of the table left.
int Rewrite(DATA4St* data, const Keep& keep) {
    const int written = tvxbase::WriteChanges(data);
    if (written != r4success)
        return written;
    data->kept.reset();
    tvxbase::CheckFileKnown(data);
    const std::string rewritten = data->path + ".pack";
    RewriteTags build(data);
    long kept = 0;
    const Keep keepAndIndex = [&](long n, std::string_view record) {
        if (!keep(n, record)) {
            build.Dropped(n);
            return false;
        }
        build.Kept(record, ++kept);
        return true;
    };
    if (!WriteKept(data, rewritten, keepAndIndex)) {
        std::error_code ignored;
        std::filesystem::remove(rewritten, ignored);
        tvxbase::BuildTags(data);
        return tvxbase::Fail(data->code, e4write, data->path + ": the packed table cannot be written");
    }
    // The old handle goes before the new file takes its name; reopening it
    // cannot fail short of the file system failing under us.
    {
        tvxbase::DbfCall call(data->path);
        DBFClose(data->dbf);
    }
    data->dbf = nullptr;
    // The records are renumbered, and the file is another.
    data->block = tvxbase::RecordBlock{};
    tvxbase::FileWritten(data);
    std::error_code renameError;
    std::filesystem::rename(rewritten, data->path, renameError);
    if (renameError) {
        std::error_code ignored;
        std::filesystem::remove(rewritten, ignored);
    }
    tvxbase::DbfCall call(data->path);
    data->dbf = DBFOpenLL(data->path.c_str(), "rb+", tvxbase::DbfCall::Hooks());
    tvxbase::KnowFile(data);
    data->record.clear();
    data->recNo = 0;
    if (!data->dbf || renameError) {
        tvxbase::BuildTags(data);
        return tvxbase::Fail(data->code, e4write, data->path + ": cannot be opened again after packing");
    }
    build.Finish();
    // The lock was on the file replaced.
    if (data->lock >= 0 && tvxbase::Relock(data) != r4success)
        return tvxbase::Fail(data->code, e4write, data->path + ": cannot be locked again after packing");
    return r4success;
}

}  // namespace

int d4pack(DATA4St* data) {
    if (!data)
        return e4init;
    return Rewrite(data, [](long, std::string_view record) { return record[0] != '*'; });
}

int d4zap(DATA4St* data, long first, long last) {
    if (!data)
        return e4init;
    return Rewrite(data, [first, last](long n, std::string_view) { return n < first || n > last; });
}
