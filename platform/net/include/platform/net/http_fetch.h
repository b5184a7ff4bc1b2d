#pragma once
// Plain HTTP for the version check: one GET of a small file, always from the
// server (no cache), and the probe for a reachable server. Both block the
// calling thread, so they are called from a worker, never the UI thread.

#include <functional>
#include <string>

// A server given as "host" or "host:port" (port 80 when none is given).
struct NetServer {
    std::string host;
    int port = 80;
};
NetServer netParseServer(const std::string& server);

// GET of object ("Tevan65Ver.txt") from the server; the first line of a
// successful (2xx) reply's body, without its line ending. False on any
// failure: no answer within timeoutMs, a refused connection, an HTTP error,
// or cancelled() turning true (asked every 50 ms).
bool netFetchFirstLine(const NetServer& server, const std::string& object, int timeoutMs,
                       const std::function<bool()>& cancelled, std::string& line);

// True when the host name resolves and a connection to the port of its first
// address succeeds within timeoutMs.
bool netServerReachable(const NetServer& server, int timeoutMs);
