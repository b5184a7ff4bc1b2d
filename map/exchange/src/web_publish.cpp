// GISPUBLISHWEB: chosen themes of the open project turned into a site for
// the map server: the map file from the user's template with a LAYER block
// per visible theme, the symbol and font sets, a query template per theme,
// and the layer shapefiles in the site's data folder.

#include "map/exchange/web_publish.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <strings.h>
#include <vector>

#include "cad/window/cad_window.h"
#include "core/messages.h"
#include "map/database/map_app.h"
#include "map/database/map_busy_prompt.h"
#include "map/database/map_command_start.h"
#include "map/database/map_messages.h"
#include "map/database/map_modeless_windows.h"
#include "map/database/map_pump_messages.h"
#include "map/database/map_state.h"
#include "map/database/multi_select_theme_dlg.h"
#include "map/database/vl_database.h"
#include "map/database/vl_table.h"
#include "map/exchange/exchange_sign_rule.h"
#include "map/exchange/map_publish_dlg.h"
#include "map/exchange/shape_export.h"
#include "map/exchange/shape_file_names.h"
#include "map/exchange/web_publish_layer.h"
#include "map/exchange/web_publish_site.h"
#include "map/themes/legend.h"
#include "map/themes/theme.h"
#include "platform/ui/mdi_frame_wnd.h"

