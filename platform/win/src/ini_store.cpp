#include "ini_store.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/win/file_stamp.h"

namespace {

struct CachedFile {
    tFileStamp stamp;
    std::shared_ptr<const IniDocument> document;
};

// A file's writes being gathered: its document, once changed, stands for
// the file until written. The changes are kept too, to be made again on the
// file should another process rewrite it before they are written.
struct Batch {
    int depth = 0;
    std::shared_ptr<IniDocument> document;  // null until the first change
    std::optional<tFileStamp> base;         // the file the document was read from, if any
    std::vector<std::function<bool(IniDocument&)>> changes;  // since base
    bool replayable = true;  // every change kept can be made again
    bool pending = false;    // changes not yet on disk
    bool createFolders = false;
};

std::mutex g_mutex;
std::unordered_map<std::string, CachedFile> g_files;
std::unordered_map<std::string, Batch> g_batches;

const std::shared_ptr<const IniDocument>& EmptyDocument() {
    static const auto empty = std::make_shared<const IniDocument>();
    return empty;
}

// Reads the whole regular file; nothing for a folder, a device or an error.
bool ReadFile(const std::string& path, std::string& text, tFileStamp& stamp) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return false;
    struct stat st {};
    bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    if (ok) {
        stamp = winFileStamp(st);
        text.resize(static_cast<std::size_t>(st.st_size));
        std::size_t done = 0;
        while (ok) {
            if (done == text.size())
                text.resize(text.size() * 2 + 4096);  // grew while read
            ssize_t n = ::read(fd, text.data() + done, text.size() - done);
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0)
                ok = false;
            if (n <= 0)
                break;
            done += static_cast<std::size_t>(n);
        }
        text.resize(done);
    }
    ::close(fd);
    return ok;
}

// The file's document, read again when the file changed; an empty one when
// the file does not exist, null when something that cannot be read is there.
// Caller holds g_mutex.
std::shared_ptr<const IniDocument> LoadFileLocked(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        g_files.erase(path);
        return errno == ENOENT || errno == ENOTDIR ? EmptyDocument() : nullptr;
    }
    if (!S_ISREG(st.st_mode)) {  // a folder, or a pipe that would block the reader
        g_files.erase(path);
        return nullptr;
    }
    auto found = g_files.find(path);
    if (found != g_files.end() && found->second.stamp == winFileStamp(st))
        return found->second.document;

    std::string text;
    tFileStamp stamp;
    if (!ReadFile(path, text, stamp)) {
        g_files.erase(path);
        return nullptr;
    }
    auto document = std::make_shared<const IniDocument>(IniDocument::Parse(text));
    g_files[path] = {stamp, document};
    return document;
}

// As LoadFileLocked, or the document of a batch that has changed it.
std::shared_ptr<const IniDocument> LoadLocked(const std::string& path) {
    const auto batch = g_batches.find(path);
    if (batch != g_batches.end() && batch->second.document)
        return batch->second.document;
    return LoadFileLocked(path);
}

// The stamp of the file LoadFileLocked last read; nothing when it was missing.
std::optional<tFileStamp> CachedStamp(const std::string& path) {
    const auto found = g_files.find(path);
    if (found == g_files.end())
        return std::nullopt;
    return found->second.stamp;
}

std::optional<tFileStamp> StampNow(const std::string& path) {
    tFileStamp stamp;
    if (!winFileStampOf(path, stamp))
        return std::nullopt;
    return stamp;
}

bool WriteAll(int fd, const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
        ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// The file a write replaces: the target of a symbolic link, so the link stays.
std::string WriteTarget(const std::string& path) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
        if (char* resolved = ::realpath(path.c_str(), nullptr)) {
            std::string target = resolved;
            std::free(resolved);
            return target;
        }
    }
    return path;
}

// Writes text to a new file beside path and renames it over path.
bool WriteReplacing(const std::string& path, const std::string& text, tFileStamp& stamp) {
    static std::atomic<unsigned> counter{0};
    std::string target = WriteTarget(path);
    struct stat old {};
    bool existed = ::stat(target.c_str(), &old) == 0;
    if (existed && !S_ISREG(old.st_mode))
        return false;

    std::string temporary;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temporary = target + ".~" + std::to_string(::getpid()) + "." + std::to_string(counter++);
        fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST)
            return false;
    }
    if (fd < 0)
        return false;
    bool ok = WriteAll(fd, text);
    if (ok && existed)
        ok = ::fchmod(fd, old.st_mode & 07777) == 0;
    struct stat st {};
    if (ok)
        ok = ::fstat(fd, &st) == 0;
    ok = ::close(fd) == 0 && ok;
    if (ok)
        ok = ::rename(temporary.c_str(), target.c_str()) == 0;
    if (!ok) {
        ::unlink(temporary.c_str());
        return false;
    }
    stamp = winFileStamp(st);
    return true;
}

