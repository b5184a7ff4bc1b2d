// The IMPORTPIPEDBASE command: a text file of pipes through the import
// wizard into the pipe database sheet.

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "core/file_functions.h"
#include "core/ini_list.h"
#include "core/messages.h"
#include "database/points/database_app.h"
#include "database/points/database_utilities.h"
#include "pipes/pipe_db_spread.h"
#include "pipes/pipe_import_main.h"
#include "platform/ui/mdi_frame_wnd.h"
#include "platform/win/paths.h"

namespace {

// The file refused, naming its first line the import cannot take.
bool Damaged(const char* file) {
    // Binary mode keeps the line ends and NUL characters as they are in the file, which the check
    // depends on.
    std::ifstream in(winLocalPath(file), std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const int line = pipeImportDamagedLine(bytes);
    if (line == 0)
        return false;
    char text[400];
    std::snprintf(text, sizeof text, "Line %d of %s holds a NUL character or more than %d characters.", line,
                  file, kPipeImportLongestLine);
    ErrorMessage(text);
    return true;
}

}  // namespace

// Opens the sheet first if needed, because the rows go into the database active there. Without one
// the command stops before asking for a file.
void ImportPipeDbaseCommand() {
    CMDIFrameWnd* frame = dbfMainFrame();
    CPipeDbSpread* sheet = pipeDbOpenSheet(frame);
    if (sheet == nullptr || !sheet->Bar().HasActiveDatabase()) {
        ErrorMessage("Cannot Import. No Active Database selected");
        return;
    }
    char file[260] = "";
    // Cancelling or naming a file that does not exist ends the command silently. Damaged comes
    // last, as it reads the file, and shows its own message.
    if (dbfSelectOpenFile(file, sizeof file, "ASCII file to import", "Data", "dat", "Comma separated values",
                          "csv") == 0 ||
        coreFileExist(file) == 0 || Damaged(file))
        return;
    // Declared before the wizard, so the list outlives it.
    INI_LIST lines(file, "=");
    CPipeImportMain wizard("Import ASCII", frame);
    wizard.SetWizardMode();
    wizard.SetList(lines);
    wizard.SetSheet(sheet);
    wizard.DoModal();
}
