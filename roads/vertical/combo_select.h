#pragma once
// Choosing a drop list's entry by the text stored for it.

#include <string>

class CComboBox;

// Selects the entry that reads text exactly; a text the list has not is
// added and selected, so that OK writes back what was stored.
void SelectOrAdd(CComboBox& box, const std::string& text);
