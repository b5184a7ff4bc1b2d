#pragma once
// The name of the road string that the road's batter hook waits for: the
// strings recalculation runs the hook when it reaches the string of this name.
// The strings layer registers it with the hook and empties it once the hook
// has run.

// The registered name, empty when none.
char* dbfTopStringName();
// Registers the name (null or empty: none), cut to 31 characters.
void dbfSetTopStringName(const char* name);
