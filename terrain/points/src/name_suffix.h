#pragma once
// The one-character suffix the terrain dialogs add to the names of the
// points they make, kept in the job's [Terrain] Suffix.

// Field 1 of [Terrain] Suffix ("a" when the key is missing); an empty first
// field is no suffix (0), as is one opening with no printable ASCII
// character (a letter beyond ASCII, whose first byte is half of it).
char terrainReadSuffix();
// No suffix is written as ",", as an empty key would read back as "a".
void terrainWriteSuffix(char suffix);
// A typed character as a suffix: a comma would split the stored key, and a
// character beyond ASCII is more than the one byte a name keeps, so either
// is none (0).
char terrainNameSuffix(char given);
