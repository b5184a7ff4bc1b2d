/*
 * Opens, joins and writes to Unix stream sockets meant for a single user. ddeSocketFolder yields a
 * folder closed to others, ddeListen binds a socket at a path within it, and ddeConnectTo reaches
 * such a socket from another program. ddePeerIsUser then checks who is at the other end. The errno
 * left by ddeConnectTo tells a busy program from a dead one, so callers must read it before any
 * other call.
 */
#include "platform/dde/dde_socket.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

// A folder only the user can reach: not a link, the user's own, no rights for others.
bool IsPrivateFolder(const std::string& path) {
    // lstat does not follow links, so a link to a private folder is refused too. Mode 0700 passes,
    // while 0750 leaves 050 under the mask and fails.
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == ::geteuid() &&
           (info.st_mode & 077) == 0;
}

bool MakePrivateFolder(const std::string& path) {
    // An existing entry is no failure yet; the check below decides whether it may be used. This
    // matters in /tmp, where another user could have made the name first.
    if (::mkdir(path.c_str(), 0700) != 0 && errno != EEXIST)
        return false;
    return IsPrivateFolder(path);
}

bool SocketAddress(const std::string& path, sockaddr_un& address) {
    std::memset(&address, 0, sizeof address);
    address.sun_family = AF_UNIX;
    // A path as long as the field is refused as well, which leaves room for the ending zero.
    if (path.empty() || path.size() >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, path.c_str(), path.size());
    return true;
}

// How often a full queue is tried again.
constexpr int kConnectRetryMs = 5;

}  // namespace

std::string ddeSocketFolder() {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime != nullptr && *runtime == '/' && IsPrivateFolder(runtime)) {
        const std::string folder = std::string(runtime) + "/terravane-dde";
        if (MakePrivateFolder(folder))
            return folder;
    }
    // The user's number in the name keeps the folders of several users apart. The result is empty
    // if this one cannot be made private.
    const std::string folder = "/tmp/terravane-dde-" + std::to_string(::geteuid());
    return MakePrivateFolder(folder) ? folder : std::string();
}

bool ddePeerIsUser(int socket, uid_t user) {
    ucred peer{};
    socklen_t size = sizeof peer;
    // The kernel recorded these credentials, so they do not rest on anything the peer sends.
    if (::getsockopt(socket, SOL_SOCKET, SO_PEERCRED, &peer, &size) != 0 || size != sizeof peer)
        return false;
    return peer.uid == user;
}

int ddeListen(const std::string& path) {
    sockaddr_un address;
    if (!SocketAddress(path, address))
        return -1;
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (socket < 0)
        return -1;
    ::unlink(path.c_str());
    // Connections are refused until listen, so the file's mode is already narrowed when the first
    // peer can get in.
    if (::bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::chmod(path.c_str(), 0600) != 0 || ::listen(socket, 16) != 0) {
        ::close(socket);
        ::unlink(path.c_str());
        return -1;
    }
    return socket;
}

int ddeConnectTo(const std::string& path, int waitMs) {
    sockaddr_un address;
    if (!SocketAddress(path, address))
        return -1;
    // A program that has not yet taken its waiting connections (a test
    // program runs no message loop) has a full queue: a blocking connect
    // would wait until it ends, so the queue is tried again for a while.
    for (int waited = 0;; waited += kConnectRetryMs) {
        // Each try takes a fresh socket. With waitMs at 100 there are 21 tries, 5 ms apart; with 0
        // there is one.
        const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
        if (socket < 0)
            return -1;
        if (::connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) {
            ::fcntl(socket, F_SETFL, ::fcntl(socket, F_GETFL) & ~O_NONBLOCK);
            // Handed over in blocking mode; only the connecting itself must not block.
            return socket;
        }
        const int error = errno;  // ECONNREFUSED tells a dead program's socket
        ::close(socket);
        if ((error != EAGAIN && error != EINTR) || waited >= waitMs) {
            // Restored because close may have overwritten it.
            errno = error;
            return -1;
        }
        ::poll(nullptr, 0, kConnectRetryMs);
    }
}

bool ddeSendAll(int socket, const void* bytes, std::size_t size, int timeoutMs) {
    const auto* at = static_cast<const std::uint8_t*>(bytes);
    while (size > 0) {
        const ssize_t sent = ::send(socket, at, size, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (sent > 0) {
            at += sent;
            size -= static_cast<std::size_t>(sent);
            continue;
        }
        if (sent < 0 && errno == EINTR)
            continue;
        if (sent < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            pollfd wait{socket, POLLOUT, 0};
            // The timeout covers each wait for room, not the whole send, so a slow reader can
            // stretch the total. After a false, part of the bytes may already be out and the
            // stream cannot be resumed.
            if (::poll(&wait, 1, timeoutMs) > 0)
                continue;
        }
        return false;
    }
    return true;
}
