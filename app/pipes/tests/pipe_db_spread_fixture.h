/*
 * Supplies pipe records with predictable values, and a fixture that turns them into tables, lists
 * them for the project and works the sheet and its bar. The free functions need no fixture;
 * PipeSheetTest wraps them with paths in the jobs folder. The usual order is MakeTable,
 * ListDatabases, then Open, because the sheet reads the list as it opens. Answers are queued
 * before Press or Choose, since dialogs run inside those calls. There is one sheet at a time,
 * reached through pipeDbSheet.
 */
#pragma once
// The pipe database sheet on a started Database library: pipe tables made
// and read back, the project's list of databases written, the sheet opened
// as its command opens it and its bar pressed as the user presses it.

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "core/defaults.h"
#include "database/network/pipe_db.h"
#include "database/points/database_utilities.h"
#include "database/points/pipe_database_list.h"
#include "database_fixture.h"
#include "pipes/add_pipe_db_dlg.h"
#include "pipes/pipe_db_spread.h"
#include "platform/ui/modal_answers.h"

// A pipe numbered n, every value its own and held exactly by its field.
inline PipeDbRecord NumberedPipe(int n) {
    PipeDbRecord pipe;
    std::snprintf(pipe.name, sizeof pipe.name, "P%d", n);
    std::snprintf(pipe.type, sizeof pipe.type, "T%d", n % 7);
    // The fractions are multiples of 1/8, which a double holds exactly and three decimals print in
    // full. For n = 3: y1 1003.125, x1 -2003.5, invert1 10.375, y2 1013.25, x2 -2013.75, invert2
    // 8.25.
    pipe.y1 = 1000.125 + n, pipe.x1 = -2000.5 - n, pipe.invert1 = 10 + (n % 100) * 0.125;
    pipe.y2 = 1010.25 + n, pipe.x2 = -2010.75 - n, pipe.invert2 = 9 - (n % 50) * 0.25;
    // Every third pipe has a second size of 0, so tables also contain pipes with one size only.
    pipe.outsideSize1 = 300 + n % 5, pipe.outsideSize2 = n % 3 == 0 ? 0 : 200;
    // Runs from 1 to 4. It must not be 0, because the sheet shows and saves a 0 as 1 and the pipe
    // would no longer compare equal.
    pipe.count = 1 + n % 4;
    return pipe;
}

inline std::vector<PipeDbRecord> NumberedPipes(int first, int last) {
    std::vector<PipeDbRecord> pipes;
    for (int n = first; n <= last; ++n)
        pipes.push_back(NumberedPipe(n));
    return pipes;
}

inline bool SamePipe(const PipeDbRecord& a, const PipeDbRecord& b) {
    // Exact comparison works because NumberedPipe picks values that survive the table and the cell
    // text unrounded. Inside sizes are not compared, so a test that cares about them has to check
    // them itself.
    return std::strcmp(a.name, b.name) == 0 && std::strcmp(a.type, b.type) == 0 && a.y1 == b.y1 &&
           a.x1 == b.x1 && a.invert1 == b.invert1 && a.y2 == b.y2 && a.x2 == b.x2 && a.invert2 == b.invert2 &&
           a.outsideSize1 == b.outsideSize1 && a.outsideSize2 == b.outsideSize2 && a.count == b.count;
}

// A pipe table at path of those pipes, in that order.
inline void MakePipeTable(const std::string& path, const std::string& name,
                          const std::vector<PipeDbRecord>& pipes) {
    CPipeDbTable table(path.c_str(), name.c_str(), 0);
    // Open returns 1 on success and 0 on failure. A failure is recorded, but the test goes on.
    EXPECT_EQ(table.Open(0), 1) << path;
    for (const PipeDbRecord& pipe : pipes)
        EXPECT_EQ(table.Append(pipe), 1);
    table.Close();
}

// The project's list of pipe databases, Line1 on.
inline void ListPipeDatabases(const std::vector<PipeDatabaseEntry>& entries) {
    // Deleting the section first matters when the new list is shorter, as old LineN entries would
    // otherwise stay behind it. Entry 0 is stored as Line1.
    coreDeleteJobSection("PipeDatabase");
    for (std::size_t n = 0; n < entries.size(); ++n) {
        const std::string key = "Line" + std::to_string(n + 1);
        coreSetJobDefault("PipeDatabase", key.c_str(),
                          dbfPipeDatabaseValue(entries[n].name, entries[n].path).c_str());
    }
}

class PipeSheetTest : public DatabaseTest {
protected:
    void TearDown() override {
        // The sheet goes before the base fixture ends the database it works on. If a test has
        // closed it already, the pointer is null and this step is skipped.
        if (CPipeDbSpread* sheet = pipeDbSheet())
            sheet->DestroyWindow();
        DatabaseTest::TearDown();
    }

    std::string TablePath(const std::string& name) const { return (m_jobs / (name + ".dbf")).string(); }

    // A table of those pipes, in that order.
    std::string MakeTable(const std::string& name, const std::vector<PipeDbRecord>& pipes) {
        const std::string path = TablePath(name);
        MakePipeTable(path, name, pipes);
        return path;
    }

