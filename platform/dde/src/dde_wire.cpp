/*
 * Turns messages into frames and back, with all numbers low byte first. A frame is a four-byte
 * body length followed by the body: one byte of kind, then fields in an order that ddeEncode and
 * ddeDecode must share. A receiver puts bytes in through Append, takes whole bodies out through
 * Next and gives each to ddeDecode. Frames carry no marker to search for, so after a bad length
 * the next one cannot be found and the reader stays broken.
 */
#include "platform/dde/dde_wire.h"

namespace {

// 0x1234 goes out as the bytes 34 12.
void PutU16(std::vector<std::uint8_t>& out, std::uint16_t value) {
    out.push_back(static_cast<std::uint8_t>(value));
    out.push_back(static_cast<std::uint8_t>(value >> 8));
}

void PutU32(std::vector<std::uint8_t>& out, std::uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(static_cast<std::uint8_t>(value >> shift));
}

// Texts longer than a field holds are cut; no text of the service comes near it.
void PutText(std::vector<std::uint8_t>& out, const std::string& text) {
    // The prefix holds the cut size, so it always matches the bytes that follow: a text of 70000
    // bytes is sent as 65535.
    const std::size_t size = text.size() < 0xFFFF ? text.size() : 0xFFFF;
    PutU16(out, static_cast<std::uint16_t>(size));
    out.insert(out.end(), text.begin(), text.begin() + static_cast<std::ptrdiff_t>(size));
}

// Data takes a four-byte length where a text takes two, so it is not cut at 65535 bytes.
void PutData(std::vector<std::uint8_t>& out, const std::vector<std::uint8_t>& data) {
    PutU32(out, static_cast<std::uint32_t>(data.size()));
    out.insert(out.end(), data.begin(), data.end());
}

// The caller must make sure that four bytes are there. The casts come before the shifts because a
// byte of 0x80 or more, shifted by 24 as an int, would reach the sign bit. The bytes 05 01 00 00
// give 261.
std::uint32_t ReadU32(const std::uint8_t* at) {
    return static_cast<std::uint32_t>(at[0]) | static_cast<std::uint32_t>(at[1]) << 8 |
           static_cast<std::uint32_t>(at[2]) << 16 | static_cast<std::uint32_t>(at[3]) << 24;
}

// Reads fields from a body, failing once any runs past its end.
class tBodyReader {
public:
    // Keeps a pointer into the body without copying it, so the body must outlive the reader.
    tBodyReader(const std::uint8_t* body, std::size_t size) : m_at(body), m_left(size) {}

    bool U32(std::uint32_t& value) {
        if (m_left < 4)
            return false;
        value = ReadU32(m_at);
        Skip(4);
        return true;
    }
    bool Text(std::string& text) {
        if (m_left < 2)
            return false;
        // The length comes from the peer and is compared with what is left before a byte of text
        // is touched.
        const std::size_t size = static_cast<std::size_t>(m_at[0]) | static_cast<std::size_t>(m_at[1]) << 8;
        Skip(2);
        if (m_left < size)
            return false;
        text.assign(reinterpret_cast<const char*>(m_at), size);
        Skip(size);
        return true;
    }
    bool Data(std::vector<std::uint8_t>& data) {
        std::uint32_t size = 0;
        // A claimed length of 0xFFFFFFFF fails here, before any memory is taken for it.
        if (!U32(size) || m_left < size)
            return false;
        data.assign(m_at, m_at + size);
        Skip(size);
        return true;
    }
    bool AtEnd() const { return m_left == 0; }

private:
    void Skip(std::size_t count) {
        m_at += count;
        m_left -= count;
    }
    const std::uint8_t* m_at;
    std::size_t m_left;
};

}  // namespace

