// TXTFILE and FILETXT: drawing texts to a text file and back.

#include "cad/file/text_files.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

#include "cad/base/all_paths.h"
#include "cad/base/line_readers.h"
#include "cad/base/message_boxes.h"
#include "cad/base/path_completion.h"
#include "cad/edit/edit_primitives.h"
#include "cad/engine/cad_engine.h"
#include "cad/engine/element_adding.h"
#include "cad/engine/immediate_adds.h"
#include "cad/input/point_sets.h"
#include "cad/macro/live_verbs.h"
#include "cad/macro/verb_dispatcher.h"
#include "cad/store/byte_io.h"
#include "cad/store/drawing_state.h"
#include "cad/store/element_records.h"
#include "cad/store/pattern_header.h"
#include "cad/store/pattern_walk.h"
#include "cad/store/record_header.h"
#include "cad/store/record_stream.h"
#include "cad/store/text_default.h"
#include "cad/store/vmem_settings.h"

namespace {

constexpr const char* kTextFilter = "Text File (*.TXT)|*.TXT||";
// Width of the y and x columns in a scratch record. Writer and reader both rely on it, since the
// fields have no separators.
constexpr int kCoordinateWidth = 25;
// Two coordinates, the length and the text, and the line end.
constexpr std::size_t kScratchRecordLength = 2 * kCoordinateWidth + 3 + kScratchTextLength + 2;
// 2 * 25 + 3 + 150 + 2 = 205. The fprintf in cadCollectTextLines must produce exactly this many
// bytes, or every later record would be read out of step.
static_assert(kScratchRecordLength == 205);
// Texts within this height of a line's first text join it.
constexpr double kSameLine = 100;
// Longest line read from a text file.
constexpr int kReadLineLength = 150;

// The name offered first in both file dialogs; empty when no paths are set up.
std::string LastTextFile() {
    const AllPaths* paths = cadFindAllPaths();
    return paths != nullptr ? paths->textFile : std::string();
}

// The lines of a text: split at each "\N" or "\n", each at most kDrawingTextLine characters.
std::vector<std::string> TextLines(const std::uint8_t* element) {
    // The length is bounded by the record's end, so callers must pass a record longer than
    // TextLayout::kText, as the subtraction assumes.
    const std::size_t length =
        cadTextFieldLength(element, TextLayout::kText, cadRecordLength(element) - TextLayout::kText);
    const char* text = reinterpret_cast<const char*>(element + TextLayout::kText);
    // Starting with one line means an empty text still gives one empty line. "AB\NCD" gives "AB"
    // and "CD", and a closing "\N" adds an empty line at the end.
    std::vector<std::string> lines(1);
    for (std::size_t i = 0; i < length; ++i) {
        if (text[i] == '\\' && i + 1 < length && (text[i + 1] == 'N' || text[i + 1] == 'n')) {
            lines.emplace_back();
            ++i;
        } else if (lines.back().size() < kDrawingTextLine) {
            // Characters past the limit are dropped, not wrapped to a new line.
            lines.back() += text[i];
        }
    }
    return lines;
}

// A file written beside its target under a temporary name, put in place by
// Commit only: an old file stays as it was until the new one is complete.
class tReplacingFile {
public:
    // The temporary file lies in the target's own folder, so the rename in Commit stays within one
    // file system and replaces the target in one step. File() is null if it could not be created.
    explicit tReplacingFile(const std::string& path) : m_path(path), m_temp(path + ".XXXXXX") {
        const int fd = mkstemp(m_temp.data());
        if (fd >= 0) {
            m_file = fdopen(fd, "w");
            if (m_file == nullptr)
                close(fd);
        }
        if (m_file == nullptr)
            m_temp.clear();
    }
    // Without a successful Commit the temporary file is deleted here, which is how each early
    // return of cadDrawingTextToFile leaves the old file untouched.
    ~tReplacingFile() {
        if (m_file != nullptr)
            std::fclose(m_file);
        if (!m_temp.empty())
            std::remove(m_temp.c_str());
    }
    tReplacingFile(const tReplacingFile&) = delete;
    tReplacingFile& operator=(const tReplacingFile&) = delete;

