/*
 * Shows that a program is running by a listening socket that lives as long as its CNamedMutex. The
 * constructor binds a socket named after the mutex and the process, and ddeNamedMutexExists
 * connects to the sockets of that name to see whether one is alive. When a program dies the system
 * closes its socket, so only a file that refuses connections remains, and the next check removes
 * it. Nothing here locks or waits.
 */
#include "platform/dde/named_mutex.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <filesystem>

#include "platform/dde/dde_socket.h"

namespace {

// Without a slash the name cannot lead out of the folder, and without a hyphen the process number
// after it stays easy to tell apart.
bool ValidName(const char* name) {
    if (name == nullptr || *name == 0)
        return false;
    for (const char* c = name; *c; ++c) {
        if (!std::isalnum(static_cast<unsigned char>(*c)) && *c != '_')
            return false;
    }
    return true;
}

// The user's mutex folder, made when missing; empty when there is none.
std::string MutexFolder() {
    const std::string dde = ddeSocketFolder();
    if (dde.empty())
        return {};
    const std::string folder = dde + "/mutex";
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
        return {};
    // mkdir also accepts whatever already had this name, so its type, owner and rights are checked
    // here.
    struct stat info {};
    if (::lstat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != ::geteuid() ||
        (info.st_mode & 077) != 0)
        return {};
    return folder;
}

}  // namespace

CNamedMutex::CNamedMutex(const char* name) {
    if (!ValidName(name))
        return;
    const std::string folder = MutexFolder();
    if (folder.empty())
        return;
    m_path = folder + "/" + name + "-" + std::to_string(::getpid());
    m_socket = ddeListen(m_path);
    if (m_socket < 0)
        m_path.clear();
}

CNamedMutex::~CNamedMutex() {
    if (m_socket < 0)
        return;
    ::close(m_socket);
    ::unlink(m_path.c_str());
}

bool ddeNamedMutexExists(const char* name) {
    if (!ValidName(name))
        return false;
    const std::string folder = MutexFolder();
    if (folder.empty())
        return false;
    // For "App" the file "App-412" matches, while "App2-412" and "App-41x" do not.
    const std::string prefix = std::string(name) + "-";
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::string file = entry.path().filename().string();
        std::error_code kind;
        if (file.rfind(prefix, 0) != 0 ||
            file.find_first_not_of("0123456789", prefix.size()) != std::string::npos ||
            !entry.is_socket(kind))
            continue;
        const int socket = ddeConnectTo(entry.path().string(), 0);
        if (socket < 0 && errno == EAGAIN)
            return true;  // its program lives but takes no connection now; the folder is the user's
        if (socket < 0) {
            // Its program has ended.
            ::unlink(entry.path().c_str());
            continue;
        }
        // A listener run by another user does not count, and the search goes on.
        const bool ours = ddePeerIsUser(socket, ::geteuid());
        ::close(socket);
        if (ours)
            return true;
    }
    return false;
}
