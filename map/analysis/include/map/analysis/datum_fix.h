#pragma once
// GISFIXDATUM: every stored longitude and latitude of the project re-derived
// so that each point keeps its Lo coordinates under a corrected datum and
// central meridian, which the project then records. All themes and the
// GGData row change in one transaction, the project file only after it; a
// project whose settings are not those GGData records (a fix not yet
// followed by closing and re-opening it) is refused.

void mapFixDatum();
