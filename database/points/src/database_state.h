#pragma once
// The library-wide state set by initDbfAPI and read through the accessors of
// database_app.h.

#include <memory>
#include <vector>

#include "core/ini_file.h"
#include "core/swmm_list.h"
#include "platform/xbase/xbase.h"

class CMDIFrameWnd;
class CCadWindow;
class COXShortcutBar;
class COutputWnd;

struct tDatabaseState {
    CMDIFrameWnd* frame = nullptr;
    CCadWindow* cad = nullptr;
    COXShortcutBar* legendBar = nullptr;
    COutputWnd* reportWnd = nullptr;
    int defaultPen = 255;
    int perimPen = 3;
    int toolTips = 1;
    int maxRoads = 100;
    std::vector<unsigned char> roadTable;
    std::unique_ptr<TINIFile> sewerSettings;
    std::unique_ptr<TINIFile> stormSettings;
    std::unique_ptr<SWMM_LIST> swmmList;
    CODE4 codeBase;
};

tDatabaseState& dbfState();
