// The three section imports: the file asked for, its layout and range
// dialogs, then the file read into the current road's layer, each section
// stored and listed.

#include <cstdio>
#include <string>

#include "core/file_functions.h"
#include "core/messages.h"
#include "database/points/database_utilities.h"
#include "database/road/road_opening.h"
#include "database/road/road_state.h"
#include "exchange/section_import_sink.h"
#include "roads/road_section_exchange.h"
#include "runners/exchange_runners.h"
#include "shell/road_list.h"
#include "shell/road_state.h"
#include "shell/setting_list.h"

namespace {

// What sets the three imports apart. The kind selects the extension, the layout dialog, the reader
// and the form of the listing; the strings are only shown.
struct ImportCommand {
    SectionFileKind kind;
    const char* fileTitle;
    const char* heading;
    const char* underline;
    const char* status;
};

constexpr ImportCommand kCross{SectionFileKind::Cross, "ASCII File to Import...", "  Cross Section Import",
                               "  ====================", "Importing cross section (Esc to cancel)"};
constexpr ImportCommand kCards{
    SectionFileKind::Cards, "Cards ASCII File to Import...", "  Cards Cross Section Import",
    "  ==========================", "Importing Cards cross section (Esc to cancel)"};
constexpr ImportCommand kLong{SectionFileKind::Long, "ASCII File to Import...", "  Long Section Import",
                              "  ===================", "Importing long section (Esc to cancel)"};

// Part of AskForFile's parameter type, so a path buffer of any other size does not compile.
constexpr int kPathSize = 260;
// The cards file's extension: at most three characters of the setting.
constexpr int kExtensionSize = 4;

std::string FileExtension(SectionFileKind kind) {
    // Only the cards extension comes from a setting; the other two kinds are fixed to "dat".
    if (kind != SectionFileKind::Cards)
        return "dat";
    return SettingList::Program("Vazuv", "CardsExt", "dat", kExtensionSize).Whole();
}

// The file, its layout and the range asked for; false when one was cancelled.
bool AskForFile(const ImportCommand& command, char (&path)[kPathSize]) {
    const std::string extension = FileExtension(command.kind);
    if (dbfSelectOpenFile(path, kPathSize, command.fileTitle, "Data", extension.c_str(), 0) == 0)
        return false;
    // Set before the layout dialog opens, and left set when that dialog or the range dialog is
    // cancelled.
    roadState().exchangeFile = path;
    const int layout = command.kind == SectionFileKind::Long
                           ? DisplayLongDetailDlg()
                           : DisplayRoadFileImportDlg(command.kind == SectionFileKind::Cards ? 1 : 0);
    // The range dialog opens only once the layout has been accepted.
    return layout != 0 && DisplayRoadImportDetailDlg() != 0;
}

// Takes the exchange values at the moment of reading, so it must run after AskForFile's dialogs.
// Cross sections and cards share one layout; the long section has its own.
SectionReadEnd ReadFile(SectionFileKind kind, FILE* file, SectionSink& sink) {
    const ExchangeValues& v = roadModules().exchange;
    const SectionImportRange range = ImportRangeOf(v);
    switch (kind) {
        case SectionFileKind::Cross:
            return ReadCrossSections(file, CrossSectionLayout(v), range, sink);
        case SectionFileKind::Cards:
            return ReadCardSections(file, CrossSectionLayout(v), range, sink);
        case SectionFileKind::Long:
            break;
    }
    return ReadLongSection(file, LongSectionLayout(v), range, sink);
}

// Asks first and opens afterwards: a cancelled dialog or a file that does not open returns before
// the busy flag is set and before the road is opened.
void RunImport(const ImportCommand& command) {
    if (!roadCommandMayStart())
        return;
    dbfRoadInit(1, 0);
    ResetImportExportFile();
    char path[kPathSize] = "";
    if (!AskForFile(command, path))
        return;
    FILE* file = coreFileOpen(path, "rt");
    if (file == nullptr)
        return;
    // Set only after the last early return, so each path that sets it also reaches the line that
    // clears it.
    dbfRoadSetBusyFlag(1);
    {
        // The inner block ends the report's life before the file is closed and the busy flag
        // cleared.
        IndexReport report(command.status);
        // When the road does not open, nothing is read, but the file is still closed and the flag
        // cleared.
        if (dbfRoadOpen() != 0) {
            report.Add(command.heading);
            report.Add(command.underline);
            report.Blank();
            SectionImportSink sink(
                report, roadModules().exchange.layer,
                command.kind == SectionFileKind::Long ? SinkListing::Level : SinkListing::Points);
            // Escape or a chainage beyond the range brings no message; only a section refused or a
            // failed release of the writes does. The held writes are released inside this call, so
            // before dbfRoadClose.
            if (!ImportSections([&] { return ReadFile(command.kind, file, sink); }))
                ErrorMessage("Error storing cross section");
            dbfRoadClose();
        }
    }
    coreFileClose(file);
    dbfRoadSetBusyFlag(0);
}

}  // namespace

void roadImportCross() {
    RunImport(kCross);
}

void roadImportCardsCross() {
    RunImport(kCards);
}

void roadImportLong() {
    RunImport(kLong);
}
