#pragma once
// Lists of referenced files in which each path is held once, compared without
// regard to case, in the order the paths were first found.

#include <string>

#include "core/ui_list.h"

class uniquefiles : public UI_ELEMENT {
public:
    explicit uniquefiles(std::string path) : m_path(std::move(path)) {}
    const std::string& Path() const { return m_path; }

private:
    std::string m_path;
};

// Adds the path unless the list holds it already.
void AddUniqueFile(UI_LIST& list, const char* path);
