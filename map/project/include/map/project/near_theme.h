#pragma once
// One theme's answer to the nearest-object search: the object it found
// nearest to the point and how far it lies.

#include <string>
#include <utility>

#include "core/ui_list.h"

class NearTheme : public UI_ELEMENT {
public:
    NearTheme(std::string themeName, int id, double distance)
        : ThemeName(std::move(themeName)), ObjectID(id), Distance(distance) {}
    ~NearTheme() override = default;

    std::string ThemeName;
    int ObjectID = 0;
    double Distance = 0;
};
