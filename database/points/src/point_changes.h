#pragma once
// Moves the count of dbfPointChanges: called wherever the records, their
// surfaces' status or the block list may change.

void dbfNotePointsChanged();
