#pragma once
// CSV files of a grid's current sheet, one way for every grid that offers
// "Read CSV File" and "Write CSV File" (the grid window, the spreadsheet
// view). Records are those of csv_records.h: a read gives each cell back
// exactly as it was written.

#include <cstdio>
#include <string>

#include "platform/win/windefs.h"

class CUGCtrl;

enum class GridCsvResult {
    Done,
    Cancelled,    // the file dialog was cancelled: nothing changed
    OpenFailed,   // "Unable to open selected file"
    WriteFailed,  // "Error writing to selected file"; an old file stays as it was
};

// The message a result shows, empty for Done and Cancelled.
const char* gridCsvMessage(GridCsvResult result);

// Empties every cell's text of the current sheet, then fills row after row
// from the stream's records, field i into column i. The row and column counts
// do not change: records and fields beyond them are left out. False, with
// the sheet as it was, when the stream cannot be read to its end.
bool gridLoadCsv(CUGCtrl& grid, std::FILE* stream);
// Writes the current sheet's rows up to the last that holds a text, across
// every column of the sheet; an empty row is an empty line.
// The file is replaced only when written whole.
GridCsvResult gridSaveCsv(const CUGCtrl& grid, const std::string& path);

// Where the folder of the last CSV file is remembered: [File Paths] csv of
// the program defaults or of the open project.
enum class CsvFolderMemory { Program, Job };

// "Read CSV File": a file-open dialog over the grid starting in the
// remembered folder, then the file read into the current sheet under the
// wait cursor and the grid redrawn. The chosen path becomes lastPath and its
// folder is remembered. A failure is shown over the grid. Done when the sheet
// was read (its owner marks it modified).
GridCsvResult gridReadCsvFile(CUGCtrl& grid, CsvFolderMemory memory, std::string& lastPath);
// "Write CSV File": a file-save dialog (overwrite prompt) in the same way,
// then the current sheet written.
GridCsvResult gridWriteCsvFile(CUGCtrl& grid, CsvFolderMemory memory, std::string& lastPath);
