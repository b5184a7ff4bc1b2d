#pragma once
// The rise-and-fall reduction of the level book between two points of the
// point database: the misclosure against the heights of the first and last
// change points, spread over the change points in equal steps; a closed
// loop re-adjusted onto a bend point; the cross sections stored in an ASCII
// sections file. The command word SURVEYLEVELREDUCE.

#include <array>
#include <vector>

struct XSECTION;

// What one reduction keeps of each sheet row, rows[r - 1] for row r.
struct LevelRowResult {
    double elevation = 0;     // adjusted
    unsigned char taken = 0;  // a "#" row already gathered into a section
};

struct LevelReduction {
    std::vector<LevelRowResult> rows;
    // The constants "A" to "Z", as the rows met so far set them.
    std::array<double, 26> constants{};
    bool loop = false;         // the first and last change points are one point
    bool sections = false;     // the book has a "#" row
    bool writeLevels = false;  // adjusted levels go to the point database
    LevelRowResult& Row(int r) { return rows[static_cast<std::size_t>(r - 1)]; }
};

// The whole reduction, as the command runs it.
void surveyReduceLevel();

// Lists the misclosure of the change points (none when the book has no "c"
// row or an end point is not obtained: the correction stays 0) and sets the
// loop and sections flags.
void surveyLevelMisclosure(LevelReduction& reduction, int& firstRow, int& lastRow, double& startElevation,
                           double& correction);
// The rise-and-fall pass: each reading's adjusted elevation stored, listed
// when listing, written to its point with the write-levels flag.
void surveyLevelReduceRows(int firstRow, int lastRow, double startElevation, double correction, bool listing,
                           LevelReduction& reduction);
// The loop re-adjusted onto the bend point the user gives (proposed: the
// change point nearest the middle row); trace lists the forward and return
// levels without adjusting them.
void surveyLevelReadjust(int middleRow, bool trace, LevelReduction& reduction);
void surveyLevelSpreadToBend(int bendRow, double shift, LevelReduction& reduction);
void surveyLevelSpreadFromBend(int bendRow, double shift, LevelReduction& reduction);
void surveyLevelLoopCheck(int bendRow, bool trace, LevelReduction& reduction);
// The first "c" or "i" row after bendRow named name; 0 when there is none.
int surveyLevelFindReturn(const char* name, int bendRow);
// The book's cross sections into an ASCII sections file the user names.
void surveyLevelStoreSections(LevelReduction& reduction);
// The points of the section of chainage text from row firstRow on into
// section, the constants as they stand at firstRow.
void surveyLevelCollectSection(const char* chainage, int firstRow, XSECTION& section,
                               const std::array<double, 26>& constants, LevelReduction& reduction);

// The height of the point of that name, when there is one, set and stored.
void surveyLevelStoreHeight(const char* name, double elevation);
// A Yes or No question over the main frame; true on Yes.
bool surveyLevelAsked(const char* question, const char* caption);
// Esc polled on the level book's escape flag.
bool surveyLevelEscaped();
