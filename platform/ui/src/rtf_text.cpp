/*
 * Turns RTF bytes into paragraphs of uniformly formatted runs of UTF-8 text. Reader goes through
 * the bytes once: braces save and restore the formatting state, control words change it or produce
 * characters, and other bytes are text. Whatever produces text ends in Text, which drops it unless
 * the current group belongs to the document's body and otherwise adds it to the last paragraph.
 * ReadRtf runs a fresh Reader for each call, and RtfPlainText joins the result without its
 * formatting.
 */
#include "platform/ui/rtf_text.h"

#include <array>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

// Bounds the stack of saved states: 1000 groups may be open at once, and one more makes the file
// damaged.
constexpr std::size_t kMaxDepth = 1000;

// Code page 1252's characters 0x80 to 0x9F (0: unassigned, shown as U+FFFD).
constexpr std::array<std::uint16_t, 32> kCp1252High = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// Zero, surrogate halves and codes above 0x10FFFF become U+FFFD, so the text never holds a zero
// byte that would end it early as a C string. U+20AC takes the three-byte branch and gives E2 82
// AC.
void AppendUtf8(std::string& text, std::uint32_t code) {
    if (code == 0 || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF)
        code = 0xFFFD;
    if (code < 0x80) {
        text += static_cast<char>(code);
    } else if (code < 0x800) {
        text += static_cast<char>(0xC0 | (code >> 6));
        text += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        text += static_cast<char>(0xE0 | (code >> 12));
        text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        text += static_cast<char>(0xF0 | (code >> 18));
        text += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// Outside 0x80 to 0x9F the code page agrees with Unicode and the byte is the code itself. 0x93
// looks up entry 19 and gives U+201C, a left double quote.
std::uint32_t FromCp1252(unsigned char byte) {
    if (byte >= 0x80 && byte < 0xA0)
        return kCp1252High[byte - 0x80] != 0 ? kCp1252High[byte - 0x80] : 0xFFFD;
    return byte;
}

// Where the current group's characters go: into the paragraphs, into the colour table, or nowhere.
enum class tDestination { text, colourTable, skipped };

// The part of the reader's state that belongs to a group. An opening brace saves a copy and the
// closing one brings it back, so a change of format, alignment or destination ends with its group.
struct tState {
    tRtfRun format;
    tRtfAlign align = tRtfAlign::left;
    tDestination destination = tDestination::text;
    int unicodeSkip = 1;  // \uc: characters standing in for each \u
};

// Names the groups whose contents are not body text. The match is exact, and Word then discards
// the text up to the group's closing brace, nested groups included, since they inherit the
// destination.
bool Skipped(std::string_view word) {
    static constexpr std::string_view kSkipped[] = {"fonttbl",
                                                    "stylesheet",
                                                    "info",
                                                    "pict",
                                                    "header",
                                                    "headerl",
                                                    "headerr",
                                                    "headerf",
                                                    "footer",
                                                    "footerl",
                                                    "footerr",
                                                    "footerf",
                                                    "footnote",
                                                    "object",
                                                    "fldinst",
                                                    "listtable",
                                                    "listoverridetable",
                                                    "rsidtbl",
                                                    "generator",
                                                    "themedata",
                                                    "colorschememapping",
                                                    "latentstyles",
                                                    "datastore",
                                                    "xmlnstbl",
                                                    "filetbl",
                                                    "revtbl",
                                                    "bkmkstart",
                                                    "bkmkend",
                                                    "nonshppict"};
    for (std::string_view skipped : kSkipped) {
        if (word == skipped)
            return true;
    }
    return false;
}

class Reader {
public:
    Reader(const char* data, std::size_t size, std::vector<tRtfParagraph>& paragraphs)
        : m_data(data), m_size(size), m_paragraphs(paragraphs) {}

    // Requires the RTF signature after optional white space, then reads up to the brace that
    // closes the first group; bytes after it are ignored. Input that stops with groups still open
    // is accepted as far as it goes, so a document cut short still yields its text.
    tRtfReadResult Read() {
        std::size_t at = 0;
        while (at < m_size &&
               (m_data[at] == ' ' || m_data[at] == '\r' || m_data[at] == '\n' || m_data[at] == '\t'))
            ++at;
        if (std::string_view(m_data + at, m_size - at).substr(0, 5) != "{\\rtf")
            return tRtfReadResult::notRtf;
        // One paragraph exists from the start, so that Text and Paragraph can use back() without a
        // test.
        m_paragraphs.assign(1, tRtfParagraph{});
        // Reading starts at the opening brace itself, so the document's own group is the first one
        // on the stack.
        m_at = at;
        while (m_at < m_size) {
            const char c = m_data[m_at++];
            if (c == '{') {
                if (m_stack.size() >= kMaxDepth)
                    return tRtfReadResult::damaged;
                m_stack.push_back(m_state);
                m_ignorableNext = false;
            } else if (c == '}') {
                if (m_stack.empty())
                    break;  // the document's own group closed
                m_state = m_stack.back();
                m_stack.pop_back();
                if (m_stack.empty())
                    break;
            } else if (c == '\\') {
                ControlWord();
            } else if (c != '\r' && c != '\n') {
                Character(static_cast<unsigned char>(c), false);
            }
        }
        m_paragraphs.back().align = m_state.align;
        // "a\par" leaves "a" and an empty paragraph, and the empty one is dropped. An empty
        // document keeps its single paragraph.
        if (m_paragraphs.size() > 1 && m_paragraphs.back().runs.empty())
            m_paragraphs.pop_back();  // the last paragraph mark ends the text
        return tRtfReadResult::ok;
    }

private:
    // Reads what follows a backslash: one symbol, or a word of up to 32 letters with an optional
    // number. In "\fs24 Text" the word is fs, the number is 24, and the single space after it
    // belongs to the control word, so the text begins at T.
    void ControlWord() {
        if (m_at >= m_size)
            return;
        const char first = m_data[m_at];
        if (!std::isalpha(static_cast<unsigned char>(first))) {
            ++m_at;
            Symbol(first);
            return;
        }
        const std::size_t start = m_at;
        while (m_at < m_size && m_at - start < 32 && std::isalpha(static_cast<unsigned char>(m_data[m_at])))
            ++m_at;
        const std::string_view word(m_data + start, m_at - start);
        bool hasNumber = false;
        bool negative = false;
        long number = 0;
        if (m_at < m_size && m_data[m_at] == '-') {
            negative = true;
            ++m_at;
        }
        for (int digits = 0; m_at < m_size && std::isdigit(static_cast<unsigned char>(m_data[m_at]));
             ++m_at) {
            // Digits past the ninth are consumed but not counted, which keeps the number within an
            // int.
            if (++digits <= 9)
                number = number * 10 + (m_data[m_at] - '0');
            hasNumber = true;
        }
        if (negative)
            number = -number;
        if (m_at < m_size && m_data[m_at] == ' ')
            ++m_at;
        Word(word, hasNumber, static_cast<int>(number));
    }

    void Symbol(char symbol) {
        switch (symbol) {
            case '*':
                // The next control word then marks its whole group as skipped, whichever word it
                // is.
                m_ignorableNext = true;
                break;
            case '\'':
                if (m_at + 2 <= m_size) {
                    const char hex[3] = {m_data[m_at], m_data[m_at + 1], 0};
                    char* end = nullptr;
                    const long value = std::strtol(hex, &end, 16);
                    // Both characters must be hex digits: "\'e9" gives byte 0xE9. Otherwise m_at
                    // stays where it is and they are read as ordinary text.
                    if (end == hex + 2) {
                        m_at += 2;
                        Character(static_cast<unsigned char>(value), true);
                    }
                }
                break;
            case '~':
                Code(0xA0);
                break;
            case '_':
                Code(0x2011);
                break;
            case '-':
                break;  // an optional hyphen
            case '\r':
            case '\n':
                // Means the same as \par. After a backslash and CR LF, the LF is dropped by Read,
                // so just one paragraph ends.
                Paragraph();
                break;
            default:
                Character(static_cast<unsigned char>(symbol), false);  // \\ \{ \}
        }
    }

    // Applies one control word to the current state or turns it into text. Words not listed have
    // no effect, and the text after them is kept.
    void Word(std::string_view word, bool hasNumber, int number) {
        // A switch such as \b is on when bare or with a nonzero number, and off as \b0.
        const bool on = !hasNumber || number != 0;
        tRtfRun& f = m_state.format;
        if (m_ignorableNext || Skipped(word)) {
            m_ignorableNext = false;
            m_state.destination = tDestination::skipped;
            return;
        }
        if (word == "colortbl") {
            m_state.destination = tDestination::colourTable;
            m_colours.clear();
            m_entry = RGB(0, 0, 0);
            m_entryGiven = false;
        } else if (word == "red" || word == "green" || word == "blue") {
            const int shift = word == "red" ? 0 : word == "green" ? 8 : 16;
            // A COLORREF keeps red in the lowest byte, then green, then blue; only the byte of the
            // named colour is replaced.
            m_entry = (m_entry & ~(0xFFu << shift)) | (static_cast<COLORREF>(number & 0xFF) << shift);
            m_entryGiven = true;
        } else if (word == "par") {
            Paragraph();
        } else if (word == "line") {
            Text("\n");
        } else if (word == "tab") {
            Text("\t");
        } else if (word == "emdash") {
            Code(0x2014);
        } else if (word == "endash") {
            Code(0x2013);
        } else if (word == "bullet") {
            Code(0x2022);
        } else if (word == "lquote" || word == "rquote") {
            Code(word == "lquote" ? 0x2018 : 0x2019);
        } else if (word == "ldblquote" || word == "rdblquote") {
            Code(word == "ldblquote" ? 0x201C : 0x201D);
        } else if (word == "u" && hasNumber) {
            // The number is written as a signed 16-bit value, so -3913 stands for 61623, which is
            // U+F0B7.
            Code(static_cast<std::uint32_t>(number < 0 ? number + 65536 : number));
            m_toSkip = m_state.unicodeSkip;
        } else if (word == "uc" && hasNumber) {
            m_state.unicodeSkip = number < 0 ? 0 : number;
        } else if (word == "b") {
            f.bold = on;
        } else if (word == "i") {
            f.italic = on;
        } else if (word == "ul") {
            f.underline = on;
        } else if (word == "ulnone") {
            f.underline = false;
        } else if (word == "fs" && hasNumber) {
            // Sizes outside 1 to 3276 half points fall back to 24, which is 12 points.
            f.halfPoints = number > 0 && number <= 3276 ? number : 24;
        } else if (word == "cf" && hasNumber) {
            // The colour is looked up now, so the table must come before its use. Entry 0 and
            // numbers beyond the table give black.
            f.colour = number > 0 && static_cast<std::size_t>(number) < m_colours.size()
                           ? m_colours[static_cast<std::size_t>(number)]
                           : RGB(0, 0, 0);
        } else if (word == "plain") {
            // Resets the character format and leaves the alignment alone; \pard below does the
            // reverse.
            f = tRtfRun{};
        } else if (word == "pard") {
            m_state.align = tRtfAlign::left;
        } else if (word == "ql" || word == "qc" || word == "qr" || word == "qj") {
            m_state.align = word == "ql"   ? tRtfAlign::left
                            : word == "qc" ? tRtfAlign::centre
                            : word == "qr" ? tRtfAlign::right
                                           : tRtfAlign::justify;
        }
    }

    void Character(unsigned char c, bool escaped) {
        if (m_state.destination == tDestination::colourTable) {
            if (c == ';') {
                // Each semicolon ends an entry. In "{\colortbl;\red255;}" the first adds black as
                // entry 0 and the second adds red as entry 1, which \cf1 then picks.
                m_colours.push_back(m_entryGiven ? m_entry : RGB(0, 0, 0));
                m_entry = RGB(0, 0, 0);
                m_entryGiven = false;
            }
            return;
        }
        if (m_toSkip > 0) {
            --m_toSkip;
            return;
        }
        if (!escaped && c == '\t') {
            Text("\t");
            return;
        }
        // Raw control bytes are dropped here; the same values written as escapes go on to Code.
        if (!escaped && c < 0x20)
            return;
        Code(c < 0x80 ? c : FromCp1252(c));
    }

    void Code(std::uint32_t code) {
        std::string text;
        AppendUtf8(text, code);
        Text(text);
    }

    // Adds text to the last run if its format matches the current one and starts a new run
    // otherwise. Switching bold on and off with no text between therefore splits nothing.
    void Text(const std::string& text) {
        if (m_state.destination != tDestination::text)
            return;
        m_toSkip = 0;
        std::vector<tRtfRun>& runs = m_paragraphs.back().runs;
        const tRtfRun& f = m_state.format;
        if (runs.empty() || runs.back().bold != f.bold || runs.back().italic != f.italic ||
            runs.back().underline != f.underline || runs.back().halfPoints != f.halfPoints ||
            runs.back().colour != f.colour) {
            runs.push_back(f);
            runs.back().text.clear();
        }
        runs.back().text += text;
    }

    // Closes the current paragraph with the alignment in force at its end, so \qc may come
    // anywhere before \par. The character format carries over into the next paragraph.
    void Paragraph() {
        if (m_state.destination != tDestination::text)
            return;
        m_paragraphs.back().align = m_state.align;
        m_paragraphs.emplace_back();
    }

    // Borrowed from the caller and not zero-terminated; reads must stay below m_size.
    const char* m_data;
    std::size_t m_size;
    std::size_t m_at = 0;
    std::vector<tRtfParagraph>& m_paragraphs;
    std::vector<tState> m_stack;
    tState m_state;
    std::vector<COLORREF> m_colours;
    COLORREF m_entry = RGB(0, 0, 0);
    bool m_entryGiven = false;
    bool m_ignorableNext = false;
    int m_toSkip = 0;
};

}  // namespace

// The output is emptied first and again on failure, so a caller never sees half-read paragraphs.
// Null data and empty input both count as not RTF.
tRtfReadResult ReadRtf(const char* data, std::size_t size, std::vector<tRtfParagraph>& paragraphs) {
    paragraphs.clear();
    if (data == nullptr)
        return tRtfReadResult::notRtf;
    const tRtfReadResult result = Reader(data, size, paragraphs).Read();
    if (result != tRtfReadResult::ok)
        paragraphs.clear();
    return result;
}

// CR LF goes between paragraphs, not after the last: "a" and "b" give "a\r\nb". A \line inside a
// paragraph stays a bare line feed.
std::string RtfPlainText(const std::vector<tRtfParagraph>& paragraphs) {
    std::string text;
    for (std::size_t i = 0; i < paragraphs.size(); ++i) {
        if (i > 0)
            text += "\r\n";
        for (const tRtfRun& run : paragraphs[i].runs)
            text += run.text;
    }
    return text;
}
