// Memo fields: the field holds the number of the block of the table's memo
// file (".dbt" beside it) where its text starts. dBase III memo files keep
// 512-byte blocks and end a text with 0x1A; dBase IV ones give the block
// size in their header and start each text with FF FF 08 00 and its length.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/win/paths.h"
#include "platform/xbase/xbase.h"
#include "table.h"

namespace {

constexpr std::uint32_t kDBase3Block = 512;
constexpr unsigned char kDBase4Memo = 0x8B;  // the table's version byte with dBase IV memos

std::uint32_t Little(const unsigned char* b, int bytes) {
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i)
        v = v << 8 | b[i];
    return v;
}

unsigned char TableVersion(const std::string& path) {
    std::ifstream table(path, std::ios::binary);
    char version = 0;
    table.get(version);
    return static_cast<unsigned char>(version);
}

// The text at block; nothing past the file's end is read, and a dBase III
// text only up to its end mark.
std::string MemoText(const std::string& tablePath, long block) {
    std::ifstream memo(winLocalPath(std::filesystem::path(tablePath).replace_extension(".dbt").string()),
                       std::ios::binary);
    unsigned char header[22] = {};
    if (!memo.read(reinterpret_cast<char*>(header), sizeof header))
        return {};
    const bool dBase4 = TableVersion(tablePath) == kDBase4Memo;
    const std::uint32_t size = dBase4 && Little(header + 20, 2) > 0 ? Little(header + 20, 2) : kDBase3Block;
    memo.seekg(0, std::ios::end);
    const std::uint64_t end = static_cast<std::uint64_t>(memo.tellg());
    const std::uint64_t start = static_cast<std::uint64_t>(block) * size;
    if (start >= end)
        return {};
    memo.seekg(static_cast<std::streamoff>(start));
    unsigned char lead[8] = {};
    const auto read =
        static_cast<std::size_t>(memo.read(reinterpret_cast<char*>(lead), sizeof lead).gcount());
    if (read == sizeof lead && lead[0] == 0xFF && lead[1] == 0xFF && lead[2] == 0x08 && lead[3] == 0x00) {
        // The length counts the eight bytes before the text.
        const std::uint64_t length = std::min<std::uint64_t>(Little(lead + 4, 4), end - start);
        std::string text(static_cast<std::size_t>(length > 8 ? length - 8 : 0), '\0');
        memo.read(text.data(), static_cast<std::streamsize>(text.size()));
        return text;
    }
    // A dBase IV block without its whole lead is damaged, not text.
    if (dBase4)
        return {};
    std::string text(reinterpret_cast<const char*>(lead), read);
    char chunk[4096];
    while (text.find('\x1A') == std::string::npos && memo.read(chunk, sizeof chunk).gcount() > 0)
        text.append(chunk, static_cast<std::size_t>(memo.gcount()));
    return text.substr(0, text.find('\x1A'));
}

}  // namespace

const char* f4memoStr(FIELD4St* field) {
    if (!field)
        return "";
    field->text.clear();
    if (field->type == 'M') {
        const std::string number(tvxbase::FieldText(field->data, *field));
        char* end = nullptr;
        const long block = std::strtol(number.c_str(), &end, 10);
        if (block > 0)
            field->text = MemoText(field->data->path, block);
    }
    return field->text.c_str();
}
