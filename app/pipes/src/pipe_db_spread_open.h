#pragma once
// The program's one pipe database sheet: forgotten when it goes.

class CPipeDbSpread;

void pipeDbSheetGone(const CPipeDbSpread* sheet);
