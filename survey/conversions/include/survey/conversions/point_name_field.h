#pragma once
// The point name that opens a comma-separated input line, cut to a number of
// characters (and the bytes so many can hold): a letter of several bytes at
// the cut stays whole.

#include <string>

std::string surveyPointNameField(const std::string& line, int characters);
