/*
 * Serves the Windows version calls from a block held in a section of an ELF file. A name is first
 * resolved to a file, then the section table is searched for the block, whose place and size drive
 * both the size call and the copy. VerQueryValue works on the copied bytes alone and opens no
 * file. The block holds a magic, its total size, the fixed info, a translation and then
 * zero-terminated name and value texts. Callers ask for the size, copy the block into a buffer of
 * that size and then query it.
 */
#include "platform/win/version_info.h"

#include <dirent.h>
#include <elf.h>
#include <fcntl.h>
#include <link.h>
#include <strings.h>
#include <unistd.h>

#include <cstring>
#include <string>

namespace {

constexpr char kSectionName[] = ".tv_version";
constexpr DWORD kHeaderSize = 4 + 4 + sizeof(VS_FIXEDFILEINFO) + 4;
constexpr DWORD kLargestBlock = 64 * 1024;

struct BlockPlace {
    off_t offset = 0;
    DWORD size = 0;
};

// A short read counts as a failure, so callers never work on a half-filled structure.
bool ReadAt(int fd, void* buffer, size_t size, off_t offset) {
    return ::pread(fd, buffer, size, offset) == static_cast<ssize_t>(size);
}

// The block's place in an ELF file; size 0 when the file has none.
BlockPlace FindBlock(int fd) {
    Elf64_Ehdr header;
    // Demanding the exact entry size lets the table be indexed by sizeof below. The last test also
    // turns away a file with no sections, as 0 >= 0.
    if (!ReadAt(fd, &header, sizeof header, 0) || std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 ||
        header.e_ident[EI_CLASS] != ELFCLASS64 || header.e_shentsize != sizeof(Elf64_Shdr) ||
        header.e_shstrndx >= header.e_shnum)
        return {};
    Elf64_Shdr names;
    if (!ReadAt(fd, &names, sizeof names, header.e_shoff + header.e_shstrndx * sizeof(Elf64_Shdr)))
        return {};
    for (unsigned i = 0; i < header.e_shnum; ++i) {
        Elf64_Shdr section;
        // The array has room for the terminator and the comparison includes it, so a longer name
        // that merely starts the same way does not match.
        char name[sizeof kSectionName] = {};
        if (!ReadAt(fd, &section, sizeof section, header.e_shoff + i * sizeof(Elf64_Shdr)))
            return {};
        if (section.sh_name >= names.sh_size || section.sh_type != SHT_PROGBITS ||
            !ReadAt(fd, name, sizeof name, names.sh_offset + section.sh_name) ||
            std::memcmp(name, kSectionName, sizeof name) != 0)
            continue;
        char magic[4];
        DWORD size = 0;
        // The block states its own size, which may be less than the section's. A section of the
        // right name with unfit contents ends the search as if there were no block.
        if (section.sh_size < kHeaderSize || !ReadAt(fd, magic, 4, section.sh_offset) ||
            std::memcmp(magic, "TVVB", 4) != 0 || !ReadAt(fd, &size, 4, section.sh_offset + 4) ||
            size < kHeaderSize || size > section.sh_size || size > kLargestBlock)
            return {};
        return {static_cast<off_t>(section.sh_offset), size};
    }
    return {};
}

// "Core.dll" -> "core", "Terravane.exe" -> "terravane".
std::string StemOf(const char* name) {
    std::string stem = name;
    const size_t dot = stem.rfind('.');
    // A dot in first place is no extension here, so ".exe" stays whole instead of becoming an
    // empty stem.
    if (dot != std::string::npos && dot > 0 &&
        (::strcasecmp(stem.c_str() + dot, ".exe") == 0 || ::strcasecmp(stem.c_str() + dot, ".dll") == 0))
        stem.resize(dot);
    return stem;
}

// "libCore.so" or "libCore.so.6" -> "Core"; empty for other names.
std::string LibraryStem(const std::string& file) {
    const size_t so = file.find(".so");
    // In "libCore.so.6" the ".so" is at 7, which gives 4 characters from 3, "Core". In "lib.so" it
    // is at 3, leaving no stem, so the result is empty.
    if (file.rfind("lib", 0) != 0 || so == std::string::npos || so <= 3)
        return {};
    return file.substr(3, so - 3);
}

std::string ProgramFolder() {
    char path[4096];
    // readlink writes no terminator, so the string is built from the returned length.
    const ssize_t length = ::readlink("/proc/self/exe", path, sizeof path - 1);
    if (length <= 0)
        return {};
    std::string folder(path, static_cast<size_t>(length));
    // The trailing slash is kept because FindInFolder appends the entry name directly.
    return folder.substr(0, folder.rfind('/') + 1);
}

std::string FindInFolder(const std::string& folder, const char* name, const std::string& stem) {
    std::string found;
    if (DIR* dir = ::opendir(folder.c_str())) {
        while (const dirent* entry = ::readdir(dir)) {
            // Case is ignored, so "Terravane.exe" finds a file called "terravane". If several
            // entries match, the first one readdir returns wins.
            if (::strcasecmp(entry->d_name, name) == 0 || ::strcasecmp(entry->d_name, stem.c_str()) == 0) {
                found = folder + entry->d_name;
                break;
            }
        }
        ::closedir(dir);
    }
    return found;
}

std::string FindLoadedLibrary(const std::string& stem) {
    // The callback is a plain function pointer and can capture nothing, so the stem and the result
    // travel through this struct.
    struct Search {
        const std::string* stem;
        std::string found;
    } search{&stem, {}};
    ::dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* data) {
            auto* search = static_cast<Search*>(data);
            const char* path = info->dlpi_name;
            const char* slash = path ? std::strrchr(path, '/') : nullptr;
            // Objects listed without a path, as the main program is, are passed over.
            if (!slash)
                return 0;
            if (::strcasecmp(LibraryStem(slash + 1).c_str(), search->stem->c_str()) != 0)
                return 0;
            search->found = path;
            // A nonzero return stops the walk at the first match.
            return 1;
        },
        &search);
    return search.found;
}

