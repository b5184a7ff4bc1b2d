#include "map/database/csv_file.h"

#include <strings.h>

#include <filesystem>
#include <string_view>
#include <system_error>

#include "core/atomic_file.h"
#include "core/data_folders.h"
#include "core/file_functions.h"
#include "map/database/map_messages.h"
#include "platform/win/paths.h"
#include "platform/win/windefs.h"

namespace {

// Blanks and tabs: what other programs pad their columns with.
bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

std::vector<std::string> SplitAtCommas(std::string_view line) {
    std::vector<std::string> values;
    for (;;) {
        const std::size_t comma = line.find(',');
        values.emplace_back(Trimmed(line.substr(0, comma)));
        if (comma == std::string_view::npos)
            return values;
        line.remove_prefix(comma + 1);
    }
}

// A file name or the data source's folder: one component, so that a theme or
// source name cannot reach a file outside the user's folder.
bool IsOneComponent(std::string_view text) {
    for (char c : text)
        if (winIsPathSeparator(c))
            return false;
    return text != "." && text != "..";
}

// The defaults folder without its trailing separator.
std::string DefaultFolder() {
    char buffer[MAX_PATH] = {};
    coreGetDefaultPath(buffer);
    std::string folder = buffer;
    while (!folder.empty() && winIsPathSeparator(folder.back()))
        folder.pop_back();
    return folder;
}

}  // namespace

CCSVFile::CCSVFile() = default;

CCSVFile::~CCSVFile() {
    Close();
}

std::string CCSVFile::PathOf(const char* folder, const char* name) {
    const std::string_view folderName = folder ? folder : "", fileName = name ? name : "";
    if (fileName.empty() || !IsOneComponent(folderName) || !IsOneComponent(fileName))
        return {};
    std::string path = DefaultFolder() + "/";
    if (!folderName.empty())
        path.append(folderName).append("/");
    return winLocalPath(path.append(fileName).append(".csv"));
}

int CCSVFile::OpenForRead(const char* folder, const char* name) {
    Close();
    m_path = PathOf(folder, name);
    return m_path.empty() ? 0 : OpenPath();
}

int CCSVFile::OpenPathForRead(const char* path) {
    Close();
    m_path = path != nullptr ? path : "";
    return m_path.empty() ? 0 : OpenPath();
}

int CCSVFile::OpenPath() {
    Close();
    if ((m_file = std::fopen(m_path.c_str(), "rb")) == nullptr)
        return 0;
    m_lineNumber = 0;
    m_damaged = false;
    m_header.clear();
    if (!ReadLine(m_header) && std::ferror(m_file)) {
        Close();
        return 0;
    }
    return 1;
}

int CCSVFile::Create(const char* folder, const char* name) {
    Close();
    m_path = PathOf(folder, name);
    if (m_path.empty())
        return 0;
    const std::filesystem::path folderPath = std::filesystem::path(m_path).parent_path();
    std::error_code error;
    if (!std::filesystem::is_directory(folderPath, error) &&
        !std::filesystem::create_directory(folderPath, error)) {
        mapError(("CCSVFile::Create. Unable to create directory " + folderPath.string()).c_str());
        return 0;
    }
    return CreateAtPath();
}

int CCSVFile::CreatePath(const char* path) {
    Close();
    m_path = path != nullptr ? path : "";
    return m_path.empty() ? 0 : CreateAtPath();
}

int CCSVFile::CreateAtPath() {
    m_newFile = std::make_unique<AtomicFile>(m_path);
    m_file = m_newFile->Open();
    // No column names, no header line: the file reads back as it was made.
    if (m_file == nullptr || (!m_header.empty() && !WriteLine(m_file, m_header))) {
        m_file = nullptr;
        m_newFile.reset();  // the old file stays
        return 0;
    }
    return 1;
}

bool CCSVFile::ReadLine(std::vector<std::string>& values) {
    std::string line;
    // A file ending in a line break has no row after it.
    if (m_file == nullptr || !coreFileLineRead(m_file, line) || (line.empty() && std::feof(m_file)))
        return false;
    // Editors saving UTF-8 mark the start of the file; no column name holds the mark.
    if (++m_lineNumber == 1)
        coreDropByteOrderMark(line);
    values = SplitAtCommas(line);
    return true;
}

int CCSVFile::ReadNextRow() {
    if (m_newFile || !ReadLine(m_row))
        return 0;
    if (!m_header.empty() && m_row.size() > m_header.size()) {
        m_damaged = true;
        mapError(("Damaged file " + m_path + ": line " + std::to_string(m_lineNumber) + " holds " +
                  std::to_string(m_row.size()) + " values where the header names " +
                  std::to_string(m_header.size()) + " columns")
                     .c_str());
        m_row.clear();
        return 0;
    }
    return 1;
}

bool CCSVFile::WriteLine(std::FILE* stream, const std::vector<std::string>& values) const {
    std::string line;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (values[i].find_first_of(",\r\n") != std::string::npos) {
            mapError(("A value holding a comma or a line break cannot be written to file " + m_path).c_str());
            return false;
        }
        line.append(i ? "," : "").append(Trimmed(values[i]));
    }
    line += '\n';
    // A first name beginning with the mark of UTF-8 text keeps it behind a
    // mark of its own, which the reading takes off.
    if (line.starts_with("\xEF\xBB\xBF") && std::ftell(stream) == 0)
        line.insert(0, "\xEF\xBB\xBF");
    return std::fwrite(line.data(), 1, line.size(), stream) == line.size();
}

int CCSVFile::WriteNextRow() {
    return m_newFile && WriteLine(m_file, m_row) ? 1 : 0;
}

int CCSVFile::Close() {
    if (!m_newFile) {
        if (m_file != nullptr)
            std::fclose(m_file);
        m_file = nullptr;
        return 1;
    }
    m_file = nullptr;  // the new file's own stream, closed by the commit
    const bool replaced = m_newFile->Commit();
    m_newFile.reset();
    if (!replaced)
        mapError(("Unable to write file " + m_path).c_str());
    return replaced ? 1 : 0;
}

void CCSVFile::Abandon() {
    if (m_newFile) {
        m_file = nullptr;  // the new file's own stream, closed as it is dropped
        m_newFile.reset();
    }
    Close();
}

int mapDeleteCSVFile(const char* folder, const char* name) {
    const std::string path = CCSVFile::PathOf(folder, name);
    return path.empty() ? -1 : std::remove(path.c_str());
}

int mapDeleteCSVPath(const char* path) {
    return path != nullptr ? std::remove(path) : -1;
}