    static std::vector<PipeDbRecord> ReadTable(const std::string& path) {
        std::vector<PipeDbRecord> pipes;
        CPipeDbTable table(path.c_str(), "");
        // A table that can't be opened gives an empty result, just like a table without records.
        // Tests that expect no records check separately that the file exists.
        if (table.Open(0) == 0)
            return pipes;
        // d4top reports end of file on an empty table, so the loop body does not run then. Any
        // result other than success ends the walk.
        for (int step = d4top(table.Table()); step == r4success; step = d4skip(table.Table(), 1)) {
            PipeDbRecord pipe;
            table.Read(pipe);
            pipes.push_back(pipe);
        }
        table.Close();
        return pipes;
    }

    static void ListDatabases(const std::vector<PipeDatabaseEntry>& entries) { ListPipeDatabases(entries); }

    static std::vector<std::string> ListedLines() {
        std::vector<std::string> lines;
        // Reads two lines beyond the maximum, so that an entry written past the limit shows up.
        // Blank lines are skipped, so a gap in the numbering can't be seen in the result.
        for (int n = 1; n <= kMaxPipeDatabases + 2; ++n) {
            char value[600] = "";
            coreGetJobDefault("PipeDatabase", ("Line" + std::to_string(n)).c_str(), "", value, sizeof value);
            if (value[0] != '\0')
                lines.push_back(value);
        }
        return lines;
    }

    CPipeDbSpread& Open() {
        CPipeDbSpread* sheet = pipeDbOpenSheet(&Frame());
        EXPECT_NE(sheet, nullptr);
        return *sheet;
    }

    static std::vector<std::string> BarNames(CPipeDbSpread& sheet) {
        std::vector<std::string> names;
        for (int i = 0; i < sheet.Bar().List().GetCount(); ++i) {
            std::string name;
            sheet.Bar().List().GetLBText(i, name);
            names.push_back(name);
        }
        return names;
    }

    // The bar's control pressed (or its list's entry chosen) as the user does.
    static void Press(CPipeDbSpread& sheet, int id) {
        // The control's id goes in the low word and the notification in the high word. SendMessage
        // returns only after the handler is done, dialogs included.
        sheet.Bar().SendMessage(WM_COMMAND, MAKELPARAM(id, BN_CLICKED), 0);
    }
    static void Choose(CPipeDbSpread& sheet, int entry) {
        // Setting the selection from code does not notify the bar, so the change message is sent
        // as well; without it the list would move but the sheet would not switch.
        sheet.Bar().List().SetCurSel(entry);
        sheet.Bar().SendMessage(WM_COMMAND, MAKELPARAM(CPipeDbBar::kListId, CBN_SELCHANGE), 0);
    }
    // The entry dialog answered with a file and a name.
    static void AnswerEntry(const std::string& file, const std::string& name) {
        // Builds one script that types both fields and confirms with OK. Each command ends with a
        // semicolon, which separates the file from the name command.
        uiQueueAnswer(IDOK, "type " + std::to_string(CAddPipeDbDlg::kFile) + " " + file + ";type " +
                                std::to_string(CAddPipeDbDlg::kName) + " " + name + ";");
    }

    static std::vector<std::string> Boxes() {
        std::vector<std::string> texts;
        // Keeps message boxes only, so file and entry dialogs don't count among the texts.
        for (const ModalRecord& record : uiModalRecords())
            if (record.kind == "MessageBox")
                texts.push_back(record.text);
        return texts;
    }

    // A row's cells as the pipe they show.
    static PipeDbRecord ShownPipe(CPipeDbSpread& sheet, int row) {
        PipeDbRecord pipe;
        std::snprintf(pipe.name, sizeof pipe.name, "%s", sheet.TextRC(row, 1).c_str());
        std::snprintf(pipe.type, sizeof pipe.type, "%s", sheet.TextRC(row, 8).c_str());
        // The pointers follow the column order: column 2 fills y1 and column 5 fills numbers[3],
        // which is y2. The type sits in column 8, after the coordinates.
        double* numbers[] = {&pipe.y1, &pipe.x1, &pipe.invert1, &pipe.y2, &pipe.x2, &pipe.invert2};
        for (int column = 2; column <= 7; ++column)
            *numbers[column - 2] = std::atof(sheet.TextRC(row, column).c_str());
        // Empty cells read as 0, so an empty row looks like a pipe of zeros. RowEmpty tells the
        // two apart.
        pipe.outsideSize1 = std::atof(sheet.TextRC(row, 9).c_str());
        pipe.outsideSize2 = std::atof(sheet.TextRC(row, 10).c_str());
        pipe.count = std::atoi(sheet.TextRC(row, 11).c_str());
        return pipe;
    }
    static bool RowEmpty(CPipeDbSpread& sheet, int row) {
        for (int column = 1; column <= CPipeDbSpread::kColumns; ++column)
            if (!sheet.TextRC(row, column).empty())
                return false;
        return true;
    }
};
