#pragma once
// The traverse book's listing in the output window: its heading (the
// traverse's ends, circular or not) and one line per record.

class COutputWnd;

// Refuses a book without usable set-ups (false, said why).
bool surveyTraverseListHeading(COutputWnd& output);
void surveyTraverseListRow(int r, COutputWnd& output);
