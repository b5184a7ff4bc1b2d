// The server side: the service's listening socket, the peers it accepts and
// the transactions their messages carry to the instance's callback.
#include <strings.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>

#include "dde_instance.h"
#include "platform/dde/dde_socket.h"

namespace {

// How long a server waits for a client to read its answer.
constexpr int kReplyWaitMs = 2000;

// Built on first use and shared by Watch, Unwatch and DdeSetSocketWatcher, so no order of static
// initialisation matters.
tDdeSocketWatcher& Watcher() {
    static tDdeSocketWatcher watcher;
    return watcher;
}

tDdeInstance* ListeningInstance(int socket) {
    for (auto& instance : tvdde::Instances())
        if (instance->listenSocket == socket)
            return instance.get();
    return nullptr;
}

// Names compare without regard to case: an offered "Prices" also answers a client that asks for
// "PRICES".
bool Offers(const tDdeInstance& instance, const std::string& service) {
    return std::any_of(instance.services.begin(), instance.services.end(),
                       [&service](const std::string& offered) {
                           return ::strcasecmp(offered.c_str(), service.c_str()) == 0;
                       });
}

// Sockets of programs that have ended: nothing answers there any more.
void RemoveDeadSockets(const std::string& folder) {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        std::error_code kind;
        if (!entry.is_socket(kind))
            continue;
        // A wait of 0 makes a single attempt. A live program with a full queue gives EAGAIN and
        // keeps its file; only a refused connection shows that nobody listens there.
        const int probe = ddeConnectTo(entry.path().string(), 0);
        if (probe >= 0)
            ::close(probe);
        else if (errno == ECONNREFUSED)
            std::filesystem::remove(entry.path(), kind);
    }
}

void StopListening(tDdeInstance& instance) {
    if (instance.listenSocket < 0)
        return;
    // Unwatched before the close, because the system may give the same number to the next
    // descriptor opened, and the watcher would then report a stranger's socket.
    tvdde::Unwatch(instance.listenSocket);
    ::close(instance.listenSocket);
    ::unlink(instance.socketPath.c_str());
    instance.listenSocket = -1;
    instance.socketPath.clear();
}

// One socket carries all the services of an instance, so registering a second service finds it
// open and returns at once. Which service a peer wants is known only from its Connect message.
bool StartListening(tDdeInstance& instance) {
    if (instance.listenSocket >= 0)
        return true;
    const std::string folder = ddeSocketFolder();
    if (folder.empty())
        return false;
    RemoveDeadSockets(folder);
    // Process and instance together keep the path unique: instance 2 of process 4211 listens at
    // "4211-2" in the folder.
    const std::string path = folder + "/" + std::to_string(::getpid()) + "-" + std::to_string(instance.id);
    instance.listenSocket = ddeListen(path);
    if (instance.listenSocket < 0)
        return false;
    instance.socketPath = path;
    tvdde::Watch(instance.listenSocket);
    return true;
}

