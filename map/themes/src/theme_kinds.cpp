/*
 * Gives point, line and region themes their kind. In each class both constructors let the CTheme
 * base build itself first and then call CommonConstructor, which passes that class's constant to
 * TakeKind. A further constructor must make the same call, or its themes would skip that step.
 */
#include "map/themes/theme.h"

CPointTheme::CPointTheme() {
    CommonConstructor();
}

CPointTheme::CPointTheme(const std::string& name, const std::string& coordTable,
                         const std::string& attribTable)
    : CTheme(name, coordTable, attribTable) {
    CommonConstructor();
}

void CPointTheme::CommonConstructor() {
    TakeKind(kPointTheme);
}

CLineTheme::CLineTheme() {
    CommonConstructor();
}

CLineTheme::CLineTheme(const std::string& name, const std::string& coordTable, const std::string& attribTable)
    : CTheme(name, coordTable, attribTable) {
    CommonConstructor();
}

void CLineTheme::CommonConstructor() {
    TakeKind(kLineTheme);
}

CRegionTheme::CRegionTheme() {
    CommonConstructor();
}

CRegionTheme::CRegionTheme(const std::string& name, const std::string& coordTable,
                           const std::string& attribTable)
    : CTheme(name, coordTable, attribTable) {
    CommonConstructor();
}

void CRegionTheme::CommonConstructor() {
    TakeKind(kRegionTheme);
}
