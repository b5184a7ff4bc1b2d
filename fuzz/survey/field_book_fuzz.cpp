// The same bytes loaded as a traverse, a control network, an error-figure,
// a tacheometric section, a level and a tacheometry field book (its own file
// type chosen), each through the book's own Load, on the target's own main
// frame with a point database open: every name in the sheet at most 16
// characters, every numeric cell a finite number, the rows the book's own,
// and the book saved, loaded again and saved again writes the same bytes.

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

#include "../database/fuzz_site_project.h"
#include "cad/base/all_paths.h"
#include "cad/store/vmem_settings.h"
#include "core/data_folders.h"
#include "database/points/site_display.h"
#include "output/output_wnd.h"
#include "platform/ui/mdi_frame_wnd.h"
#include "platform/ui/modal_answers.h"
#include "spread/spread_frame.h"
#include "survey/entry/survey_app.h"
#include "survey/fieldbooks/control_book.h"
#include "survey/fieldbooks/error_figure_book.h"
#include "survey/fieldbooks/error_figure_row.h"
#include "survey/fieldbooks/section_book.h"
#include "survey/fieldbooks/level_book.h"
#include "survey/fieldbooks/level_row.h"
#include "survey/fieldbooks/tache_book.h"
#include "survey/fieldbooks/tache_row.h"
#include "survey/fieldbooks/traverse_book.h"

