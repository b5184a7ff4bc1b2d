#pragma once
// Real keyboard and mouse input for a grid, for tests that run without a
// screen: each call sends the events a user's key or click would (to the
// editor or the drop list when one is open), so the grid's own handling and
// its On... events run as they would for a person. Menus and dialogs that
// the input opens take their answers from the modal-answer queue.

#include <string>
#include <vector>

#include "platform/grid/ug_ctrl.h"

// Modifier bits for the calls below (MK_SHIFT and MK_CONTROL as in mouse messages).
inline constexpr UINT UG_INPUT_SHIFT = 0x0004;
inline constexpr UINT UG_INPUT_CONTROL = 0x0008;
inline constexpr UINT UG_INPUT_ALT = 0x0020;

// A key pressed and let go (VK_ codes; letters and digits as their capitals).
void ugPressKey(CUGCtrl& grid, UINT virtualKey, UINT modifiers = 0);
// Typed characters, one key each.
void ugType(CUGCtrl& grid, const std::string& text);
// The left button pressed and let go over the cell (row -1: the top heading,
// column -1: the side heading).
void ugClick(CUGCtrl& grid, int col, long row, UINT modifiers = 0);
// Only the press, or only the release, of the left button.
void ugMouseDown(CUGCtrl& grid, int col, long row, UINT modifiers = 0);
void ugMouseUp(CUGCtrl& grid, int col, long row, UINT modifiers = 0);
void ugRightClick(CUGCtrl& grid, int col, long row);
void ugDoubleClick(CUGCtrl& grid, int col, long row);
// A click on the button of the cell's type (drop list, ellipsis; for a type of
// the caller's, the middle of the part right of its edit area).
void ugClickButton(CUGCtrl& grid, int col, long row);
// A click on the tab with that id.
BOOL ugClickTab(CUGCtrl& grid, long id);
// The mouse resting on the cell; TRUE when a hint was shown, with its text.
BOOL ugRestOn(CUGCtrl& grid, int col, long row, std::string* hint);

// What the grid shows.
BOOL ugIsEditing(const CUGCtrl& grid, std::string* text = nullptr);
BOOL ugIsDropListOpen(const CUGCtrl& grid, std::vector<std::string>* entries = nullptr);
// The cell's text as drawn (its format applied).
std::string ugShownText(const CUGCtrl& grid, int col, long row);
// The label of each tab, and which one is current (-1 for none).
std::vector<std::string> ugTabs(const CUGCtrl& grid, int* current = nullptr);
