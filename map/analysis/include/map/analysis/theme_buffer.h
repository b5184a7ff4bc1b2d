#pragma once
// GISBUFFER: a new theme holding a zone of a given width around each object
// of an existing theme.

void mapBuffer();
