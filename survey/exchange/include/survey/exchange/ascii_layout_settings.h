#pragma once
// The layout keys of the program defaults file: the import's [SurveyImport]
// (its options, layout, column breaks, field assignment and surface map),
// the export's [SurveyExport] options and its layouts kept in
// [SurveyImport]. The import readers take the section, so that wizards with
// sections of their own keep them in the same form.

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "survey/exchange/ascii_layout.h"

// Switch (delimited, filter, not read, constants, skip lines, add) and
// Setting (delimiter, skip count, constants Y, X, Z); the defaults 1 (or
// delimitedDefault), 0, 0, 0, 1 and 44, 0, 0, 0, 0.
void surveyReadImportOptions(ASCII_OPTIONS& options, const char* section = "SurveyImport",
                             bool delimitedDefault = true);
// Switch "%d,%d,0,%d,%d,%d" (with the geographic wizard's D.MMSS switch a
// seventh "%d") and Setting "%d,%d,%.3lf,%.3lf,%.3lf".
void surveyWriteImportOptions(const ASCII_OPTIONS& options, const char* section = "SurveyImport",
                              std::optional<bool> dmmss = std::nullopt);
// The seventh Switch field of the geographic import: degrees as packed
// D.MMSS (the default), else decimal.
bool surveyReadDmmssSwitch(const char* section);

// [SurveyExport] Switch (delimited, filter, not read, constants, add) and
// Setting (decimals, constants Y, X, Z); the defaults 1, 0, 0, 0 and 3, 0, 0, 0.
void surveyReadExportOptions(ASCII_OPTIONS& options);
// Switch "%d,%d,0,%d,%d" and Setting "%d,%.3f,%.3f,%.3f".
void surveyWriteExportOptions(const ASCII_OPTIONS& options);

// The layout's 13 field numbers (defaults 1 to 13) under a key: the
// import's Fields, the export's Delimited.
void surveyReadLayoutFields(ASCII_LAYOUT& layout, const char* section, const char* key);
void surveyWriteLayoutFields(const ASCII_LAYOUT& layout, const char* section, const char* key);
// The layout's 13 start and stop pairs under a key: the import's Columns,
// the export's Fixed; the defaults name 1 to 16, Y 18 to 27, X 29 to 40,
// height 42 to 50, surface 52 to 56, the lines five columns each from 58.
void surveyReadLayoutColumns(ASCII_LAYOUT& layout, const char* section, const char* key);
void surveyWriteLayoutColumns(const ASCII_LAYOUT& layout, const char* section, const char* key);
// The columns of a new installation's fixed layout.
ASCII_LAYOUT surveyDefaultLayoutColumns();

// Column breaks of a fixed-width file lie between columns 1 and 255; a
// wizard sets at most 64.
constexpr int kColumnBreaksMax = 64;
constexpr int kColumnBreakLast = 255;
// ColumnBreaks: the count, then the breaks (none by default); of a count
// over 64 the first 64 are taken. A break out of its range or set twice is
// passed over.
std::vector<int> surveyReadColumnBreaks(const char* section = "SurveyImport");
// The count and the breaks in use, in their order; with allSlots (the
// breakline and geographic wizards) followed by 0 up to all 64 slots.
void surveyWriteColumnBreaks(const std::vector<int>& breaks, const char* section = "SurveyImport",
                             bool allSlots = false);

// The wizard's list has 64 columns, numbered from 0.
constexpr int kColumnFieldLast = 63;
// ColumnFields: the list column of each of count fields (-1 not assigned,
// also for a column the list has not).
std::vector<int> surveyReadColumnFields(int count, const char* section = "SurveyImport");
void surveyWriteColumnFields(const std::vector<int>& columns, const char* section = "SurveyImport");

// [SurveyImport] Surface: the destination surface of points without a
// surface, then of the source surfaces 1 to 128 (defaults 1, then each its
// own); a surface outside 1 to 128 takes its default.
std::array<std::uint16_t, 129> surveyReadSurfaceMap();
