// IMPORTEXP, the application launcher and the program start.

#include "cad/file/import_export.h"

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "cad/base/all_paths.h"
#include "cad/base/line_readers.h"
#include "cad/base/message_boxes.h"
#include "cad/base/path_completion.h"
#include "cad/base/text_trim.h"
#include "cad/engine/cad_engine.h"
#include "cad/exchange/dwg_export.h"
#include "cad/exchange/dwg_import.h"
#include "cad/file/drawing_store.h"
#include "cad/file/macro_dump.h"
#include "cad/file/text_files.h"
#include "cad/input/cad_view.h"
#include "cad/macro/live_verbs.h"
#include "cad/macro/macro_dialogue_verbs.h"
#include "cad/macro/verb_dispatcher.h"
#include "cad/store/virtual_drawing.h"
#include "platform/win/programs.h"

namespace {

// Moves drawings in and out of the program and starts outside programs on a stored copy. One menu
// answer picks the route: text, DXF and HPGL imports, DXF export, the macro dump, or the launcher.
// The launcher stores the drawing under a fixed exchange name in the application folder before it
// asks for a command line, so the started program can find it there. The routes report refusal or
// failure as -1, and HPGL depends on a converter registered beforehand through cadSetHpglImport.
constexpr const char* kExchangeName = "ABACKUP9";
constexpr const char* kApplicationList = "APPLICS.PRG";
constexpr int kCommandLineLength = 150;
constexpr const char* kHpglFilter = "HPGL files (*.PLT;*.HPG;*.PRN),*.PLT;*.HPG;*.PRN";
constexpr const char* kDxfFilter = "Dxf files,*.DXF";

// The menu's items stand for these letters.
constexpr char kItemLetters[] = {'H', 'D', 'A', 'X', 'E', 'M'};

// Both halves of the exchange drawing go together. The results of remove are ignored because a
// missing file is the normal case on a first run.
void RemoveExchangeDrawing(const std::string& base) {
    std::remove((base + ".DEF").c_str());
    std::remove((base + ".DRG").c_str());
}

// A route whose converter or writer this system does not have yet.
std::int32_t NotAvailable(const char* what) {
    // The returned -1 lets a route end with one return statement that both warns and reports
    // failure.
    cadWarningBox(nullptr, "The command %s is not available yet", what);
    return -1;
}

// Stays null until cadSetHpglImport is called, and ImportHpgl tests it before each use.
tHpglImport gHpglImport = nullptr;

// The file an import reads, asked in the drawing folder and completed with
// it; false when none was given.
bool AskImportFile(tCadEngine& engine, const char* title, const char* extension, const char* filter,
                   std::string& name) {
    std::string folder = cadDrawingFolder();
    int filterIndex = 1;
    // A non-zero answer or an empty name both count as no file, so callers can treat false as a
    // quiet cancel.
    if (engine.Commands().Prompts().AskFileName(title, name, extension, folder, filter, filterIndex, true) !=
            0 ||
        name.empty())
        return false;
    cadMakePath(name, cadDrawingFolder().c_str());
    return true;
}

std::int32_t ImportHpgl(tCadEngine& engine) {
    std::string name;
    if (!AskImportFile(engine, "HPGL file to be imported", "PRN;*.PLT;*.HPG", kHpglFilter, name))
        return -1;
    // The converter is tested after the file question, so without one the user still picks a file
    // before the warning appears.
    if (gHpglImport == nullptr)
        return NotAvailable("Import HPGL");
    return gHpglImport(engine, name);
}

// The converter's work is done by the DXF import itself, straight into the
// empty drawing, so no exchange drawing is written for it.
std::int32_t ImportDxf(tCadEngine& engine) {
    // The check comes before the file question, so a drawing with content is refused without
    // asking for a name.
    if (!engine.GetVirtualDrawing().DrawingIsEmpty()) {
        cadErrorBox("You are only allowed to import DXF and HPGL into an empty drawing!");
        return -1;
    }
    std::string name;
    // cadImportDwg signals failure with 0, unlike the -1 used by the routes here, so its result is
    // translated.
    if (!AskImportFile(engine, "DXF file to be imported", "DXF", kDxfFilter, name) ||
        cadImportDwg(engine, name, 1) == 0)
        return -1;
    // An engine without a view still counts as a successful import; there is just nothing to
    // repaint.
    if (tCadView* view = cadViewOf(engine)) {
        view->SetViewDirty();
        view->Refresh();
    }
    return 0;
}

std::int32_t ExportDxf(tCadEngine& engine) {
    if (engine.GetVirtualDrawing().DrawingIsEmpty()) {
        cadErrorBox("Drawing empty .. nothing to export!");
        return -1;
    }
    // The drawing's own name is the suggested answer, and the dialogue overwrites it with the
    // user's choice.
    std::string name = engine.GetDrawingName();
    std::string folder = cadDrawingFolder();
    int filterIndex = 1;
    if (engine.Commands().Prompts().AskFileName("Enter name of DXF file to be produced", name, "DXF", folder,
                                                kDxfFilter, filterIndex, false) != 0 ||
        name.empty())
        return -1;
    cadMakePath(name, cadDrawingFolder().c_str());
    return cadExportDwg(engine, name);
}

// The path of the application list, found without regard to case.
std::string ApplicationListPath() {
    namespace fs = std::filesystem;
    // The exact spelling is tried first, so the folder is scanned just when that fails. With both
    // APPLICS.PRG and applics.prg present on a case-sensitive system, the first one wins.
    const std::string folder = cadApplicationFolder();
    const fs::path exact = fs::path(folder) / kApplicationList;
    std::error_code ec;
    if (fs::exists(exact, ec))
        return exact.string();
    // The error code form keeps a missing folder from throwing; the loop then has no entries and
    // the exact path is returned, which gives the caller a name for its error message.
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        std::string name = entry.path().filename().string();
        // The cast to unsigned char is needed because toupper is undefined for negative values,
        // which plain char can hold for letters outside ASCII.
        for (char& c : name)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        if (name == kApplicationList)
            return entry.path().string();
    }
    return exact.string();
}

}  // namespace

