#include "hydrograph_table.h"

#include "core/atomic_file.h"
#include "database/network/hydrograph_files.h"
#include "database/points/database_app.h"
#include "database/points/database_utilities.h"
#include "engine_settings.h"
#include "platform/xbase/xbase.h"

namespace {

const FIELD4INFO kHydrographFields[] = {
    {"TIME", 'N', 5, 0},
    {"INFLOW", 'N', 13, 5},
    {nullptr, 0, 0, 0},
};

// The progress bar while records are written, cleared however the writing ends.
class Progress {
public:
    explicit Progress(const char* text) : m_text(text) {}
    ~Progress() {
        if (m_text)
            dbfDispGraph(0, 0, nullptr);
    }
    Progress(const Progress&) = delete;
    Progress& operator=(const Progress&) = delete;
    void Show(int done, int total) const {
        if (m_text)
            dbfDispGraph(done, total, m_text);
    }

private:
    const char* m_text;
};

bool AppendRecords(DATA4St* table, const int* times, const double* inflows, int count,
                   const Progress& progress) {
    FIELD4St* time = d4field(table, "TIME");
    FIELD4St* inflow = d4field(table, "INFLOW");
    for (int i = 0; i < count; ++i) {
        if (d4appendBlank(table) != r4success)
            return false;
        f4assignInt(time, times[i]);
        f4assignDouble(inflow, inflows[i]);
        progress.Show(i + 1, count);
    }
    return true;
}

}  // namespace

bool WriteHydrographTable(const std::string& localPath, const int* times, const double* inflows, int count,
                          const char* progress) {
    // The temporary name is taken first; the table is then made under it.
    AtomicFile file(localPath);
    if (!file.Open() || !file.Close())
        return false;
    CODE4* code = dbfCodeBase();
    NetworkEngineSettings settings(code);
    const int errCreate = code->errCreate;
    code->errCreate = 0;
    DATA4St* table = d4create(code, file.TemporaryPath().c_str(), kHydrographFields, nullptr);
    code->errCreate = errCreate;
    if (!table)
        return false;
    const bool appended = AppendRecords(table, times, inflows, count, Progress(progress));
    return d4close(table) == r4success && appended && file.Commit();
}

std::string ReadHydrographTable(DATA4St* table, int* times, double* inflows) {
    FIELD4St* time = d4field(table, "TIME");
    FIELD4St* inflow = d4field(table, "INFLOW");
    if (time == nullptr || inflow == nullptr)
        return std::string("has no ") + (time == nullptr ? "TIME" : "INFLOW") + " field";
    int n = 0;
    for (int rc = d4top(table); rc == r4success && n < kHydrographEntries; rc = d4skip(table, 1), ++n) {
        times[n] = f4int(time);
        if (times[n] < 0)
            return "has a negative time in record " + std::to_string(n + 1);
        inflows[n] = f4double(inflow);
    }
    return {};
}
