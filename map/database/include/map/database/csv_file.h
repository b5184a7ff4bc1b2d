#pragma once
// The map library's per-user comma-separated files (theme view, marked
// fields, range tables): a header line of column names, then one line per
// row. Values are split at every comma, without quoting, and trimmed of
// blanks; a value may not hold a comma or a line break. Files lie in the
// folder named after the project's data source below the user's defaults
// folder, as "<name>.csv", or wherever a full path names them (the CSV
// import's files). Lines are of any length, and each line is one row.

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

class AtomicFile;

class CCSVFile {
public:
    CCSVFile();
    virtual ~CCSVFile();
    CCSVFile(const CCSVFile&) = delete;
    CCSVFile& operator=(const CCSVFile&) = delete;

    // Opens folder/name.csv below the defaults folder and reads its first
    // line into m_header (an empty file leaves it empty); 1 when open. A
    // folder or name that would lead elsewhere (a separator, "..") opens
    // nothing.
    int OpenForRead(const char* folder, const char* name);
    // The same for a file named by its full path, used as given.
    int OpenPathForRead(const char* path);
    // Makes the folder when missing ("CCSVFile::Create. Unable to create
    // directory %s", 0, when it cannot) and begins folder/name.csv anew with
    // m_header as its first line (none when it is empty); 1 when open. The old file stays as it was
    // until Close puts the new one in its place whole.
    int Create(const char* folder, const char* name);
    // The same for a full path, used as given; no folder is made.
    int CreatePath(const char* path);
    // The next line into m_row, as many values as it holds; 0 at the end, and
    // 0 with a message naming the file and the line for a line of more values
    // than the header names (a damaged file).
    int ReadNextRow();
    // m_row, each value trimmed, as the next line; 1 when written. A value
    // holding a comma or a line break would change the rows read back: the
    // row is refused with a message.
    int WriteNextRow();
    // Closes the file; a file being created replaces the old one now. 1, or 0
    // with a message when the new file could not be put in place (the old one
    // then stays).
    int Close();
    // Closes a file being created without putting it in place: the old one
    // stays as it was. A file open for reading is closed.
    void Abandon();
    // Reads on to the first row whose value in the column (named ignoring
    // case) equals value ignoring case: 1 with that row in m_row. 0 at the
    // end, or when the header has no such column.
    int ReadLegend(const char* column, const char* value);
    // On a file open for reading, with the new row in m_row: the whole file,
    // as it stands now (another CCSVFile may have replaced it), rewritten with the first row whose value in the column equals value
    // (ignoring case) replaced by the new row and later such rows dropped, or
    // the new row appended when none matched. The new file replaces the old
    // one by a rename, so a failure at any step leaves the old file whole.
    // 1 when replaced, 0 when the column is not in the header or a step
    // failed. The file is closed afterwards, m_row still the new row.
    int WriteLegend(const char* column, const char* value);

    // The path of folder/name.csv below the defaults folder, empty when
    // folder or name would lead out of it.
    static std::string PathOf(const char* folder, const char* name);

    std::vector<std::string> m_header;
    std::vector<std::string> m_row;

private:
    // Opens m_path for reading, its first line the header.
    int OpenPath();
    // Begins m_path anew, m_header its first line.
    int CreateAtPath();
    // Reads the next line split into values; false at the end.
    bool ReadLine(std::vector<std::string>& values);
    bool WriteLine(std::FILE* stream, const std::vector<std::string>& values) const;
    int ColumnIndex(const char* column) const;
    bool RowMatches(int column, const char* value) const;

    std::FILE* m_file = nullptr;  // open for reading, or the new file's stream
    std::unique_ptr<AtomicFile> m_newFile;
    std::string m_path;
    int m_lineNumber = 0;    // lines read so far, the header included
    bool m_damaged = false;  // reading stopped at a damaged line
};

// Deletes folder/name.csv below the defaults folder, or the file of that full
// path: 0 when deleted, else remove()'s failure value (-1, errno telling why).
// A folder or name that would lead out of the defaults folder deletes nothing.
int mapDeleteCSVFile(const char* folder, const char* name);
int mapDeleteCSVPath(const char* path);
