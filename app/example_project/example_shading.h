#pragma once
// The example site's slope classes and height bands: the program's colour
// ramp spread over the gradients and heights the site has, so that either
// shading, once switched on, shows the site's fall and its mound.

class TINIFile;

void WriteExampleShadingSettings(TINIFile& project);
