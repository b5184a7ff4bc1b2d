#include "survey/exchange/point_export.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "cad/window/cad_window.h"
#include "core/atomic_file.h"
#include "core/defaults.h"
#include "core/messages.h"
#include "database/points/bulk_bucket_writes.h"
#include "database/points/database_app.h"
#include "database/points/database_utilities.h"
#include "database/points/name_filter.h"
#include "database/points/point_database.h"
#include "database/points/point_records.h"
#include "database/points/site_display.h"
#include "database/points/surfaces.h"
#include "database/road/ground_sections.h"
#include "platform/ui/mdi_frame_wnd.h"
#include "platform/win/paths.h"
#include "platform/win/windefs.h"
#include "survey/entry/survey_settings_exchange.h"
#include "survey/entry/survey_state.h"
#include "survey/entry/survey_work.h"
#include "survey/exchange/ascii_export_dlg.h"
#include "survey/exchange/import_frame.h"
#include "survey/exchange/import_state.h"
#include "survey/exchange/point_export_lines.h"

namespace {

constexpr char kNumbering[] = "Cross referencing lines (Esc to cancel)";
constexpr char kWriting[] = "Writing to file (Esc to cancel)";

HWND MainFrame() {
    return surveyState().frame != nullptr ? surveyState().frame->m_hWnd : nullptr;
}

// A repaint run by the poll leaves the walk's scan window as it was.
bool Escaped() {
    int& escape = importCommandSettings().escapeFlag;
    return escape != 0 || dbfCheckEscape(escape, 1) != 0;
}

// The exchange file's coordinates: the project's label decimals, never
// fewer than 3 nor more than the export's decimals go.
int ExchangeDecimals() {
    return std::clamp(coreGetJobDefaultInt("Terrain", "LabelDecimals", 3), 3, kDecimalsMax);
}

// The layout and options of the mode; false when the user cancels.
bool ChooseLayout(int mode, ASCII_LAYOUT& layout) {
    ASCII_OPTIONS& options = surveyImportState().options;
    if (mode == kExportExchange) {
        options.filter = true;
        options.constants = false;
        options.delimited = true;
        layout = surveyExchangeLayout();
        options.decimals = ExchangeDecimals();
    } else if (surveyAsciiExportDialog(layout) == 0) {
        return false;
    }
    options.delimiter = ',';
    return true;
}

// All surfaces shown without the filter, else the filter sheet on the
// library's current filter; false when it is cancelled.
bool ChoosePoints(const ASCII_OPTIONS& options) {
    if (!options.filter) {
        dbfSelectAllSurfaces();
        return true;
    }
    return dbfFilterDetails(&surveyWork().filter, 0, surveyState().frame) != 0;
}

bool ChooseFile(int mode, const ASCII_OPTIONS& options, char (&path)[MAX_PATH]) {
    if (mode == kExportExchange)
        return dbfSelectSaveFile(path, "Save ModelMaker exchange file as...", "TVM file", "tvm", 0) != 0;
    if (options.delimited)
        return dbfSelectSaveFile(path, "Save ASCII file as...", "Comma separated values", "csv", 0) != 0;
    return dbfSelectSaveFile(path, "Save ASCII file as...", "Data", "dat", 0) != 0;
}

}  // namespace

namespace {

// The numbers stored a bucket's worth at a time, in the walk's order, and
// the rest as the pass ends, Escape or not.
class NumberStores {
public:
    NumberStores() { m_stores.reserve(kBatch); }
    ~NumberStores() { dbfStoreWorkRefs(m_stores); }
    NumberStores(const NumberStores&) = delete;
    NumberStores& operator=(const NumberStores&) = delete;

    void Store(unsigned ref, std::uint32_t number) {
        m_stores.push_back({ref, number});
        if (m_stores.size() == kBatch) {
            dbfStoreWorkRefs(m_stores);
            m_stores.clear();
        }
    }

private:
    static constexpr std::size_t kBatch = 4096;
    std::vector<tWorkRefStore> m_stores;
};

}  // namespace

