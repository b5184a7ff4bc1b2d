#pragma once
// The kerb selector's runner, for the kerb paths command, the kerb settings
// and the edge sheets.

#include <string>

class CWnd;
class UI_LIST;

// "Kerb Selector" over the caller's libraries (parent null: the main frame;
// mode 0 choose a kerb, 1 the paths only): the kerb index applied, -1 after
// Close or Escape; name receives the applied kerb's name, else stays empty.
int DisplayKerbSelectorDlg(UI_LIST* groups, int kerbIndex, std::string& name, CWnd* parent, int mode);
