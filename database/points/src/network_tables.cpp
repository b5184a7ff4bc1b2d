#include "database/points/network_tables.h"

namespace {

DATA4St* gSewerTable = nullptr;
DATA4St* gStormTable = nullptr;
DATA4St* gErfConTable = nullptr;

}  // namespace

DATA4St*& dbfSewerTable() {
    return gSewerTable;
}

DATA4St*& dbfStormTable() {
    return gStormTable;
}

DATA4St*& dbfErfConTable() {
    return gErfConTable;
}

bool dbfSewerIsOpen() {
    return gSewerTable != nullptr;
}

bool dbfStormIsOpen() {
    return gStormTable != nullptr;
}

bool dbfErfConIsOpen() {
    return gErfConTable != nullptr;
}
