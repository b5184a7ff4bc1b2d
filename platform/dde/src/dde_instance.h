#pragma once
// The process's DDE instances with their handles, services and
// conversations. Everything runs on the thread of the program's event loop.

#include <memory>
#include <string>
#include <vector>

#include "platform/dde/dde_wire.h"
#include "platform/dde/ddeml.h"

struct tDdeString {
    DWORD instance = 0;
    std::string text;
};

struct tDdeData {
    DWORD instance = 0;
    std::vector<BYTE> bytes;
};

struct tDdeConversation {
    DWORD instance = 0;
    int socket = -1;
    bool server = false;
    bool connected = false;  // a server side once its callback accepted
    bool dispatching = false;
    int lateReplies = 0;  // answers still due to transactions that timed out
    tDdeFrameReader reader;
};

struct tDdeInstance {
    DWORD id = 0;
    PFNCALLBACK callback = nullptr;
    UINT lastError = DMLERR_NO_ERROR;
    std::vector<std::unique_ptr<tDdeString>> strings;
    std::vector<std::unique_ptr<tDdeData>> data;
    std::vector<std::string> services;
    int listenSocket = -1;
    std::string socketPath;
    std::vector<std::unique_ptr<tDdeConversation>> conversations;
};

namespace tvdde {

tDdeInstance* FindInstance(DWORD id);
std::vector<std::unique_ptr<tDdeInstance>>& Instances();
// The conversation on socket (server or client side), or null.
tDdeConversation* FindConversation(int socket);
// Whether the handle is a live conversation (never read through when not).
bool IsConversation(HCONV conversation);
// Closes the conversation's socket and forgets it.
void CloseConversation(tDdeConversation* conversation);

// Handles made inside the library for its own use.
HSZ MakeString(tDdeInstance& instance, const std::string& text);
HDDEDATA MakeData(tDdeInstance& instance, const BYTE* bytes, std::size_t size);
void FreeString(HSZ text);

// Reads what waits on a server socket (a new peer or a conversation's
// messages) and answers it through the instance's callback.
void ServeSocket(int socket);
// The server sockets of the process that can be served now.
std::vector<int> ServableSockets();
void Watch(int socket);
void Unwatch(int socket);

}  // namespace tvdde
