// A settings file read into INI_LIST: every section and key the file names
// looked up again through the typed reads, then an edit saved and the saved
// file read back.
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "core/ini_list.h"
#include "fuzz_support.h"
#include "platform/ui/modal_answers.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string path = tvfuzz::WriteInput("job.ini", data, size);
    uiClearAnswers();
    {
        INI_LIST list(path.c_str());
        std::string section;
        std::vector<std::pair<std::string, std::string>> pairs;
        // Lookups cost a walk of the list each: a bounded number keeps a run short.
        int visited = 0;
        for (UI_ELEMENT* e = list.First(); e != nullptr && ++visited <= 256; e = e->Next()) {
            INI_LINE* line = static_cast<INI_LINE*>(e);
            if (line->IsSectionHeader()) {
                const std::string key = line->GetKey();
                const std::size_t close = key.find(']');
                section = key.substr(1, close == std::string::npos ? std::string::npos : close - 1);
                int first = 0, last = 0;
                list.GetSectionLimits(section.c_str(), &first, &last);
            } else if (line->GetData() != nullptr) {
                pairs.emplace_back(section, line->GetKey());
            }
        }
        char buffer[64];
        for (const auto& [s, k] : pairs) {
            list.GetString(s.c_str(), k.c_str(), "default", buffer, sizeof buffer);
            list.GetInt(s.c_str(), k.c_str(), 7);
            list.GetLong(s.c_str(), k.c_str(), 7);
            list.GetReal(s.c_str(), k.c_str(), 0.5);
            list.CountEnumeratedItems(s.c_str(), k.c_str());
        }
        // Edits: the list is written back whole when it goes.
        if (!pairs.empty())
            list.SetString(pairs.front().first.c_str(), "FuzzKey", "first");
        list.SetString("FuzzSection", "FuzzKey", "value");
    }
    {
        INI_LIST again(path.c_str());
        char buffer[16] = {};
        if (again.GetString("FuzzSection", "FuzzKey", buffer, sizeof buffer) != 5 ||
            std::strcmp(buffer, "value") != 0)
            std::abort();  // the saved edit did not read back
    }
    return 0;
}