void AcceptPeers(tDdeInstance& instance) {
    // Takes peers until accept4 fails. The listening socket does not block, so an emptied queue
    // ends the loop instead of holding up the event loop.
    for (;;) {
        const int peer = ::accept4(instance.listenSocket, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (peer < 0)
            return;
        // Another user's program never reaches the service.
        if (!ddePeerIsUser(peer, ::geteuid())) {
            ::close(peer);
            continue;
        }
        auto conversation = std::make_unique<tDdeConversation>();
        conversation->instance = instance.id;
        conversation->socket = peer;
        conversation->server = true;
        // The peer is only queued here, with connected still false; until its Connect message is
        // accepted, Answer ends the conversation on any transaction.
        instance.conversations.push_back(std::move(conversation));
        tvdde::Watch(peer);
    }
}

// The callback's answer to one transaction. The conversation's socket is
// not served meanwhile, so that the callback may pump the event loop.
HDDEDATA Call(tDdeInstance& instance, tDdeConversation& conversation, UINT type, UINT format, HSZ hsz1,
              HSZ hsz2, HDDEDATA data) {
    // Kept as a number because the callback may close the conversation and leave the reference
    // dangling. Afterwards the conversation is looked up by this number and touched only if it is
    // still there.
    const int socket = conversation.socket;
    conversation.dispatching = true;
    tvdde::Unwatch(socket);
    HDDEDATA answer = instance.callback(type, format, &conversation, hsz1, hsz2, data, 0, 0);
    if (tDdeConversation* still = tvdde::FindConversation(socket)) {
        still->dispatching = false;
        tvdde::Watch(socket);
    }
    return answer;
}

// For execute and poke the callback returns status bits in the handle itself, not a pointer to
// data, so the value is converted and must not be read through.
ULONG_PTR Flags(HDDEDATA answer) {
    return reinterpret_cast<ULONG_PTR>(answer);
}

// Answers one message; false when the conversation has ended.
bool Answer(tDdeInstance& instance, tDdeConversation& conversation, const tDdeMessage& message) {
    const int socket = conversation.socket;
    tDdeMessage reply{tDdeKind::Reply};
    // The end of the conversation, told to the callback as it closes.
    if (message.kind == tDdeKind::Disconnect)
        return false;
    if (message.kind == tDdeKind::Connect) {
        // A second Connect on an accepted conversation breaks the protocol and ends it.
        if (conversation.connected)
            return false;
        HSZ topic = tvdde::MakeString(instance, message.topic);
        HSZ service = tvdde::MakeString(instance, message.service);
        // A service that is not offered is refused without asking the callback. For one that is,
        // any non-null answer accepts.
        const bool accepted = Offers(instance, message.service) &&
                              Call(instance, conversation, XTYP_CONNECT, 0, topic, service, nullptr);
        tvdde::FreeString(topic);
        tvdde::FreeString(service);
        reply.status = accepted ? 1 : 0;
        if (tDdeConversation* still = tvdde::FindConversation(socket))
            still->connected = accepted;
    } else if (!conversation.connected || message.kind == tDdeKind::Reply) {
        return false;
    } else {
        // Both handles are made for each kind of transaction, with empty contents when the message
        // carries none, and are released together below. The callback can use them only while it
        // runs.
        HSZ item = tvdde::MakeString(instance, message.item);
        HDDEDATA data = tvdde::MakeData(instance, message.data.data(), message.data.size());
        if (message.kind == tDdeKind::Execute) {
            reply.status = static_cast<std::uint32_t>(
                Flags(Call(instance, conversation, XTYP_EXECUTE, 0, nullptr, nullptr, data)));
        } else if (message.kind == tDdeKind::Poke) {
            reply.status = static_cast<std::uint32_t>(
                Flags(Call(instance, conversation, XTYP_POKE, message.format, nullptr, item, data)));
        } else {
            HDDEDATA answer =
                Call(instance, conversation, XTYP_REQUEST, message.format, nullptr, item, nullptr);
            if (answer != nullptr) {
                // Set even when the answer holds no bytes, so the client can tell an empty value
                // from a callback that had nothing to give. The bytes are copied into the reply
                // before the handle is freed.
                reply.status = 1;
                reply.data = answer->bytes;
                DdeFreeDataHandle(answer);
            }
        }
        DdeFreeDataHandle(data);
        tvdde::FreeString(item);
    }
    // The callback may have closed the conversation, and then nothing may be sent on the old
    // socket number.
    if (tvdde::FindConversation(socket) == nullptr)
        return false;
    const auto frame = ddeEncode(reply);
    const bool sent = ddeSendAll(socket, frame.data(), frame.size(), kReplyWaitMs);
    // A refused connection ends once the peer has its answer.
    return sent && (message.kind != tDdeKind::Connect || reply.status != 0);
}

// Reads what the peer sent and answers each whole message; a peer that has
// gone, or sent what does not parse, ends the conversation, and the callback
// hears of the end once.
void ServeConversation(tDdeConversation& conversation) {
    const int socket = conversation.socket;
    BYTE buffer[4096];
    bool open = true;
    // Reads until the socket is empty before any message is answered. What Append returns is not
    // needed here, since Next gives nothing from a broken reader and Broken is asked at the end.
    for (;;) {
        const ssize_t got = ::recv(socket, buffer, sizeof buffer, MSG_DONTWAIT);
        if (got > 0) {
            conversation.reader.Append(buffer, static_cast<std::size_t>(got));
            continue;
        }
        if (got < 0 && errno == EINTR)
            continue;
        // Zero bytes mean the peer has closed. Whole messages received before that are still
        // answered below, so a client may send an Execute and leave at once.
        open = got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
        break;
    }
    tDdeInstance* instance = tvdde::FindInstance(conversation.instance);
    while (instance != nullptr) {
        auto body = conversation.reader.Next();
        if (!body)
            break;
        const auto message = ddeDecode(body->data(), body->size());
        // A body that does not decode ends the conversation just as a false from Answer does.
        const bool goOn = message.has_value() && Answer(*instance, conversation, *message);
        // The callback may have ended the conversation or the instance.
        if (tvdde::FindConversation(socket) != &conversation)
            return;
        // Looked up again because the callback may have ended the instance; null then stops the
        // loop.
        instance = tvdde::FindInstance(conversation.instance);
        if (!goOn) {
            open = false;
            break;
        }
    }
    // Part of a frame may remain in the reader; it waits there for the next call to bring the
    // rest.
    if (open && !conversation.reader.Broken())
        return;
    if (instance != nullptr && conversation.connected) {
        // Cleared before the callback runs, so that nothing it sets off can report the same end
        // twice.
        conversation.connected = false;
        Call(*instance, conversation, XTYP_DISCONNECT, 0, nullptr, nullptr, nullptr);
    }
    // The callback may have closed the conversation itself; comparing the pointer avoids closing
    // it again or closing a newer one on the same number.
    if (tvdde::FindConversation(socket) == &conversation)
        tvdde::CloseConversation(&conversation);
}

}  // namespace

