/*
 * Joins the three pages into one wizard sheet and copies out what they collected.
 */
#include "import_wizard_sheet.h"

// The header declares the theme page first, then the file page, then the type page, so each exists
// before a page that refers to it. The AddPage calls alone set the order shown.
CGisImportWizard::CGisImportWizard(CWnd* parent)
    : CPropertySheet("GIS Import", parent), m_filePage(m_themePage), m_typePage(m_filePage, m_themePage) {
    AddPage(&m_typePage);
    AddPage(&m_filePage);
    AddPage(&m_themePage);
    SetWizardMode();
}

GisImportChoice CGisImportWizard::Choice() const {
    GisImportChoice choice;
    choice.type = m_typePage.ImportType();
    choice.importFile = m_filePage.ImportFile();
    choice.drawingFile = m_filePage.DrawingFile();
    choice.themeName = m_themePage.ThemeName();
    choice.attribTable = m_themePage.AttribTable();
    choice.coordTable = m_themePage.CoordTable();
    const int chosen = m_themePage.ChosenThemeType();
    // No selection (-1) becomes region.
    choice.themeType = chosen == 0 || chosen == 1 ? chosen : 2;
    choice.metres = m_themePage.Metres();
    return choice;
}
