// LISTPAT and MAKEMRP.

#include "cad/draw/object_listing.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>
#include <vector>

#include "cad/base/all_paths.h"
#include "cad/base/cad_log.h"
#include "cad/base/key_polling.h"
#include "cad/base/message_boxes.h"
#include "cad/draw/perimeter_measure.h"
#include "cad/engine/cad_engine.h"
#include "cad/engine/object_content.h"
#include "cad/macro/live_verbs.h"
#include "cad/macro/verb_dispatcher.h"
#include "cad/store/pattern_header.h"
#include "cad/store/record_header.h"

namespace {

// One listed object as kept in the temporary list file.
struct tListRecord {
    // Holds parent, blank and object name, cut to 31 characters and a closing null. Grouping
    // compares this whole text, so names that differ only after the cut count as the same.
    char name[32];
    float area;
    float perimeter;
};
static_assert(sizeof(tListRecord) == 40);

// A full buffer is 102 * 40 = 4080 bytes, written in one go.
constexpr std::size_t kBufferRecords = 102;
// With 40 bytes a record, 1624 objects (64960 bytes) are still sorted; 1625 make exactly 65000 and
// are not.
constexpr std::size_t kSortLimitBytes = 65000;

std::string Upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

// Collects the objects during the walk. The count covers records already written out as well as
// those still in the buffer.
struct tListWalk {
    tCadEngine* engine = nullptr;
    bool allLayers = false;
    bool areas = false;
    std::FILE* temp = nullptr;
    std::vector<tListRecord> buffer;
    std::int32_t count = 0;
};

// A failed write is reported and the buffer emptied all the same, while the count stays. Reading
// back then comes up short and reports its own error.
void Flush(tListWalk& w) {
    if (w.buffer.empty())
        return;
    if (std::fwrite(w.buffer.data(), sizeof(tListRecord), w.buffer.size(), w.temp) != w.buffer.size())
        cadErrorBox("Error writing to temp object list file");
    w.buffer.clear();
}

void Visit(tPatternWalk* walk) {
    auto& w = *static_cast<tListWalk*>(walk->data);
    const tPatternHeader h(walk->object);
    if (cadObjectIsEmpty(walk->object))
        return;
    if (!w.allLayers && w.engine->GetLayerTable().IsHidden(h.GetLayer()))
        return;
    // Zeroed, so area and perimeter are 0 when they were not asked for.
    tListRecord record{};
    std::snprintf(record.name, sizeof record.name, "%s %s", h.GetParentName(), h.GetName());
    if (w.areas) {
        const tPerimeterMeasures m = cadMeasurePerimeter(*w.engine, walk->object);
        record.area = static_cast<float>(m.area);
        record.perimeter = static_cast<float>(m.length);
    }
    // Flushing before the push keeps the buffer at 102 records or fewer.
    if (w.buffer.size() == kBufferRecords)
        Flush(w);
    w.buffer.push_back(record);
    ++w.count;
}

// The parent and object names of a record's text; a parent that is missing
// or begins with a character that does not print is listed empty.
void SplitName(const char* text, std::string& parent, std::string& object) {
    // The split is at the first blank: "BOX LID" gives parent BOX and object LID, and " LID" gives
    // an empty parent. Text without a blank is all object name.
    const char* blank = std::strchr(text, ' ');
    parent = blank != nullptr ? std::string(text, blank) : std::string();
    object = blank != nullptr ? std::string(blank + 1) : std::string(text);
    if (parent.empty() || !std::isprint(static_cast<unsigned char>(parent[0])))
        parent.clear();
}

void WriteGroup(const tListSink& sink, bool mrp, const tListRecord& first, int quantity, double area,
                double perimeter) {
    std::string parent, object;
    SplitName(first.name, parent, object);
    char line[256];
    // The MRP line has fixed columns with the quantity zero-filled to six digits, 12 becoming
    // 000012; area and perimeter are not part of it.
    if (mrp)
        std::snprintf(line, sizeof line,
                      "%-15s00%-15s000000999999000%06d00000000000000000                    ", parent.c_str(),
                      object.c_str(), quantity);
    else
        std::snprintf(line, sizeof line, " %-16s %-16s     %4d       %10.7g   %10.7g", parent.c_str(),
                      object.c_str(), quantity, area, perimeter);
    cadListLine(sink, line);
}

}  // namespace

