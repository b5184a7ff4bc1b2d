// Instances, string handles and data handles.
#include <strings.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

#include "dde_instance.h"
#include "platform/dde/dde_socket.h"

namespace tvdde {

// The one list behind every handle in the process. Instances and what they hold are kept through
// unique_ptr, so the raw pointers given out as handles stay valid when a vector grows, until the
// element itself is erased.
std::vector<std::unique_ptr<tDdeInstance>>& Instances() {
    static std::vector<std::unique_ptr<tDdeInstance>> instances;
    return instances;
}

// Numbers start at 1, so 0 finds nothing. Code that may run a callback should keep the number and
// look it up again, not hold the pointer.
tDdeInstance* FindInstance(DWORD id) {
    for (auto& instance : Instances())
        if (instance->id == id)
            return instance.get();
    return nullptr;
}

tDdeConversation* FindConversation(int socket) {
    for (auto& instance : Instances())
        for (auto& conversation : instance->conversations)
            if (conversation->socket == socket)
                return conversation.get();
    return nullptr;
}

// Compares addresses without reading through the handle, so null or a conversation already closed
// simply gives false.
bool IsConversation(HCONV conversation) {
    for (auto& instance : Instances())
        for (auto& held : instance->conversations)
            if (held.get() == conversation)
                return true;
    return false;
}

// Frees the conversation, so the pointer is dead on return. A server socket is unwatched before it
// is closed; otherwise the event loop could still be watching a number the system has given to
// something else.
void CloseConversation(tDdeConversation* conversation) {
    tDdeInstance* instance = FindInstance(conversation->instance);
    if (conversation->server)
        Unwatch(conversation->socket);
    ::close(conversation->socket);
    if (instance == nullptr)
        return;
    auto& list = instance->conversations;
    list.erase(std::remove_if(list.begin(), list.end(),
                              [conversation](const auto& held) { return held.get() == conversation; }),
               list.end());
}

// Each call makes a handle of its own, even for a text that already has one. Equal texts thus have
// different pointers and must be compared with DdeCmpStringHandles.
HSZ MakeString(tDdeInstance& instance, const std::string& text) {
    auto handle = std::make_unique<tDdeString>();
    handle->instance = instance.id;
    handle->text = text;
    instance.strings.push_back(std::move(handle));
    return instance.strings.back().get();
}

// With null bytes the size is ignored and the handle is empty.
HDDEDATA MakeData(tDdeInstance& instance, const BYTE* bytes, std::size_t size) {
    auto handle = std::make_unique<tDdeData>();
    handle->instance = instance.id;
    if (bytes != nullptr)
        handle->bytes.assign(bytes, bytes + size);
    instance.data.push_back(std::move(handle));
    return instance.data.back().get();
}

void FreeString(HSZ text) {
    if (text == nullptr)
        return;
    if (tDdeInstance* instance = FindInstance(text->instance)) {
        auto& list = instance->strings;
        list.erase(
            std::remove_if(list.begin(), list.end(), [text](const auto& held) { return held.get() == text; }),
            list.end());
    }
}

}  // namespace tvdde

using namespace tvdde;

// Numbers only count up and are not handed out again after DdeUninitialize, so an old number does
// not reach a newer instance.
UINT DdeInitialize(DWORD* instance, PFNCALLBACK callback, DWORD, DWORD) {
    if (instance == nullptr || callback == nullptr)
        return DMLERR_INVALIDPARAMETER;
    static DWORD lastId = 0;
    auto made = std::make_unique<tDdeInstance>();
    made->id = ++lastId;
    made->callback = callback;
    *instance = made->id;
    Instances().push_back(std::move(made));
    return DMLERR_NO_ERROR;
}

// Every string, data and conversation handle of the instance dies with it, including those the
// caller has not freed.
BOOL DdeUninitialize(DWORD id) {
    tDdeInstance* instance = FindInstance(id);
    if (instance == nullptr)
        return FALSE;
    DdeNameService(id, nullptr, nullptr, DNS_UNREGISTER);
    while (!instance->conversations.empty()) {
        tDdeConversation* conversation = instance->conversations.back().get();
        if (!conversation->server) {
            // A timeout of 0 keeps a peer that does not read from holding up the shutdown.
            const auto frame = ddeEncode(tDdeMessage(tDdeKind::Disconnect));
            ddeSendAll(conversation->socket, frame.data(), frame.size(), 0);
        }
        CloseConversation(conversation);
    }
    // The instance leaves the list last: CloseConversation finds it by number to shorten its
    // conversations, and the loop above ends only when they are gone.
    auto& list = Instances();
    list.erase(std::remove_if(list.begin(), list.end(), [id](const auto& held) { return held->id == id; }),
               list.end());
    return TRUE;
}

