#pragma once
// STRINGSVERTEXINACTIVATE's worker: vertices picked one after another are
// deleted from their string and from the strings below it that hang on the
// same chainage, until Escape.

// 1 when at least one vertex was deleted.
int stringsDeleteVertices();
