// Copying the points and lines of one surface onto another through a text
// dump of the numbered points and a file of the new references.

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/messages.h"
#include "core/string_functions.h"
#include "database/points/database_utilities.h"
#include "database/points/names_table.h"
#include "database/points/point_bulk.h"
#include "database/points/point_database.h"
#include "database/points/point_lines.h"
#include "database/points/point_records.h"
#include "database/points/site_display.h"
#include "database/points/surfaces.h"
#include "platform/ui/message_box.h"
#include "platform/xbase/xbase.h"

namespace {

constexpr std::uint16_t kGeneratedFlagA = 0x4000;
constexpr std::uint16_t kGeneratedFlagB = 0x8000;

// Status text and progress of one phase; Escape ends the copy.
class Phase {
public:
    explicit Phase(const char* text) : m_text(text) {
        dbfDispStatus(text, 3);
        dbfDispGraph(0, 0, text);
        m_total = static_cast<int>(dbfApproxPointCount());
    }
    // false once Escape was pressed.
    bool Step() {
        ++m_done;
        if (m_done % 100 == 0)
            dbfDispGraph(m_done, m_total, nullptr);
        return !dbfCheckEscape(m_escaped, 0);
    }

private:
    const char* m_text;
    int m_total = 0;
    int m_done = 0;
    int m_escaped = 0;
};

struct DumpFiles {
    char dumpName[512] = {};
    char refsName[512] = {};
    FILE* dump = nullptr;
    FILE* refs = nullptr;

