#include "survey/exchange/moss_import.h"

#include <climits>
#include <cmath>
#include <cstdint>
#include <memory>
#include <set>

#include "core/file_functions.h"
#include "core/genio_records.h"
#include "core/messages.h"
#include "core/string_functions.h"
#include "core/utf8_text.h"
#include "database/points/names_table.h"
#include "database/points/point_lines.h"
#include "database/points/point_records.h"
#include "database/points/site_display.h"
#include "database/points/survey_coord.h"
#include "database/strings/string_records.h"
#include "database/strings/strings_file.h"
#include "platform/ui/mdi_frame_wnd.h"
#include "survey/entry/surface_select_runner.h"
#include "survey/entry/survey_settings_exchange.h"
#include "survey/entry/survey_state.h"
#include "survey/exchange/import_frame.h"
#include "survey/exchange/import_rescale.h"
#include "survey/exchange/text_lines.h"

namespace {

constexpr double kZero = 1e-12;

HWND MainWindow() {
    CMDIFrameWnd* frame = surveyState().frame;
    return frame != nullptr ? frame->GetSafeHwnd() : nullptr;
}

void TellNameMadeAlready(const char* name) {
    char text[160];
    coreSnprintf(text, sizeof text, "Two strings of the file make the string %s: the later one is skipped.", name);
    ErrorMessage(text, MainWindow());
}

void TellUnmeasured(const char* name, long count) {
    char text[200];
    coreSnprintf(text, sizeof text, "Vertices of the string %s left out, lying too far along it for a chainage: %ld.",
                 name, count);
    ErrorMessage(text, MainWindow());
}

// Where a string's points go: a pass takes each point of the file in turn,
// with the x value as the file has it (its sign breaks the chain).
class MossTarget {
public:
    virtual ~MossTarget() = default;
    virtual void Add(double y, double x, double z, double fileX) = 0;
};

class ScanTarget : public MossTarget {
public:
    void Add(double y, double x, double, double) override {
        surveyWidenSiteLimits(importCommandSettings().siteLimits, y, x);
    }
};

// Points of the destination surface named by the label, each joined by a
// break line to the last one added unless its x in the file is not above
// zero. A point the database refuses (told by it) is passed over.
class PointTarget : public MossTarget {
public:
    explicit PointTarget(const std::string& label) { coreStrncpy(m_name, label.c_str(), sizeof m_name); }

    void Add(double y, double x, double z, double fileX) override {
        SURVCOORD rec;
        dbfPackStruct(m_name, y, x, z, importCommandSettings().destinationSurface, rec);
        unsigned ref = 0;
        if (dbfAddCoord(rec, ref) != 1)
            return;
        if (m_previous != 0 && fileX > kZero)
            dbfAddLine(m_previous, ref, 1, 0);
        m_previous = ref;
    }

private:
    char m_name[sizeof SURVCOORD::name] = "";
    unsigned m_previous = 0;
};

// A terrain string in its own strings file, emptied first; its vertices in
// file order, chainage the running plan length, written when it ends.
class StringTarget : public MossTarget {
public:
    // Null when the strings file cannot be made or opened (told), or when
    // this pass made a string of that name already: emptying its file again
    // would lose the string before (told too).
    static std::unique_ptr<StringTarget> Open(const std::string& stringName, const std::string& label,
                                              std::set<std::string>& made) {
        // Cut to the header's bytes between two characters: the family and
        // its file are named by it.
        char name[sizeof STR_HEADER::name] = "";
        coreUtf8Within(stringName + "_" + label, sizeof name - 1).copy(name, sizeof name - 1);
        if (!made.insert(name).second) {
            TellNameMadeAlready(name);
            return nullptr;
        }
        char path[PATH_MAX] = "";
        if (dbfTerrainStringsFile(name, path) == 0)
            return nullptr;
        FILE* file = coreFileOpen(path, "r+b");
        if (file == nullptr)
            return nullptr;
        return std::unique_ptr<StringTarget>(new StringTarget(name, path, file));
    }

    ~StringTarget() override {
        if (m_position != 0)
            dbfAddStringData(m_position, &m_vertices, 0, m_file);
        coreFileClose(m_file);
        dbfStringsClose();
        if (m_unmeasured != 0)
            TellUnmeasured(m_name.c_str(), m_unmeasured);
    }
    StringTarget(const StringTarget&) = delete;
    StringTarget& operator=(const StringTarget&) = delete;

