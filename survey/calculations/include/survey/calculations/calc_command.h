#pragma once
// How every coordinate calculation command but placing joins runs: the CAD
// window's input function ended and its abort cleared, nothing at all
// without an open point database, the calculation state reset, the listing
// opened with the command's title and its line of "=", the dialog shown
// until Close, and an empty line to end the listing.
//
//   void surveyJoin() {
//       surveyRunCalcCommand("Join Calculations", surveyJoinCalcDialog);
//   }

// title without its indent ("Join Calculations"); runDialog: the command's
// dialog runner, whose answer the command does not need.
void surveyRunCalcCommand(const char* title, int (*runDialog)());

// The first four steps alone, for a command that goes on its own way after
// them: false when no point database is open (nothing was listed). A null
// title lists nothing yet, for a command that heads its listing only once
// it has something to list.
bool surveyBeginCalcCommand(const char* title);
