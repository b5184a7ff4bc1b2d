#pragma once
// A run of the site DXF writer's lines kept as their values, to be made
// into bytes away from the walk that gives them: each line's kind, code and
// value in order, with the most their bytes can come to, so that the room
// for them is taken before they are made.

#include <cstddef>
#include <cstring>
#include <memory>
#include <string_view>

// The most characters "%.3f" makes of a double.
inline constexpr std::size_t kDxfFixedRoom = 400;

class tSiteDxfBlock {
public:
    bool Empty() const { return m_used == 0; }

    // Each line kept gives whether the block is now full: most blocks end
    // at about 256 KB of bytes for points and lines.
    bool Code(int code) { return Put(kCode, code, kCodeRoom); }
    bool Int(int value) { return Put(kInt, value, kIntRoom); }
    bool Real(double value) { return Put(kReal, value, kRealRoom); }
    bool PairInt(int code, int value) { return PutPair(kPairInt, code, value, kCodeRoom + kIntRoom); }
    bool PairReal(int code, double value) { return PutPair(kPairReal, code, value, kCodeRoom + kRealRoom); }
    // Whole lines as they stand, or a value's text, each line break in it
    // made "_", and its line end.
    bool Lines(std::string_view lines) { return PutText(kLines, lines); }
    bool Text(std::string_view text) { return PutText(kText, text); }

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
    static constexpr std::size_t kRealRoom = kDxfFixedRoom + 2;  // the longest fixed real and its line end

    template <class Value>
    bool Put(Kind kind, Value value, std::size_t most) {
        char* at = Room(1 + sizeof value);
        at[0] = kind;
        std::memcpy(at + 1, &value, sizeof value);
        return Ended(most);
    }
    template <class Value>
    bool PutPair(Kind kind, int code, Value value, std::size_t most) {
        char* at = Room(1 + sizeof code + sizeof value);
        at[0] = kind;
        std::memcpy(at + 1, &code, sizeof code);
        std::memcpy(at + 1 + sizeof code, &value, sizeof value);
        return Ended(most);
    }
    bool PutText(Kind kind, std::string_view text);
    bool Ended(std::size_t most) {
        m_most += most;
        return m_most >= kFullAt;
    }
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

// "%.3f" of value into out (room for kDxfFixedRoom characters), the end
// returned.
char* dbfDxfFixed3(double value, char* out);
// The line of a group code, "%3d" and CRLF, at at; its end returned (at
// most 13 characters).
char* dbfDxfCodeLine(int code, char* at);
// size characters from from to to, each line break made "_": one inside a
// value would end its line early, and every code after it would be read
// out of step.
void dbfDxfCopyClean(const char* from, std::size_t size, char* to);
