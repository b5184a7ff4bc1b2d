#pragma once
// Sockets the message loop watches: while a socket is watched, the loop calls
// its handler each time data (or a new connection) waits on it.

// Replaces any earlier handler of the socket.
void uiWatchSocket(int socket, void (*ready)(int socket));
void uiUnwatchSocket(int socket);
