#pragma once
// The names a theme's shapefile and its DBF fields get: cut to the format's
// length, upper case, blanks (and in a file name path separators) as "_", a
// clash with an earlier name settled by a letter from the positions. The map
// server's site names the same files and fields before they are written, so
// both ask here.

#include <string>
#include <vector>

// The file names (no folder, no extension) of the themes, in their order.
std::vector<std::string> mapShapeFileNames(const std::vector<std::string>& themeNames);
// The DBF field names of a theme's attribute columns, column 0 (the key,
// not exported) included in columnNames and left out of the result.
std::vector<std::string> mapShapeFieldNames(const std::vector<std::string>& columnNames);
