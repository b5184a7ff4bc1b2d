#pragma once
// The long-section editor as the string view runs it: over the main frame,
// on the open working copy, reporting the save answer and the toeline parent.

#include <cstdio>

#include "string_view.h"

StringEditorOutcome stringsRunLongSectionEditor(FILE* working, const char* name);
