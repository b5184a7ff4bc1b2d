/*
 * Reads a module's version resource on construction and keeps the results in plain members. Clear
 * stores the name and zeroes the results, then Load fetches the raw block, copies the fixed
 * numbers and looks up three texts; the getters just copy members out. The block lives in the
 * caller's storage or on the heap, and both lookup methods need it to be loaded first. The
 * constructors do not pass on Load's result: after a failure the zeros and empty texts of Clear
 * remain.
 */
#include "shell/module_version.h"

#include <cstring>
#include <new>

#include "platform/win/version_info.h"

namespace {

// Copies at most limit characters and a zero.
void CopyCut(char* target, const char* source, std::size_t limit) {
    std::size_t i = 0;
    for (; i < limit && source[i]; ++i)
        target[i] = source[i];
    // The zero may land at target[limit], so the target needs limit + 1 bytes.
    target[i] = 0;
}

bool CopyText(const char* text, char* buffer, std::size_t size) {
    if (!buffer || size == 0)
        return false;
    std::memset(buffer, 0, size);
    // One byte besides the zero is held back: a buffer of 10 takes at most 8 characters, and one
    // of 1 or 2 stays empty.
    if (size >= 2)
        CopyCut(buffer, text, size - 2);
    return true;
}

// Writes four digits, the high one first, and moves at past them without ending the text: 0x0409
// gives 0409.
void AppendHex4(char*& at, unsigned value) {
    for (int shift = 12; shift >= 0; shift -= 4)
        *at++ = "0123456789abcdef"[(value >> shift) & 0xF];
}

}  // namespace

CModuleVersion::CModuleVersion(const char* fileName) {
    Clear(fileName);
    Load();
}

CModuleVersion::CModuleVersion(const char* fileName, char* storage, std::size_t size)
    : m_storage(storage), m_storageSize(size) {
    Clear(fileName);
    Load();
}

void CModuleVersion::Clear(const char* fileName) {
    m_fileName[0] = 0;
    if (fileName)
        CopyCut(m_fileName, fileName, kNameLength);
    std::memset(m_fileVersion, 0, sizeof m_fileVersion);
    std::memset(m_productVersion, 0, sizeof m_productVersion);
    m_fileFlags = m_fileOS = m_fileType = m_fileSubtype = 0;
    m_companyName[0] = m_productName[0] = m_fileDescription[0] = 0;
}

bool CModuleVersion::Load() {
    Release();
    DWORD handle = 0;
    const DWORD size = GetFileVersionInfoSize(m_fileName, &handle);
    if (size == 0)
        return false;
    if (m_storage) {
        // The block takes one byte beyond the reported size, so that zeroing it leaves a closing
        // zero after the data.
        if (size + 1 > m_storageSize)
            return false;
        m_block = m_storage;
    } else {
        m_block = new (std::nothrow) char[size + 1];
        if (!m_block)
            return false;
    }
    std::memset(m_block, 0, size + 1);
    if (!GetFileVersionInfo(m_fileName, handle, size, m_block))
        return false;
    VS_FIXEDFILEINFO fixed;
    if (!GetFixedInfo(&fixed))
        return false;
    // Each 32-bit half packs two numbers, the major one on top: 0x00020005 gives 2 and 5.
    m_fileVersion[0] = HIWORD(fixed.dwFileVersionMS);
    m_fileVersion[1] = LOWORD(fixed.dwFileVersionMS);
    m_fileVersion[2] = HIWORD(fixed.dwFileVersionLS);
    m_fileVersion[3] = LOWORD(fixed.dwFileVersionLS);
    m_productVersion[0] = HIWORD(fixed.dwProductVersionMS);
    m_productVersion[1] = LOWORD(fixed.dwProductVersionMS);
    m_productVersion[2] = HIWORD(fixed.dwProductVersionLS);
    m_productVersion[3] = LOWORD(fixed.dwProductVersionLS);
    m_fileFlags = fixed.dwFileFlags;
    m_fileOS = fixed.dwFileOS;
    m_fileType = fixed.dwFileType;
    m_fileSubtype = fixed.dwFileSubtype;
    // These results are not tested: a missing text stays empty and Load still succeeds.
    GetStringValue("CompanyName", m_companyName);
    GetStringValue("FileDescription", m_fileDescription);
    GetStringValue("ProductName", m_productName);
    return true;
}

void CModuleVersion::Release() {
    // Storage handed in by the caller is not owned here, so just a heap block is deleted.
    if (m_block != m_storage)
        delete[] m_block;
    m_block = nullptr;
}

bool CModuleVersion::GetFileVersion(WORD version[4]) const {
    std::memcpy(version, m_fileVersion, sizeof m_fileVersion);
    return true;
}

bool CModuleVersion::GetProductVersion(WORD version[4]) const {
    std::memcpy(version, m_productVersion, sizeof m_productVersion);
    return true;
}

bool CModuleVersion::GetFileFlags(DWORD& flags) const {
    flags = m_fileFlags;
    return true;
}

bool CModuleVersion::GetFileOS(DWORD& os) const {
    os = m_fileOS;
    return true;
}

bool CModuleVersion::GetFileType(DWORD& type) const {
    type = m_fileType;
    return true;
}

bool CModuleVersion::GetFileSubtype(DWORD& subtype) const {
    subtype = m_fileSubtype;
    return true;
}

bool CModuleVersion::GetCompanyName(char* buffer, std::size_t size) const {
    return CopyText(m_companyName, buffer, size);
}

bool CModuleVersion::GetFileDescription(char* buffer, std::size_t size) const {
    return CopyText(m_fileDescription, buffer, size);
}

bool CModuleVersion::GetProductName(char* buffer, std::size_t size) const {
    return CopyText(m_productName, buffer, size);
}

bool CModuleVersion::GetFixedInfo(void* buffer) const {
    void* value = nullptr;
    UINT length = 0;
    // A length below the structure's size would make the copy below read past the value.
    if (!m_block || !VerQueryValue(m_block, "\\", &value, &length) || length < sizeof(VS_FIXEDFILEINFO))
        return false;
    std::memcpy(buffer, value, sizeof(VS_FIXEDFILEINFO));
    return true;
}

bool CModuleVersion::GetStringValue(const char* name, char* buffer) const {
    if (!m_block || !name || !buffer)
        return false;
    buffer[0] = 0;
    void* value = nullptr;
    UINT length = 0;
    // One translation is two 16-bit words, so four bytes are the least; the first pair is the one
    // used.
    if (!VerQueryValue(m_block, "\\VarFileInfo\\Translation", &value, &length) || length < 4)
        return false;
    const WORD* translation = static_cast<const WORD*>(value);
    // "\StringFileInfo\%04x%04x\%s" of language, code page and name.
    char path[64 + kTextLength];
    char* at = path;
    for (const char* p = "\\StringFileInfo\\"; *p; ++p)
        *at++ = *p;
    // Language 0x0409 and code page 0x04b0 with CompanyName give
    // \StringFileInfo\040904b0\CompanyName.
    AppendHex4(at, translation[0]);
    AppendHex4(at, translation[1]);
    *at++ = '\\';
    CopyCut(at, name, kTextLength);
    if (!VerQueryValue(m_block, path, &value, &length))
        return false;
    CopyCut(buffer, static_cast<const char*>(value), kTextLength);
    return true;
}