long surveyNumberExportPoints(const ASCII_OPTIONS& options) {
    dbfDispStatus(kNumbering, 4);
    const CPacedMessagePolls paced;
    // The stores touch bucket after bucket: each reaches the file as it
    // leaves the cache, not whole at every change of bucket.
    const CBulkBucketWrites bulk;
    const long total = dbfApproxPointCount();
    ImportProgress progress(total, ImportProgress::Hundredth(total), kNumbering);
    const NAMEFILT& filter = surveyWork().filter;
    std::uint32_t next = 0;
    NumberStores stores;
    SURVCOORD rec{};
    for (unsigned ref = dbfStartCoord(rec, nullptr); ref != 0; ref = dbfNextCoord(rec, ref)) {
        const bool placed = std::fabs(rec.y) > 1e-12 || std::fabs(rec.x) > 1e-12;
        const bool taken = placed && (!options.filter || dbfPassesFilter(&rec, &filter) != 0);
        stores.Store(ref, taken ? ++next : 0);
        progress.Step();
        if (Escaped())
            return -1;
    }
    return next;
}

namespace {

// One numbered point's line.
void FormatPoint(int mode, const ASCII_LAYOUT& layout, const ASCII_OPTIONS& options, SURVCOORD point,
                 std::string& line) {
    unsigned numbers[kOwnLines];
    dbfNumeratedLines(point, numbers);
    if (options.constants)
        surveyApplyImportConstants(point);
    if (mode == kExportExchange)
        FormatExchangeLine(line, point, numbers, options.decimals);
    else if (options.delimited)
        FormatDelimitedLine(line, point, numbers, layout, static_cast<char>(options.delimiter),
                            options.decimals);
    else
        FormatFixedLine(line, point, numbers, layout, options.decimals);
}

}  // namespace

bool surveyWriteExportPoints(int mode, const ASCII_LAYOUT& layout, const ASCII_OPTIONS& options, long count,
                             FILE* file) {
    dbfDispStatus(kWriting, 4);
    const CPacedMessagePolls paced;
    ImportProgress progress(count, ImportProgress::Hundredth(count), kWriting);
    std::string line;
    SURVCOORD rec{};
    for (unsigned ref = dbfStartCoord(rec, nullptr); ref != 0; ref = dbfNextCoord(rec, ref)) {
        if (dbfNumeratedCoordNumber(rec) == 0)
            continue;
        FormatPoint(mode, layout, options, rec, line);
        line += '\n';
        if (std::fwrite(line.data(), 1, line.size(), file) != line.size()) {
            ErrorMessage("Error writing to file", MainFrame());
            return false;
        }
        progress.Step();
        if (Escaped())
            break;
    }
    return true;
}

void surveyExportPoints(int mode) {
    if (CCadWindow* cad = surveyState().cad) {
        cad->EndFunc();
        cad->SetAbortFlag(false);
    }
    if (dbfTerrainIsOpen() == 0)
        return;
    surveyResetImportState();
    ASCII_OPTIONS& options = surveyImportState().options;
    options.mode = mode;
    ASCII_LAYOUT layout;
    char path[MAX_PATH] = {};
    if (!ChooseLayout(mode, layout) || !ChoosePoints(options) || !ChooseFile(mode, options, path))
        return;
    // The file the dialog found, also when its name was typed in another case.
    AtomicFile written(winLocalPath(path));
    FILE* file = written.Open();
    if (file == nullptr)
        return;
    // Lines reach the file a megabyte at a time.
    std::setvbuf(file, nullptr, _IOFBF, 1 << 20);
    const long count = surveyNumberExportPoints(options);
    const bool wrote = count < 0 || surveyWriteExportPoints(mode, layout, options, count, file);
    dbfDispStatus(nullptr, 5);
    // What was written up to Escape replaces the file; after a failed write
    // the old one stays.
    if (wrote && !written.Commit())
        ErrorMessage("Error writing to file", MainFrame());
}

void surveyExportAscii() {
    surveyExportPoints(kExportAscii);
}

void surveyExportMMakerExchange() {
    surveyExportPoints(kExportExchange);
}