namespace {

[[noreturn]] void Fail(const char* why) {
    std::fprintf(stderr, "field book: %s\n", why);
    std::abort();
}

void StartSurvey() {
    static const bool started = [] {
        // The point database's work files and the drawing's temporary files
        // in the private folder, so that no run meets another's.
        const std::string root = tvfuzz::Folder().string();
        std::filesystem::create_directories(tvfuzz::Folder() / "Users" / "Guest");
        cadSetAllPaths(AllPaths(root + "/", root + "/Users"));
        cadVmemSettings().tempFolder = root;
        coreSetVirtualPath((root + "/").c_str());
        tvfuzz::OpenSiteProject();
        dbfTerrainInit(1);
        auto* frame = new CMDIFrameWnd;
        if (!frame->CreateEx(0, nullptr, "Field books", WS_OVERLAPPEDWINDOW, RECT{0, 0, 800, 600}, nullptr, 0))
            Fail("no main frame");
        initSpreadAPI(frame);
        initSurveyAPI(frame, &tvfuzz::FreshCadWindow(), new COutputWnd("Report", 0));
        return dbfTerrainIsOpen() == 1;
    }();
    if (!started)
        Fail("no point database");
}

struct Book {
    CFieldBook& (*book)();
    void (*load)();
    void (*save)();
    // What the kind's own tables promise of the loaded sheet.
    void (*checkRows)(CSpreadFrame& sheet);
    // The answer to the file-type dialog a kind asks first; null for none.
    const char* fileType = nullptr;
};

void CheckTraverseRows(CSpreadFrame&) {}

// Only set-ups and observations take rows, and the set-up table indexes rows
// of the book in order, ending one past the last.
void CheckControlRows(CSpreadFrame& sheet) {
    const int last = sheet.LastFilledRow();
    for (int r = 1; r <= last; ++r) {
        const std::string code = sheet.TextRC(r, 1);
        if (code != "{" && code != "n")
            Fail("a control row of another letter");
    }
    const ControlSetups setups = surveyControlFindSetups();
    int before = 0;
    for (const int r : setups.rows) {
        if (r <= before || r > last + 1)
            Fail("a set-up row outside the book");
        before = r;
    }
    if (setups.rows.back() != last + 1)
        Fail("the set-up table does not end past the book");
}

// The first row the station to fix, each after it an observation joining
// that station to another one.
void CheckErrorFigureRows(CSpreadFrame& sheet) {
    const int last = sheet.LastFilledRow();
    ErrorFigureRow first;
    if (last > 0 && (surveyErrorFigureReadRow(first, 1) != 1 || first.code != '{'))
        Fail("the first error-figure row no station to fix");
    for (int r = 2; r <= last; ++r) {
        ErrorFigureRow row;
        if (surveyErrorFigureReadRow(row, r) != 1 || (row.code != '%' && row.code != '*'))
            Fail("an error-figure row that is no observation");
        const std::string base = row.base, target = row.target, station = first.base;
        if (base == target || (base != station && target != station) || target.size() > 16)
            Fail("an observation that does not join the station to fix");
    }
}

// Only chainages, set-ups and observations take rows.
void CheckSectionRows(CSpreadFrame& sheet) {
    for (int r = 1; r <= sheet.LastFilledRow(); ++r) {
        const std::string code = sheet.TextRC(r, 1);
        if (code.size() != 1 || std::string_view("#{et").find(code[0]) == std::string_view::npos)
            Fail("a section row of another letter");
    }
}

// Every row one of the level letters; a constant holds only its value, a
// section only its chainage.
void CheckLevelRows(CSpreadFrame& sheet) {
    const int last = sheet.LastFilledRow();
    for (int r = 1; r <= last; ++r) {
        LevelObservation row;
        surveyLevelReadRow(row, r);
        if (row.code == '\0' || std::strchr(kLevelLetters, row.code) == nullptr)
            Fail("a level row of another letter");
        if (row.code != 'c' && row.code != 'i' && (row.intermediate != 0 || row.foresight != 0))
            Fail("a level constant or section with readings");
        if (row.code == '#' && row.backsight != 0)
            Fail("a level section with a value");
    }
}

// Only rows of the book's letters, the load having dropped all others.
void CheckTacheRows(CSpreadFrame& sheet) {
    const int last = sheet.LastFilledRow();
    for (int r = 1; r <= last; ++r) {
        TacheObservation row;
        if (surveyTacheReadRow(row, r) != 1 || row.code == '\0' || std::strchr("{%etp", row.code) == nullptr)
            Fail("a tacheometry row of another letter");
    }
}

constexpr Book kBooks[] = {
    {surveyTraverseBook, surveyLoadTraverse, surveySaveTraverse, CheckTraverseRows},
    {surveyControlBook, surveyLoadControl, surveySaveControl, CheckControlRows},
    {surveyErrorFigureBook, surveyLoadErrorFigure, surveySaveErrorFigure, CheckErrorFigureRows},
    {surveySectionBook, surveyLoadSection, surveySaveSection, CheckSectionRows},
    {surveyLevelBook, surveyLoadLevel, surveySaveLevel, CheckLevelRows},
    {surveyTacheBook, surveyLoadTache, surveySaveTache, CheckTacheRows, ""},
};

void LoadBook(const Book& book, const std::string& path) {
    uiClearAnswers();
    if (book.fileType != nullptr)
        uiQueueAnswer(IDOK, book.fileType);
    uiQueueAnswer(IDOK, path);
    book.load();
    if (!book.book().Loaded())
        Fail("not loaded");
}

std::string SaveBook(const Book& book, const std::string& name) {
    const std::string path = tvfuzz::PathOf(name);
    book.book().Kind().fileName() = path;
    book.save();
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void CheckSheet(const Book& book) {
    CSpreadFrame* sheet = book.book().Window();
    if (sheet == nullptr)
        Fail("no sheet");
    const int last = sheet->LastFilledRow();
    if (last > sheet->MaxRow())
        Fail("a row past the sheet");
    for (int r = 1; r <= last; ++r) {
        if (sheet->TextRC(r, 2).size() > 16)
            Fail("a name over 16 characters");
        for (const FieldBookFormat& format : book.book().Kind().formats)
            for (int column = format.firstColumn; column <= format.lastColumn; ++column)
                if (!std::isfinite(sheet->NumberRC(r, column)))
                    Fail("a value that is no number");
    }
    book.checkRows(*sheet);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    StartSurvey();
    const std::string input = tvfuzz::WriteInput("book.dat", data, size);
    for (const Book& book : kBooks) {
        LoadBook(book, input);
        CheckSheet(book);
        const std::string saved = SaveBook(book, "saved.dat");
        LoadBook(book, tvfuzz::PathOf("saved.dat"));
        CheckSheet(book);
        const std::string again = SaveBook(book, "again.dat");
        if (again != saved)
            std::fprintf(stderr, "[%s]\n[%s]\n", saved.c_str(), again.c_str());
        if (again != saved)
            Fail("saved again, the book differs");
    }
    return 0;
}
