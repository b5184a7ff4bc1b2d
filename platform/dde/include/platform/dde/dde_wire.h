#pragma once
// The messages of a DDE conversation on the local socket, and the reader that
// cuts them out of the byte stream. A frame is a 32-bit little-endian body
// length followed by the body: one kind byte, then the kind's fields. Texts
// are a 16-bit length and their bytes, data a 32-bit length and its bytes.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Longest body a peer may send; a frame announcing more ends the conversation.
inline constexpr std::uint32_t kDdeMaxBody = 64 * 1024;

enum class tDdeKind : std::uint8_t {
    Connect = 1,     // service, topic
    Execute = 2,     // data
    Poke = 3,        // item, format, data
    Request = 4,     // item, format
    Disconnect = 5,  //
    Reply = 0x81,    // status, data
};

struct tDdeMessage {
    explicit tDdeMessage(tDdeKind of = tDdeKind::Disconnect) : kind(of) {}
    tDdeKind kind;
    std::string service;  // Connect
    std::string topic;    // Connect
    std::string item;     // Poke, Request
    std::uint32_t format = 0;
    std::uint32_t status = 0;        // Reply: the transaction's flags, or 1/0 for Connect
    std::vector<std::uint8_t> data;  // Execute, Poke, Reply
};

// The whole frame (length and body) of a message.
std::vector<std::uint8_t> ddeEncode(const tDdeMessage& message);
// The message of one body; nothing when the kind is unknown, a field runs
// past the end or bytes are left over.
std::optional<tDdeMessage> ddeDecode(const std::uint8_t* body, std::size_t size);

// Collects the bytes read from a socket and hands out whole bodies.
class tDdeFrameReader {
public:
    // False once a frame announced an empty body or one over kDdeMaxBody;
    // the stream is then broken and nothing more is taken.
    bool Append(const std::uint8_t* bytes, std::size_t size);
    // The next whole body, or nothing while it is incomplete.
    std::optional<std::vector<std::uint8_t>> Next();
    bool Broken() const { return m_broken; }

private:
    std::vector<std::uint8_t> m_bytes;
    std::size_t m_start = 0;
    bool m_broken = false;
};
