#pragma once
// Where coordinate cache files live: the temporary folder, one file per data
// source and table, cleaned of earlier runs' files once per login name.

#include <string>

// The cache file of a table: the temporary folder, "{VlG}", the data source
// and table names (any '/' and '%' of theirs escaped, so that a name can
// neither leave the folder nor share another table's file) and ".tmp".
// Empty when there is no temporary folder.
std::string mapCoordCachePath(const std::string& dsn, const std::string& table);
// The first time a login name asks ([MAPClean] of the user's CAD.INI), every
// "{VlG}*.*" file of the temporary folder is deleted.
void mapCleanCoordCachesOnce(const std::string& tempFolder);
// Deletes the project's cache file of the table, so that the next walk reads
// the table again.
void mapRemoveCoordCache(const std::string& table);
