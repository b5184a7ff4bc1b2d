// The skew section commands. A chainage whose ground cannot be extracted
// ends the insertions as a cancelled indication does: the chainages
// inserted up to then are still given their levels, edges and template.
// The report's heading comes with the first chainage inserted, also when
// a position or pipe before it gave none.

#include <cstdio>
#include <string>

#include "cad/window/cad_window.h"
#include "core/defaults.h"
#include "core/file_functions.h"
#include "core/messages.h"
#include "database/network/pipe_db.h"
#include "database/points/pipe_database_list.h"
#include "database/road/road_opening.h"
#include "database/road/road_state.h"
#include "index/skew_section_run.h"
#include "output/output_wnd.h"
#include "platform/ui/message_box.h"
#include "platform/win/paths.h"
#include "roads/alignment_services.h"
#include "roads/road_skew_sections.h"
#include "runners/runner_steps.h"
#include "runners/section_runners.h"
#include "shell/road_state.h"

namespace {

void SetCadPrompt(const char* text) {
    if (CCadWindow* cad = roadState().cad)
        cad->gsSetPrompt(text);
}

// An Escape that ended the insertions (a point indication or an
// extraction) ends none of the steps after them.
void ForgetEscape() {
    if (CCadWindow* cad = roadState().cad)
        cad->SetAbortFlag(false);
}

bool AnotherChainage() {
    return MessageBox(nullptr, "Do you want to Insert another chainage before finishing the calculations?",
                      "Insert another chainage", MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) == IDYES;
}

void ListPassedOver(const PipeDbRecord& pipe, long record) {
    COutputWnd* output = roadState().output;
    if (!output)
        return;
    char line[128];
    std::snprintf(line, sizeof line, "  Pipe %s (record %ld) passed over: its ends are not numbers",
                  pipe.name, record);
    output->Add(line);
}

// A table that is there but cannot be read is told; a missing one, like an
// empty one, just gives no pipes.
void TellUnreadable(const PipeDataTable& table) {
    if (coreFileExist(winLocalPath(table.Path()).c_str()) == 0)
        return;
    const std::string why =
        table.LastError().empty() ? std::string("The file cannot be read as a pipe table.") : table.LastError();
    ErrorMessage(("Pipe database " + std::string(table.Name()) + " cannot be read\n" + why).c_str());
}

// The pipes of the table in record order, each where it crosses the
// alignment, up to a chainage whose ground could not be extracted.
void InsertAtPipes(PipeDataTable& table, SkewSectionRun& run, int angle) {
    DATA4St* data = table.Table();
    d4lockAll(data);
    bool first = true;
    long record = 0;
    for (int at = d4top(data); at == r4success; at = d4skip(data, 1)) {
        ++record;
        PipeDbRecord pipe;
        table.ReadPipe(pipe);
        if (!table.EndsReadable()) {
            ListPassedOver(pipe, record);
            continue;
        }
        const double from[2] = {pipe.y1, pipe.x1};
        const double to[2] = {pipe.y2, pipe.x2};
        short status = 0;
        const double chainage = DoSkewSectionInsert(from, to, 0, angle, status, first ? 1 : 0);
        first = first && chainage == kNoSkewSection;
        if (status == 1)
            break;
        dbfRoadOpen();
        if (!run.Take(chainage))
            break;
    }
    d4unlock(data);
}

}  // namespace

void roadInsertSkewSection() {
    SetCadPrompt("Please specify the Base and Batter layer to be use for skew extraction");
    int angle = 0;
    if (!DisplayGraphicalInsertChgDlg(0, angle)) {
        ClearCadPrompt();
        return;
    }
    SkewSectionRun run;
    bool first = true;
    for (;;) {
        const int mode = angle <= 90 ? 1 : -1;
        const double unset[2] = {kSkewPointUnset, kSkewPointUnset};
        short status = 0;
        const double chainage = DoSkewSectionInsert(unset, unset, mode, angle, status, first ? 1 : 0);
        first = first && chainage == kNoSkewSection;
        if (status == 1)
            break;
        if (chainage == kNoSkewSection) {
            if (status != 2)
                ErrorMessage("No chainage found near indicated position");
        } else {
            dbfRoadOpen();
            if (!run.Take(chainage))
                break;
        }
        if (!AnotherChainage())
            break;
    }
    ForgetEscape();
    run.Finish("Applying template to skew sections...");
    ClearCadPrompt();
}

void roadInsertSkewSectionsFromPipes() {
    SetCadPrompt(
        "Please specify the Base Layer, Batter layer and Pipe Database to be use for skew extraction");
    int database = 0;
    if (!DisplayGraphicalInsertChgDlg(1, database)) {
        ClearCadPrompt();
        return;
    }
    dbfRoadSetWizardFlag(-1);
    const std::string key = "Line" + std::to_string(database);
    char value[1024] = "";
    coreGetJobDefault("PipeDatabase", key.c_str(), "", value, sizeof value);
    SkewSectionRun run;
    {
        PipeDataTable table(value, 1);
        if (table.Open(0) != 0) {
            InsertAtPipes(table, run, database);
            table.Close();
        } else {
            TellUnreadable(table);
        }
    }
    ForgetEscape();
    run.Finish("Applying  Template to skew sections...");
    ClearCadPrompt();
}
