#pragma once
// One TOOLBAR section of a menu file read into a description: its STYLE
// words and its buttons, separators and row ends with the lines they came
// from. Reading reports the section's bad lines as it goes; building the
// toolbar from the description is the toolbar list's work.

#include <cstdio>
#include <string>
#include <vector>

#include "shell/pm_toolbar_list.h"

struct tToolbarItem {
    enum class Kind { button, separator, wrap };
    Kind kind = Kind::button;
    int line = 0;
    std::string bitmap{};
    std::string command{};
    std::string secondCommand{};
    std::string prompt{};
};

struct tToolbarSection {
    std::string name;
    int dockSide = kDockTop;
    bool hidden = false;
    bool hideOnClick = false;
    bool square = false;
    bool flat = false;
    bool group = false;
    // BEGIN was met: the toolbar exists (a later BEGIN makes it anew).
    bool begun = false;
    // The outermost END closed the section: the toolbar is placed.
    bool ended = false;
    std::vector<tToolbarItem> items;
};

// Reads the section named name from the line after its TOOLBAR line up to
// its outermost END (or the end of the file); lineNumber counts the file's
// lines for the messages and is left at the last line read.
tToolbarSection ReadToolbarSection(std::FILE* file, const std::string& name, int& lineNumber,
                                   const char* fileName);
