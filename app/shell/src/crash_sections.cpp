// The sections of the error log: the machine, the registers, the code bytes,
// the raw stack, the backtrace and the mapped modules with their versions.

#include <execinfo.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/utsname.h>
#include <ucontext.h>
#include <unistd.h>

#include <ctime>

#include "crash_log.h"
#include "crash_sections.h"
#include "shell/module_version.h"

namespace crash {

namespace {

// 768 rows of 16 bytes at most.
constexpr std::size_t kStackDumpBytes = 12288;
// The user address space of a 47-bit x86-64 (or 48-bit arm64) process, in MiB.
constexpr unsigned long kAddressSpaceMBytes = 128UL * 1024 * 1024;

// 1024 kB gives 1 and 1025 kB gives 2, while 0 stays 0 because the added 0xFFFFF is one byte short
// of a mebibyte.
unsigned long MBytes(unsigned long kiloBytes) {
    // Rounded up to whole mebibytes.
    return (kiloBytes * 1024 + 0xFFFFF) >> 20;
}

// Holds one /proc file at a time; each read overwrites the last, so the numbers must be taken out
// before the next file is read.
char gProcText[16384];

}  // namespace

// One shared object, zeroed before use, so fields not yet filled read as empty strings and zeros.
Facts& InstalledFacts() {
    static Facts facts{};
    return facts;
}

// context must be the ucontext_t that a signal handler receives as its third argument; it is not
// checked for null. On other processors the result is 0.
std::uintptr_t ProgramCounter(const void* context) {
    const auto* uc = static_cast<const ucontext_t*>(context);
#if defined(__x86_64__)
    return static_cast<std::uintptr_t>(uc->uc_mcontext.gregs[REG_RIP]);
#elif defined(__aarch64__)
    return static_cast<std::uintptr_t>(uc->uc_mcontext.pc);
#else
    (void)uc;
    return 0;
#endif
}

std::uintptr_t StackPointer(const void* context) {
    const auto* uc = static_cast<const ucontext_t*>(context);
#if defined(__x86_64__)
    return static_cast<std::uintptr_t>(uc->uc_mcontext.gregs[REG_RSP]);
#elif defined(__aarch64__)
    return static_cast<std::uintptr_t>(uc->uc_mcontext.sp);
#else
    (void)uc;
    return 0;
#endif
}

unsigned CodeSegment(const void* context) {
#if defined(__x86_64__)
    const auto* uc = static_cast<const ucontext_t*>(context);
    // Linux packs four 16-bit selectors into this one register slot, with CS lowest:
    // 0x002b000000000033 gives 0x33.
    return static_cast<unsigned>(uc->uc_mcontext.gregs[REG_CSGSFS] & 0xFFFF);
#else
    (void)context;
    return 0;
#endif
}

bool FaultWasWrite(const void* context) {
#if defined(__x86_64__)
    const auto* uc = static_cast<const ucontext_t*>(context);
    // Bit 1 of the x86 page-fault error code marks a write: code 6 gives true, code 4 false. Where
    // there is no such code, false does not prove a read.
    return (uc->uc_mcontext.gregs[REG_ERR] & 2) != 0;
#else
    (void)context;
    return false;
#endif
}

void WriteSystemInfo(int fd) {
    const Facts& facts = InstalledFacts();
    WriteLogText(fd, "Running Terravane %s.\r\n\r\n", facts.version);
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    char time[64];
    FormatFileTime(time, sizeof time, now.tv_sec);
    WriteLogText(fd, "Error occurred at %s.\r\n", time);
    char program[4096];
    const ssize_t length = ::readlink("/proc/self/exe", program, sizeof program - 1);
    // readlink adds no zero, and on failure returns -1; the choice of 0 then leaves an empty
    // string instead of writing before the array.
    program[length > 0 ? length : 0] = 0;
    WriteLogText(fd, "%s, run by %s.\r\n", length > 0 ? program : "Unknown",
                 facts.userName[0] ? facts.userName : "Unknown");
    utsname system{};
    const bool named = ::uname(&system) == 0;
    WriteLogText(fd, "Operating system:  %s (%s).\r\n", named ? system.sysname : "unknown system",
                 named ? system.release : "");
    WriteLogText(fd, "%d processor(s), type %s.\r\n", facts.processors, named ? system.machine : "unknown");
    unsigned long total = 0, available = 0, swapTotal = 0, swapFree = 0, used = 0;
    if (ReadSmallFile("/proc/meminfo", gProcText, sizeof gProcText) > 0) {
        total = NumberAfter(gProcText, "MemTotal:");
        available = NumberAfter(gProcText, "MemAvailable:");
        swapTotal = NumberAfter(gProcText, "SwapTotal:");
        swapFree = NumberAfter(gProcText, "SwapFree:");
    }
    if (ReadSmallFile("/proc/self/status", gProcText, sizeof gProcText) > 0)
        used = MBytes(NumberAfter(gProcText, "VmSize:"));
    // Multiplying before dividing keeps the integer percentage: 16000 kB total with 4000 available
    // gives 12000 * 100 / 16000 = 75. A total of 0, when /proc/meminfo could not be read, must not
    // reach the division.
    WriteLogText(fd, "%d%% memory in use.\r\n",
                 total ? static_cast<int>((total - available) * 100 / total) : 0);
    WriteLogText(fd, "%lu MBytes physical memory.\r\n", MBytes(total));
    WriteLogText(fd, "%lu MBytes physical memory free.\r\n", MBytes(available));
    WriteLogText(fd, "%lu MBytes paging file.\r\n", MBytes(swapTotal));
    WriteLogText(fd, "%lu MBytes paging file free.\r\n", MBytes(swapFree));
    WriteLogText(fd, "%lu MBytes user address space.\r\n", kAddressSpaceMBytes);
    WriteLogText(fd, "%lu MBytes user address space free.\r\n", kAddressSpaceMBytes - used);
}

void WriteRegisters(int fd, const void* context) {
    WriteLogText(fd, "\r\n");
    WriteLogText(fd, "Context:\r\n");
#if defined(__x86_64__)
    const greg_t* r = static_cast<const ucontext_t*>(context)->uc_mcontext.gregs;
    auto u = [](greg_t value) { return static_cast<unsigned long>(value); };
    WriteLogText(fd, "RDI:    0x%016lx  RSI: 0x%016lx  RAX:   0x%016lx\r\n", u(r[REG_RDI]), u(r[REG_RSI]),
                 u(r[REG_RAX]));
    WriteLogText(fd, "RBX:    0x%016lx  RCX: 0x%016lx  RDX:   0x%016lx\r\n", u(r[REG_RBX]), u(r[REG_RCX]),
                 u(r[REG_RDX]));
    WriteLogText(fd, "RIP:    0x%016lx  RBP: 0x%016lx  SegCs: 0x%08x\r\n", u(r[REG_RIP]), u(r[REG_RBP]),
                 static_cast<unsigned>(u(r[REG_CSGSFS]) & 0xFFFF));
    // SS sits in the top 16 bits of the packed selectors. u() makes the value unsigned first, so
    // the shift brings in zeros.
    WriteLogText(fd, "EFlags: 0x%08x  RSP: 0x%016lx  SegSs: 0x%08x\r\n", static_cast<unsigned>(u(r[REG_EFL])),
                 u(r[REG_RSP]), static_cast<unsigned>((u(r[REG_CSGSFS]) >> 48) & 0xFFFF));
#else
    WriteLogText(fd, "PC:     0x%016lx  SP:  0x%016lx\r\n",
                 static_cast<unsigned long>(ProgramCounter(context)),
                 static_cast<unsigned long>(StackPointer(context)));
#endif
}

void WriteCodeBytes(int fd, std::uintptr_t pc) {
    WriteLogText(fd, "\r\nBytes at CS:EIP:\r\n");
    for (std::uintptr_t i = 0; i < 16; ++i) {
        unsigned char byte = 0;
        if (ReadMemory(pc + i, &byte, 1))
            WriteLogText(fd, "%02x ", byte);
        else
            WriteLogText(fd, "?? ");
    }
}

void WriteStackDump(int fd, std::uintptr_t sp) {
    // The first line end closes the row of bytes that WriteCodeBytes leaves open.
    WriteLogText(fd, "\r\n\r\nStack:\r\n");
    Mapping stack{};
    char path[256];
    std::uintptr_t end = sp + kStackDumpBytes;
    // The dump stops where the stack's mapping ends. If sp lies in no mapping, the full length
    // stands and the first failed read ends the dump.
    if (MappingOf(sp, stack, path, sizeof path) && stack.end < end)
        end = stack.end;
    for (std::uintptr_t line = sp; line < end; line += 16) {
        unsigned words[4];
        int count = 0;
        // The last row may be short: with 8 bytes left, count ends at 2 and the two missing words
        // are padded with 9 blanks each, the width of "%08x ", to keep the text column aligned.
        for (; count < 4 && line + 4 * count + 4 <= end; ++count) {
            // Words already read for this row are dropped with it, as a row is written only once
            // it is complete.
            if (!ReadMemory(line + 4 * count, &words[count], 4)) {
                WriteLogText(fd, "Exception encountered during stack dump.\r\n");
                return;
            }
        }
        if (count == 0)
            break;
        WriteLogText(fd, "0x%016lx: ", static_cast<unsigned long>(line));
        for (int i = 0; i < count; ++i)
            WriteLogText(fd, "%08x ", words[i]);
        for (int i = count; i < 4; ++i)
            WriteLogText(fd, "         ");
        char characters[17];
        for (int i = 0; i < count * 4; ++i) {
            // Taking the low byte first restores memory order on a little-endian processor: bytes
            // 61 62 63 64 read as the word 0x64636261 and show as "abcd".
            const unsigned char c = static_cast<unsigned char>(words[i / 4] >> (8 * (i % 4)));
            characters[i] = c >= 0x20 && c <= 0x7E ? static_cast<char>(c) : '.';
        }
        characters[count * 4] = 0;
        WriteLogText(fd, "%s\r\n", characters);
    }
    WriteLogText(fd, "\r\n");
}

void WriteBacktrace(int fd) {
    WriteLogText(fd, "Backtrace:\r\n");
    // backtrace_symbols_fd writes straight to fd, past the log buffer. Without this flush the
    // frames would land ahead of text that was logged before them.
    FlushLogText(fd);
    void* frames[64];
    // The library was loaded at installation, so nothing is loaded now.
    const int count = ::backtrace(frames, 64);
    ::backtrace_symbols_fd(frames, count, fd);
    WriteLogText(fd, "\r\n");
}

namespace {

// The module being gathered while the mappings go by. An empty path means none is open; end grows
// with each further mapping of the same file.
struct ModuleWalk {
    int fd;
    int number;
    char path[4096];
    std::uintptr_t base;
    std::uintptr_t end;
};

char gVersionStorage[16384];

// Cuts the path to size - 1 characters; size must be at least 1.
void CopyPath(char* target, const char* source, std::size_t size) {
    std::size_t i = 0;
    for (; source[i] && i + 1 < size; ++i)
        target[i] = source[i];
    target[i] = 0;
}

bool SamePath(const char* a, const char* b) {
    for (; *a && *a == *b; ++a, ++b) {
    }
    // Equal only if both strings ended together: "lib" against "lib2" leaves a zero and '2' here.
    return *a == *b;
}

// A file that cannot be opened, for instance one deleted since it was loaded, still gets its
// entry, with size 0 and an empty time.
void WriteModuleInfo(ModuleWalk& walk) {
    int file = ::open(walk.path, O_RDONLY | O_CLOEXEC);
    long long size = 0;
    char time[64] = "";
    struct stat status {};
    if (file >= 0 && ::fstat(file, &status) == 0) {
        size = status.st_size;
        FormatFileTime(time, sizeof time, status.st_mtim.tv_sec);
    }
    if (file >= 0)
        ::close(file);
    WriteLogText(walk.fd, "Module %d\r\n", walk.number);
    WriteLogText(walk.fd, "%s\r\n", walk.path);
    // The size spans from the first mapping's start to the last one's end: 0x1000-0x3000 followed
    // by 0x3000-0x5000 gives 0x4000.
    WriteLogText(walk.fd, "Image Base: 0x%016lx  Image Size: 0x%08lx\r\n",
                 static_cast<unsigned long>(walk.base), static_cast<unsigned long>(walk.end - walk.base));
    WriteLogText(walk.fd, "File Size:  %-10ld  File Time:  %s\r\n", static_cast<long>(size), time);
    CModuleVersion version(walk.path, gVersionStorage, sizeof gVersionStorage);
    char company[200], product[200], description[200];
    version.GetCompanyName(company, sizeof company);
    version.GetProductName(product, sizeof product);
    version.GetFileDescription(description, sizeof description);
    WORD fileVersion[4], productVersion[4];
    version.GetFileVersion(fileVersion);
    version.GetProductVersion(productVersion);
    version.Release();
    WriteLogText(walk.fd, "Version Information:\r\n");
    WriteLogText(walk.fd, "   Company:    %s\r\n", company);
    WriteLogText(walk.fd, "   Product:    %s\r\n", product);
    WriteLogText(walk.fd, "   FileDesc:   %s\r\n", description);
    WriteLogText(walk.fd, "   FileVer:    %d.%d.%d.%d\r\n", fileVersion[0], fileVersion[1], fileVersion[2],
                 fileVersion[3]);
    WriteLogText(walk.fd, "   ProdVer:    %d.%d.%d.%d\r\n", productVersion[0], productVersion[1],
                 productVersion[2], productVersion[3]);
    WriteLogText(walk.fd, "\r\n");
}

}  // namespace

void WriteModuleList(int fd) {
    // Static because the path alone takes 4096 bytes, which a signal stack may not have to spare;
    // hence the reset on the next line for each call.
    static ModuleWalk walk;
    walk = ModuleWalk{};
    walk.fd = fd;
    ForEachMapping(
        [](const Mapping& mapping, void* data) {
            auto& walk = *static_cast<ModuleWalk*>(data);
            // Relies on the kernel listing mappings by address, so a module's segments follow one
            // another. A mapping with another path closes the module.
            if (walk.path[0] && SamePath(mapping.path, walk.path)) {
                walk.end = mapping.end;
                return true;
            }
            if (walk.path[0]) {
                WriteModuleInfo(walk);
                // Marks the module as written; otherwise the next mapping, or the check after the
                // walk, would write it again.
                walk.path[0] = 0;
            }
            // A module is a file's first mapping that starts with an ELF header.
            char magic[4];
            // The order matters: names such as "[stack]" and anonymous memory fail on the path,
            // and memory is read only for mappings at file offset 0.
            if (mapping.path[0] != '/' || mapping.offset != 0 || !ReadMemory(mapping.start, magic, 4) ||
                magic[0] != 0x7F || magic[1] != 'E' || magic[2] != 'L' || magic[3] != 'F')
                return true;
            ++walk.number;
            CopyPath(walk.path, mapping.path, sizeof walk.path);
            walk.base = mapping.start;
            walk.end = mapping.end;
            return true;
        },
        &walk);
    // The last module has no later mapping to close it, so it is written here.
    if (walk.path[0])
        WriteModuleInfo(walk);
}

}  // namespace crash
