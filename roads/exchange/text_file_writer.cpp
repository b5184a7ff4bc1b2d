/*
 * Joins lines into one text and hands it to an AtomicFile, which is committed only after every
 * byte has been accepted.
 */
#include "exchange/text_file_writer.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "core/atomic_file.h"
#include "platform/win/paths.h"

std::string roadWriteText(const std::string& path, std::string_view text) {
    AtomicFile file(winLocalPath(path));
    FILE* stream = file.Open();
    // Empty text writes 0 of 0 bytes and still counts as written.
    const bool written = stream != nullptr && std::fwrite(text.data(), 1, text.size(), stream) == text.size();
    // An uncommitted file is removed when it goes.
    if (written && file.Commit())
        return {};
    // Built before the file's destructor runs, so its cleanup cannot change errno here.
    return "Unable to write " + path + ":\n" + std::strerror(errno);
}

std::string roadWriteTextFile(const std::string& path, const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines)
        text.append(line).push_back('\n');
    return roadWriteText(path, text);
}
