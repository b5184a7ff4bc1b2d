#pragma once
// The message boxes shown since the answers were last cleared, by caption.

#include <string>
#include <vector>

#include "platform/ui/modal_answers.h"

inline std::vector<ModalRecord> MessageBoxesCaptioned(const std::string& caption) {
    std::vector<ModalRecord> boxes;
    for (const ModalRecord& record : uiModalRecords())
        if (record.kind == "MessageBox" && record.caption == caption)
            boxes.push_back(record);
    return boxes;
}
