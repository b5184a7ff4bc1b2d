#pragma once
// The pop-up selection menu: a menu at the mouse cursor built from one line of
// comma-separated items, answering which item the user chose. In an item,
// leading and trailing blanks are dropped, "&" marks the hot key and stays,
// "!" anywhere checks the item and is removed, and "#" makes it a separator.

#include <string>

class CCadWindow;

// The number of the chosen item, counting from 1 over the items that are not
// separators, or -1 when none was chosen within a second of the menu closing.
// Items past the 1000th cannot be told apart from no choice.
int CadPopupMenu(const char* items, CCadWindow* window = nullptr);

// Reads the item at position of items and moves position past its comma;
// 0 when the text is exhausted, else 1. hotKey is the character after "&",
// "#" for a separator, or a blank.
int ParseMenuItem(const char* items, int& position, std::string& item, char& hotKey, bool& checked);
