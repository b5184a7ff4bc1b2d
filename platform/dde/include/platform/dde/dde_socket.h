#pragma once
// The local sockets DDE conversations run on: one folder per user, private to
// that user, holding one socket per program that offers a service. Only
// programs of the same user may talk.

#include <sys/types.h>

#include <cstddef>
#include <string>

// The user's DDE folder: "terravane-dde" in XDG_RUNTIME_DIR when that is a
// folder of the user's own, else /tmp/terravane-dde-<uid>. Made with mode
// 0700 when missing; empty when it cannot be made, or exists but is not a
// folder (a link, say) that the user alone owns and may open.
std::string ddeSocketFolder();

// True when the process at the other end of the connected local socket runs
// as user (the kernel's credentials of the peer, not what it says).
bool ddePeerIsUser(int socket, uid_t user);

// A listening socket at path, mode 0600, non-blocking; -1 on failure.
int ddeListen(const std::string& path);
// A connection to the socket at path; -1 when nothing listens there (errno
// ECONNREFUSED) or its program takes no connection within waitMs (EAGAIN:
// it lives but is busy).
int ddeConnectTo(const std::string& path, int waitMs);
// Writes all of bytes, waiting at most timeoutMs for room; false when the
// peer is gone or does not read.
bool ddeSendAll(int socket, const void* bytes, std::size_t size, int timeoutMs);
