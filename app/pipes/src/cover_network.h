#pragma once
// The sewer or the storm table, chosen by the network kind, through the
// same Database calls of either form; and the kind's settings file.

class TINIFile;

struct CoverNetwork {
    int (*setIndex)(char* tag);
    int (*firstRecord)();
    int (*nextRecord)();
    int (*recordNo)();
    int (*goRecord)(int n);
    int (*seekNode)(char* name);
    void (*field)(char* name, char* buffer, bool trim);
    int (*fieldInt)(char* name);
    double (*fieldDouble)(char* name);
    TINIFile* (*settings)();
};

// Kind 0 the sewer table, 1 the storm table.
const CoverNetwork& coverNetwork(int kind);
