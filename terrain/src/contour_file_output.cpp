#include "contour_file_output.h"

#include <fcntl.h>
#include <sys/types.h>
#include <unistd.h>

std::FILE* terrainOpenContourFileInPlace(const char* path) {
    const int fd = ::open(path, O_WRONLY | O_CREAT, 0666);
    if (fd < 0)
        return nullptr;
    std::FILE* file = ::fdopen(fd, "wb");
    if (file == nullptr)
        ::close(fd);
    return file;
}

bool terrainCutContourFile(std::FILE* file) {
    // Cut where the system's writes reached, however the last of them went,
    // as a file cut to nothing at its opening would end there.
    const bool flushed = std::fflush(file) == 0;
    const off_t end = ::lseek(::fileno(file), 0, SEEK_CUR);
    return end >= 0 && ::ftruncate(::fileno(file), end) == 0 && flushed;
}
