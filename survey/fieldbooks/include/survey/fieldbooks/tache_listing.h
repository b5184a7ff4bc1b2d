#pragma once
// The tacheometry book's listing in the output window: a set-up as its
// station and instrument height, every other row on one line.

class COutputWnd;

bool surveyTacheListHeading(COutputWnd& output);
void surveyTacheListRow(int r, COutputWnd& output);