std::int32_t& cadListLineCount() {
    static std::int32_t count = 0;
    return count;
}

// The count goes up even when the sink has neither log nor file.
void cadListLine(const tListSink& sink, const char* text) {
    ++cadListLineCount();
    if (sink.log)
        cadLogRemark("%s\n", text);
    else if (sink.file != nullptr)
        std::fprintf(sink.file, "%s\n", text);
}

// Writes the visible objects, or those of all layers, to a temporary file, sorts them by name if
// they are few enough, and lists equal neighbours as one line with quantity and sums. Returns the
// number of objects collected, also when Escape cut the listing short, or -1 if it could not be
// made.
std::int32_t cadListObjects(tCadEngine& engine, bool mrp) {
    tMacroPrompts& prompts = engine.Commands().Prompts();
    tListWalk w;
    w.engine = &engine;
    w.allLayers = prompts.Confirm("Do you want data from all layers (else just displayed layers)");
    bool unix = false;
    if (mrp)
        unix = prompts.Confirm("Is the IMPACT system running on UNIX/XENIX ?");
    else
        w.areas = prompts.Confirm("Do you want areas and perimeters calculated automatically");

    const AllPaths* paths = cadFindAllPaths();
    std::string folder = paths != nullptr ? paths->drawingFolder : std::string();
    std::string base = engine.GetDrawingPath();
    // The folder goes first, so a dot in a folder name is not taken for the extension:
    // "/jobs.old/box.v2.dwg" becomes "box.v2".
    if (const auto slash = base.find_last_of('/'); slash != std::string::npos)
        base.erase(0, slash + 1);
    if (const auto dot = base.find_last_of('.'); dot != std::string::npos)
        base.erase(dot);
    std::string output = base + "-ObList";
    int filterIndex = 1;
    if (prompts.AskFileName("Save Object Listing as...", output, "TXT", folder, "Text (*.TXT)|*.TXT||",
                            filterIndex, false) != 0 ||
        output.empty())
        return -1;

    std::string tempName = (paths != nullptr ? paths->userFolder : std::string("/tmp")) + "/t-lXXXXXX";
    // mkstemp replaces the six X characters in place, so tempName holds the real name needed for
    // removal later.
    const int fd = mkstemp(tempName.data());
    w.temp = fd >= 0 ? fdopen(fd, "w+b") : nullptr;
    if (w.temp == nullptr) {
        // When fdopen fails the descriptor still has to be closed by hand; once it succeeds,
        // fclose does that.
        if (fd >= 0)
            close(fd);
        cadErrorBox("Unable to open temp object list file");
        return -1;
    }
    // Each way out from here on has to call this once, or the temporary file stays behind.
    const auto dropTemp = [&] {
        std::fclose(w.temp);
        std::remove(tempName.c_str());
    };

    tPatternWalk walk;
    walk.data = &w;
    engine.ForEachPattern(Visit, &walk);
    // Writes the last, partly filled buffer. The rewind after it is also what allows the stream to
    // change from writing to reading.
    Flush(w);
    std::rewind(w.temp);

    std::vector<tListRecord> records;
    const std::size_t count = static_cast<std::size_t>(w.count);
    const bool sorted = count * sizeof(tListRecord) < kSortLimitBytes;
    if (sorted) {
        records.resize(count);
        if (std::fread(records.data(), sizeof(tListRecord), count, w.temp) != count) {
            cadErrorBox("Error reading from temp object list file");
            dropTemp();
            return -1;
        }
        // Sorting brings equal names together for the grouping below. Being stable, it keeps
        // objects of one name in the order of the walk.
        std::stable_sort(records.begin(), records.end(), [](const tListRecord& a, const tListRecord& b) {
            return std::strcmp(a.name, b.name) < 0;
        });
    } else {
        // The records then come from the file one at a time in the order of the walk, and a name
        // whose objects are not neighbours gets several lines.
        cadErrorBox("Too little memory to sort list .. will show unsorted list");
    }

    tListSink sink;
    if (Upper(output) == "LOGTEXT") {
        sink.log = true;
    } else {
        // Binary mode keeps line ends as bare newlines on systems whose text mode would change
        // them; on POSIX systems both modes write the same.
        sink.file = std::fopen(output.c_str(), unix ? "wb" : "w");
        if (sink.file == nullptr) {
            cadErrorBox("Can't open list file");
            dropTemp();
            return -1;
        }
    }
    if (!mrp) {
        cadListLine(sink, "Parent name      object name       Quantity           Area        Perimeter");
        cadListLine(sink, "");
    }

    // Consecutive records of one text form a group of one line.
    tListRecord group{};
    int quantity = 0;
    double area = 0, perimeter = 0;
    for (std::size_t i = 0; i < count; ++i) {
        // Escape leaves only the loop: the group begun so far and the closing lines are still
        // written.
        if (cadEscapePending())
            break;
        tListRecord record{};
        if (sorted) {
            record = records[i];
        } else if (std::fread(&record, sizeof record, 1, w.temp) != 1) {
            cadErrorBox("Error reading from temp object list file");
            break;
        }
        // A quantity of 0 means that no group is open. For the names A, A, B the line for A with
        // quantity 2 is written when B arrives, and the line for B after the loop.
        if (quantity > 0 && std::strcmp(record.name, group.name) != 0) {
            WriteGroup(sink, mrp, group, quantity, area, perimeter);
            quantity = 0;
            area = perimeter = 0;
        }
        if (quantity == 0)
            group = record;
        ++quantity;
        area += record.area;
        perimeter += record.perimeter;
    }
    // The last group has no following name to trigger its line.
    if (quantity > 0)
        WriteGroup(sink, mrp, group, quantity, area, perimeter);
    if (!mrp) {
        cadListLine(sink, "");
        const std::string total = "   There are " + std::to_string(w.count) + " objects selected";
        cadListLine(sink, total.c_str());
        cadListLine(sink, " ");
    }
    dropTemp();
    if (sink.file != nullptr)
        std::fclose(sink.file);
    cadPumpMessages(1);
    prompts.SetHelpText("Object listing written to file");
    return w.count;
}

