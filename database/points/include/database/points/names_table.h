#pragma once
// The point-names table: a DBF table (field NAME, 17 characters, indexed)
// of the names the name edit controls offer, beside the point database's
// work copy while the site display has the database open. It is bounded by
// [Survey] NamesListMax (default 200 names) and keeps purely numeric names
// out unless [Survey] NamesListNum is set.

struct DATA4St;

// Makes the table afresh as "<work>.dtn" beside the database's work copy,
// with an engine context of its own, and marks the list out of date; false
// when it cannot be made.
bool dbfCreateNamesDb(const char* workName);
// Closes the table and removes its files.
void dbfCloseNamesDb(const char* workName);
// The open table, null while none is open.
DATA4St* dbfNamesDbPtr();
// The bounds of the list as the program settings hold them; a run of
// additions reads them once.
struct tNamesListRules {
    int most = 200;   // [Survey] NamesListMax
    int numeric = 0;  // [Survey] NamesListNum: names that read as a nonzero number are kept
};
tNamesListRules dbfReadNamesListRules();
// Adds the name when it qualifies and is not listed yet; 1 when added.
int dbfUpdateNamesDb(char* name);
int dbfUpdateNamesDb(char* name, const tNamesListRules& rules);
// Packs the table (d4pack) down to the names that points of the active
// surfaces still carry, as the site's drawing lists them: the name of a
// removed point goes, a name another point carries too stays. Nothing while
// no table is open.
void dbfPackNamesDb();
// Whether the list is out of date (points were added or removed).
int dbfIsNamesOld();
void dbfSetNamesOld(int old);
// Loads the survey symbol drawing when point symbols are shown and another
// symbol drawing (or none) is loaded; switches symbols off when it is missing.
void dbfCheckSymbolFile();