    DumpFiles() {
        dbfFileName(dumpName, "dmp", 4, 1);
        dbfFileName(refsName, "tmp", 4, 1);
    }
    ~DumpFiles() {
        if (dump)
            std::fclose(dump);
        if (refs)
            std::fclose(refs);
        std::remove(dumpName);
        std::remove(refsName);
    }
};

// Removes the points of surface to, asking first; false when refused or stopped.
bool ClearDestination(unsigned short to) {
    Phase phase("Checking destination surface (Esc to cancel)");
    bool asked = false;
    SURVCOORD rec{};
    unsigned ref = dbfStartCoord(rec, nullptr);
    while (ref) {
        if (!phase.Step())
            return false;
        if ((rec.surface & 0xFF) != to) {
            ref = dbfNextCoord(rec, ref);
            continue;
        }
        if (!asked) {
            asked = true;
            if (MessageBox(nullptr, "Data exists on destination surface\nOk to delete existing points",
                           "Delete", MB_OKCANCEL | MB_ICONQUESTION) != IDOK)
                return false;
        }
        ref = dbfRemCoord(ref);
        if (ref)
            dbfGrabCoord(rec, ref);
    }
    if (DATA4St* names = dbfNamesDbPtr())
        d4pack(names);
    return true;
}

// Numbers the points of surface from 1, 2, 3 ... in their work references.
bool NumberSource(unsigned short from) {
    Phase phase("Cross referencing lines (Esc to cancel)");
    unsigned number = 0;
    SURVCOORD rec{};
    for (unsigned ref = dbfStartCoord(rec, nullptr); ref; ref = dbfNextCoord(rec, ref)) {
        if (!phase.Step())
            return false;
        const bool numbered = dbfCheckSurface(rec.surface, from) && (rec.x != 0.0 || rec.y != 0.0);
        dbfSetWorkRef(rec, numbered ? ++number : 0);
        dbfStoreCoordFlags(rec, ref);
    }
    return true;
}

bool WriteDump(FILE* dump) {
    Phase phase("Cross referencing points (Esc to cancel)");
    SURVCOORD rec{};
    for (unsigned ref = dbfStartCoord(rec, nullptr); ref; ref = dbfNextCoord(rec, ref)) {
        if (!phase.Step())
            return false;
        if (dbfWorkRef(rec) == 0)
            continue;
        unsigned numbers[kOwnLines];
        dbfNumeratedLines(rec, numbers);
        std::fprintf(dump, "%s,%.3lf,%.3lf,%.3lf", rec.name, rec.y, rec.x, rec.z);
        for (int i = 0; i < kOwnLines; ++i) {
            const int number = static_cast<int>(numbers[i]);
            std::fprintf(dump, ",%d", (rec.features >> i) & 1 ? -number : number);
        }
        const int flag = rec.surface & kGeneratedFlagB ? 2 : rec.surface & kGeneratedFlagA ? 1 : 0;
        std::fprintf(dump, ",%d\n", flag);
    }
    return true;
}

// Adds a point per dump line on surface to; the new references go to refs.
bool AddCopies(FILE* dump, FILE* refs, unsigned short to, long& count) {
    Phase phase("Duplicating points");
    char line[512];
    while (std::fgets(line, sizeof line, dump)) {
        coreTrimStr(line);
        if (line[0] == '\0')
            continue;
        if (!phase.Step())
            return false;
        char name[17];
        coreGetField(line, "", name, sizeof name, 1, ',');
        SURVCOORD rec{};
        dbfPackStruct(name, coreGetFieldDouble(line, 0, 2, ','), coreGetFieldDouble(line, 0, 3, ','),
                      coreGetFieldDouble(line, 0, 4, ','), to, rec);
        for (int i = 0; i < kOwnLines; ++i) {
            const int number = coreGetFieldInt(line, 0, 5 + i, ',');
            rec.lines[i] = static_cast<unsigned>(std::abs(number));
            if (number < 0)
                rec.features |= static_cast<std::uint8_t>(1u << i);
        }
        const int flag = coreGetFieldInt(line, 0, 13, ',');
        rec.surface |= flag == 1 ? kGeneratedFlagA : flag == 2 ? kGeneratedFlagB : 0;
        unsigned ref = 0;
        if (!dbfAddCoord(rec, ref)) {
            ErrorMessage("Error adding point to database");
            return false;
        }
        const std::uint32_t value = ref;
        std::fwrite(&value, sizeof value, 1, refs);
        ++count;
    }
    return true;
}

// Turns the numbers in the copies' own slots into the copies' references.
void LinkCopies(FILE* refs, long count) {
    dbfDispStatus("Adding line information", 3);
    std::vector<std::uint32_t> copies(static_cast<std::size_t>(count));
    std::rewind(refs);
    if (std::fread(copies.data(), sizeof(std::uint32_t), copies.size(), refs) != copies.size())
        return;
    for (long i = 1; i <= count; ++i) {
        SURVCOORD rec{};
        const unsigned ref = copies[static_cast<std::size_t>(i - 1)];
        dbfGrabCoord(rec, ref);
        for (std::uint32_t& slot : rec.lines) {
            const long n = static_cast<long>(slot);
            slot = n >= 1 && n <= count && n != i ? copies[static_cast<std::size_t>(n - 1)] : 0;
        }
        dbfStoreCoord(rec, ref, 0);
    }
}

bool Copy(unsigned short from, unsigned short to) {
    if (!ClearDestination(to) || !NumberSource(from))
        return false;
    DumpFiles files;
    files.dump = std::fopen(files.dumpName, "w");
    if (!files.dump || !WriteDump(files.dump))
        return false;
    files.dump = std::freopen(files.dumpName, "rt", files.dump);
    files.refs = std::fopen(files.refsName, "w+b");
    long count = 0;
    if (!files.dump || !files.refs || !AddCopies(files.dump, files.refs, to, count))
        return false;
    LinkCopies(files.refs, count);
    return dbfCreateShadowLines(count, files.refs, 1) != 0;
}

}  // namespace

int dbfDuplicateSurface(unsigned short from, unsigned short to) {
    // Copying a surface onto itself would first delete every point it holds.
    if ((from & 0xFF) == (to & 0xFF)) {
        ErrorMessage("A surface cannot be duplicated onto itself");
        return 0;
    }
    const bool copied = Copy(from, to);
    dbfDispStatus(nullptr, 5);
    dbfDispGraph(0, 0, nullptr);
    return copied ? 1 : 0;
}