    std::FILE* File() const { return m_file; }
    // Needs an open file and may be called once.
    bool Commit() {
        // Closing writes out what is still buffered, so a full disk shows here, before the old
        // file is replaced. The stream is gone even if closing fails, hence the pointer is cleared
        // either way.
        const bool closed = std::fclose(m_file) == 0;
        m_file = nullptr;
        if (!closed || std::rename(m_temp.c_str(), m_path.c_str()) != 0)
            return false;
        // An empty name tells the destructor that there is nothing left to remove.
        m_temp.clear();
        return true;
    }

private:
    std::string m_path, m_temp;
    std::FILE* m_file = nullptr;
};

// The scratch file of TXTFILE in the swap folder, removed when it goes.
class tScratchFile {
public:
    tScratchFile() {
        std::string folder = cadVmemSettings().tempFolder;
        if (folder.empty())
            folder = "/tmp";
        m_path = folder + "/$$XXXXXX";
        const int fd = mkstemp(m_path.data());
        if (fd >= 0) {
            // Opened for both writing and reading: cadCollectTextLines fills it and
            // cadWriteSortedTextLines rewinds and reads it.
            m_file = fdopen(fd, "w+");
            if (m_file == nullptr)
                close(fd);
        }
        if (m_file == nullptr)
            m_path.clear();
    }
    ~tScratchFile() {
        if (m_file != nullptr)
            std::fclose(m_file);
        if (!m_path.empty())
            std::remove(m_path.c_str());
    }
    tScratchFile(const tScratchFile&) = delete;
    tScratchFile& operator=(const tScratchFile&) = delete;
    std::FILE* File() const { return m_file; }

private:
    std::string m_path;
    std::FILE* m_file = nullptr;
};

// Reads one scratch record; false at the end or on a damaged record.
bool ReadScratchRecord(std::FILE* scratch, tScratchTextLine& line) {
    // One byte more than a record, zeroed. A short read counts as the end.
    char record[kScratchRecordLength + 1] = {};
    if (std::fread(record, 1, kScratchRecordLength, scratch) != kScratchRecordLength)
        return false;
    const std::string text(record, kScratchRecordLength);
    // Fields are cut by position, y before x, in the order the writer prints them.
    line.y = std::strtod(text.substr(0, kCoordinateWidth).c_str(), nullptr);
    line.x = std::strtod(text.substr(kCoordinateWidth, kCoordinateWidth).c_str(), nullptr);
    // The text is padded with blanks to its full width, so the stored length is what tells its own
    // trailing blanks from the padding. A length outside 0 to 150 is clamped.
    const int length = std::atoi(text.substr(2 * kCoordinateWidth, 3).c_str());
    line.text = text.substr(2 * kCoordinateWidth + 3,
                            static_cast<std::size_t>(std::clamp(length, 0, kScratchTextLength)));
    return true;
}

// Adds the collected text at (x, y) with the text defaults; the balloon flag is cleared.
void AddLoadedText(tCadEngine& engine, double x, double y, const std::string& text) {
    // The prototype is filled, then changed, then added; the flag has to be cleared between the
    // two calls to reach the added text.
    std::uint8_t* record = cadFillTextPrototype(engine, x, y, text.c_str());
    tTextDefault(record + TextLayout::kDefaults).SetFlag7(0);
    cadAddTextPrototype(engine);
}

}  // namespace

// Distance between two lines of a text: height 0.25 with spacing 1 gives 0.25 * 1 * 10000 * 1.1 =
// 2750.
double cadTextLineSpacing(const std::uint8_t* textDefault) {
    return cadGet<float>(textDefault, TextDefaultLayout::kHeight) *
           cadGet<float>(textDefault, TextDefaultLayout::kSpacing) * 10000.0 * 1.1;
}

