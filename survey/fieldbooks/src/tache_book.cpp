#include "survey/fieldbooks/tache_book.h"

#include <array>
#include <cstdio>
#include <cstring>
#include <string>

#include "cad/window/cad_window.h"
#include "core/defaults.h"
#include "database/points/database_utilities.h"
#include "output/output_wnd.h"
#include "platform/ui/message_box.h"
#include "survey/entry/survey_settings_books.h"
#include "survey/entry/survey_state.h"
#include "survey/fieldbooks/sokkia_options_dlg.h"
#include "survey/fieldbooks/tache_detail_dlg.h"
#include "survey/fieldbooks/tache_listing.h"
#include "survey/fieldbooks/tache_readers.h"
#include "survey/fieldbooks/tache_row.h"
#include "survey/fieldbooks/traverse_book.h"

namespace {

constexpr const char* kTacheLetters = "{%etp";

constexpr std::array<FieldBookColumn, 6> kColumns{
    {{"Cd", 3}, {"Name", 10}, {"H.Angle", 9}, {"V.Angle", 9}, {"Dist", 8}, {"Stadia", 7}}};
constexpr std::array<FieldBookFormat, 2> kFormats{{{3, 4, "0.0000"}, {5, 6, "0.000"}}};

// The load's state from line to line, and the record its last line gave.
struct TacheLoad {
    TacheReading reading;
    TacheObservation record;
};

TacheLoad& CurrentLoad() {
    static TacheLoad load;
    return load;
}

void ReadTacheSettings() {
    surveyInitTacheBook();
    surveyTacheFileFormat() = kTacheOwn;
}

int& TacheRowCount() {
    return tacheBookSettings().maxRows;
}

std::string& TacheFileName() {
    return tacheBookSettings().instrumentFile;
}

int ReadTacheCode(int r, char& code) {
    TacheObservation row;
    const int found = surveyTacheReadRow(row, r);
    code = row.code;
    return found;
}

std::string TacheRecordLine(int r) {
    TacheObservation row;
    surveyTacheReadRow(row, r);
    char line[1024];
    std::snprintf(line, sizeof line, "%c,%s,%.4lf,%.4lf,%.3lf,%.3lf", row.code, row.name,
                  surveyTraverseSheetDms(row.horizontal), surveyTraverseSheetDms(row.vertical), row.distance,
                  row.height);
    return line;
}

bool SelectTacheFile(char* path, int size) {
    return surveyTacheSelectFile(path, size) != 0;
}

void StartTacheReading() {
    TacheReading& reading = CurrentLoad().reading = TacheReading{};
    reading.format = surveyTacheFileFormat();
    reading.bookerOrientField = coreGetDefaultInt("Terrain", "BookerOrient", 1);
    CCadWindow* cad = surveyState().cad;
    reading.northEast = cad == nullptr || cad->gsIsNorthEast() != 0;
    if (reading.format == kTacheSdr) {
        // The file is read whichever button ends the dialog.
        surveySokkiaOptionsDialog();
        reading.descriptionAsName = surveySokkiaOptions().descriptionAsName != 0;
        reading.listCoordinates = surveySokkiaOptions().listCoordinates != 0;
    }
}

int ReadTacheLine(FILE* file, bool& damaged, int& unsound) {
    TacheLoad& load = CurrentLoad();
    const int read = surveyTacheReadLine(load.reading, load.record, file);
    damaged = load.reading.damaged;
    unsound = load.reading.unsound;
    if (!load.reading.listed.empty())
        if (COutputWnd* output = surveyState().output)
            output->Add(load.reading.listed.c_str());
    if (read == 1 && (load.record.code == '\0' || std::strchr(kTacheLetters, load.record.code) == nullptr))
        return 0;
    return read;
}

void FillTacheRecord(CSpreadFrame& sheet, int r) {
    const TacheObservation& record = CurrentLoad().record;
    const char code[2] = {record.code, '\0'};
    sheet.TextRC(r, 1, code);
    sheet.TextRC(r, 2, record.name);
    sheet.NumberRC(r, 3, surveyTraverseSheetDms(record.horizontal));
    sheet.NumberRC(r, 4, surveyTraverseSheetDms(record.vertical));
    sheet.NumberRC(r, 5, record.distance);
    sheet.NumberRC(r, 6, record.height);
}

// A book from an instrument file is converted, under a new name.
int BeforeTacheSave() {
    if (surveyTacheFileFormat() == kTacheOwn)
        return 0;
    const int answer = MessageBox(surveyFieldBookOwner(), "This Tache file will be converted to\nQuorvale format. OK to continue",
                                  "Convert", MB_YESNO | MB_ICONQUESTION);
    return answer == IDYES ? 1 : -1;
}

void TacheSaved() {
    surveyTacheFileFormat() = kTacheOwn;
}

const FieldBookImport kTacheImport{
    .selectFile = SelectTacheFile,
    .startReading = StartTacheReading,
    .readLine = ReadTacheLine,
    .fillRecord = FillTacheRecord,
    .beforeSave = BeforeTacheSave,
    .saved = TacheSaved,
};

const FieldBookKind kTacheKind{
    .title = "Tache Fieldbook",
    .helpTopic = "Survey/Reductions_Menu/Tache_Menu.htm",
    .loadTitle = "Select Tache fieldbook...",
    .saveTitle = "Save Tache As...",
    .columns = kColumns,
    .formats = kFormats,
    .letters = kTacheLetters,
    .rowPerLine = false,
    .closeHook = surveyTacheCloseHook,
    .readSettings = ReadTacheSettings,
    .rowCount = TacheRowCount,
    .fileName = TacheFileName,
    .readCode = ReadTacheCode,
    .fillRow = nullptr,
    .recordLine = TacheRecordLine,
    .listHeading = surveyTacheListHeading,
    .listRow = surveyTacheListRow,
    .listStatus = "Listing field book (Esc to cancel)",
    .saveStatus = "Saving fieldbook data",
    .import = &kTacheImport,
    .keepsEveryCode = true,
};

// The extension the open dialog offers for a format.
const char* FormatExtension(int format) {
    if (format == kTacheOwn)
        return "dat";
    if (format == kTacheSdr)
        return "sdr";
    return tacheBookSettings().extension.c_str();
}

}  // namespace

CFieldBook& surveyTacheBook() {
    static CFieldBook book(kTacheKind);
    return book;
}

int& surveyTacheFileFormat() {
    static int format = kTacheOwn;
    return format;
}

int surveyTacheSelectFile(char* path, int size) {
    if (surveyTacheDetailDialog() == 0)
        return 0;
    path[0] = '\0';
    return dbfSelectOpenFile(path, size, "Select Tache fieldbook...", "Data",
                             FormatExtension(surveyTacheFileFormat()), 0) != 0
               ? 1
               : 0;
}

void surveyNewTache() {
    surveyTacheBook().New();
}

void surveyLoadTache() {
    surveyTacheBook().Load();
}

void surveySaveTache() {
    surveyTacheBook().Save();
}

void surveyListTache() {
    surveyTacheBook().List();
}

void surveyTacheCloseHook() {
    surveyTacheBook().CloseHook();
}
