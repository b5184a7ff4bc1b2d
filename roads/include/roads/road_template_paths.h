#pragma once
// The road's template paths from the menu and from the design expert.

// ROADTEMPLATEPATHS: roadTemplatePathsStep, its answer not needed.
void roadTemplatePaths();
// The template paths of the current road: 0 without a terrain database or
// after Cancel, 1 after OK.
int roadTemplatePathsStep();
