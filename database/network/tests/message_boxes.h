#pragma once
// The texts of the message boxes shown since the last uiClearAnswers.

#include <string>
#include <vector>

#include "platform/ui/modal_answers.h"

inline std::vector<std::string> ShownMessageBoxes() {
    std::vector<std::string> texts;
    for (const ModalRecord& record : uiModalRecords())
        if (record.kind == "MessageBox")
            texts.push_back(record.text);
    return texts;
}