// The file a name stands for: itself when it has a folder.
std::string ResolveFile(const char* fileName) {
    if (std::strchr(fileName, '/'))
        return fileName;
    const std::string stem = StemOf(fileName);
    // A file beside the program takes precedence over a loaded library of the same stem.
    std::string found = FindInFolder(ProgramFolder(), fileName, stem);
    return found.empty() ? FindLoadedLibrary(stem) : found;
}

// Opens the file a name stands for and finds its block; -1 when none.
int OpenBlock(const char* fileName, BlockPlace& place) {
    if (!fileName || !*fileName)
        return -1;
    int fd = -1;
    if (std::strchr(fileName, '/')) {
        fd = ::open(fileName, O_RDONLY | O_CLOEXEC);
    } else {
        const std::string file = ResolveFile(fileName);
        fd = file.empty() ? -1 : ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    }
    if (fd < 0)
        return -1;
    // On success the open descriptor passes to the caller, who must close it; without a block it
    // is closed here.
    place = FindBlock(fd);
    if (place.size == 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

}  // namespace

DWORD GetFileVersionInfoSize(const char* fileName, DWORD* handle) {
    if (handle)
        *handle = 0;
    BlockPlace place;
    const int fd = OpenBlock(fileName, place);
    if (fd < 0)
        return 0;
    ::close(fd);
    return place.size;
}

// The file is resolved and searched afresh, so nothing is carried over from the size call and the
// handle is not needed.
BOOL GetFileVersionInfo(const char* fileName, DWORD /*handle*/, DWORD size, void* data) {
    if (!data || size == 0)
        return FALSE;
    BlockPlace place;
    const int fd = OpenBlock(fileName, place);
    if (fd < 0)
        return FALSE;
    const DWORD wanted = size < place.size ? size : place.size;
    const bool read = ReadAt(fd, data, wanted, place.offset);
    ::close(fd);
    return read ? TRUE : FALSE;
}

// The pointers handed back lead into the block itself, so they hold only as long as the caller
// keeps that buffer.
BOOL VerQueryValue(const void* block, const char* subBlock, void** value, UINT* length) {
    if (!block || !subBlock || !value || !length)
        return FALSE;
    const char* bytes = static_cast<const char*>(block);
    DWORD size = 0;
    // Copied out byte by byte because the caller's buffer need not be aligned for a DWORD.
    std::memcpy(&size, bytes + 4, 4);
    if (std::memcmp(bytes, "TVVB", 4) != 0 || size < kHeaderSize)
        return FALSE;
    DWORD translation = 0;
    std::memcpy(&translation, bytes + 8 + sizeof(VS_FIXEDFILEINFO), 4);
    if (std::strcmp(subBlock, "\\") == 0) {
        *value = const_cast<char*>(bytes + 8);
        *length = sizeof(VS_FIXEDFILEINFO);
        return TRUE;
    }
    if (::strcasecmp(subBlock, "\\VarFileInfo\\Translation") == 0) {
        // Zero stands for no translation, and the string queries below fail on it too.
        if (translation == 0)
            return FALSE;
        *value = const_cast<char*>(bytes + 8 + sizeof(VS_FIXEDFILEINFO));
        *length = 4;
        return TRUE;
    }
    constexpr char kStrings[] = "\\StringFileInfo\\";
    constexpr size_t kPrefix = sizeof kStrings - 1;
    // "%04x%04x" of language and code page, without the formatter.
    char language[9];
    // The language is in the low half but comes first in the text: 0x04B00409 becomes 0x040904B0
    // and is written "040904b0".
    const DWORD swapped = (translation << 16) | (translation >> 16);
    // The shift runs from 28 down to 0, taking the highest hex digit first.
    for (int i = 0; i < 8; ++i)
        language[i] = "0123456789abcdef"[(swapped >> (28 - 4 * i)) & 0xF];
    language[8] = 0;
    // The block has a single translation, so a query for another language fails. Hex digits match
    // in either case.
    if (translation == 0 || ::strncasecmp(subBlock, kStrings, kPrefix) != 0 ||
        ::strncasecmp(subBlock + kPrefix, language, 8) != 0 || subBlock[kPrefix + 8] != '\\')
        return FALSE;
    // Nine more characters are the eight digits and the backslash after them; the rest is the name
    // looked for.
    const char* wanted = subBlock + kPrefix + 9;
    // Texts are name and value pairs, each ending in a zero, to an empty name.
    const char* end = bytes + size;
    const char* text = bytes + kHeaderSize;
    while (text < end && *text) {
        const char* name = text;
        const char* nameEnd = static_cast<const char*>(std::memchr(name, 0, end - name));
        // A name must have at least one byte after its terminator, or the value would start
        // outside the block.
        if (!nameEnd || nameEnd + 1 >= end)
            return FALSE;
        const char* found = nameEnd + 1;
        const char* foundEnd = static_cast<const char*>(std::memchr(found, 0, end - found));
        if (!foundEnd)
            return FALSE;
        // The length set here counts the terminator, so the value "1.2" has length 4.
        if (::strcasecmp(name, wanted) == 0) {
            *value = const_cast<char*>(found);
            *length = static_cast<UINT>(foundEnd - found + 1);
            return TRUE;
        }
        text = foundEnd + 1;
    }
    return FALSE;
}
