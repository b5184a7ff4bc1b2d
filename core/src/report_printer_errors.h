#pragma once
// What the user is told when the printer refuses the end of a page or of the
// document.

// The text for a print spooler's error code (below 0).
const char* PrinterErrorText(int code);
// Shows that text in an error box without an owner.
void ShowPrinterError(int code);
