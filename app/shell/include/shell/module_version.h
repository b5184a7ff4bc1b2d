#pragma once
// The version block of any file of the suite: its fixed version numbers and
// three descriptive texts. One short-lived object per file examined; its user
// calls Release when done. The crash handler gives it a buffer of its own, as
// nothing may be allocated while a fatal signal is handled.

#include <cstddef>

#include "platform/win/windefs.h"

class CModuleVersion {
public:
    static constexpr int kNameLength = 518;
    static constexpr int kTextLength = 519;

    explicit CModuleVersion(const char* fileName);
    // Reads the block into storage (of size bytes) instead of allocating.
    CModuleVersion(const char* fileName, char* storage, std::size_t size);

    bool Load();
    void Release();

    bool GetFileVersion(WORD version[4]) const;
    bool GetProductVersion(WORD version[4]) const;
    bool GetFileFlags(DWORD& flags) const;
    bool GetFileOS(DWORD& os) const;
    bool GetFileType(DWORD& type) const;
    bool GetFileSubtype(DWORD& subtype) const;
    // Zero-fill buffer, then at most size - 2 characters and a zero.
    bool GetCompanyName(char* buffer, std::size_t size) const;
    bool GetFileDescription(char* buffer, std::size_t size) const;
    bool GetProductName(char* buffer, std::size_t size) const;
    // The 52-byte fixed file information.
    bool GetFixedInfo(void* buffer) const;
    // A text of the block's first translation, cut to 519 characters.
    bool GetStringValue(const char* name, char* buffer) const;

private:
    void Clear(const char* fileName);

    char* m_block = nullptr;
    char* m_storage = nullptr;
    std::size_t m_storageSize = 0;
    char m_fileName[kNameLength + 1];
    WORD m_fileVersion[4];
    WORD m_productVersion[4];
    DWORD m_fileFlags;
    DWORD m_fileOS;
    DWORD m_fileType;
    DWORD m_fileSubtype;
    char m_companyName[kTextLength + 1];
    char m_productName[kTextLength + 1];
    char m_fileDescription[kTextLength + 1];
};
