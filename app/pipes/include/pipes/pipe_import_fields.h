#pragma once
// The text side of the pipe import, apart from its wizard so that files are
// read without windows: the file's lines, where each field lies in a line (a
// delimiter, or column breaks of a fixed-column file), which list column
// each field kind is taken from, and the constants that shift or scale the
// coordinates and levels. Field kind k fills column k of the pipe sheet.

#include <array>
#include <string>
#include <vector>

class INI_LIST;

inline constexpr int kPipeImportKinds = 11;  // 0 "Ignore", 1 to 10 the sheet's columns
inline constexpr int kPipeImportColumns = 64;
inline constexpr int kPipeImportMaxBreaks = 64;
inline constexpr int kPipeImportPreviewLines = 25;
// The longest line the settings list keeps undamaged; a break lies at most
// one past it.
inline constexpr int kPipeImportLongestLine = 5118;

// [PipeImport] "Switch" and "Setting" of the program defaults.
struct PipeImportSettings {
    bool delimited = true;
    int keptFirst = 0, keptSecond = 0;  // written back as read
    bool applyConstants = false;
    bool saveSettings = false;
    bool add = false;  // add the constants, else multiply by them
    int delimiter = 44;
    // First axis, second axis, levels.
    std::array<double, 3> constants{};
};

// Fields out of range (a flag not 0 or 1 counts as 1, a delimiter outside
// 0..127, a constant that is no finite number) take their defaults.
PipeImportSettings pipeImportReadSettings();
void pipeImportWriteSettings(const PipeImportSettings& settings);
// "ColumnBreaks": at most 64 positions, each 0 to one past the longest line;
// a count above 64 reads 64, and positions missing or out of range are left out.
std::vector<int> pipeImportReadBreaks();
// "ColumnFields": the list column of kinds 1 to 10 (index 0 is kind 0, -1);
// a column outside -1..63 reads -1.
std::array<int, kPipeImportKinds> pipeImportReadKindColumns();
// Kinds 1 to 10 each followed by ","; the empty text when not saved.
void pipeImportWriteKindColumns(const std::array<int, kPipeImportKinds>& kindColumn, bool save);

// Each entry's key (the line up to its first "="), in file order.
std::vector<std::string> pipeImportLines(INI_LIST& list);
// The first line of the file's bytes (counted from 1, blank lines included)
// that the import cannot take: a NUL byte or more characters than the
// longest line; 0 when none.
int pipeImportDamagedLine(const std::string& bytes);

class PipeImportFields {
public:
    PipeImportFields();

    void SetLines(std::vector<std::string> lines);
    const std::vector<std::string>& Lines() const { return m_lines; }

    // 1 with the field of a 0-based list column of line (from 1), the whole
    // line for a column below 0; 0 with the field empty when there is no
    // such line.
    int GetField(std::string& field, int line, int column) const;
    // 0 when the line is missing; else 1 with the field text of the kind's
    // column and, for kinds 2 to 10, its number (the constant applied to
    // kinds 2 to 7 as on Finish); kinds 0 and 1 and an unassigned kind give 0.
    int GetValue(std::string& text, double& number, int kind, int line) const;
    // The text Finish writes into column kind (1 to 10) of the row of line.
    std::string RowText(int kind, int line) const;

    // 1 when added; 0 for a position already a break, below 0, or beyond
    // the 64th break (which says "Exceeded maximum column count").
    int AddColumn(int position);
    // 1 when removed (later breaks move down one place), 0 when not a break.
    int RemoveColumn(int position);
    int FindColumn(int position) const;
    const std::vector<int>& Breaks() const { return m_breaks; }
    void SetBreaks(std::vector<int> breaks) { m_breaks = std::move(breaks); }

    int GetLongestLine() const;
    int GetPreviewLineCount() const;

    // Kind k taken from list column c: the column that held kind k before
    // (its heading to be emptied), or -1. The first other kind on c is
    // unassigned.
    int AssignKind(int kind, int column);
    int KindColumn(int kind) const { return m_kindColumn[kind]; }
    const std::array<int, kPipeImportKinds>& KindColumns() const { return m_kindColumn; }
    void SetKindColumns(const std::array<int, kPipeImportKinds>& kindColumn) { m_kindColumn = kindColumn; }
    // The kind (1 to 10) on a list column, 0 when none.
    int KindOnColumn(int column) const;

    PipeImportSettings settings;

private:
    std::string FixedField(const std::string& line, int column) const;
    double ApplyConstant(int kind, double value) const;

    std::vector<std::string> m_lines;
    std::vector<int> m_breaks;
    std::array<int, kPipeImportKinds> m_kindColumn;
};