// Prints the lines and circles of the geometry store by stepping from record to record by length;
// other types are passed over.
std::int32_t cadDumpGeometry(tCadEngine& engine, std::FILE* out) {
    constexpr std::int16_t kGeometryLine = 52, kGeometryCircle = 53;
    // Byte offsets from the start of the record, the same for both types: three 8-byte doubles at
    // 12, 20 and 28, then a 4-byte pen at 36.
    constexpr std::int32_t kFirst = 12, kSecond = 20, kThird = 28, kPen = 36;
    const tVirtualDrawing& vd = engine.GetVirtualDrawing();
    const std::uint8_t* store = vd.GeometryStore();
    const std::int32_t size = vd.GeometryStoreLength();
    std::fprintf(out, "\n");
    // A whole header must fit before the length is read from it. As a length below the header size
    // ends the loop, each round moves forward.
    for (std::int32_t at = vd.GeometryBase(); at + RecordHeaderLayout::kSize <= size;) {
        const std::uint8_t* record = store + at;
        const std::int32_t length = cadRecordLength(record);
        // A damaged length ends the dump rather than reading past the store.
        if (length < RecordHeaderLayout::kSize || at + length > size)
            break;
        const int type = cadRecordType(record);
        if (type == kGeometryLine || type == kGeometryCircle)
            std::fprintf(out,
                         type == kGeometryLine ? "  line  m1 %.6lg m2 %.6lg c %.6lg pen %ld\n"
                                               : " cir x y r %.6lg %.6lg %.6lg pen %ld\n",
                         cadGet<double>(record, kFirst), cadGet<double>(record, kSecond),
                         cadGet<double>(record, kThird),
                         static_cast<long>(cadGet<std::int32_t>(record, kPen)));
        at += length;
    }
    std::fprintf(out, "\n hit Space Bar to continue\n");
    // Flushed at once, so the text and its prompt do not wait in the stream's buffer.
    std::fflush(out);
    return 0;
}

namespace {

std::int32_t GeomDumpCommand(tCadEngine& engine) {
    return cadDumpGeometry(engine, stdout);
}

std::int32_t ListPatCommand(tCadEngine& engine) {
    return cadListObjects(engine, false);
}

std::int32_t MakeMrpCommand(tCadEngine& engine) {
    return cadListObjects(engine, true);
}

const tVerbRegistration kListingVerbs{
    {"LISTPAT", ListPatCommand},
    {"MAKEMRP", MakeMrpCommand},
    {"GEOMDUMP", GeomDumpCommand},
};

}  // namespace
