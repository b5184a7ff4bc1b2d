#include "dbf_call.h"

#include <strings.h>
#include <unistd.h>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/win/write_back.h"

namespace tvxbase {
namespace {

thread_local DbfCall* tCurrent = nullptr;

bool IsCodePageFile(const char* name) {
    const std::size_t length = std::strlen(name);
    return length >= 4 && ::strcasecmp(name + length - 4, ".cpg") == 0;
}

}  // namespace

struct HookAccess {
    static void Fail(const char* message) {
        if (!tCurrent)
            return;
        tCurrent->m_failed = true;
        if (tCurrent->m_message.empty())
            tCurrent->m_message = message;
    }
    static const char* Path() { return tCurrent ? tCurrent->m_path.c_str() : nullptr; }
    static bool Failed() { return tCurrent && tCurrent->m_failed; }
};

namespace {

// A file as shapelib holds it, with whether this handle wrote to it: a
// close makes durable what it wrote, and a table only read costs no sync.
struct HookFile {
    FILE* stream;
    bool written = false;
};

HookFile* FileOf(SAFile file) {
    return reinterpret_cast<HookFile*>(file);
}

SAFile Open(const char* name, const char* access) {
    const char* path = HookAccess::Path();
    if (!path || IsCodePageFile(name))
        return nullptr;
    FILE* stream = std::fopen(path, access);
    return stream ? reinterpret_cast<SAFile>(new HookFile{stream}) : nullptr;
}

SAOffset Read(void* p, SAOffset size, SAOffset count, SAFile file) {
    return std::fread(p, size, count, FileOf(file)->stream);
}

// After a failure a run writes nothing more: shapelib goes on to write the
// header it then could not read back, which would be whatever its buffer held.
SAOffset Write(void* p, SAOffset size, SAOffset count, SAFile file) {
    if (HookAccess::Failed())
        return 0;
    FileOf(file)->written = true;
    const SAOffset written = std::fwrite(p, size, count, FileOf(file)->stream);
    if (written != count)
        HookAccess::Fail("cannot write the file");
    return written;
}

// A seek writes out what is buffered, so it fails when that write does.
SAOffset Seek(SAFile file, SAOffset offset, int whence) {
    const int result = ::fseeko(FileOf(file)->stream, static_cast<off_t>(offset), whence);
    if (result != 0)
        HookAccess::Fail("cannot write or seek in the file");
    return result;
}

SAOffset Tell(SAFile file) {
    return static_cast<SAOffset>(::ftello(FileOf(file)->stream));
}

int Flush(SAFile file) {
    const int result = std::fflush(FileOf(file)->stream);
    if (result != 0)
        HookAccess::Fail("cannot write the file");
    return result;
}

int Close(SAFile file) {
    HookFile* f = FileOf(file);
    bool ok = std::fflush(f->stream) == 0;
    if (f->written)
        ok = ::fsync(::fileno(f->stream)) == 0 && ok;
    ok = std::fclose(f->stream) == 0 && ok;
    delete f;
    if (!ok)
        HookAccess::Fail("cannot write the file");
    return ok ? 0 : EOF;
}

// shapelib removes a stale code-page file when it creates a table; there is
// none of ours to remove.
int Remove(const char*) {
    return 0;
}

void Error(const char* message) {
    HookAccess::Fail(message);
}

}  // namespace

DbfCall::DbfCall(const std::string& path) : m_path(path), m_outer(tCurrent) {
    tCurrent = this;
}

DbfCall::~DbfCall() {
    tCurrent = m_outer;
}

bool DbfCall::FileStamp(DBFHandle dbf, tFileStamp& stamp) {
    struct stat st {};
    if (!dbf || ::fstat(::fileno(FileOf(dbf->fp)->stream), &st) != 0)
        return false;
    stamp = winFileStamp(st);
    return true;
}

long DbfCall::ReadAt(DBFHandle dbf, long offset, char* bytes, std::size_t size) {
    const int descriptor = ::fileno(FileOf(dbf->fp)->stream);
    std::size_t done = 0;
    while (done < size) {
        const ssize_t got = ::pread(descriptor, bytes + done, size - done, static_cast<off_t>(offset) + done);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return -1;
        if (got == 0)
            break;
        done += static_cast<std::size_t>(got);
    }
    return static_cast<long>(done);
}

bool DbfCall::WriteAt(DBFHandle dbf, long offset, const char* bytes, std::size_t size) {
    return Seek(dbf->fp, static_cast<SAOffset>(offset), SEEK_SET) == 0 &&
           Write(const_cast<char*>(bytes), 1, static_cast<SAOffset>(size), dbf->fp) == static_cast<SAOffset>(size);
}

bool DbfCall::CutAt(DBFHandle dbf, long size) {
    HookFile* file = FileOf(dbf->fp);
    file->written = true;
    if (Flush(dbf->fp) != 0)
        return false;
    if (::ftruncate(::fileno(file->stream), static_cast<off_t>(size)) != 0) {
        HookAccess::Fail("cannot cut the file short");
        return false;
    }
    return true;
}

void DbfCall::StartWriteBack(DBFHandle dbf, long offset, std::size_t size) {
    winStartWriteBack(::fileno(FileOf(dbf->fp)->stream), static_cast<off_t>(offset), size);
}

SAHooks* DbfCall::Hooks() {
    static SAHooks hooks = [] {
        SAHooks h;
        SASetupDefaultHooks(&h);
        h.FOpen = Open;
        h.FRead = Read;
        h.FWrite = Write;
        h.FSeek = Seek;
        h.FTell = Tell;
        h.FFlush = Flush;
        h.FClose = Close;
        h.Remove = Remove;
        h.Error = Error;
        return h;
    }();
    return &hooks;
}

}  // namespace tvxbase
