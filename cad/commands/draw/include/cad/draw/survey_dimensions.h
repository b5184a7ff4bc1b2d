#pragma once
// Survey annotation in plain texts: the bearing and distance of each leg of a
// traverse (SURVEYDM) and the world coordinates of points, at each point or
// as a column of labels (LABCOORD), laid out by the survey settings of the
// dimension defaults and the label format of CAD.INI.

#include <cstdint>
#include <string>

#include "cad/base/cad_export.h"

class tCadEngine;

// The texts of a leg: distance (world units) with the dimension decimals and
// the unit suffix, direction (degrees) as a bearing rounded to the survey
// seconds step, placed by the survey layout (0 bearing / distance,
// 1 distance / bearing, 2 both on one line, 3 distance only; another layout
// leaves the texts as they are). angle: tenths of a degree along the
// direction, turned by half a turn when the texts are kept upright.
CAD_EXPORT void cadFormatDimensionTexts(tCadEngine& engine, double distance, double direction,
                                        std::string& first, std::string& second, int& angle);

// SURVEYDM: the number of legs annotated.
CAD_EXPORT std::int32_t cadSurveyDimension(tCadEngine& engine);
// LABCOORD: the number of labels of a field template, else 0.
CAD_EXPORT std::int32_t cadLabelCoordinates(tCadEngine& engine);
