#include "child_decode.h"

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <condition_variable>
#include <cstring>
#include <mutex>

#include "gdal_api.h"
#include "gdal_dataset.h"

namespace {

// GDAL's users against the forks: a fork waits for the users to leave and
// holds new ones off meanwhile, so eight tile workers cannot starve it.
class tForkGate {
public:
    void Enter() {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_changed.wait(lock, [&] { return !m_forking && m_waiting == 0; });
        ++m_users;
    }
    void Leave() {
        const std::lock_guard<std::mutex> lock(m_mutex);
        if (--m_users == 0)
            m_changed.notify_all();
    }
    void BeginFork() {
        std::unique_lock<std::mutex> lock(m_mutex);
        ++m_waiting;
        m_changed.wait(lock, [&] { return !m_forking && m_users == 0; });
        --m_waiting;
        m_forking = true;
    }
    void EndFork() {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_forking = false;
        m_changed.notify_all();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    int m_users = 0, m_waiting = 0;
    bool m_forking = false;
};

tForkGate& Gate() {
    static tForkGate gate;
    return gate;
}

thread_local int t_holds = 0;
// Set in a decoding child, which has one thread and must never wait on the
// gate: its copy may have been taken while another thread held the gate's mutex.
bool g_inChild = false;

// Blocks of up to this many bytes are read whatever the image's size.
constexpr double kMostBlockBytes = 256.0 * 1024 * 1024;

// What the child leaves before the pixels.
struct tChildResult {
    int status;
    int bitsPerPixel;
    bool grey;
};

}  // namespace

tGdalUse::tGdalUse() {
    if (!g_inChild && t_holds++ == 0)
        Gate().Enter();
}

tGdalUse::~tGdalUse() {
    if (!g_inChild && --t_holds == 0)
        Gate().Leave();
}

bool kitDecodesInChild(int format) {
    return format == FILE_J2K;
}

int kitReadInChild(const char* path, const char* const* drivers, BITMAPHANDLE& bitmap, int left, int top,
                   int width, int height, int outWidth, int outHeight) {
    if (outWidth < 1 || outHeight < 1)
        return ERROR_INV_PARAMETER;
    const std::size_t line = (static_cast<std::size_t>(outWidth) * 3 + 3) & ~std::size_t{3};
    const std::size_t pixels = line * static_cast<std::size_t>(outHeight);
    const std::size_t length = sizeof(tChildResult) + pixels;
    void* shared = mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (shared == MAP_FAILED)
        return ERROR_NO_MEMORY;
    auto* result = static_cast<tChildResult*>(shared);
    auto* bytes = static_cast<std::uint8_t*>(shared) + sizeof(tChildResult);
    result->status = ERROR_FILE_READ;
    Gate().BeginFork();
    const pid_t child = fork();
    if (child == 0) {
        g_inChild = true;
        // A decoder that ends the child ends it quietly: the program's crash
        // handler would write a crash report and start its program for a
        // file that only fails its load.
        for (const int signal : {SIGABRT, SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGTRAP, SIGSYS})
            std::signal(signal, SIG_DFL);
        // The pixels only: the georeferencing inside the file would be read
        // through PROJ, whose database another thread of the program may have
        // held locked at the fork, and the child would wait on it for ever.
        static const char* const kPixelsOnly[] = {"GEOREF_SOURCES=NONE", nullptr};
        // Decoded on the child's one thread: OpenJPEG's threads spent seconds
        // fighting over the allocator on a damaged file's tiles of a few bytes.
        kitEnsureGdal();
        kitGdal().CPLSetConfigOption("GDAL_NUM_THREADS", "1");
        tGdalDataset dataset(path, drivers, kPixelsOnly);
        // GDAL holds a whole block before OpenJPEG decodes into it: a code
        // stream giving tiles far past its image would have the child ask
        // for gigabytes first.
        const bool blocksFit =
            dataset && dataset.BlockBytes() <= std::max(kMostBlockBytes, 4.0 * dataset.ImageBytes());
        const int status = !dataset    ? ERROR_FILE_OPEN
                           : !blocksFit ? ERROR_FILE_READ
                                        : dataset.ReadInto(bytes, line, left, top, width, height, outWidth, outHeight);
        if (status == SUCCESS) {
            result->bitsPerPixel = dataset.ReadBitsPerPixel();
            result->grey = dataset.IsGrey();
        }
        result->status = status;
        // Nothing of the program's own runs on the way out: no exit handlers, no flushed buffers.
        _exit(0);
    }
    Gate().EndFork();
    int status = ERROR_NO_MEMORY;
    if (child > 0) {
        int how = 0;
        pid_t waited;
        while ((waited = waitpid(child, &how, 0)) < 0 && errno == EINTR) {
        }
        const bool cameBack = waited == child && WIFEXITED(how) && WEXITSTATUS(how) == 0;
        status = cameBack ? result->status : ERROR_FILE_READ;
    }
    if (status == SUCCESS && (status = L_CreateBitmap(&bitmap, outWidth, outHeight, 24)) == SUCCESS) {
        std::memcpy(bitmap.Data.data(), bytes, pixels);
        bitmap.BitsPerPixel = result->bitsPerPixel;
        bitmap.Grey = result->grey;
    } else {
        L_FreeBitmap(&bitmap);
    }
    munmap(shared, length);
    return status;
}
