#pragma once
// A compiled program's results read from its single-step trace: each store
// shows "NAME = value" in the warning box; every other box is a report.

#include <map>
#include <string>
#include <vector>

#include "platform/ui/modal_answers.h"

namespace step_trace {

inline bool IsTrace(const std::string& text, std::size_t& at) {
    at = text.find(" = ");
    return at != std::string::npos && text.find_first_of(" :") == at;
}

// The last value traced for each name.
inline std::map<std::string, std::string> Values() {
    std::map<std::string, std::string> values;
    for (const ModalRecord& record : uiModalRecords())
        if (std::size_t at = 0; record.kind == "MessageBox" && IsTrace(record.text, at))
            values[record.text.substr(0, at)] = record.text.substr(at + 3);
    return values;
}

// The boxes that are not traces, oldest first.
inline std::vector<std::string> Reports() {
    std::vector<std::string> reports;
    for (const ModalRecord& record : uiModalRecords())
        if (std::size_t at = 0; record.kind == "MessageBox" && !IsTrace(record.text, at))
            reports.push_back(record.text);
    return reports;
}

}  // namespace step_trace
