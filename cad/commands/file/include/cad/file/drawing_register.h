#pragma once
// The drawing office's register "DRGOFFMG.TXT" in the user folder (the
// folder of the start-up drawing): one comma-separated line of 39 fields per
// drawing (where it lies, what it shows, scale and paper, when it was started,
// stored and plotted, hours spent each month), which other programs of the
// drawing office read. A store or plot of a drawing brings its line up to
// date and moves it to the top; fields the library does not write keep what
// the line held.

#include <array>
#include <string>

#include "cad/base/cad_export.h"

class tDrawingDocument;

inline constexpr int kRegisterFields = 39;
inline constexpr const char* kRegisterFileName = "DRGOFFMG.TXT";
inline constexpr const char* kRegisterTempName = "DRGOFFMG.TMP";

using tRegisterRecord = std::array<std::string, kRegisterFields>;

// What the register is told: a new drawing stored, an existing one stored, a plot.
enum class tRegisterMode { NewDrawing = 1, Stored = 2, Plotted = 3 };

// The fields of a register line, from the first: a field that opens with a
// double quote runs to the quote that is followed by a comma or the line's
// end (a doubled quote inside it is one quote); any other field runs to the
// next comma. Fields the line lacks are empty. At most count fields are read.
CAD_EXPORT tRegisterRecord cadSplitRegisterLine(const std::string& line, int count = kRegisterFields);
// The line of a record, without its line feed: character fields in double
// quotes (a quote inside doubled), numbers and dates plain unless they hold a
// comma or a quote, each field followed by a comma; a line break inside a
// field is written as a blank.
CAD_EXPORT std::string cadRegisterLine(const tRegisterRecord& record);
// Hours as the register writes them: at most two decimals, trailing zeros
// dropped ("12.25", "0.5", "3").
CAD_EXPORT std::string cadRegisterHours(double hours);
// Whether a register line's first three fields (file name, folder, drive)
// name the same drawing as the record's, without regard to case.
CAD_EXPORT bool cadRegisterLineMatches(const std::string& line, const tRegisterRecord& record);

// The file name, folder and drive of a drawing path as the register names
// them: a drive letter of the path ("C:\Jobs\site.drg"), else the drive whose
// folder holds the path (the path layer's drive mapping), else the drive of
// the user folder the same way, else none; the volume label is this machine's
// number, as in the lock file. Names keep their spelling.
CAD_EXPORT void cadRegisterPlace(const std::string& path, tRegisterRecord& record);

// With USEDOM set, brings the drawing's line of the register up to date from
// the path and the drawing's header: minutes of editing since the previous
// store, month 1 to 12 of the store. Errors "Unable to open drgoffmg file"
// and "Unable to open temporary drg off manager file" leave the register as
// it was.
CAD_EXPORT void cadUpdateDrawingRegister(tDrawingDocument& engine, const std::string& path, int minutes,
                                         int month, tRegisterMode mode);
