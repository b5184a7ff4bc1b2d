#include "core/grid_csv.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/atomic_file.h"
#include "core/csv_records.h"
#include "core/defaults.h"
#include "core/file_functions.h"
#include "core/file_names.h"
#include "core/messages.h"
#include "grid_texts.h"
#include "platform/grid/ug_ctrl.h"
#include "platform/ui/common_dialogs.h"
#include "platform/ui/wait_cursor.h"
#include "platform/win/paths.h"

namespace {

constexpr const char* kFilter = "CSV Files (*.csv)|*.csv|Text Files (*.txt)|*.txt|All Files (*.*)|*.*||";
constexpr std::size_t kWriteChunk = 1 << 16;

std::string RememberedFolder(CsvFolderMemory memory) {
    char folder[MAX_PATH] = "";
    if (memory == CsvFolderMemory::Program)
        coreGetDefault("File Paths", "csv", "", folder, MAX_PATH);
    else
        coreGetJobDefault("File Paths", "csv", "", folder, MAX_PATH);
    return folder;
}

void RememberFolder(CsvFolderMemory memory, const std::string& path) {
    char folder[MAX_PATH] = "";
    coreExtractFilePath(path.c_str(), folder);
    if (memory == CsvFolderMemory::Program)
        coreSetDefault("File Paths", "csv", folder);
    else
        coreSetJobDefault("File Paths", "csv", folder);
}

// The dialog's choice, or false when it was cancelled.
bool ChooseFile(CUGCtrl& grid, bool open, CsvFolderMemory memory, std::string& lastPath) {
    const DWORD flags = OFN_PATHMUSTEXIST | OFN_HIDEREADONLY | OFN_NOCHANGEDIR |
                        (open ? OFN_FILEMUSTEXIST : OFN_OVERWRITEPROMPT);
    const std::string folder = RememberedFolder(memory);
    CFileDialog dialog(open ? TRUE : FALSE, "csv", nullptr, flags, kFilter, &grid);
    dialog.m_ofn.lpstrInitialDir = folder.c_str();
    if (dialog.DoModal() != IDOK)
        return false;
    lastPath = dialog.GetPathName();
    RememberFolder(memory, lastPath);
    return true;
}

}  // namespace

const char* gridCsvMessage(GridCsvResult result) {
    switch (result) {
        case GridCsvResult::OpenFailed:
            return "Unable to open selected file";
        case GridCsvResult::WriteFailed:
            return "Error writing to selected file";
        default:
            return "";
    }
}

bool gridLoadCsv(CUGCtrl& grid, std::FILE* stream) {
    const auto cols = static_cast<std::size_t>(std::max(grid.GetNumberCols(), 0));
    const long rows = grid.GetNumberRows();
    // The whole file is read before the sheet is emptied, so a file that
    // cannot be read to its end costs the sheet nothing.
    std::vector<std::vector<std::string>> records;
    CsvRecordReader reader(stream);
    std::vector<std::string> fields;
    while (static_cast<long>(records.size()) < rows && reader.Next(fields)) {
        fields.resize(std::min(fields.size(), cols));
        records.push_back(std::move(fields));
        fields.clear();
    }
    if (std::ferror(stream))
        return false;
    // Painting waits for the whole sheet.
    const int paint = grid.GetPaintMode();
    grid.SetPaintMode(FALSE);
    gridEmptyTexts(grid);
    for (std::size_t row = 0; row < records.size(); ++row) {
        for (std::size_t col = 0; col < records[row].size(); ++col) {
            if (!records[row][col].empty())
                grid.QuickSetText(static_cast<int>(col), static_cast<long>(row), records[row][col].c_str());
        }
    }
    grid.SetPaintMode(paint);
    return true;
}

GridCsvResult gridSaveCsv(const CUGCtrl& grid, const std::string& path) {
    long lastRow = -1;
    int lastText = -1;
    gridTextExtent(grid, &lastRow, &lastText);
    // Every column of the sheet, so that a reader sees the sheet's width.
    const int lastCol = grid.GetNumberCols() - 1;
    AtomicFile file(winLocalPath(path));
    std::FILE* out = file.Open();
    if (out == nullptr)
        return GridCsvResult::OpenFailed;
    std::string text;
    std::string line;
    bool written = true;
    for (long row = 0; row <= lastRow && written; ++row) {
        line.clear();
        bool any = false;
        for (int col = 0; col <= lastCol; ++col) {
            const char* cell = grid.QuickGetText(col, row);
            if (col > 0)
                line += ',';
            if (cell != nullptr && *cell != '\0') {
                csvAppendField(line, cell);
                any = true;
            }
        }
        // A row without text is an empty line, not a line of commas.
        if (any)
            text += line;
        text += "\r\n";
        if (text.size() >= kWriteChunk || row == lastRow) {
            written = std::fwrite(text.data(), 1, text.size(), out) == text.size();
            text.clear();
        }
    }
    if (!written || !file.Commit())
        return GridCsvResult::WriteFailed;
    return GridCsvResult::Done;
}

GridCsvResult gridReadCsvFile(CUGCtrl& grid, CsvFolderMemory memory, std::string& lastPath) {
    if (!ChooseFile(grid, true, memory, lastPath))
        return GridCsvResult::Cancelled;
    std::FILE* stream = coreFileOpen(lastPath.c_str(), "r");
    if (stream == nullptr) {
        ErrorMessage(gridCsvMessage(GridCsvResult::OpenFailed), grid.m_hWnd);
        return GridCsvResult::OpenFailed;
    }
    bool loaded;
    {
        CWaitCursor wait;
        loaded = gridLoadCsv(grid, stream);
    }
    coreFileClose(stream);
    if (!loaded) {
        ErrorMessage(gridCsvMessage(GridCsvResult::OpenFailed), grid.m_hWnd);
        return GridCsvResult::OpenFailed;
    }
    grid.RedrawAll();
    return GridCsvResult::Done;
}

GridCsvResult gridWriteCsvFile(CUGCtrl& grid, CsvFolderMemory memory, std::string& lastPath) {
    if (!ChooseFile(grid, false, memory, lastPath))
        return GridCsvResult::Cancelled;
    GridCsvResult result;
    {
        CWaitCursor wait;
        result = gridSaveCsv(grid, lastPath);
    }
    if (result != GridCsvResult::Done)
        ErrorMessage(gridCsvMessage(result), grid.m_hWnd);
    return result;
}
