#include "core/grid_csv.h"
#include "spread_view.h"

// The grids' own CSV flow, with the project's folder memory.
void CSpreadView::ReadCSVFile() {
    if (gridReadCsvFile(*this, CsvFolderMemory::Job, m_csvPath) == GridCsvResult::Done)
        MarkModified(TRUE);
}

void CSpreadView::WriteCSVFile() {
    gridWriteCsvFile(*this, CsvFolderMemory::Job, m_csvPath);
}
