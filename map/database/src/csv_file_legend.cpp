#include <strings.h>

#include <cstdio>

#include "core/atomic_file.h"
#include "map/database/csv_file.h"

int CCSVFile::ColumnIndex(const char* column) const {
    for (std::size_t i = 0; column != nullptr && i < m_header.size(); ++i)
        if (strcasecmp(m_header[i].c_str(), column) == 0)
            return static_cast<int>(i);
    return -1;
}

bool CCSVFile::RowMatches(int column, const char* value) const {
    // A row shorter than the header has no value in its missing columns.
    return static_cast<std::size_t>(column) < m_row.size() && strcasecmp(m_row[column].c_str(), value) == 0;
}

int CCSVFile::ReadLegend(const char* column, const char* value) {
    const int index = ColumnIndex(column);
    if (index < 0 || value == nullptr)
        return 0;
    while (ReadNextRow())
        if (RowMatches(index, value))
            return 1;
    return 0;
}

int CCSVFile::WriteLegend(const char* column, const char* value) {
    if (m_file == nullptr || m_newFile || value == nullptr)
        return 0;
    const std::vector<std::string> newRow = m_row;
    // The whole file as it stands now is copied, whatever rows were read
    // before: another CCSVFile may have put a new file in its place since
    // this one opened it, and a copy of the old one would lose its rows.
    const int index = OpenPath() ? ColumnIndex(column) : -1;
    if (index < 0) {
        Close();
        return 0;
    }

    AtomicFile replacement(m_path);
    std::FILE* out = replacement.Open();
    bool written = out != nullptr && WriteLine(out, m_header);
    bool replaced = false;
    while (written && ReadNextRow()) {
        if (!RowMatches(index, value)) {
            written = WriteLine(out, m_row);
        } else if (!replaced) {
            written = WriteLine(out, newRow);
            replaced = true;
        }
    }
    const bool readWhole = !m_damaged && !std::ferror(m_file);
    if (written && readWhole && !replaced)
        written = WriteLine(out, newRow);
    m_row = newRow;
    Close();
    // Anything short of the whole copy leaves the old file as it was.
    return written && readWhole && replacement.Commit() ? 1 : 0;
}
