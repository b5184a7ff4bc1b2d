#pragma once
// The new name the name constant gives a stored point name: the constant put
// before it or after it, or taken off its end and then its start.

// action 0: the trimmed constant before the trimmed name; 1: the constant as
// typed after the trimmed name; 2: the constant cut off the end of the
// trimmed name when it ends with it, then off the start when it begins with
// it. The result, trimmed and cut to 16 characters, goes to newName.
void surveyApplyNameConstant(const char* stored, const char* constant, int action, char (&newName)[17]);
