#pragma once
// One line of the report window's screen list.

#include <string>

#include "core/ui_list.h"

class ListElement : public UI_ELEMENT {
public:
    explicit ListElement(std::string text) : m_text(std::move(text)) {}
    const std::string& Text() const { return m_text; }

private:
    std::string m_text;
};