// Called for each pattern of the drawing; walk->data must point to a tTextLinesWalk with an open
// scratch file and the polygon. Patterns on hidden layers are passed over.
void cadCollectTextLines(tPatternWalk* walk) {
    auto& w = *static_cast<tTextLinesWalk*>(walk->data);
    const tPatternHeader h(walk->object);
    if (walk->document->GetLayerTable().IsHidden(h.GetLayer()))
        return;
    cadForEachElement(walk->object, [&](std::uint8_t* e) {
        // Records without text bytes are skipped, which also keeps the length passed on in
        // TextLines above 0. Returning true goes on to the next element.
        if (cadRecordType(e) != kRecText || cadRecordLength(e) <= TextLayout::kText)
            return true;
        const double x = cadGet<double>(e, TextLayout::kX), y = cadGet<double>(e, TextLayout::kY);
        // The text's own point decides for all its lines, so a text is taken whole or not at all.
        if (!cadPointInPolygon(x, y, w.polygon))
            return true;
        const double spacing = cadTextLineSpacing(e + TextLayout::kDefaults);
        int number = 0;
        for (std::string line : TextLines(e)) {
            // The scratch record holds at most 150 characters of a line.
            if (line.size() > static_cast<std::size_t>(kScratchTextLength))
                line.resize(kScratchTextLength);
            // Lines step down in y from the text's point: with y 50000 and spacing 2750 they get
            // 50000, 47250 and 44500. This lets lines of separate texts be matched by height
            // later.
            std::fprintf(w.scratch, "%*.3lf%*.3lf%3d%-*s\r\n", kCoordinateWidth, y - number * spacing,
                         kCoordinateWidth, x, static_cast<int>(line.size()), kScratchTextLength,
                         line.c_str());
            ++number;
            // Empty lines count too, as each has its own record.
            ++w.count;
        }
        return true;
    });
}

// Sorts from top to bottom and, at equal y, from left to right. At y = 200, x = 10 gives a larger
// key than x = 50 and so comes first.
bool cadCompareTextLines(const tScratchTextLine& a, const tScratchTextLine& b) {
    return a.y * 1e10 - a.x > b.y * 1e10 - b.x;
}

bool cadWriteSortedTextLines(std::FILE* output, std::FILE* scratch, std::int32_t lineCount,
                             std::int32_t& outCount) {
    outCount = 0;
    std::rewind(scratch);
    std::vector<tScratchTextLine> lines;
    lines.reserve(static_cast<std::size_t>(std::max(lineCount, 0)));
    // Stops at lineCount records or at the first one that cannot be read, whichever comes earlier.
    for (tScratchTextLine line;
         static_cast<std::int32_t>(lines.size()) < lineCount && ReadScratchRecord(scratch, line);)
        lines.push_back(line);
    // Stable, so lines with the same key keep the order in which they were collected.
    std::stable_sort(lines.begin(), lines.end(), cadCompareTextLines);
    for (std::size_t i = 0; i < lines.size();) {
        std::string joined = lines[i].text;
        std::size_t next = i + 1;
        // Heights are compared with the first line of the group, not the previous one, so a group
        // cannot drift downwards: of y 1000, 950 and 890 the first two join and 890 starts a new
        // line. The length limit counts the joining blank: 100 and 48 characters join to 149, but
        // 100 and 49 do not.
        while (next < lines.size() && std::fabs(lines[next].y - lines[i].y) <= kSameLine &&
               joined.size() + 1 + lines[next].text.size() < static_cast<std::size_t>(kScratchTextLength)) {
            joined += ' ';
            joined += lines[next].text;
            ++next;
        }
        joined += '\n';
        // Flushed line by line, so a failed write is noticed at once and the warning gives the
        // number of lines already written.
        if (std::fputs(joined.c_str(), output) < 0 || std::fflush(output) != 0) {
            cadWarningBox(nullptr, "Text file write failed after %d lines, Is disk perhaps full?", outCount);
            return false;
        }
        // Counts lines of the output, which can be fewer than lineCount because of the joining.
        ++outCount;
        i = next;
    }
    return true;
}

