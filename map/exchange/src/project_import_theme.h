#pragma once
// One theme of another project database copied into the open project under
// names free there; a theme that cannot be copied is said and leaves nothing.

#include <string>

class CDatabase;
class CVLDatabase;

void ImportProjectTheme(CDatabase& other, CVLDatabase& project, const std::string& theme);
