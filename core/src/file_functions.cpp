/*
 * Wraps C streams and system calls for opening, positioning, reading, writing and copying files.
 * Paths pass through LocalPath first, and many failures are reported to the user here, so callers
 * mostly just test the result. Sequential calls share the stream's position and buffer, while the
 * ReadAt and WriteAt calls go to the descriptor and leave both alone. Whole-file copies write
 * through an AtomicFile that is committed only after all bytes are across.
 */
#include "core/file_functions.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "core/atomic_file.h"
#include "core/messages.h"
#include "platform/ui/message_box.h"
#include "platform/win/paths.h"

namespace {

// Null becomes an empty path, which the system calls refuse like a missing file.
std::string LocalPath(const char* path) {
    return path ? winLocalPath(path) : std::string();
}

// The C library's mode without the Windows text flag.
std::string PlainMode(const char* mode) {
    std::string plain;
    for (const char* c = mode; c && *c; ++c)
        if (*c != 't')
            plain += *c;
    return plain;
}

// The kernel copies between the two files itself where it can, without the
// bytes passing through this process; Unable when it copies nothing (a pipe,
// a file system without it, an empty file), so the caller copies instead.
enum class KernelCopy { Done, Failed, Unable };

KernelCopy CopyInKernel(int from, int to) {
    bool any = false;
    for (;;) {
        // Null offsets make the call use and advance the positions of both descriptors, so each
        // round continues where the last one ended.
        const ssize_t n = ::copy_file_range(from, nullptr, to, nullptr, std::size_t{1} << 30, 0);
        // Files of the kernel's own (under /proc) may show nothing to it that
        // a read would give.
        if (n == 0)
            return any ? KernelCopy::Done : KernelCopy::Unable;
        if (n > 0) {
            any = true;
            continue;
        }
        if (errno == EINTR)
            continue;
        // Before the first byte, both files are untouched and an ordinary copy can start from the
        // beginning. After that, the error is final.
        return any ? KernelCopy::Failed : KernelCopy::Unable;
    }
}

// Copies the rest of from to to, whose descriptor is toFd; both are fresh
// streams, nothing read or written through them yet.
bool CopyStream(FILE* from, FILE* to, int toFd) {
    // This step works on the descriptors, beneath the stream buffers. Anything already buffered in
    // either stream would be lost or misplaced.
    switch (CopyInKernel(::fileno(from), toFd)) {
        case KernelCopy::Done:
            return true;
        case KernelCopy::Failed:
            return false;
        case KernelCopy::Unable:
            break;
    }
    char block[65536];
    std::size_t n;
    while ((n = std::fread(block, 1, sizeof block, from)) > 0)
        if (std::fwrite(block, 1, n, to) != n)
            return false;
    // fread returns 0 both at the end and on an error; only the error flag tells them apart.
    return !std::ferror(from);
}

}  // namespace

FILE* coreFileOpen(const char* path, const char* mode) {
    FILE* handle = path ? std::fopen(LocalPath(path).c_str(), PlainMode(mode).c_str()) : nullptr;
    if (!handle)
        ErrorMessage((std::string("Error opening :- ") + (path ? path : "")).c_str());
    return handle;
}

// Returns null so that a caller can close and clear its handle in one assignment. The stream is
// gone even when closing reports an error.
FILE* coreFileClose(FILE* handle) {
    if (handle && std::fclose(handle) != 0)
        ErrorMessage("Error closing file");
    return nullptr;
}

// An origin of 0, 1 or 2 counts from the start, the current position or the end, so (2, -10) goes
// to ten bytes before the end. Returns 1 on success.
int coreFileSetPointer(int origin, std::int64_t offset, FILE* handle) {
    static const int kWhence[] = {SEEK_SET, SEEK_CUR, SEEK_END};
    if (!handle || origin < 0 || origin > 2 || ::fseeko(handle, offset, kWhence[origin]) != 0) {
        ErrorMessage("File positioning error");
        return 0;
    }
    return 1;
}

std::int64_t coreFileGetPointer(FILE* handle) {
    return handle ? ::ftello(handle) : -1;
}

// Measures by seeking to the end and back, so the caller's position is kept. The answer 0 stands
// for an empty file, a null handle or a stream that cannot seek.
std::int64_t coreFileLength(FILE* handle) {
    if (!handle)
        return 0;
    off_t here = ::ftello(handle);
    if (here < 0 || ::fseeko(handle, 0, SEEK_END) != 0)
        return 0;
    off_t length = ::ftello(handle);
    ::fseeko(handle, here, SEEK_SET);
    return length;
}