// Returns the number of lines written, 0 when the polygon holds no text, or -1 after a cancel or
// failure.
std::int32_t cadDrawingTextToFile(tCadEngine& engine) {
    tMacroPrompts& prompts = engine.Commands().Prompts();
    std::string name = LastTextFile();
    std::string folder = cadDrawingFolder();
    int filterIndex = 1;
    if (prompts.AskFileName("Save drawing text as...", name, "TXT", folder, kTextFilter, filterIndex,
                            false) != 0 ||
        name.empty())
        return -1;
    cadMakePath(name, cadDrawingFolder().c_str());
    // Opened before the polygon is asked for, so a folder that cannot be written is reported
    // before the user draws anything.
    tReplacingFile output(name);
    if (output.File() == nullptr) {
        cadErrorBox("Can't open file %s", name.c_str());
        return -1;
    }
    tScratchFile scratch;
    if (scratch.File() == nullptr) {
        cadErrorBox("Unable to open temp file for text");
        return -1;
    }
    tTextLinesWalk lines;
    lines.scratch = scratch.File();
    if (prompts.GetPolygon("Enclose text that should go to file", lines.polygon) != 0)
        return -1;
    tPatternWalk walk;
    walk.data = &lines;
    engine.ForEachPattern(cadCollectTextLines, &walk);
    if (lines.count == 0) {
        // Nothing to write: an old file of that name is left as it was.
        cadErrorBox("No text found in polygon");
        return 0;
    }
    std::int32_t written = 0;
    // No message here, as the writer has already shown its own warning.
    if (!cadWriteSortedTextLines(output.File(), scratch.File(), lines.count, written))
        return -1;
    if (!output.Commit()) {
        cadErrorBox("Can't open file %s", name.c_str());
        return -1;
    }
    cadInfoBox("Text written to file");
    return written;
}

// Returns the number of lines read, not of texts added, or -1 after a cancel or when the file
// cannot be opened.
std::int32_t cadTextFileToDrawing(tCadEngine& engine) {
    tMacroPrompts& prompts = engine.Commands().Prompts();
    std::string name = LastTextFile();
    std::string folder = cadDrawingFolder();
    int filterIndex = 1;
    if (prompts.AskFileName("Text file to be loaded into drawing", name, "TXT", folder, kTextFilter,
                            filterIndex, true) != 0 ||
        name.empty())
        return -1;
    double x = 0, y = 0;
    if (cadGetEntryPoint(engine, "Enter position textblock should start", x, y) != 0)
        return -1;
    cadMakePath(name, cadDrawingFolder().c_str());
    std::FILE* file = std::fopen(name.c_str(), "r");
    if (file == nullptr) {
        cadErrorBox("Can't open file %s", name.c_str());
        return -1;
    }
    const std::uint8_t* defaults = engine.GetDrawingState().GetTextDefault();
    const double spacing = cadTextLineSpacing(defaults);
    // The angle is stored in tenths of a degree: 900 becomes 90 degrees, about 1.571 radians.
    const double angle = cadGet<std::int16_t>(defaults, TextDefaultLayout::kAngle) / 10.0 * M_PI / 180.0;
    cadBeginCommand(engine);
    std::string text;
    int pending = 0;  // lines in text
    std::int32_t read = 0;
    // Adds the gathered lines as one text and moves the start point past them, at right angles to
    // the writing direction. Three lines at spacing 2750 lower y by 8250 at angle 0, and raise x
    // by 8250 at 90 degrees.
    const auto addPending = [&] {
        AddLoadedText(engine, x, y, text);
        const double distance = pending * spacing;
        y -= std::cos(angle) * distance;
        x += std::sin(angle) * distance;
        text.clear();
        pending = 0;
    };
    char buffer[kReadLineLength + 2];
    while (cadReadLine(file, buffer, sizeof buffer) > 0) {
        std::string line = buffer;
        // Files with "\r\n" line ends would otherwise leave a carriage return in the drawing text.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        // Each line, the last included, ends with the break that TextLines splits at; its two
        // characters count towards the length limit.
        line += "\\N";
        // A full text is added before this line joins it, so no line is divided between two texts.
        // The test on pending keeps an empty text from being added when a single line is over the
        // limit.
        if (pending > 0 && text.size() + line.size() > kLoadedTextLength)
            addPending();
        text += line;
        ++pending;
        ++read;
    }
    std::fclose(file);
    // The last block never reached the limit inside the loop, so it is added here. An empty file
    // adds nothing and leaves the drawing unchanged.
    if (pending > 0)
        addPending();
    if (read > 0)
        engine.SetDataDirty(true);
    return read;
}

namespace {
const tVerbRegistration kTextFileVerbs{
    {"TXTFILE", cadDrawingTextToFile},
    {"FILETXT", cadTextFileToDrawing},
};
}  // namespace
