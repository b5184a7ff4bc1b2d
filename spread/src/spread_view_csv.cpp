#include <cstdio>
#include <filesystem>
#include <vector>

#include "core/atomic_file.h"
#include "core/csv_records.h"
#include "core/defaults.h"
#include "core/messages.h"
#include "platform/ui/common_dialogs.h"
#include "spread_view.h"

namespace {

constexpr const char* kCsvFilter = "CSV Files (*.csv)|*.csv|Text Files (*.txt)|*.txt|All Files (*.*)|*.*||";

// The wait cursor while a file is read or written.
class WaitCursor {
public:
    WaitCursor() : m_old(SetCursor(LoadStandardCursor(IDC_WAIT))) {}
    ~WaitCursor() { SetCursor(m_old); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;

private:
    HCURSOR m_old;
};

}  // namespace

bool CSpreadView::ChooseCsvFile(BOOL open, std::string& path) {
    char folder[MAX_PATH] = "";
    coreGetJobDefault("File Paths", "csv", "", folder, MAX_PATH);
    const DWORD flags = OFN_HIDEREADONLY | OFN_NOCHANGEDIR | OFN_PATHMUSTEXIST |
                        (open ? OFN_FILEMUSTEXIST : OFN_OVERWRITEPROMPT);
    CFileDialog dialog(open, "csv", nullptr, flags, kCsvFilter, this);
    dialog.m_ofn.lpstrInitialDir = folder;
    if (dialog.DoModal() != IDOK) {
        return false;
    }
    path = dialog.GetPathName();
    m_csvPath = path;
    coreSetJobDefault("File Paths", "csv", std::filesystem::path(path).parent_path().string().c_str());
    return true;
}

void CSpreadView::ReadCSVFile() {
    std::string path;
    if (!ChooseCsvFile(TRUE, path)) {
        return;
    }
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) {
        ErrorMessage("Unable to open selected file", m_hWnd);
        return;
    }
    WaitCursor wait;
    const long rows = GetNumberRows();
    const int cols = GetNumberCols();
    const int paint = GetPaintMode();
    SetPaintMode(FALSE);
    CsvRecordReader reader(file);
    std::vector<std::string> fields;
    bool more = true;
    for (long row = 0; row < rows; ++row) {
        more = more && reader.Next(fields);
        for (int col = 0; col < cols; ++col) {
            const bool given = more && static_cast<std::size_t>(col) < fields.size();
            QuickSetText(col, row, given ? fields[static_cast<std::size_t>(col)].c_str() : "");
        }
    }
    std::fclose(file);
    SetPaintMode(paint);
    RedrawAll();
    MarkModified(TRUE);
}

void CSpreadView::WriteCSVFile() {
    std::string path;
    if (!ChooseCsvFile(FALSE, path)) {
        return;
    }
    AtomicFile target(path);
    std::FILE* file = target.Open();
    if (file == nullptr) {
        ErrorMessage("Unable to open selected file", m_hWnd);
        return;
    }
    WaitCursor wait;
    const int cols = GetNumberCols();
    auto textOf = [this](int col, long row) {
        const char* text = QuickGetText(col, row);
        return std::string(text != nullptr ? text : "");
    };
    // Empty rows between rows of data are kept; the empty rows after the last are not written.
    auto rowEmpty = [&](long row) {
        for (int col = 0; col < cols; ++col) {
            if (!textOf(col, row).empty()) {
                return false;
            }
        }
        return true;
    };
    long used = GetNumberRows();
    while (used > 0 && rowEmpty(used - 1)) {
        --used;
    }
    bool written = true;
    std::vector<std::string> fields(static_cast<std::size_t>(cols));
    for (long row = 0; row < used && written; ++row) {
        for (int col = 0; col < cols; ++col) {
            fields[static_cast<std::size_t>(col)] = textOf(col, row);
        }
        written = csvWriteRecord(file, fields);
    }
    if (!written || !target.Commit()) {
        ErrorMessage("Error writing to selected file", m_hWnd);
    }
}
