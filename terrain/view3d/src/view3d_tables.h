#pragma once
// The control tables of the 3D view dialog and its four pages, and the
// pages' tool tips (a control's tip may depend on whether it is enabled).

#include "platform/ui/dialog_template.h"

extern const DlgTemplate kView3DDialog;
extern const DlgTemplate kView3DViewPage;
extern const DlgTemplate kView3DMaterialPage;
extern const DlgTemplate kView3DLightingPage;
extern const DlgTemplate kView3DOutputPage;

const char* terrain3DViewPageTip(int id, bool enabled);
const char* terrain3DMaterialPageTip(int id, bool enabled);
const char* terrain3DLightingPageTip(int id, bool enabled);
const char* terrain3DOutputPageTip(int id, bool enabled);