std::vector<std::uint8_t> ddeEncode(const tDdeMessage& message) {
    std::vector<std::uint8_t> body;
    body.push_back(static_cast<std::uint8_t>(message.kind));
    switch (message.kind) {
        case tDdeKind::Connect:
            PutText(body, message.service);
            PutText(body, message.topic);
            break;
        case tDdeKind::Execute:
            PutData(body, message.data);
            break;
        case tDdeKind::Poke:
            PutText(body, message.item);
            PutU32(body, message.format);
            PutData(body, message.data);
            break;
        case tDdeKind::Request:
            PutText(body, message.item);
            PutU32(body, message.format);
            break;
        case tDdeKind::Disconnect:
            break;
        case tDdeKind::Reply:
            PutU32(body, message.status);
            PutData(body, message.data);
            break;
    }
    std::vector<std::uint8_t> frame;
    // The length does not count its own four bytes. A Request for item "ab" has a body of 1 + 2 +
    // 2 + 4 = 9 bytes and makes a frame of 13.
    PutU32(frame, static_cast<std::uint32_t>(body.size()));
    frame.insert(frame.end(), body.begin(), body.end());
    return frame;
}

std::optional<tDdeMessage> ddeDecode(const std::uint8_t* body, std::size_t size) {
    if (body == nullptr || size == 0)
        return std::nullopt;
    tDdeMessage message;
    // The byte may match no known kind; then no case runs, read stays false and the message is
    // refused.
    message.kind = static_cast<tDdeKind>(body[0]);
    tBodyReader in(body + 1, size - 1);
    bool read = false;
    switch (message.kind) {
        case tDdeKind::Connect:
            read = in.Text(message.service) && in.Text(message.topic);
            break;
        case tDdeKind::Execute:
            read = in.Data(message.data);
            break;
        case tDdeKind::Poke:
            read = in.Text(message.item) && in.U32(message.format) && in.Data(message.data);
            break;
        case tDdeKind::Request:
            read = in.Text(message.item) && in.U32(message.format);
            break;
        case tDdeKind::Disconnect:
            read = true;
            break;
        case tDdeKind::Reply:
            read = in.U32(message.status) && in.Data(message.data);
            break;
    }
    // Bytes left over after the last field also refuse the message, so a field added to one side
    // only is noticed at once.
    if (!read || !in.AtEnd())
        return std::nullopt;
    return message;
}

// m_start marks the first byte not yet handed out. Bytes may arrive in pieces of any size, and a
// false means that the reader is broken for good.
bool tDdeFrameReader::Append(const std::uint8_t* bytes, std::size_t size) {
    if (m_broken)
        return false;
    // Drop what was handed out before the buffer grows again.
    if (m_start > 0 && m_start == m_bytes.size()) {
        m_bytes.clear();
        m_start = 0;
    }
    m_bytes.insert(m_bytes.end(), bytes, bytes + size);
    // The length is checked as soon as its four bytes are in, so an oversized frame is refused
    // before its body piles up in memory. Only the frame at m_start is looked at; Next checks the
    // one behind it.
    if (m_bytes.size() - m_start >= 4) {
        const std::uint32_t length = ReadU32(m_bytes.data() + m_start);
        if (length == 0 || length > kDdeMaxBody)
            m_broken = true;
    }
    return !m_broken;
}

std::optional<std::vector<std::uint8_t>> tDdeFrameReader::Next() {
    if (m_broken || m_bytes.size() - m_start < 4)
        return std::nullopt;
    const std::uint32_t length = ReadU32(m_bytes.data() + m_start);
    if (length == 0 || length > kDdeMaxBody) {
        m_broken = true;
        return std::nullopt;
    }
    // Written as a subtraction from what is held, which the test above keeps from going below
    // zero. An incomplete body leaves the buffer as it is for a later call.
    if (m_bytes.size() - m_start - 4 < length)
        return std::nullopt;
    const auto first = m_bytes.begin() + static_cast<std::ptrdiff_t>(m_start + 4);
    std::vector<std::uint8_t> body(first, first + length);
    // With bodies of 5 and 3 bytes the buffer holds 16; the first call moves m_start to 9 and the
    // second to 16, which empties the buffer.
    m_start += 4 + length;
    if (m_start == m_bytes.size()) {
        m_bytes.clear();
        m_start = 0;
    } else if (m_bytes.size() - m_start >= 4) {
        // Looking ahead lets Broken report a bad length right after this call. The good body in
        // front is still returned.
        const std::uint32_t following = ReadU32(m_bytes.data() + m_start);
        if (following == 0 || following > kDdeMaxBody)
            m_broken = true;
    }
    return body;
}
