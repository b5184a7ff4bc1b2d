#pragma once
// The network tables of the sewer, stormwater and erf-connection data that
// the network code opens in the library's xBase context; none at start.

struct DATA4St;

DATA4St*& dbfSewerTable();
DATA4St*& dbfStormTable();
DATA4St*& dbfErfConTable();
bool dbfSewerIsOpen();
bool dbfStormIsOpen();
bool dbfErfConIsOpen();