// Reading the error also clears it. After a failed DdeConnect the first call gives 0x400A and the
// second gives 0.
UINT DdeGetLastError(DWORD id) {
    tDdeInstance* instance = FindInstance(id);
    if (instance == nullptr)
        return DMLERR_DLL_NOT_INITIALIZED;
    const UINT error = instance->lastError;
    instance->lastError = DMLERR_NO_ERROR;
    return error;
}

HSZ DdeCreateStringHandle(DWORD id, LPCSTR text, int) {
    tDdeInstance* instance = FindInstance(id);
    if (instance == nullptr || text == nullptr)
        return nullptr;
    return MakeString(*instance, text);
}

// Only the instance that made the handle can free it; another instance's number gives FALSE and
// leaves the text alone.
BOOL DdeFreeStringHandle(DWORD id, HSZ text) {
    if (text == nullptr || text->instance != id || FindInstance(id) == nullptr)
        return FALSE;
    FreeString(text);
    return TRUE;
}

DWORD DdeQueryString(DWORD, HSZ text, LPSTR buffer, DWORD size, int) {
    if (text == nullptr)
        return 0;
    if (buffer == nullptr)
        return static_cast<DWORD>(text->text.size());
    // Checked before size - 1 below, which would wrap to a huge count for 0.
    if (size == 0)
        return 0;
    // The result leaves out the terminator: "system" with a size of 4 stores "sys" and a zero
    // byte, and returns 3.
    const std::size_t copied = std::min<std::size_t>(text->text.size(), size - 1);
    std::memcpy(buffer, text->text.data(), copied);
    buffer[copied] = '\0';
    return static_cast<DWORD>(copied);
}

// Null sorts before any text and two nulls are equal. "Topic" and "topic" give 0; other results of
// strcasecmp are brought down to -1 or 1.
int DdeCmpStringHandles(HSZ first, HSZ second) {
    if (first == nullptr || second == nullptr)
        return first == second ? 0 : (first == nullptr ? -1 : 1);
    const int order = ::strcasecmp(first->text.c_str(), second->text.c_str());
    return order < 0 ? -1 : order > 0 ? 1 : 0;
}

HDDEDATA DdeCreateDataHandle(DWORD id, const BYTE* data, DWORD size, DWORD offset, HSZ, UINT, UINT) {
    tDdeInstance* instance = FindInstance(id);
    if (instance == nullptr)
        return nullptr;
    // The offset skips bytes of the source, not of the new handle: size 4 with offset 2 copies
    // data[2] to data[5], so the caller's buffer must hold offset + size bytes.
    return MakeData(*instance, data != nullptr ? data + offset : nullptr, data != nullptr ? size : 0);
}

DWORD DdeGetData(HDDEDATA data, BYTE* buffer, DWORD size, DWORD offset) {
    if (data == nullptr || offset > data->bytes.size())
        return 0;
    // Both results count from the offset. Of 10 bytes with offset 4, a null buffer gives 6, and a
    // buffer of 16 receives 6. An offset equal to the size gives 0.
    const std::size_t left = data->bytes.size() - offset;
    if (buffer == nullptr)
        return static_cast<DWORD>(left);
    const std::size_t copied = std::min<std::size_t>(left, size);
    std::memcpy(buffer, data->bytes.data() + offset, copied);
    return static_cast<DWORD>(copied);
}

BOOL DdeFreeDataHandle(HDDEDATA data) {
    if (data == nullptr)
        return FALSE;
    tDdeInstance* instance = FindInstance(data->instance);
    if (instance == nullptr)
        return FALSE;
    auto& list = instance->data;
    // The sizes before and after tell whether the handle was really in the list.
    const auto before = list.size();
    list.erase(
        std::remove_if(list.begin(), list.end(), [data](const auto& held) { return held.get() == data; }),
        list.end());
    return list.size() != before ? TRUE : FALSE;
}
