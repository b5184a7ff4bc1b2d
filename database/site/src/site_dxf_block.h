#pragma once
// A run of the site DXF writer's lines kept as their values, to be made
// into bytes away from the walk that gives them: each line's kind, code and
// value in order, with the most their bytes can come to, so that the room
// for them is taken before they are made.

#include <cstddef>
#include <cstring>
#include <memory>
#include <string_view>

class tSiteDxfBlock {
public:
    bool Empty() const { return m_used == 0; }
    // Most blocks end here, at about 256 KB of bytes for points and lines.
    bool Full() const { return m_most >= kFullAt; }

    void Code(int code) { Put(kCode, code, kCodeRoom); }
    void Int(int value) { Put(kInt, value, kIntRoom); }
    void Real(double value) { Put(kReal, value, kRealRoom); }
    void PairInt(int code, int value) { PutPair(kPairInt, code, value, kCodeRoom + kIntRoom); }
    void PairReal(int code, double value) { PutPair(kPairReal, code, value, kCodeRoom + kRealRoom); }
    // Whole lines as they stand, or a value's text, each line break in it
    // made "_", and its line end.
    void Lines(std::string_view lines) { PutText(kLines, lines); }
    void Text(std::string_view text) { PutText(kText, text); }

    // Takes the room the bytes can need: the one step of making them that
    // can fail, so the writer's own thread takes it.
    void MakeRoom();
    // The lines made into bytes in that room, where Bytes gives them until
    // Clear.
    void Make();
    std::string_view Bytes() const { return {m_bytes.get(), m_made}; }
    void Clear() { m_used = m_most = m_made = 0; }

private:
    enum Kind : char { kCode, kInt, kReal, kPairInt, kPairReal, kText, kLines };
    static constexpr std::size_t kFullAt = std::size_t{1} << 22;
    static constexpr std::size_t kCodeRoom = 13, kIntRoom = 13;
    static constexpr std::size_t kRealRoom = 402;  // the longest fixed real and its line end

    template <class Value>
    void Put(Kind kind, Value value, std::size_t most) {
        char* at = Room(1 + sizeof value);
        at[0] = kind;
        std::memcpy(at + 1, &value, sizeof value);
        m_most += most;
    }
    template <class Value>
    void PutPair(Kind kind, int code, Value value, std::size_t most) {
        char* at = Room(1 + sizeof code + sizeof value);
        at[0] = kind;
        std::memcpy(at + 1, &code, sizeof code);
        std::memcpy(at + 1 + sizeof code, &value, sizeof value);
        m_most += most;
    }
    void PutText(Kind kind, std::string_view text);
    // size more characters of values, their start returned.
    char* Room(std::size_t size) {
        if (m_room - m_used < size)
            Grow(size);
        char* const at = m_values.get() + m_used;
        m_used += size;
        return at;
    }
    void Grow(std::size_t size);

    std::unique_ptr<char[]> m_values;
    std::size_t m_used = 0, m_room = 0;
    std::size_t m_most = 0;
    std::unique_ptr<char[]> m_bytes;
    std::size_t m_bytesRoom = 0, m_made = 0;
};

// The line of a group code, "%3d" and CRLF, at at; its end returned (at
// most 13 characters).
char* dbfDxfCodeLine(int code, char* at);
// size characters from from to to, each line break made "_": one inside a
// value would end its line early, and every code after it would be read
// out of step.
void dbfDxfCopyClean(const char* from, std::size_t size, char* to);
