#pragma once
// The kerb editor's runner.

class CWnd;
class UI_LIST;

// "Kerb Editor" shown modally over parent (null: the main frame). Without a
// list, on its own; with the kerb libraries and a kerb index, on the library
// that holds the kerb, which stays the caller's. The dialog's end code.
int DisplayKerbEditorDlg(CWnd* parent, int kerbIndex, UI_LIST* libraries);
