// The client side: finding a server that accepts the service and topic, and
// transactions that wait for their answer while this program's own services
// go on answering.
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <filesystem>

#include "dde_instance.h"
#include "platform/dde/dde_socket.h"

namespace {

// How long a connection waits for the server's yes or no.
constexpr int kConnectWaitMs = 5000;
// How long a server whose queue of connections is full is tried again.
constexpr int kBusyServerWaitMs = 1000;

// Gone covers every way the wait can end without an answer and without the clock running out: a
// closed socket, a frame that is broken or not a Reply, a failed poll, or the conversation closed
// under the caller.
enum class tWait { Answered, TimedOut, Gone };

// Reads until the next answer arrives, serving the process's own server
// sockets meanwhile; an answer owed to an earlier, timed-out transaction is skipped.
tWait WaitForReply(tDdeConversation& conversation, int timeoutMs, tDdeMessage& reply) {
    using Clock = std::chrono::steady_clock;
    const int socket = conversation.socket;
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        while (auto body = conversation.reader.Next()) {
            auto message = ddeDecode(body->data(), body->size());
            if (!message || message->kind != tDdeKind::Reply)
                return tWait::Gone;
            // Replies carry no number that ties them to a request, so they are matched by order
            // alone. If an execute timed out and a poke follows, lateReplies is 1: the first Reply
            // belongs to the execute and is dropped, the second answers the poke.
            if (conversation.lateReplies > 0) {
                --conversation.lateReplies;
                continue;
            }
            reply = std::move(*message);
            return tWait::Answered;
        }
        if (conversation.reader.Broken())
            return tWait::Gone;
        // Recomputed each round, so interrupted polls and served sockets use up the same time
        // budget instead of starting it afresh. The cast cuts off fractions, so less than a
        // millisecond left counts as timed out.
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0)
            return tWait::TimedOut;
        // Entry 0 is this conversation and the rest are the program's own server sockets. The list
        // is rebuilt each round because serving can open or close sockets. Without these entries a
        // program connecting to its own service would wait for an answer that it alone can give.
        std::vector<pollfd> waits{{socket, POLLIN, 0}};
        for (int served : tvdde::ServableSockets())
            waits.push_back({served, POLLIN, 0});
        if (::poll(waits.data(), waits.size(), static_cast<int>(left)) < 0 && errno != EINTR)
            return tWait::Gone;
        for (std::size_t i = 1; i < waits.size(); ++i)
            if (waits[i].revents != 0)
                tvdde::ServeSocket(waits[i].fd);
        // Serving may have ended this very conversation (the instance uninitialised).
        if (tvdde::FindConversation(socket) != &conversation)
            return tWait::Gone;
        if (waits[0].revents == 0)
            continue;
        // One read may bring part of a frame or several frames; the reader keeps the bytes and the
        // top of the loop cuts out what is whole. A read of 0 means the peer closed, while EAGAIN
        // and EINTR only lead to another round.
        BYTE buffer[4096];
        const ssize_t got = ::recv(socket, buffer, sizeof buffer, MSG_DONTWAIT);
        if (got == 0 || (got < 0 && errno != EAGAIN && errno != EINTR))
            return tWait::Gone;
        if (got > 0 && !conversation.reader.Append(buffer, static_cast<std::size_t>(got)))
            return tWait::Gone;
    }
}

bool Send(const tDdeConversation& conversation, const tDdeMessage& message) {
    const auto frame = ddeEncode(message);
    return ddeSendAll(conversation.socket, frame.data(), frame.size(), kConnectWaitMs);
}

// A conversation with the program listening at path, when it accepts.
tDdeConversation* TryServer(tDdeInstance& instance, const std::string& path, const tDdeMessage& connect) {
    const int socket = ddeConnectTo(path, kBusyServerWaitMs);
    if (socket < 0)
        return nullptr;
    // The folder is the user's alone, but the peer is checked all the same.
    if (!ddePeerIsUser(socket, ::geteuid())) {
        ::close(socket);
        return nullptr;
    }
    // The conversation has to be in the instance's list before the wait, because WaitForReply
    // looks it up there and would otherwise report Gone.
    auto made = std::make_unique<tDdeConversation>();
    made->instance = instance.id;
    made->socket = socket;
    tDdeConversation* conversation = made.get();
    instance.conversations.push_back(std::move(made));
    tDdeMessage reply;
    // Only a Reply with status 1 is a yes. A refusal, silence for 5000 ms and a lost connection
    // all count alike as not accepted, and DdeConnect goes on to the next socket.
    if (Send(*conversation, connect) &&
        WaitForReply(*conversation, kConnectWaitMs, reply) == tWait::Answered && reply.status == 1)
        return conversation;
    tvdde::CloseConversation(conversation);
    return nullptr;
}

UINT TimeoutError(UINT type) {
    switch (type) {
        case XTYP_EXECUTE:
            return DMLERR_EXECACKTIMEOUT;
        case XTYP_POKE:
            return DMLERR_POKEACKTIMEOUT;
        default:
            return DMLERR_DATAACKTIMEOUT;
    }
}

}  // namespace