    void Add(double y, double x, double z, double) override {
        double chainage = m_chainage;
        if (const auto* last = static_cast<const CVertexEle*>(m_vertices.Last()))
            chainage += std::hypot(y - last->m_y, x - last->m_x);
        // A chainage past the numbers would reach the strings file.
        if (!std::isfinite(chainage)) {
            ++m_unmeasured;
            return;
        }
        m_chainage = chainage;
        auto* vertex = new CVertexEle;
        vertex->m_chainage = m_chainage;
        vertex->m_y = y;
        vertex->m_x = x;
        vertex->m_z = z;
        // The chainages never fall: the end is the vertex's place in order.
        m_vertices.Add(nullptr, vertex);
    }

private:
    StringTarget(const char* name, const char* path, FILE* file)
        : m_name(name), m_file(file), m_vertices(dbfStringCompareFunc) {
        dbfResetStringFile(file, path);
        STR_HEADER header;
        dbfInitHeader(header);
        coreStrncpy(header.name, name, sizeof header.name);
        m_position = dbfAddStringHeader(&header, file, path);
    }

    std::string m_name;
    FILE* m_file;
    std::uint32_t m_position = 0;
    UI_LIST m_vertices;
    double m_chainage = 0;
    long m_unmeasured = 0;
};

std::unique_ptr<MossTarget> TargetOf(const std::string& label, int pass, const std::string& stringName,
                                     std::set<std::string>& made) {
    if (pass == kMossScan)
        return std::make_unique<ScanTarget>();
    if (!stringName.empty())
        return StringTarget::Open(stringName, label, made);
    return std::make_unique<PointTarget>(label);
}

// The points of a data line into the target; false at the zero point.
bool ReadDataLine(const std::string& line, int pointsPerLine, int width, MossTarget* target) {
    for (int k = 0; k < pointsPerLine; ++k) {
        double values[3];
        const std::size_t offset = static_cast<std::size_t>(3 * k) * static_cast<std::size_t>(width);
        if (coreReadMossValues(values, line, offset, width) == 0)
            return false;
        if (target != nullptr)
            target->Add(std::fabs(values[0]), std::fabs(values[1]), values[2], values[1]);
    }
    return true;
}

void TellDamagedFormat(const char* path, long lineNumber) {
    char text[PATH_MAX + 160];
    coreSnprintf(text, sizeof text, "Line %ld of %s is a format record that cannot be read: the format before it is kept.",
                 lineNumber, path);
    ErrorMessage(text, MainWindow());
}

}  // namespace

void surveyReadMossString(const std::string& line, int pointsPerLine, int width, FILE* file, int pass,
                          const std::string& stringName, std::set<std::string>& made) {
    // A string without a target is still read to its end, so that its data
    // lines are taken for no records.
    const std::unique_ptr<MossTarget> target = TargetOf(coreGenioLabel(line), pass, stringName, made);
    int& escape = importCommandSettings().escapeFlag;
    std::string data;
    for (long start = std::ftell(file); surveyReadTextLine(file, data); start = std::ftell(file)) {
        // The record is the file reader's again.
        if (coreGenioRecordInData(data)) {
            std::fseek(file, start, SEEK_SET);
            break;
        }
        if (!ReadDataLine(data, pointsPerLine, width, target.get()))
            break;
        if (dbfCheckEscape(escape, 1) != 0)
            break;
    }
}

int surveyReadMossFile(const char* path, int pass, const std::string& stringName) {
    FILE* file = coreFileOpen(path, "rb");
    if (file == nullptr)
        return 0;
    GenioFormat format;
    std::set<std::string> made;
    std::string line;
    long lineNumber = 0;
    int ended = 1;
    while (surveyReadTextLine(file, line)) {
        ++lineNumber;
        const GenioRecord kind = coreGenioRecordKind(line);
        if (kind == GenioRecord::kEnd)
            break;
        if (kind == GenioRecord::kFormat && coreReadGenioFormat(line, format) == GenioFormatRead::kDamaged &&
            pass == kMossScan)
            TellDamagedFormat(path, lineNumber);
        if (kind == GenioRecord::kString)
            surveyReadMossString(line, format.pointsPerLine, format.width, file, pass, stringName, made);
        if (surveyImportCancelled()) {
            ended = 0;
            break;
        }
    }
    coreFileClose(file);
    return ended;
}

void surveyImportMoss() {
    std::string stringName;
    SurveyImportCommand command;
    command.choose = [&] {
        ImportCommandSettings& import = importCommandSettings();
        return surveyChooseImportFile("Select Moss File to Import...", "MOSS", "dtl") &&
               surveySurfaceSelectDialog(import, &stringName, true) != 0;
    };
    // A scan the user cancelled ends the command, as every import's does.
    command.scan = [&](std::optional<ImportSquare>& square) {
        if (surveyReadMossFile(importCommandSettings().userFile.c_str(), kMossScan, stringName) == 0)
            return false;
        square = surveySiteLimitsSquare(importCommandSettings().siteLimits, 10);
        return true;
    };
    command.importStatus = "Importing Moss GENIO strings";
    command.importPass = [&] {
        {
            const ImportBucketWrites writes;
            surveyReadMossFile(importCommandSettings().userFile.c_str(), kMossImport, stringName);
        }
        if (stringName.empty())
            dbfSetNamesOld(1);
    };
    surveyRunImport(command);
}
