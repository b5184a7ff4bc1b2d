#pragma once
// The texts of the message boxes shown since the answers were last cleared,
// oldest first.

#include <string>
#include <vector>

#include "platform/ui/modal_answers.h"

inline std::vector<std::string> MessageTexts() {
    std::vector<std::string> texts;
    for (const ModalRecord& record : uiModalRecords())
        if (record.kind == "MessageBox")
            texts.push_back(record.text);
    return texts;
}
