#include "project_import_source.h"

#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <fstream>

#include "platform/odbc/odbc_database.h"

namespace {

// What an SQLite database file begins with.
constexpr char kSQLiteHeader[] = "SQLite format 3";

// An empty file too: a new project's is empty until its first table.
bool IsSQLiteFile(const std::string& file) {
    char head[sizeof kSQLiteHeader] = {};
    std::ifstream in(file, std::ios::binary);
    in.read(head, sizeof head);
    return in.gcount() == 0 ? in.eof() : std::memcmp(head, kSQLiteHeader, sizeof head) == 0;
}

// Neither driver reads a value in braces, so a ";" would end the file's
// name and let the rest name another driver or database.
bool NamableInConnectString(const std::string& file) {
    return !file.empty() && file.find_first_of(";\r\n") == std::string::npos && file.front() != '{' &&
           file.front() != ' ';
}

// What a driver writes on the standard error while the object lives: the
// MDB tools driver tells only there why it cannot open a file.
class StandardErrorCapture {
public:
    StandardErrorCapture() : m_file(std::tmpfile()) {
        std::fflush(stderr);
        m_saved = m_file != nullptr ? ::dup(STDERR_FILENO) : -1;
        if (m_saved >= 0)
            ::dup2(::fileno(m_file), STDERR_FILENO);
    }
    ~StandardErrorCapture() {
        Restore();
        if (m_file != nullptr)
            std::fclose(m_file);
    }
    StandardErrorCapture(const StandardErrorCapture&) = delete;
    StandardErrorCapture& operator=(const StandardErrorCapture&) = delete;

    // The text written, the standard error given back.
    std::string Text() {
        Restore();
        std::string text;
        if (m_file == nullptr)
            return text;
        std::rewind(m_file);
        char block[512];
        for (std::size_t read; (read = std::fread(block, 1, sizeof block, m_file)) > 0;)
            text.append(block, read);
        while (!text.empty() && (text.back() == '\n' || text.back() == ' '))
            text.pop_back();
        return text;
    }

private:
    void Restore() {
        if (m_saved < 0)
            return;
        std::fflush(stderr);
        ::dup2(m_saved, STDERR_FILENO);
        ::close(m_saved);
        m_saved = -1;
    }

    std::FILE* m_file;
    int m_saved = -1;
};

// The driver's diagnostic, else what it wrote on the standard error.
std::string Reason(const CDBException& failure, const std::string& written) {
    const bool posted = failure.m_strError != "Unknown ODBC error";
    return posted || written.empty() ? failure.StateAndMessage() : written;
}

}  // namespace

OtherProjectOpen OpenOtherProject(CDatabase& database, const std::string& file, std::string& reason) {
    reason.clear();
    if (!NamableInConnectString(file))
        return OtherProjectOpen::unnamable;
    const bool sqlite = IsSQLiteFile(file);
    const std::string connect =
        sqlite ? "DRIVER={SQLite3};Database=" + file + ";NoCreat=1" : "DRIVER={MDBTools};DBQ=" + file;
    StandardErrorCapture written;
    try {
        database.OpenEx(connect, CDatabase::openReadOnly | CDatabase::noOdbcDialog);
        // The SQLite driver takes no read-only mode from the connection.
        if (sqlite)
            database.ExecuteSQL("PRAGMA query_only = 1");
    } catch (const CDBException& failure) {
        database.Close();
        reason = Reason(failure, written.Text());
        return OtherProjectOpen::refused;
    }
    return OtherProjectOpen::opened;
}
