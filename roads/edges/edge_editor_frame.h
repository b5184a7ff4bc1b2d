#pragma once
// The frame of the edge commands that edit: the current edge control kept
// while it has its spreadsheet, else replaced by one with editor.

class CEdgeControl;

// The CAD window's function ended first. showingSheets (the edge step and
// the slaving): Follow Me off, the development method asked for when the
// design file names none, and a kept spreadsheet brought to the top. Null
// when there is no terrain, another road function is still busy or the
// control cannot be made; else the road's work files are open.
CEdgeControl* EdgeEditorControl(bool showingSheets);