namespace {

constexpr int kLayerDecimals = 3;

struct FileCloser {
    void operator()(FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<FILE, FileCloser>;

// The drawing's name without its extension.
std::string DrawingName(CCadWindow* cad) {
    char name[257] = {};
    if (cad != nullptr)
        cad->gsGetDrawingName(name, sizeof name);
    std::string text = name;
    const std::size_t dot = text.rfind('.');
    return dot == std::string::npos ? text : text.substr(0, dot);
}

std::string Extents(CCadWindow* cad) {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    if (cad != nullptr)
        cad->gsGetZoomRect(&x1, &y1, &x2, &y2);
    return mapPublishExtents(x1, y1, x2, y2, mapExchangeNegates());
}

// A chosen theme and the layer file the shapefile writer gives it.
struct PublishedTheme {
    std::string name;
    std::string layerFile;
};

std::vector<PublishedTheme> ChosenThemes(const CMultiSelectThemeDlg& chosen) {
    const std::vector<std::string> files = mapShapeFileNames(chosen.Chosen());
    std::vector<PublishedTheme> themes;
    for (std::size_t i = 0; i < files.size(); ++i)
        themes.push_back({chosen.Chosen()[i], files[i]});
    return themes;
}

// The legend's field as the layer file's table names it: the server looks
// the class item up there, where the writer cut and renamed the columns.
std::string LayerFieldName(CVLDatabase& database, const CTheme& theme) {
    const std::string& field = theme.Legend->FieldName;
    CVLTable* table = nullptr;
    if (field.empty() || database.GetTableByName(theme.AttribTable.c_str(), &table) < 0 || table == nullptr)
        return field;
    table->FindFields();
    const std::vector<std::string> names = mapShapeFieldNames(table->m_fieldNames);
    for (std::size_t column = 1; column < table->m_fieldNames.size(); ++column)
        if (strcasecmp(table->m_fieldNames[column].c_str(), field.c_str()) == 0)
            return names[column - 1];
    return field;
}

// The values chosen in the dialog and the site's open files.
struct Site {
    MapPublishValues values;
    File symbols;
    std::vector<MapPublishSymbol> symbolsUsed;
};

// Every visible chosen theme's LAYER block, in the chosen order; false when
// Escape stopped it.
bool WriteLayers(CVLDatabase& database, Site& site, FILE* map, const std::vector<PublishedTheme>& themes) {
    int stopped = 0;
    for (const PublishedTheme& chosen : themes) {
        if (mapCheckEscape(stopped, 1) != 0)
            return false;
        const CTheme* theme = database.GetThemeByName(chosen.name.c_str());
        if (theme == nullptr || theme->IsVisible() == 0 || theme->Legend == nullptr)
            continue;
        const MapPublishLayer layer = mapPublishLayer(*theme, chosen.layerFile, LayerFieldName(database, *theme));
        mapPublishWriteLines(map, layer.lines);
        mapPublishWriteSymbols(site.symbols.get(), layer.symbols);
        site.symbolsUsed.insert(site.symbolsUsed.end(), layer.symbols.begin(), layer.symbols.end());
    }
    return true;
}

// The map file from the template and the layers, stopped set when Escape
// ended the layers; false when a file would not open (said).
bool WriteMapFile(CVLDatabase& database, Site& site, const std::vector<PublishedTheme>& themes, bool& stopped) {
    const File in(std::fopen(site.values[kPublishTemplateFile].c_str(), "r"));
    if (!in) {
        mapError("Unable to open template file for reading");
        return false;
    }
    const std::string mapPath = site.values[kPublishOutputFolder] + "/master.map";
    const File map(std::fopen(mapPath.c_str(), "w"));
    if (!map) {
        mapError("Unable to open map file for writing");
        return false;
    }
    mapPublishCopyTemplate(in.get(), map.get(), site.values);
    stopped = !WriteLayers(database, site, map.get(), themes);
    mapPublishEndMapFile(map.get());
    return true;
}

void WriteQueryTemplates(const Site& site, const std::vector<PublishedTheme>& themes) {
    for (const PublishedTheme& theme : themes)
        mapPublishWriteQueryTemplate(site.values[kPublishDataFolder] + "/" + theme.layerFile + ".dbf",
                                     site.values[kPublishOutputFolder] + "/" + mapPublishQueryTemplateName(theme.name));
}

void Publish(CVLDatabase& database, const CMultiSelectThemeDlg& chosen, Site& site) {
    const std::vector<PublishedTheme> themes = ChosenThemes(chosen);
    // An existing site is left as it is: nothing of it is overwritten.
    std::error_code failed;
    if (!std::filesystem::create_directory(site.values[kPublishOutputFolder], failed) ||
        !std::filesystem::create_directory(site.values[kPublishDataFolder], failed))
        return;
    site.symbols.reset(std::fopen((site.values[kPublishOutputFolder] + "/symbols.set").c_str(), "w"));
    if (!site.symbols) {
        ErrorMessage("Could not open symbols.set file for writing!", nullptr);
        return;
    }
    mapPublishStartSymbolSet(site.symbols.get());
    bool stopped = false;
    if (!WriteMapFile(database, site, themes, stopped))
        return;

    std::string dataFolder = site.values[kPublishDataFolder];
    mapExportShape(dataFolder, kLayerDecimals, 0, chosen);
    WriteQueryTemplates(site, themes);

    mapPublishEndSymbolSet(site.symbols.get());
    site.symbols.reset();
    if (!mapPublishWriteFontSet(site.values[kPublishOutputFolder] + "/fonts.set", site.symbolsUsed))
        ErrorMessage("Could not write fonts.set file! Continuing anyway...", nullptr);
    if (stopped) {
        std::filesystem::remove(site.values[kPublishOutputFolder] + "/master.map", failed);
        mapError("MAP publish was cancelled\nThe map file has been deleted");
    }
}

}  // namespace

void mapPublishWeb() {
    if (mapStartCommand() == 0)
        return;
    mapCloseAllModalDialogs();
    CCadWindow* cad = mapState().cad;
    CMapPublishDlg dialog(mapState().frame);
    dialog.m_projectName = DrawingName(cad);
    if (dialog.DoModal() != IDOK)
        return;
    CMultiSelectThemeDlg chosen(mapState().frame);
    chosen.SetCaption("Select Themes to Export");
    if (chosen.DoModal() != IDOK)
        return;
    Site site;
    site.values = mapPublishValues(dialog, Extents(cad));
    const MapBusyPrompt busy("Publishing MAP to Mapserver Web Application ... Please wait");
    Publish(*mapGetDatabase(), chosen, site);
}
