#include "database/network/table_beside.h"

#include <filesystem>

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

CTableBeside::CTableBeside(const std::string& target, const char* tag)
    : m_target(target),
      m_table((fs::path(target).parent_path() / (fs::path(target).stem().string() + tag + ".dbf")).string()),
      m_index(WithExtension(m_table, ".mdx")) {
    RemoveQuietly(m_table);
    RemoveQuietly(m_index);
}

CTableBeside::~CTableBeside() {
    RemoveQuietly(m_table);
    RemoveQuietly(m_index);
}

bool CTableBeside::PutInPlace() const {
    std::error_code error;
    // The engine finds the production index whatever its case.
    fs::rename(m_index, winLocalPath(WithExtension(m_target, ".mdx")), error);
    if (!error)
        fs::rename(m_table, m_target, error);
    return !error;
}