// Anything but a folder counts as a file, and corePathExist is its counterpart for folders. stat
// follows links, so a link to nothing does not exist.
int coreFileExist(const char* path) {
    struct stat info {};
    return path && ::stat(LocalPath(path).c_str(), &info) == 0 && !S_ISDIR(info.st_mode) ? 1 : 0;
}

int corePathExist(const char* path) {
    struct stat info {};
    return path && ::stat(LocalPath(path).c_str(), &info) == 0 && S_ISDIR(info.st_mode) ? 1 : 0;
}

void coreFileDelete(const char* path) {
    if (::unlink(LocalPath(path).c_str()) != 0)
        MessageBox(nullptr, std::strerror(errno), "File Delete Error", MB_OK | MB_ICONINFORMATION);
}

int coreFileCopy(const char* existingPath, const char* newPath) {
    if (coreFileCopyWhole(existingPath, newPath))
        return 1;
    // Relies on coreFileCopyWhole leaving the cause of the failure in errno.
    MessageBox(nullptr, std::strerror(errno), "File Copy Error", MB_OK | MB_ICONINFORMATION);
    return 0;
}

bool coreFileCopyWhole(const char* existingPath, const char* newPath) {
    FILE* from = std::fopen(LocalPath(existingPath).c_str(), "rb");
    if (from == nullptr)
        return false;
    AtomicFile target(LocalPath(newPath));
    FILE* to = target.Open();
    const bool copied = to && CopyStream(from, to, target.Descriptor()) && target.Commit();
    // Taken before fclose, which may change errno. EIO stands in when nothing else was recorded,
    // so a failure never shows as "no error".
    const int error = copied ? 0 : (errno ? errno : EIO);
    std::fclose(from);
    errno = error;
    return copied;
}

// Succeeds only if all the bytes arrive. Reaching the end early gives 0 without a message, so a
// caller can read records until it fails.
int coreFileBinRead(void* buffer, std::size_t size, FILE* handle) {
    if (!handle)
        return 0;
    if (std::fread(buffer, 1, size, handle) == size)
        return 1;
    if (!std::feof(handle))
        ErrorMessage("Error reading file");
    return 0;
}

int coreFileBinWrite(const void* buffer, std::size_t size, FILE* handle) {
    // A full disk often shows only when the buffer goes out, so the flush
    // decides as much as the write.
    if (!handle || std::fwrite(buffer, 1, size, handle) != size || std::fflush(handle) != 0) {
        ErrorMessage("Error writing to file");
        return 0;
    }
    return 1;
}

// Reads at a fixed offset without moving the stream. Bytes still in the stream's write buffer are
// not seen; coreFileBinWrite flushes, so its data is.
int coreFileBinReadAt(void* buffer, std::size_t size, std::int64_t offset, FILE* handle) {
    if (!handle)
        return 0;
    auto* bytes = static_cast<char*>(buffer);
    while (size > 0) {
        const ssize_t got = ::pread(::fileno(handle), bytes, size, static_cast<off_t>(offset));
        if (got == 0)
            return 0;
        if (got < 0) {
            if (errno == EINTR)
                continue;
            ErrorMessage("Error reading file");
            return 0;
        }
        // pread may deliver less than asked: if 100 bytes at offset 40 bring 60, the next round
        // asks for 40 at offset 100.
        bytes += got;
        size -= static_cast<std::size_t>(got);
        offset += got;
    }
    return 1;
}

int coreFileBinWriteAt(const void* buffer, std::size_t size, std::int64_t offset, FILE* handle) {
    const auto* bytes = static_cast<const char*>(buffer);
    while (handle && size > 0) {
        const ssize_t put = ::pwrite(::fileno(handle), bytes, size, static_cast<off_t>(offset));
        if (put < 0 && errno == EINTR)
            continue;
        // A result of 0 also ends the loop, which could otherwise turn forever; the bytes left
        // over then mark the failure.
        if (put <= 0)
            break;
        bytes += put;
        size -= static_cast<std::size_t>(put);
        offset += put;
    }
    if (!handle || size > 0) {
        ErrorMessage("Error writing to file");
        return 0;
    }
    return 1;
}

// The buffer must hold 256 characters.
int coreFileTxtRead(char* buffer, FILE* handle) {
    return coreFileTxtLenRead(buffer, 256, handle);
}