// Writes the document over the file, making its folders first when asked.
bool WriteDocument(const std::string& path, std::shared_ptr<const IniDocument> document, bool createFolders) {
    if (createFolders) {
        std::error_code ignored;
        std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
    }
    tFileStamp stamp;
    if (!WriteReplacing(path, document->Serialize(), stamp))
        return false;
    g_files[path] = {stamp, std::move(document)};
    return true;
}

// The batch's document to change in place: copied from the file's at the
// first change, and again while a reader still holds it.
IniDocument* BatchDocument(const std::string& path, Batch& batch) {
    if (!batch.document) {
        std::shared_ptr<const IniDocument> current = LoadFileLocked(path);
        if (!current)
            return nullptr;
        batch.document = std::make_shared<IniDocument>(*current);
        batch.base = CachedStamp(path);
    } else if (batch.document.use_count() > 1) {
        batch.document = std::make_shared<IniDocument>(*batch.document);
    } else {
        // The last reader's release before the change.
        std::atomic_thread_fence(std::memory_order_acquire);
    }
    return batch.document.get();
}

// The batch's changes made again on the file as another process left it.
bool ReplayOnFile(const std::string& path, Batch& batch) {
    std::shared_ptr<const IniDocument> current = LoadFileLocked(path);
    if (!current)
        return false;  // rewriting what could not be read would lose it
    auto document = std::make_shared<IniDocument>(*current);
    for (const auto& change : batch.changes)
        change(*document);
    batch.document = std::move(document);
    batch.base = CachedStamp(path);
    return true;
}

bool FlushLocked(const std::string& path, Batch& batch) {
    if (!batch.pending)
        return true;
    if (batch.replayable && StampNow(path) != batch.base && !ReplayOnFile(path, batch))
        return false;
    if (!WriteDocument(path, batch.document, batch.createFolders))
        return false;
    batch.base = CachedStamp(path);
    batch.changes.clear();
    batch.replayable = true;
    batch.pending = false;
    return true;
}

}  // namespace

std::shared_ptr<const IniDocument> iniLoad(const std::string& localPath) {
    std::lock_guard lock(g_mutex);
    std::shared_ptr<const IniDocument> document = LoadLocked(localPath);
    return document ? document : EmptyDocument();
}

namespace {

bool Update(const std::string& localPath, const std::function<bool(IniDocument&)>& change, bool createFolders,
            bool replayable) {
    const auto batch = g_batches.find(localPath);
    if (batch != g_batches.end()) {
        IniDocument* document = BatchDocument(localPath, batch->second);
        if (!document)
            return false;  // rewriting what could not be read would lose it
        if (change(*document)) {
            batch->second.pending = true;
            batch->second.createFolders = batch->second.createFolders || createFolders;
            if (replayable)
                batch->second.changes.push_back(change);
            else
                batch->second.replayable = false;
        }
        return true;
    }
    std::shared_ptr<const IniDocument> current = LoadLocked(localPath);
    if (!current)
        return false;  // rewriting what could not be read would lose it
    auto document = std::make_shared<IniDocument>(*current);
    if (!change(*document))
        return true;
    return WriteDocument(localPath, std::move(document), createFolders);
}

}  // namespace

bool iniUpdate(const std::string& localPath, const std::function<bool(IniDocument&)>& change,
               bool createFolders) {
    std::lock_guard lock(g_mutex);
    return Update(localPath, change, createFolders, false);
}

bool iniUpdateKept(const std::string& localPath, const std::function<bool(IniDocument&)>& change) {
    std::lock_guard lock(g_mutex);
    return Update(localPath, change, false, true);
}

void iniBeginBatch(const std::string& localPath) {
    std::lock_guard lock(g_mutex);
    ++g_batches[localPath].depth;
}

bool iniFlush(const std::string& localPath) {
    std::lock_guard lock(g_mutex);
    const auto batch = g_batches.find(localPath);
    if (batch != g_batches.end())
        return FlushLocked(localPath, batch->second);
    g_files.erase(localPath);
    return true;
}

bool iniEndBatch(const std::string& localPath) {
    std::lock_guard lock(g_mutex);
    const auto batch = g_batches.find(localPath);
    if (batch == g_batches.end())
        return true;
    if (--batch->second.depth > 0)
        return true;
    const bool written = FlushLocked(localPath, batch->second);
    g_batches.erase(batch);
    if (!written)
        g_files.erase(localPath);
    return written;
}
