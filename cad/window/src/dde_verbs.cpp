// The DDE client verbs: a macro connects to another program's service, sends
// it command lines and data, and asks it for items. A conversation reaches
// the macro as a number: the number of the conversation in this library's
// table, so that a wrong number from a macro names no conversation at all.

#include <cstring>
#include <map>
#include <string>

#include "cad/base/macro_state.h"
#include "cad/base/message_boxes.h"
#include "cad/engine/cad_engine.h"
#include "cad/macro/compiled_run.h"
#include "cad/macro/live_verbs.h"
#include "cad/macro/next_token.h"
#include "cad/macro/verb_dispatcher.h"
#include "dde_instance_id.h"
#include "platform/dde/ddeml.h"

namespace {

constexpr int kMaxVariableName = 40;
constexpr int kMaxName = 256;
constexpr int kMaxText = 120;
constexpr int kMaxRequestVariable = 34;
constexpr std::size_t kMaxAnswer = 119;
constexpr DWORD kExecuteTimeoutMs = 2000;
constexpr DWORD kPokeTimeoutMs = 1000;
constexpr DWORD kRequestTimeoutMs = 2000;
constexpr const char* kNoResponse = "Server failed to respond to request";

std::map<int, HCONV>& Conversations() {
    static std::map<int, HCONV> conversations;
    return conversations;
}

// A string handle freed when it goes out of scope.
class tStringHandle {
public:
    explicit tStringHandle(const std::string& text)
        : m_handle(DdeCreateStringHandle(cadDdeInstance(), text.c_str(), CP_WINANSI)) {}
    ~tStringHandle() {
        if (m_handle != nullptr)
            DdeFreeStringHandle(cadDdeInstance(), m_handle);
    }
    tStringHandle(const tStringHandle&) = delete;
    tStringHandle& operator=(const tStringHandle&) = delete;
    HSZ Get() const { return m_handle; }

private:
    HSZ m_handle;
};

// Asks the conversation number; null when it names no open conversation.
bool AskConversation(tCadEngine& engine, HCONV& conversation) {
    double number = 0;
    if (engine.Commands().Prompts().AskDouble("Conversation handle", number) != 0)
        return false;
    const auto found = Conversations().find(static_cast<int>(number));
    conversation = found != Conversations().end() && found->first == number ? found->second : nullptr;
    return true;
}

int AskText(tCadEngine& engine, const char* prompt, std::string& text, int maxLength) {
    text.clear();
    return engine.Commands().Prompts().AskString(prompt, text, maxLength);
}

// The transaction's answer, its data handle freed; false when none came.
bool Transact(const std::string& text, HCONV conversation, HSZ item, UINT format, UINT type,
              DWORD timeoutMs) {
    DWORD result = 0;
    HDDEDATA answer =
        DdeClientTransaction(reinterpret_cast<const BYTE*>(text.c_str()), static_cast<DWORD>(text.size() + 1),
                             conversation, item, format, type, timeoutMs, &result);
    if (answer == nullptr)
        return false;
    DdeFreeDataHandle(answer);
    return true;
}

// The variable that receives a new conversation's number: in a compiled macro
// the operand's two codes (its kind and number), otherwise its name.
class tDestination {
public:
    int Ask(tCadEngine& engine) {
        m_compiled = cadMacroState().CompiledRunning != 0;
        if (!m_compiled)
            return AskText(engine, "Destination variable", m_name, kMaxVariableName);
        m_code = macReadCode();
        m_number = macReadCode();
        return 0;
    }
    void Store(int value) const {
        if (m_compiled)
            macSetNumberVariable(m_code, m_number, value);
        else
            macSetNumericVar(m_name.c_str(), value);
    }

private:
    bool m_compiled = false;
    int m_code = 0, m_number = 0;
    std::string m_name;
};

std::int32_t DdeConnectCommand(tCadEngine& engine) {
    tDestination variable;
    std::string server, topic;
    if (variable.Ask(engine) != 0 || AskText(engine, "Server name", server, kMaxName) != 0 ||
        AskText(engine, "Topic name", topic, kMaxName) != 0)
        return -1;
    const tStringHandle serverName(server), topicName(topic);
    HCONV conversation = DdeConnect(cadDdeInstance(), serverName.Get(), topicName.Get(), nullptr);
    int number = 0;
    if (conversation == nullptr) {
        DdeGetLastError(cadDdeInstance());
    } else {
        number = Conversations().empty() ? 1 : Conversations().rbegin()->first + 1;
        Conversations()[number] = conversation;
    }
    variable.Store(number);
    return number;
}

std::int32_t DdeDisconnectCommand(tCadEngine& engine) {
    HCONV conversation = nullptr;
    if (!AskConversation(engine, conversation) || conversation == nullptr)
        return FALSE;
    for (auto it = Conversations().begin(); it != Conversations().end(); ++it)
        if (it->second == conversation) {
            Conversations().erase(it);
            break;
        }
    return DdeDisconnect(conversation);
}

std::int32_t DdeExecuteCommand(tCadEngine& engine) {
    HCONV conversation = nullptr;
    std::string command;
    if (!AskConversation(engine, conversation) || AskText(engine, "Command", command, kMaxText) != 0)
        return -1;
    if (Transact(command, conversation, nullptr, 0, XTYP_EXECUTE, kExecuteTimeoutMs))
        return 0;
    // A server told to quit may close before it answers.
    if (command.find("quit") != std::string::npos)
        return 0;
    cadErrorBox("%s", kNoResponse);
    return -1;
}

std::int32_t DdePokeCommand(tCadEngine& engine) {
    HCONV conversation = nullptr;
    std::string item, data;
    if (!AskConversation(engine, conversation) || AskText(engine, "Item name", item, kMaxText) != 0 ||
        AskText(engine, "Data", data, kMaxText) != 0)
        return -1;
    const tStringHandle itemName(item);
    return Transact(data, conversation, itemName.Get(), CF_TEXT, XTYP_POKE, kPokeTimeoutMs) ? 0 : -1;
}

// The next word of the running command line, which names the variable of a
// request's answer; the read position moves past it.
std::string NextCommandWord() {
    tMacroState& state = cadMacroState();
    char word[kMaxRequestVariable + 1] = {};
    if (state.TextPos != nullptr) {
        const char* rest = cadNextToken(state.TextPos, word, sizeof word, nullptr);
        state.TextPos = rest != nullptr ? rest : state.TextPos + std::strlen(state.TextPos);
    }
    return word;
}

std::int32_t DdeRequestCommand(tCadEngine& engine) {
    HCONV conversation = nullptr;
    std::string item;
    if (!AskConversation(engine, conversation) || AskText(engine, "Item name", item, kMaxText) != 0)
        return -1;
    const tStringHandle itemName(item);
    if (itemName.Get() == nullptr) {
        cadErrorBox("Unable to create DDE string handle");
        return -1;
    }
    const std::string variable = NextCommandWord();
    DWORD result = 0;
    HDDEDATA answer = DdeClientTransaction(nullptr, 0, conversation, itemName.Get(), CF_TEXT, XTYP_REQUEST,
                                           kRequestTimeoutMs, &result);
    if (answer == nullptr) {
        cadErrorBox("%s", kNoResponse);
        return -1;
    }
    char text[kMaxAnswer + 1] = {};
    DdeGetData(answer, reinterpret_cast<BYTE*>(text), kMaxAnswer, 0);
    DdeFreeDataHandle(answer);
    macSetStringVar(variable.c_str(), text);
    return 0;
}

const tVerbRegistration kDdeVerbs{
    {"DDECONNECT", DdeConnectCommand},       {"DDEEXECUTE", DdeExecuteCommand},
    {"DDEDISCONNECT", DdeDisconnectCommand}, {"DDEPOKE", DdePokeCommand},
    {"DDEREQUEST", DdeRequestCommand},
};

}  // namespace
