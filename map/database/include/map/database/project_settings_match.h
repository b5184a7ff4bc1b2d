#pragma once
// Whether another project database was made under the open project's
// projection settings, judged from its GGData row as text.

#include <string>
#include <vector>

// values: the row's columns in table order, each as text; a column the row
// lacks reads as empty, and a text without a leading number as 0. The first
// setting that differs, as its message ("Datum setting mismatch.\nShould be:
// <the open project's>\nValue read: <the row's>"); empty when all agree.
std::string mapGGDataTextMismatch(const std::vector<std::string>& values);
