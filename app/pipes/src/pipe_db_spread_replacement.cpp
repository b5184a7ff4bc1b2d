#include "pipe_db_spread_replacement.h"

#include <filesystem>
#include <memory>

#include "platform/win/paths.h"

namespace {

namespace fs = std::filesystem;

std::string WithExtension(const std::string& path, const char* extension) {
    return fs::path(path).replace_extension(extension).string();
}

void RemoveQuietly(const std::string& path) {
    std::error_code error;
    fs::remove(path, error);
}

}  // namespace

CPipeDbReplacement::CPipeDbReplacement(const std::string& localPath)
    : m_target(localPath),
      m_table((fs::path(localPath).parent_path() / (fs::path(localPath).stem().string() + "~save.dbf")).string()),
      m_index(WithExtension(m_table, ".mdx")) {}

CPipeDbReplacement::~CPipeDbReplacement() {
    m_fresh.reset();
    RemoveQuietly(m_table);
    RemoveQuietly(m_index);
}

bool CPipeDbReplacement::Begin(DATA4St* old) {
    RemoveQuietly(m_table);
    RemoveQuietly(m_index);
    m_fresh = std::make_unique<CPipeDbTable>(m_table.c_str(), "");
    return m_fresh->CreateLike(old);
}

bool CPipeDbReplacement::Append(const PipeDbRecord& record) {
    m_whole = m_whole && m_fresh != nullptr && m_fresh->Append(record) == 1;
    return m_whole;
}

bool CPipeDbReplacement::Finish() {
    if (m_fresh == nullptr || m_fresh->Table() == nullptr)
        return false;
    m_whole = m_whole && d4flush(m_fresh->Table()) == r4success;
    m_whole = m_fresh->Close() && m_whole;
    m_fresh.reset();
    return m_whole;
}

// The index holds the tag list only, so an old table left by a failure
// between the two renames still opens with the new index.
bool CPipeDbReplacement::PutInPlace() {
    if (!m_whole || m_fresh != nullptr)
        return false;
    std::error_code error;
    fs::rename(m_index, winLocalPath(WithExtension(m_target, ".mdx")), error);
    if (!error)
        fs::rename(m_table, m_target, error);
    return !error;
}
