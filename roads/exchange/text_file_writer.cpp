#include "exchange/text_file_writer.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "core/atomic_file.h"
#include "platform/win/paths.h"

std::string roadWriteTextFile(const std::string& path, const std::vector<std::string>& lines) {
    AtomicFile file(winLocalPath(path));
    FILE* stream = file.Open();
    bool written = stream != nullptr;
    for (const std::string& line : lines) {
        if (!written)
            break;
        written = std::fwrite(line.data(), 1, line.size(), stream) == line.size() &&
                  std::fputc('\n', stream) != EOF;
    }
    // An uncommitted file is removed when it goes.
    if (written && file.Commit())
        return {};
    return "Unable to write " + path + ":\n" + std::strerror(errno);
}
