// A kerb library file held as a settings list: its file, its [Lookup] of kerb
// names and the kerbs' sections.

#include "database/road/kerb_group.h"
#include "core/file_functions.h"
#include "core/string_functions.h"
#include "core/utf8_text.h"
#include "kerb_keys.h"

CKerbGroup::CKerbGroup(const char* filePath, int groupBase)
    : m_list(std::make_unique<INI_LIST>(filePath ? filePath : "", "=")), m_groupBase(groupBase) {}

CKerbGroup::~CKerbGroup() = default;

void CKerbGroup::Reopen(const std::string& filePath) {
    // The list saves itself when it goes, unless told nothing is pending.
    m_list->SetModified(FALSE);
    m_list = std::make_unique<INI_LIST>(filePath.c_str(), "=");
}

void CKerbGroup::UpdateFile() {
    Reopen(GetGroupFileName());
}

void CKerbGroup::ChangeFile(const char* filePath) {
    if (filePath == nullptr || !coreFileExist(filePath))
        return;
    Reopen(filePath);
}

bool CKerbGroup::Save() {
    return m_list->Save() != FALSE;
}

std::string CKerbGroup::GetGroupFileName() const {
    char path[MAX_PATH] = {};
    m_list->GetFileName(path);
    return path;
}

int CKerbGroup::GetCount() {
    int first = 0;
    int last = 0;
    if (!m_list->GetSectionLimits(kKerbLookupSection, &first, &last))
        return 0;
    return last - first;
}

std::string CKerbGroup::NameAt(long long position) {
    return KerbFileText(*m_list, kKerbLookupSection, KerbKey("kerb", position + 1), kKerbNameLength);
}

std::string CKerbGroup::GetKerbName(int kerbNumber) {
    return NameAt(static_cast<long long>(kerbNumber) - m_groupBase);
}

int CKerbGroup::AddKerbToLookup(int n, const char* name) {
    return m_list->Set(kKerbLookupSection, KerbKey("kerb", n).c_str(), name ? name : "");
}

int CKerbGroup::RenameKerb(int position, std::string newName) {
    const std::string oldName = NameAt(position);
    int first = 0;
    int last = 0;
    if (!IsKerbSectionName(oldName) || !m_list->GetSectionLimits(oldName.c_str(), &first, &last))
        return 0;
    // Names are UTF-8: the cut ends between two characters.
    newName = coreUtf8Within(newName, kKerbRenameLength);
    // Stored as it reads back: the [Lookup] value loses its blanks.
    newName = std::string(coreTrimStr(newName.data()));
    // Two sections of one name would hide the later kerb's shape from every
    // lookup; a kerb without a findable section could not be reached at all.
    int other = 0;
    int otherLast = 0;
    if (!IsKerbSectionName(newName) ||
        (m_list->GetSectionLimits(newName.c_str(), &other, &otherLast) && other != first))
        return 0;
    m_list->Set(kKerbLookupSection, KerbKey("kerb", position + 1LL).c_str(), newName.c_str());
    m_list->Get(first)->DataSet(("[" + newName + "]").c_str());
    m_list->SetModified(TRUE);
    return 1;
}

void CKerbGroup::ClearFileSection(const char* section) {
    m_list->DeleteSection(section);
}

void CKerbGroup::DeleteKerb(int kerbNumber) {
    const std::string name = GetKerbName(kerbNumber);
    // Without a name the number is no kerb of this group: closing a gap that
    // is not there would drop another kerb's name.
    if (name.empty())
        return;
    if (IsKerbSectionName(name))
        m_list->DeleteSection(name.c_str());
    const int n = GetCount();
    for (long long i = static_cast<long long>(kerbNumber) - m_groupBase + 1; i < n; ++i) {
        const std::string later =
            KerbFileText(*m_list, kKerbLookupSection, KerbKey("kerb", i + 1), kKerbWholeLine);
        m_list->Set(kKerbLookupSection, KerbKey("kerb", i).c_str(), later.c_str());
    }
    m_list->DeleteItem(kKerbLookupSection, KerbKey("kerb", n).c_str());
}
