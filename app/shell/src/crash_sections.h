#pragma once
// The sections of the error log and the safe readers they share; all of it
// runs while a fatal signal is handled, so only system calls and static
// buffers are used.

#include <cstddef>
#include <cstdint>

namespace crash {

// What the handler takes at installation, as it cannot find it out safely later.
struct Facts {
    char usersFolder[4096];
    char settingsFile[4096];  // the maker's "vellmor.ini"
    char version[128];
    char userName[200];
    int processors;
    long utcOffset;  // seconds east of UTC
};
Facts& InstalledFacts();

// Copies size bytes from address; false where the memory cannot be read.
bool ReadMemory(std::uintptr_t address, void* target, std::size_t size);
// Reads a whole small file into buffer (a zero after it); the length, -1 on failure.
long ReadSmallFile(const char* path, char* buffer, std::size_t size);
// The number after key in text ("MemTotal:" in /proc/meminfo), 0 when missing.
unsigned long NumberAfter(const char* text, const char* key);
// The value of [section] key in an INI text, cut to limit characters; false when missing.
bool IniValue(const char* text, const char* section, const char* key, char* value, std::size_t limit);

// One line of /proc/self/maps.
struct Mapping {
    std::uintptr_t start;
    std::uintptr_t end;
    unsigned long offset;
    const char* path;  // "" for anonymous memory
};
// Calls visit for every mapping; visit returns false to stop.
void ForEachMapping(bool (*visit)(const Mapping&, void*), void* data);
// The mapping that holds address; false when none does.
bool MappingOf(std::uintptr_t address, Mapping& found, char* path, std::size_t pathSize);

// "%d/%d/%d %02d:%02d:%02d" of month, day, year and time of seconds since
// 1970 shifted by the UTC offset.
void FormatFileTime(char* buffer, std::size_t size, long long seconds);

void WriteSystemInfo(int fd);
void WriteRegisters(int fd, const void* context);
void WriteCodeBytes(int fd, std::uintptr_t pc);
void WriteStackDump(int fd, std::uintptr_t sp);
void WriteBacktrace(int fd);
void WriteModuleList(int fd);

// The program counter, stack pointer and code segment of a signal's context.
std::uintptr_t ProgramCounter(const void* context);
std::uintptr_t StackPointer(const void* context);
unsigned CodeSegment(const void* context);
// Whether the faulting access of a SIGSEGV was a write.
bool FaultWasWrite(const void* context);

}  // namespace crash
