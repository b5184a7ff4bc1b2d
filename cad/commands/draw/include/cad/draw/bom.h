#pragma once
// The bill of materials (verb BOM): a text file with one line per object of
// the drawing that carries a data item a template (".BTM") names. A template
// line names a data attribute (taken from the object's NAME=VALUE data
// items) or an object property ("OBJ_NAME", "OBJ_AREA" ...); the output
// (".BOM") is comma or tab separated (proper CSV: values quoted unless
// numeric, and always when they hold the separator, a quote or a line end,
// inner quotes doubled) or in fixed-width columns. It does not change the
// drawing.

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "cad/base/cad_export.h"
#include "platform/ui/dialog.h"

class tCadEngine;
struct tPatternWalk;

// Limits of the template's fields.
inline constexpr int kBomNameLength = 31;
inline constexpr int kBomDefaultLength = 31;
inline constexpr int kBomValueLength = 149;
inline constexpr int kBomTemplateLineLength = 89;
// The longest line a template may make (the sum of its widths, with a
// separator each): beyond it the run ends as short of memory.
inline constexpr std::int64_t kBomLineLimit = std::int64_t{1} << 24;

// Separator kinds ("COMMATABSPACE").
inline constexpr int kBomComma = 0;
inline constexpr int kBomTab = 1;
inline constexpr int kBomFixed = 2;

struct tBomAttribute {
    std::int32_t kind = 0;  // 12 a data attribute, 0 an object property ("OBJ_...")
    std::string name;       // upper case
    std::int32_t numeric = 0;
    std::int32_t width = 0;     // at least 1; values are cut to width - 1 characters
    std::int32_t decimals = 0;  // of numeric object properties
    std::string defaultValue;
    std::string value;
};

// Everything one run of the verb needs, on the drawing of a CAD window. The
// record owns its field table (the attributes) and line buffer, not the
// window; the destructor frees them on every way out of a run.
class CAD_EXPORT tBomJob {
public:
    explicit tBomJob(tCadEngine& cadWindow) { Init(cadWindow); }
    ~tBomJob() { Free(); }
    tBomJob(const tBomJob&) = delete;
    tBomJob& operator=(const tBomJob&) = delete;

    // The start state: no file names, no fields, no line buffer, no stream,
    // every count and mode 0; the window stored. Returns the record.
    tBomJob& Init(tCadEngine& cadWindow);
    // Releases the field table and the line buffer; nothing else changes (an
    // open output stream is the writer's to close).
    void Free();

    // Reads the template at templatePath: 0, or -1 after a warning (the file
    // cannot be opened, or it holds no data attribute) or the low-memory box
    // (its fields or line cannot be had, or the line passes kBomLineLimit).
    // Bad lines are skipped after a warning each.
    int ReadTemplate();
    // Writes the output file: the item count, or -1 when it cannot be
    // created or written (a file already there stays as it was).
    int WriteBom();
    // The field-names line into the line buffer.
    void WriteHeader();
    // The values of the data attributes from the object's data items; true
    // when at least one item matched (its values were reset to the defaults first).
    bool CollectDataAttributes(std::uint8_t* object);
    // The object properties and the value line into the line buffer.
    void BuildLine(std::uint8_t* object);
    // The line buffer and a line end (CR LF) to the output; false, and
    // writeFailed set, when the stream refused them.
    bool WriteLine();

    std::string templatePath;
    std::string outputPath;
    std::vector<tBomAttribute> attributes;  // the field table; its capacity is the field capacity
    std::string line;                       // the line buffer: any whole line, quotes and separators included
    std::int64_t lineLength = 0;            // the sum of the widths: a fixed-width line
    std::int32_t separator = kBomComma;
    std::int32_t fieldNames = 0;
    std::FILE* output = nullptr;  // open while the file is written
    bool writeFailed = false;
    std::int32_t itemCount = 0;
    tCadEngine* window = nullptr;  // not owned

private:
    // The value (or name) of each attribute laid out by the separator kind.
    void LayOut(bool names);
};

// The object walk's callback of WriteBom (walk data: the state): writes the
// line of an object that carries a matching data item.
CAD_EXPORT void cadBomVisitObject(tPatternWalk* walk);

// The "Bill of Materials" dialog: the separator kind and the field-names
// flag of the state, kept in CAD.INI [BOM].
class CAD_EXPORT CBomDlg : public CDialog {
public:
    static constexpr int IDD = 138;
    static constexpr int kComma = 101;
    static constexpr int kTab = 102;
    static constexpr int kFixed = 103;
    static constexpr int kFieldNames = 104;
    static constexpr int kSeparators = 105;  // the group box

    CBomDlg(tBomJob& state, CWnd* parent = nullptr);

    BOOL OnInitDialog() override;
    BOOL OnHelpInfo(void* helpInfo) override;
    void OnOK() override;

private:
    tBomJob& m_state;
};

// Verb BOM: the number of object lines written, or -1 when cancelled or failed.
CAD_EXPORT std::int32_t cadBomCommand(tCadEngine& engine);
