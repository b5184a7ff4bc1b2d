#pragma once
// The settings source and the open project's projection settings, read
// through it; the datums file's records by number.

#include <string>

#include "platform/proj/projection.h"

namespace tvproj {

void SetSource(const ProjSettingsSource& source);
// Reads the project's settings through the source (defaults without one).
void ReadProjectConstants();
// The record asked for, or the project's settings when it is null.
LOLATCONST Constants(const LOLATCONST* c);
// The value of "Datum%d" in [Datums]; empty when not listed.
std::string DatumRecord(int datumNumber);
// What PROJ is to resolve for the datum: the record after its name, trimmed;
// empty when the record is missing or has no second field.
std::string DatumIdentification(int datumNumber);

}  // namespace tvproj