// Asks the servers one at a time, so each silent one delays the result by its full wait. A null
// service or topic is sent as an empty text.
HCONV DdeConnect(DWORD id, HSZ service, HSZ topic, void*) {
    tDdeInstance* instance = tvdde::FindInstance(id);
    if (instance == nullptr)
        return nullptr;
    const std::string folder = ddeSocketFolder();
    std::vector<std::string> paths;
    std::error_code error;
    // The paths are collected before any server is tried, so sockets that come or go meanwhile do
    // not disturb the walk. Sorting gives a fixed order, as a directory is listed in none in
    // particular.
    if (!folder.empty())
        for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
            std::error_code kind;
            if (entry.is_socket(kind))
                paths.push_back(entry.path().string());
        }
    std::sort(paths.begin(), paths.end());
    tDdeMessage connect{tDdeKind::Connect};
    connect.service = service != nullptr ? service->text : std::string();
    connect.topic = topic != nullptr ? topic->text : std::string();
    for (const std::string& path : paths) {
        if (tDdeConversation* conversation = TryServer(*instance, path, connect))
            return conversation;
        // Serving our own service may have ended the instance.
        if ((instance = tvdde::FindInstance(id)) == nullptr)
            return nullptr;
    }
    instance->lastError = DMLERR_NO_CONV_ESTABLISHED;
    return nullptr;
}

// Only the client end announces the parting; a server end just closes its socket. The result of
// the send is ignored, since the conversation is closed either way.
BOOL DdeDisconnect(HCONV conversation) {
    if (!tvdde::IsConversation(conversation))
        return FALSE;
    if (!conversation->server)
        Send(*conversation, tDdeMessage(tDdeKind::Disconnect));
    tvdde::CloseConversation(conversation);
    return TRUE;
}

HDDEDATA DdeClientTransaction(const BYTE* data, DWORD size, HCONV conversation, HSZ item, UINT format,
                              UINT type, DWORD timeoutMs, DWORD* result) {
    if (result != nullptr)
        *result = 0;
    if (!tvdde::IsConversation(conversation) || conversation->server)
        return nullptr;
    // Copied now because a callback served during the wait may end the instance and free the
    // conversation with it. Afterwards the instance is looked up again by this number.
    const DWORD id = conversation->instance;
    tDdeMessage message;
    message.item = item != nullptr ? item->text : std::string();
    message.format = format;
    if (data != nullptr)
        message.data.assign(data, data + size);
    switch (type) {
        case XTYP_EXECUTE:
            message.kind = tDdeKind::Execute;
            break;
        case XTYP_POKE:
            message.kind = tDdeKind::Poke;
            break;
        case XTYP_REQUEST:
            message.kind = tDdeKind::Request;
            break;
        default:
            tvdde::FindInstance(id)->lastError = DMLERR_INVALIDPARAMETER;
            return nullptr;
    }
    tDdeMessage reply;
    // The limit keeps the value positive as an int: 0xFFFFFFFF would otherwise turn into -1 and
    // time out at once.
    const tWait wait =
        Send(*conversation, message)
            ? WaitForReply(*conversation, static_cast<int>(std::min<DWORD>(timeoutMs, 0x7FFFFFFF)), reply)
            : tWait::Gone;
    tDdeInstance* instance = tvdde::FindInstance(id);
    if (instance == nullptr)
        return nullptr;
    // The request did go out, so its answer may still come; counting it lets the next transaction
    // skip it.
    if (wait == tWait::TimedOut) {
        ++conversation->lateReplies;
        instance->lastError = TimeoutError(type);
        return nullptr;
    }
    // The conversation stays in the list, and its handle remains valid until it is disconnected or
    // the instance ends.
    if (wait == tWait::Gone) {
        instance->lastError = DMLERR_SERVER_DIED;
        return nullptr;
    }
    if (result != nullptr)
        *result = reply.status;
    // For a request the status is a plain 1 or not, with the data beside it; for execute and poke
    // it holds the DDE flags tested below.
    if (type == XTYP_REQUEST) {
        if (reply.status != 1) {
            instance->lastError = DMLERR_NOTPROCESSED;
            return nullptr;
        }
        return tvdde::MakeData(*instance, reply.data.data(), reply.data.size());
    }
    // A status of 0x4000 lacks DDE_FACK and gives DMLERR_BUSY, 0 gives DMLERR_NOTPROCESSED, and
    // 0x8000 is a success even if other bits are set.
    if ((reply.status & DDE_FACK) == 0) {
        instance->lastError = (reply.status & DDE_FBUSY) != 0 ? DMLERR_BUSY : DMLERR_NOTPROCESSED;
        return nullptr;
    }
    // An empty data handle stands for success, as null already means failure. It has to be freed
    // like any other.
    return tvdde::MakeData(*instance, nullptr, 0);
}
