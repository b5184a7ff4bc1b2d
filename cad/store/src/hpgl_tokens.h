#pragma once
// The tokens of a plot file: the file read in blocks and cut into
// instructions at semicolons, line ends and the letters that start the next
// instruction; labels run to their terminator, whatever they hold.

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

class tHpglTokens {
public:
    enum class Read { Token, Full, End };
    static constexpr std::size_t kLongest = 10238;  // a longer token comes back Full

    tHpglTokens(std::FILE* file, char terminator);
    // The next token; End when the file is used up (a last token without its end is not used).
    Read Next();
    // Goes on filling the token as it stands (a long polyline-encoded one).
    Read Continue();
    std::string& Token() { return m_token; }
    // The file offset of the next byte not read.
    std::int64_t Offset() const { return m_blockStart + static_cast<std::int64_t>(m_position); }

private:
    Read Fill(bool continuing);
    bool NextByte(unsigned char& c);
    bool Splits() const;

    std::FILE* m_file;
    char m_terminator;
    std::vector<unsigned char> m_block;
    std::size_t m_position = 0, m_length = 0;
    std::int64_t m_blockStart = 0;
    int m_pushedBack = -1;
    bool m_labelEnded = false;
    bool m_continuing = false;
    std::string m_token;
};
