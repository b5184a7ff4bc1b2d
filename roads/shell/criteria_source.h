#pragma once
// Where the design-speed criteria are read: the project's criteria file, a
// profile file, or the program settings when the project names none.

#include <string>

// The file of the project's [Vazuv] VDesignFile; "" when it is "<none>" (in
// any case) or, with mustExist, when no such file is there.
std::string roadCriteriaFile(bool mustExist);
// The setting from the file, or from the program settings for "".
void roadCriteriaSetting(const std::string& file, const char* section, const char* key, const char* fallback,
                         char* buffer, int size);