void cadSetHpglImport(tHpglImport import) {
    // Replaces any earlier converter; passing null brings back the not-available warning.
    gHpglImport = import;
}

std::string cadApplicationFolder() {
    const AllPaths* paths = cadFindAllPaths();
    // Without known paths the folder falls back to CAD below the current directory. The list
    // lookup and the exchange drawing both use this function, so they stay in the same place.
    return (paths != nullptr ? paths->userFolder : std::string(".")) + "/CAD";
}

unsigned cadRunProgram(const std::string& program, const std::vector<std::string>& arguments) {
    std::vector<std::string> words{program};
    std::string line = program;
    for (const std::string& argument : arguments) {
        // The count includes the program itself, so the test lets through exactly
        // kMostProgramArguments arguments. An empty argument ends the list, and whatever follows
        // it is dropped too.
        if (argument.empty() || words.size() > kMostProgramArguments)
            break;
        words.push_back(argument);
        line += ' ' + argument;
    }
    const unsigned result = winExecArguments(words);
    // WinExec's convention is that values above 31 mean success. The joined line serves the
    // message alone; the program gets the separate words, so blanks inside an argument survive.
    if (result < 32)
        cadErrorBox("WinExec on '%s' failed; error code = %u", line.c_str(), result);
    return result;
}

std::int32_t cadStartApplication(tCadEngine& engine, const std::string& commandLine) {
    const std::string folder = cadApplicationFolder();
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    const std::string exchange = folder + "/" + kExchangeName;
    // The old pair is deleted before storing, so a failed store cannot leave an earlier drawing
    // for the next program to pick up.
    RemoveExchangeDrawing(exchange);
    if (cadStoreDrawing(engine, exchange, 0, 0, 0) != 0)
        return -1;
    // The given command line is a suggestion the user may edit or replace. Cancelling here still
    // leaves the freshly stored exchange drawing on disk.
    std::string answer = commandLine;
    if (engine.Commands().Prompts().AskString("Enter program name and parameters to run", answer,
                                              kCommandLineLength) != 0)
        return -1;
    std::vector<std::string> words = winSplitCommandLine(answer.c_str());
    if (words.empty())
        return -1;
    // The program name is copied out before the erase, which would otherwise overwrite the first
    // word.
    const std::string program = words.front();
    words.erase(words.begin());
    return cadRunProgram(program, words) >= 32 ? 0 : -1;
}