namespace tvdde {

// Without an add function nothing is registered, but the sockets still appear in ServableSockets
// for a program that polls by itself.
void Watch(int socket) {
    if (Watcher().add != nullptr)
        Watcher().add(socket, ServeSocket);
}

void Unwatch(int socket) {
    if (Watcher().remove != nullptr)
        Watcher().remove(socket);
}

// Listening sockets are looked for first, then conversations. Client sides and conversations whose
// callback is still running are passed over, which keeps a nested event loop from entering
// ServeConversation twice for one peer.
void ServeSocket(int socket) {
    if (tDdeInstance* instance = ListeningInstance(socket)) {
        AcceptPeers(*instance);
        return;
    }
    tDdeConversation* conversation = FindConversation(socket);
    if (conversation != nullptr && conversation->server && !conversation->dispatching)
        ServeConversation(*conversation);
}

// Follows the same rule as ServeSocket: a conversation in its callback is left out, since its
// waiting bytes would wake the loop without being read.
std::vector<int> ServableSockets() {
    std::vector<int> sockets;
    for (auto& instance : Instances()) {
        if (instance->listenSocket >= 0)
            sockets.push_back(instance->listenSocket);
        for (auto& conversation : instance->conversations)
            if (conversation->server && !conversation->dispatching)
                sockets.push_back(conversation->socket);
    }
    return sockets;
}

}  // namespace tvdde

// Registering a name twice keeps one entry and succeeds, as does unregistering a name that was not
// offered. The listening socket opens with the first registration and closes when the last service
// goes.
HDDEDATA DdeNameService(DWORD id, HSZ service, HSZ, UINT command) {
    tDdeInstance* instance = tvdde::FindInstance(id);
    if (instance == nullptr)
        return nullptr;
    auto& services = instance->services;
    if (command == DNS_REGISTER) {
        if (service == nullptr || !StartListening(*instance)) {
            instance->lastError = DMLERR_SYS_ERROR;
            return nullptr;
        }
        if (!Offers(*instance, service->text))
            services.push_back(service->text);
    } else if (command == DNS_UNREGISTER) {
        // A null service withdraws all names. Conversations already open go on, because
        // StopListening touches only the listening socket.
        if (service == nullptr)
            services.clear();
        else
            services.erase(std::remove_if(services.begin(), services.end(),
                                          [service](const std::string& offered) {
                                              return ::strcasecmp(offered.c_str(), service->text.c_str()) ==
                                                     0;
                                          }),
                           services.end());
        if (services.empty())
            StopListening(*instance);
    } else {
        return nullptr;
    }
    // Merely a non-null value for success; there is no data behind it to read.
    return reinterpret_cast<HDDEDATA>(static_cast<ULONG_PTR>(1));
}

// Sockets that are already open are not added to the new watcher, so it should be set before the
// first service is registered.
void DdeSetSocketWatcher(const tDdeSocketWatcher& watcher) {
    Watcher() = watcher;
}
