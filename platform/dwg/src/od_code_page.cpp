#include "platform/dwg/od_code_page.h"

#include <iconv.h>

#include <cctype>
#include <cerrno>
#include <string_view>
#include <utility>
#include <vector>

namespace {

// The characters of bytes 0x80 to 0x9F, which are not Latin-1's (0 where the byte holds none).
constexpr std::uint16_t kHighBytes[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

}  // namespace

char odCodePage1252(std::uint32_t codePoint) {
    if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF))
        return static_cast<char>(codePoint);
    for (unsigned i = 0; i < 32; ++i)
        if (kHighBytes[i] != 0 && kHighBytes[i] == codePoint)
            return static_cast<char>(0x80 + i);
    return '?';
}

namespace {

// The converter's name of a DXF code page; empty where the text stays as it is.
std::string ConverterName(const std::string& codePage) {
    std::string name;
    for (char c : codePage)
        name += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    static const std::pair<std::string_view, std::string_view> kPrefixes[] = {
        {"ANSI_", "CP"}, {"DOS", "CP"}, {"ISO8859-", "ISO-8859-"}};
    if (name == "ANSI_1252" || name == "ASCII")
        name.clear();
    else if (name == "KSC5601")
        name = "EUC-KR";
    for (const auto& [dxf, converter] : kPrefixes)
        if (std::string_view(name).substr(0, dxf.size()) == dxf) {
            name = std::string(converter).append(std::string_view(name).substr(dxf.size()));
            break;
        }
    return name;
}

bool Ascii(const std::string& text) {
    for (char c : text)
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    return true;
}

}  // namespace

std::string odCodePageToUtf8(const std::string& text, const std::string& codePage) {
    const std::string from = ConverterName(codePage);
    if (from.empty() || Ascii(text))
        return text;
    iconv_t cd = iconv_open("UTF-8", from.c_str());
    if (cd == reinterpret_cast<iconv_t>(-1))
        return text;
    std::string out;
    std::vector<char> input(text.begin(), text.end());
    char* in = input.data();
    std::size_t left = input.size();
    char buffer[256];
    while (left > 0) {
        char* o = buffer;
        std::size_t room = sizeof buffer;
        const std::size_t done = iconv(cd, &in, &left, &o, &room);
        out.append(buffer, static_cast<std::size_t>(o - buffer));
        if (done == static_cast<std::size_t>(-1) && errno != E2BIG) {
            // A byte the code page does not map (or a character cut at the end).
            out += '?';
            ++in;
            --left;
        }
    }
    // Some converters (1255, 1258) hold the last letter back until they know no
    // accent follows it: the end of the text gives it out.
    char* o = buffer;
    std::size_t room = sizeof buffer;
    iconv(cd, nullptr, nullptr, &o, &room);
    out.append(buffer, static_cast<std::size_t>(o - buffer));
    iconv_close(cd);
    return out;
}
