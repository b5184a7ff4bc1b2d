#pragma once
// Another project database reached for reading only, by a connect string of
// its own: no data source is registered, so none can collide with a user's.

#include <string>

class CDatabase;

enum class OtherProjectOpen {
    opened,
    unnamable,  // the file's name cannot stand in a connect string
    refused,    // the driver would not open it
};

// Our SQLite projects through the SQLite driver (writes refused on the
// connection), any other file as an earlier project's Access file through
// the MDB tools driver. reason: the driver's words when refused.
OtherProjectOpen OpenOtherProject(CDatabase& database, const std::string& file, std::string& reason);
