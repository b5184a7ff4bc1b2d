#pragma once
// The library's version block (one per process, GetAppInfo): company, product
// and file version, used for message captions and the about box.

#include <string>

#include "cad/base/cad_export.h"

class CAD_EXPORT AppInfo {
public:
    // Reads the version block of a library of the suite, named as its target
    // ("CAD"); a library without one gives the fixed values of this release.
    explicit AppInfo(const char* libraryName);
    // The fields parsed from a FileVersion text ("3.60 (Build 19)").
    AppInfo(const std::string& company, const std::string& product, const std::string& fileVersion);

    const std::string& GetCompanyName() const { return m_company; }
    const std::string& GetProduct() const { return m_product; }
    const std::string& GetVersion() const { return m_version; }
    int GetVersionNumber() const { return m_versionNumber; }
    const std::string& GetBuildText() const { return m_buildText; }
    std::string GetAppNameForRegistry() const { return "CAD"; }
    // "SOFTWARE\company\product\version".
    std::string GetAppRegKeyString() const;
    void SetMapType(int type) { m_mapType = type; }
    int GetMapType() const { return m_mapType; }
    void SetWantView(int want) { m_wantView = want; }
    int GetWantView() const { return m_wantView; }

private:
    std::string m_buildText;
    std::string m_product;
    std::string m_company;
    std::string m_version;
    int m_versionNumber = 0;
    int m_mapType = 0;
    int m_wantView = 0;
};

// The process's version-block object, made at the first call.
CAD_EXPORT AppInfo* GetAppInfo();
// The library's FileVersion text, "Unknown" when it has none.
CAD_EXPORT std::string cadGetAppVersion();
