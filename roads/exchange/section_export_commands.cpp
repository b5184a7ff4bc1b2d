// The three section exports: the range dialog, the file asked for, then
// the layer's sections over the range written to it whole (the file
// replaced only once everything is written), each line listed.

#include <cstdio>
#include <string>

#include "core/atomic_file.h"
#include "core/messages.h"
#include "database/points/database_utilities.h"
#include "database/road/road_opening.h"
#include "database/road/road_state.h"
#include "exchange/section_file_writing.h"
#include "platform/win/paths.h"
#include "roads/road_section_exchange.h"
#include "runners/exchange_runners.h"
#include "shell/road_list.h"
#include "shell/road_state.h"

namespace {

struct ExportCommand {
    SectionFileKind kind;
    const char* heading;
    const char* underline;
    const char* status;
};

constexpr ExportCommand kCross{SectionFileKind::Cross, "  Cross Section Export",
                               "  ====================", "Exporting cross section (Esc to cancel)"};
constexpr ExportCommand kCards{SectionFileKind::Cards, "  Cards Cross Section Export",
                               "  ==========================", "Exporting cross section (Esc to cancel)"};
constexpr ExportCommand kLong{SectionFileKind::Long, "  Long Section Export",
                              "  ===================", "Exporting long section (Esc to cancel)"};

constexpr int kPathSize = 260;

void Refuse(const char* what, const std::string& path) {
    ErrorMessage((what + path).c_str());
}

// The file written from the open road, each failure told.
void WriteFile(const ExportCommand& command, const std::string& path) {
    AtomicFile target(winLocalPath(path));
    FILE* file = target.Open();
    if (file == nullptr) {
        Refuse("Error opening :- ", path);
        return;
    }
    dbfRoadSetBusyFlag(1);
    SectionWriteEnd end = SectionWriteEnd::Done;
    {
        IndexReport report(command.status);
        report.Add(command.heading);
        report.Add(command.underline);
        report.Blank();
        end = WriteSections(command.kind, ExportSettingsOf(roadModules().exchange), file, report,
                            roadState().exchangeEscape);
    }
    // What was written before an Escape is kept; a file not written whole
    // leaves the one there as it was.
    if (end == SectionWriteEnd::NotWritten || !target.Commit())
        Refuse("Error writing to file ", path);
    dbfRoadSetBusyFlag(0);
}

void RunExport(const ExportCommand& command) {
    if (!roadCommandMayStart())
        return;
    dbfRoadInit(1, 0);
    ResetImportExportFile();
    if (DisplayExportDetailsDlg() == 0 || dbfRoadOpen() == 0)
        return;
    char path[kPathSize] = "";
    if (dbfSelectSaveFile(path, "Select ASCII file to store to", "Data", "dat", 0) != 0) {
        roadState().exchangeFile = path;
        WriteFile(command, path);
    }
    dbfRoadClose();
}

}  // namespace

void roadExportCross() {
    RunExport(kCross);
}

void roadExportCardsCross() {
    RunExport(kCards);
}

void roadExportLong() {
    RunExport(kLong);
}
