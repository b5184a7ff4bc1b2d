#pragma once
// The runner of "Rotation Details".

// Shows the point-command parameters' pointName and angle; on OK copies the
// rotation point, the angle (radians), inPlace and optionFlag ("Delete
// rotated points") back into them: 1 on OK, else 0 with them as they were.
int surveySwingDetailDialog();