std::int32_t cadRunApplication(tCadEngine& engine) {
    const std::string path = ApplicationListPath();
    std::FILE* file = std::fopen(path.c_str(), "r");
    if (file == nullptr) {
        cadErrorBox("Unable to open file %s containing applications to be run", path.c_str());
        return -1;
    }
    std::vector<std::string> lines, names;
    char buffer[kApplicationLineLength + 2];
    // The count is tested before reading, so a full list stops without consuming another line.
    while (static_cast<int>(lines.size()) < kMostApplications &&
           cadReadLine(file, buffer, sizeof buffer) > 0) {
        std::string line = buffer;
        cadTrimString(line);
        if (line.empty())
            continue;
        // The first word is the menu label, cut to kApplicationNameLength; the full line is kept
        // beside it. Both vectors grow together, so one index serves both.
        std::string name = line.substr(0, line.find_first_of(" \t"));
        if (name.size() > kApplicationNameLength)
            name.resize(kApplicationNameLength);
        lines.push_back(line);
        names.push_back(name);
    }
    std::fclose(file);
    if (lines.empty()) {
        cadErrorBox("No application files found in APPLICS.PRG");
        return -1;
    }
    tMacroPrompts& prompts = engine.Commands().Prompts();
    std::string answer = cadSideMenuAnswer(names);
    if (prompts.PromptInput("Sidemenu:Select application to run", answer) != 0)
        return -1;
    const long choice = std::strtol(answer.c_str(), nullptr, 10);
    // The answer is a position counted from 1. Text that is no number gives 0 from strtol and is
    // refused here along with anything past the end.
    if (choice < 1 || choice > static_cast<long>(lines.size()))
        return -1;
    const std::string& line = lines[static_cast<std::size_t>(choice - 1)];
    const std::size_t blank = line.find_first_of(" \t");
    // For the entry "VIEW  viewer.exe /a" the label is VIEW and the command line "viewer.exe /a";
    // trimming removes the second blank. An entry with a label alone gives an empty command line,
    // which the user can fill in at the prompt.
    std::string commandLine = blank == std::string::npos ? std::string() : line.substr(blank + 1);
    cadTrimString(commandLine);
    return cadStartApplication(engine, commandLine);
}

std::int32_t cadImportExportMenu(tCadEngine& engine) {
    const int answer = engine.Commands().Prompts().AskMenu(kImportExportItems);
    char letter = 0;
    // Answers above 64 are taken as letter codes, so 104 ('h') becomes 'H'. Small answers are
    // positions, so 3 gives 'A'. Anything else leaves the letter 0, which does nothing and returns
    // 0.
    if (answer > 64)
        letter = static_cast<char>(std::toupper(answer));
    else if (answer >= 1 && answer <= static_cast<int>(sizeof kItemLetters))
        letter = kItemLetters[answer - 1];
    switch (letter) {
        case 'A':
            return cadTextFileToDrawing(engine) < 0 ? -1 : 0;
        case 'D':
            return ImportDxf(engine);
        case 'E':
        case 'X':
            return ExportDxf(engine);
        case 'H':
            return ImportHpgl(engine);
        case 'M':
            cadDumpDrawingAsMacro(engine, false);
            return 0;
        // R and T have no place in kItemLetters, so they are reached by typing the letter, not by
        // an item number.
        case 'R':
            return cadRunApplication(engine) < 0 ? -1 : 0;
        case 'T':
            return cadDrawingTextToFile(engine) < 0 ? -1 : 0;
        default:
            return 0;
    }
}

namespace {
const tVerbRegistration kImportExportVerb{{"IMPORTEXP", cadImportExportMenu}};
}  // namespace
