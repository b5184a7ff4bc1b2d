/*
 * Puts three pages into one wizard sheet and, after Finish, copies what they hold into a single
 * CadImportChoice. The order of the AddPage calls matters: the type page goes back to the theme
 * page by its index, 0.
 */
#include "cad_import_wizard.h"

CCadImportWizard::CCadImportWizard(CWnd* parent)
    : CPropertySheet("Import from CAD", parent), m_themePage(m_fieldsPage, m_typePage) {
    AddPage(&m_themePage);
    AddPage(&m_fieldsPage);
    AddPage(&m_typePage);
    SetWizardMode();
}

CadImportChoice CCadImportWizard::Choice() {
    CadImportChoice choice;
    const CCadImportThemePage& theme = m_themePage;
    choice.allVisibleLayers = theme.m_allVisibleLayers;
    choice.layerName = theme.m_layerName;
    // The page may still hold a name picked before the text layer was switched off, so the name is
    // passed on only when the layer is used.
    choice.textLayerName = theme.m_textLayerUsed ? theme.m_textLayerName : std::string();
    choice.newTheme = theme.m_newTheme;
    choice.themeName = theme.m_themeName;
    choice.themeType = theme.m_themeType;
    choice.fields = m_fieldsPage.TakeFields();
    const CCadImportTypePage& type = m_typePage;
    choice.rawData = type.m_rawData;
    choice.circles = type.m_circles;
    choice.objectNames = type.m_objectNames;
    choice.hookPoint = type.m_hookPoint;
    choice.visibleOnly = type.m_visibleOnly;
    choice.tolerance = type.m_tolerance;
    choice.unique = type.m_unique;
    return choice;
}
