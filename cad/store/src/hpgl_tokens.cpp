/*
 * Cuts an HPGL plot file into instructions, one token at a time. Next empties the token and Fill
 * appends bytes to it until a semicolon, a line feed or the first letter of the following
 * instruction ends it. NextByte supplies those bytes from a block buffer, but gives out a
 * pushed-back byte first. When Fill stops at the length limit the caller gets Full and can go on
 * with the same token through Continue.
 */
#include "hpgl_tokens.h"

#include <cctype>

namespace {

constexpr std::size_t kBlockSize = 10240;

// The token's letters are raised to capitals before the test but those of two are not, so two must
// be given in capitals; "lb" then matches "LB".
bool StartsWith(const std::string& token, const char* two) {
    return token.size() >= 2 && std::toupper(static_cast<unsigned char>(token[0])) == two[0] &&
           std::toupper(static_cast<unsigned char>(token[1])) == two[1];
}

}  // namespace

tHpglTokens::tHpglTokens(std::FILE* file, char terminator)
    : m_file(file), m_terminator(terminator), m_block(kBlockSize) {}

bool tHpglTokens::NextByte(unsigned char& c) {
    if (m_pushedBack >= 0) {
        c = static_cast<unsigned char>(m_pushedBack);
        m_pushedBack = -1;
        return true;
    }
    if (m_position == m_length) {
        // The start moves on by the old block's length before m_length is overwritten, which keeps
        // Offset counting from the beginning of the file.
        m_blockStart += static_cast<std::int64_t>(m_length);
        m_position = 0;
        m_length = std::fread(m_block.data(), 1, m_block.size(), m_file);
        if (m_length == 0)
            return false;
    }
    c = m_block[m_position++];
    return true;
}

// A letter after the first two characters starts the next instruction,
// except inside labels, polyline-encoded data and printer job lines.
bool tHpglTokens::Splits() const {
    // With "PU10,20PD", the second P finds "PU10,20" in the token and splits; the U did not, since
    // the token held only one character then.
    return m_token.size() >= 2 && !m_continuing && !StartsWith(m_token, "LB") && !StartsWith(m_token, "PE") &&
           !StartsWith(m_token, "@P");
}

tHpglTokens::Read tHpglTokens::Next() {
    m_token.clear();
    m_labelEnded = false;
    m_continuing = false;
    return Fill(false);
}

tHpglTokens::Read tHpglTokens::Continue() {
    // The token is kept, so a caller that has not shortened it through Token() gets Full again
    // after the next appended byte. Letters no longer split while m_continuing is set, because the
    // remaining text may not begin with its mnemonic.
    m_continuing = true;
    return Fill(true);
}

tHpglTokens::Read tHpglTokens::Fill(bool continuing) {
    unsigned char c = 0;
    while (NextByte(c)) {
        if (c == 0)
            c = ' ';
        const bool label = !continuing && StartsWith(m_token, "LB");
        if (label && !m_labelEnded) {
            // A label's text runs to its terminator, semicolons and line ends included.
            m_token += static_cast<char>(c);
            m_labelEnded = m_token.size() > 2 && static_cast<char>(c) == m_terminator;
        } else if (m_token.empty() && (c == ' ' || c == '"' || c == '.')) {
            continue;
        } else if (c == ';') {
            // One character is too short for an instruction, so a stray one is dropped and reading
            // goes on.
            if (m_token.size() >= 2)
                return Read::Token;
            m_token.clear();
            continue;
        } else if (c == '\n') {
            // Only a carriage return in front of the line feed goes with it.
            if (!m_token.empty() && m_token.back() == '\r')
                m_token.pop_back();
            if (m_token.size() >= 2)
                return Read::Token;
            m_token.clear();
            continue;
        } else if (label) {
            // The label has already ended, so this byte belongs to the next instruction and is
            // kept for the following call.
            m_pushedBack = c;
            return Read::Token;
        } else if (std::isalpha(c) && Splits()) {
            m_pushedBack = c;
            return Read::Token;
        } else {
            m_token += static_cast<char>(c);
        }
        if (m_token.size() >= kLongest)
            return Read::Full;
    }
    return Read::End;
}
