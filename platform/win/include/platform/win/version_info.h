#pragma once
// Version blocks: the section ".tv_version" that every file of the suite
// carries (the build writes it), read from the file on disk as the system's
// version-resource calls read a resource. The block holds the 52-byte fixed
// file information (root "\"), one translation ("\VarFileInfo\Translation")
// and the texts of that translation ("\StringFileInfo\040904b0\FileVersion").
// The calls use only open, pread and close on caller buffers, so a fatal
// signal's handler may use them with a full path.

#include "platform/win/windefs.h"

struct VS_FIXEDFILEINFO {
    DWORD dwSignature;
    DWORD dwStrucVersion;
    DWORD dwFileVersionMS;
    DWORD dwFileVersionLS;
    DWORD dwProductVersionMS;
    DWORD dwProductVersionLS;
    DWORD dwFileFlagsMask;
    DWORD dwFileFlags;
    DWORD dwFileOS;
    DWORD dwFileType;
    DWORD dwFileSubtype;
    DWORD dwFileDateMS;
    DWORD dwFileDateLS;
};
static_assert(sizeof(VS_FIXEDFILEINFO) == 52);

// The size of the file's version block, 0 when it has none. A name without a
// folder is looked for as the system would find a module: the program's own
// folder ("Terravane.exe" is the program file "terravane" there), then the
// libraries loaded in the process ("Core.dll" is "libCore.so"), without
// regard to case. *handle, when given, becomes 0.
DWORD GetFileVersionInfoSize(const char* fileName, DWORD* handle);
// Reads at most size bytes of the block into data; FALSE when there is none.
BOOL GetFileVersionInfo(const char* fileName, DWORD handle, DWORD size, void* data);
// The value at subBlock of a block read above: *value points into the block,
// *length is its size (characters for texts, bytes otherwise). FALSE when
// the block or the value is missing.
BOOL VerQueryValue(const void* block, const char* subBlock, void** value, UINT* length);