// A line too long for the buffer arrives in pieces: with size 5, abcdefg gives abcd and then efg.
// Zero bytes become spaces, so they cannot end the string early.
int coreFileTxtLenRead(char* buffer, int size, FILE* handle) {
    if (size < 1)
        return 0;
    buffer[0] = '\0';
    if (!handle || std::feof(handle))
        return 0;
    int stored = 0;
    int c = 0;
    while (stored < size - 1 && (c = std::fgetc(handle)) != EOF && c != '\n')
        buffer[stored++] = c == 0 ? ' ' : static_cast<char>(c);
    buffer[stored] = '\0';
    if (c == EOF && std::ferror(handle)) {
        ErrorMessage("Error reading file");
        return 0;
    }
    while (stored > 0 && (buffer[stored - 1] == '\r' || buffer[stored - 1] == '\n'))
        buffer[--stored] = '\0';
    return 1;
}

// Returns false if the end was already met before the call or on an error. The end flag is set
// only by trying to read past the last byte, so a file that ends in a newline yields one more,
// empty line.
bool coreFileLineRead(FILE* handle, std::string& line) {
    line.clear();
    if (!handle || std::feof(handle))
        return false;
    // The whole line in one call of the C library, out of its own buffer:
    // files of a million lines are read this way, twice by an import.
    struct LineBuffer {
        char* data = nullptr;
        std::size_t size = 0;
        ~LineBuffer() { std::free(data); }
    };
    // getdelim enlarges this block as needed. Each thread keeps its own for the next line and
    // frees it when it ends.
    static thread_local LineBuffer buffer;
    const ssize_t read = ::getdelim(&buffer.data, &buffer.size, '\n', handle);
    if (read < 0 && std::ferror(handle)) {
        ErrorMessage("Error reading file");
        return false;
    }
    if (read > 0)
        line.assign(buffer.data, static_cast<std::size_t>(read));
    std::replace(line.begin(), line.end(), '\0', ' ');
    // Strips any run of line-end characters, so Windows and Unix files give the same text.
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n'))
        line.pop_back();
    return true;
}

bool coreDropByteOrderMark(std::string& text) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (!text.starts_with(kByteOrderMark))
        return false;
    text.erase(0, kByteOrderMark.size());
    return true;
}

bool coreFileTextLineRead(FILE* handle, std::string& line) {
    // The position has to be taken before the read moves it. Only a line at offset 0 can carry the
    // mark, and after a rewind it is dropped again.
    const bool first = handle != nullptr && std::ftell(handle) == 0;
    if (!coreFileLineRead(handle, line))
        return false;
    if (first)
        coreDropByteOrderMark(line);
    return true;
}

// Flushes after every line, so a full disk is reported at the line that met it.
int coreFileTxtWrite(const char* text, FILE* handle) {
    if (!handle)
        return 0;
    if (std::fputs(text, handle) == EOF || std::fputc('\n', handle) == EOF || std::fflush(handle) != 0) {
        ErrorMessage("Error writing to file");
        return 0;
    }
    return 1;
}

// On success the stream stands just after the matching line, ready for the data that follows it.
int coreSeekFlag(const char* pattern, FILE* handle) {
    if (!handle)
        return 0;
    // Also clears the end flag, which would make coreFileLineRead give up at once.
    std::rewind(handle);
    std::string line;
    while (coreFileLineRead(handle, line))
        if (line.find(pattern) != std::string::npos)
            return 1;
    return 0;
}

int coreBackFile(const char* sourcePath, const char* targetPath) {
    // A missing source is first created with a single blank line, so there is something to back
    // up.
    if (!coreFileExist(sourcePath)) {
        FILE* created = coreFileOpen(sourcePath, "w");
        if (!created)
            return 0;
        std::fputs(" \n", created);
        coreFileClose(created);
    }
    FILE* source = coreFileOpen(sourcePath, "rb");
    if (!source)
        return 0;
    AtomicFile target(LocalPath(targetPath));
    FILE* out = target.Open();
    bool copied = out && CopyStream(source, out, target.Descriptor()) && target.Commit();
    coreFileClose(source);
    if (!copied)
        ErrorMessage((std::string("Error opening :- ") + targetPath).c_str());
    return copied ? 1 : 0;
}

// With a pattern, copies up to the first line containing it; that line is consumed but not
// written. Without one, skips the leading lines that have a comma and do not start with '[', then
// copies everything: from a,1 then [Main] then b,2 the last two are written.
void coreWriteFile(const char* pattern, FILE* input, FILE* output) {
    if (!input || !output)
        return;
    std::string line;
    if (pattern) {
        while (coreFileLineRead(input, line)) {
            if (line.find(pattern) != std::string::npos)
                return;
            if (!coreFileTxtWrite(line.c_str(), output))
                return;
        }
        return;
    }
    bool copying = false;
    while (coreFileLineRead(input, line)) {
        // An empty line has no comma, so front() is not reached for it.
        copying = copying || line.find(',') == std::string::npos || line.front() == '[';
        if (copying && !coreFileTxtWrite(line.c_str(), output))
            return;
    }
}
