#pragma once
// Runner rows as tables: each row's runner run without its keys (every value
// its default), then with them stored in the program defaults, the project
// or the road's design file (every value what the keys hold), then the keys
// removed again so the next row starts from none.

#include <functional>
#include <string>
#include <vector>

#include "cad/base/cad_library.h"
#include "core/defaults.h"
#include "core/ini_list.h"
#include "database/points/database_utilities.h"
#include "vazuv_fixture.h"

enum class RunnerStore { Program, Job, Design };

struct RunnerKey {
    RunnerStore store;
    const char* section;
    const char* key;
    const char* value;
};

struct RunnerValue {
    const char* name;
    std::function<double()> value;
    double unset;
    double stored;
};

struct RunnerRow {
    const char* runner;
    std::function<void()> run;
    std::vector<RunnerKey> keys;
    std::vector<RunnerValue> values;
};

class RunnerRowsTest : public VazuvTest {
protected:
    static void Store(const RunnerKey& k, const char* value) {
        switch (k.store) {
            case RunnerStore::Program:
                if (value != nullptr)
                    coreSetDefault(k.section, k.key, value);
                else
                    coreDeleteItem(k.section, k.key);
                break;
            case RunnerStore::Job:
                if (value != nullptr)
                    coreSetJobDefault(k.section, k.key, value);
                else
                    coreDeleteJobItem(k.section, k.key);
                break;
            case RunnerStore::Design: {
                INI_LIST& design = *dbfGetDesFile();
                if (value != nullptr)
                    design.SetString(k.section, k.key, value);
                else
                    design.DeleteItem(k.section, k.key);
                design.Save();
                break;
            }
        }
    }
    static void CheckRows(const std::vector<RunnerRow>& rows) {
        for (const RunnerRow& row : rows) {
            for (const RunnerKey& k : row.keys)
                Store(k, nullptr);
            row.run();
            for (const RunnerValue& v : row.values)
                EXPECT_DOUBLE_EQ(v.value(), v.unset) << row.runner << " without keys: " << v.name;
            for (const RunnerKey& k : row.keys)
                Store(k, k.value);
            row.run();
            for (const RunnerValue& v : row.values)
                EXPECT_DOUBLE_EQ(v.value(), v.stored) << row.runner << " with keys: " << v.name;
            for (const RunnerKey& k : row.keys)
                Store(k, nullptr);
        }
    }
    static std::string PromptLine() { return cadLibrary().prompt; }
    // A row's keys or values with those several rows share.
    static std::vector<RunnerKey> WithKeys(std::vector<RunnerKey> keys,
                                           const std::vector<RunnerKey>& shared) {
        keys.insert(keys.end(), shared.begin(), shared.end());
        return keys;
    }
    static std::vector<RunnerValue> WithValues(std::vector<RunnerValue> values,
                                               const std::vector<RunnerValue>& shared) {
        values.insert(values.end(), shared.begin(), shared.end());
        return values;
    }
};
