// Rows of the shell commands (projects, modes, windows, help, menus, plots) and of the general
// commands (report window, legend, settings, pipe database).

#include "command_table_groups.h"
#include "pipes/clashes_dlg.h"
#include "pipes/pipe_db_spread.h"
#include "pipes/pipe_import_main.h"
#include "pipes/pipes_from_drawing.h"
#include "shell/about_box.h"
#include "shell/command_table_handlers.h"
#include "shell/help_command.h"
#include "shell/load_menu_command.h"
#include "shell/mode_commands.h"
#include "shell/options_sheet.h"
#include "shell/output_commands.h"
#include "shell/project_archive.h"
#include "shell/project_commands.h"
#include "shell/ver_check_dlg.h"
#include "shell/window_commands.h"

using enum tCommandModule;

// A null handler keeps a word known to the engine without anything to run: PLOT and SHEETEDIT show
// the "not available" notice and are not passed on to the CAD window. Removing such a row would
// change that, since the engine would then send the line to the window. The name in the last
// column is filled in even for these rows. The handler's name need not match the word, as CADMODE
// runs IdeModeCommand.
constexpr tCommandRow kShellCommandRows[] = {
    {"PROJECTNEW", ProjectNewCommand, kShell, "ProjectNewCommand"},
    {"PROJECTOPEN", ProjectOpenCommand, kShell, "ProjectOpenCommand"},
    {"PROJECTSAVE", ProjectSaveCommand, kShell, "ProjectSaveCommand"},
    {"PROJECTSAVEAS", ProjectSaveAsCommand, kShell, "ProjectSaveAsCommand"},
    {"PROJECTEDIT", ProjectEditCommand, kShell, "ProjectEditCommand"},
    {"PROJECTCLOSE", ProjectCloseCommand, kShell, "ProjectCloseCommand"},
    {"PROJECTARCHIVE", ProjectArchiveCommand, kShell, "ProjectArchiveCommand"},
    {"CADMODE", IdeModeCommand, kShell, "IdeModeCommand"},
    {"SURVEYMODE", SurveyModeCommand, kShell, "SurveyModeCommand"},
    {"TERRAINMODE", TerrainModeCommand, kShell, "TerrainModeCommand"},
    {"ROADMODE", RoadModeCommand, kShell, "RoadModeCommand"},
    {"SEWERMODE", SewerModeCommand, kShell, "SewerModeCommand"},
    {"STORMMODE", StormModeCommand, kShell, "StormModeCommand"},
    {"WATERMODE", WaterModeCommand, kShell, "WaterModeCommand"},
    {"MAPMODE", MapModeCommand, kShell, "MapModeCommand"},
    {"WINDOWNEW", WindowNewCommand, kShell, "WindowNewCommand"},
    {"WINDOWACTIVATE", WindowActivateCommand, kShell, "WindowActivateCommand"},
    {"WINDOWARRANGE", WindowArrangeCommand, kShell, "WindowArrangeCommand"},
    {"WINDOWCASCADE", WindowCascadeCommand, kShell, "WindowCascadeCommand"},
    {"WINDOWTILEHORZ", WindowTileHorzCommand, kShell, "WindowTileHorzCommand"},
    {"WINDOWTILEVERT", WindowTileVertCommand, kShell, "WindowTileVertCommand"},
    {"WINDOWCLOSE", WindowCloseCommand, kShell, "WindowCloseCommand"},
    {"WINDOWCLOSEALL", WindowCloseAllCommand, kShell, "WindowCloseAllCommand"},
    {"ABOUT", AboutCommand, kShell, "AboutCommand"},
    {"QUIT", QuitCommand, kShell, "QuitCommand"},
    {"HELP", HelpCommand, kShell, "HelpCommand"},
    {"CONFIGVERCHECK", ConfigVerCheckCommand, kShell, "ConfigVerCheckCommand"},
    {"LOADMENU", LoadMenuCommand, kShell, "LoadMenuCommand"},
    {"PLOT", nullptr, kShell, "PlotCommand"},
    {"SHEETEDIT", nullptr, kShell, "SheetEditCommand"},
};

// These rows carry the same module as the shell rows but form a group of their own, because they
// are registered later, after the tool rows. DISPLAYSETTINGS has no handler and gives the "not
// available" notice. The word for importing from a drawing is spelt IMPORTPIPEDDRG while its
// handler is ImportPipeDrgCommand, and a command line must use the spelling of the word.
constexpr tCommandRow kGeneralCommandRows[] = {
    {"OUTPUTSHOW", OutputShowCommand, kShell, "OutputShowCommand"},
    {"LEGENDSHOW", LegendShowCommand, kShell, "LegendShowCommand"},
    {"DISPLAYSETTINGS", nullptr, kShell, "DisplaySettingsCommand"},
    {"OPTIONSETTINGS", OptionSettingsCommand, kShell, "OptionSettingsCommand"},
    {"OUTPUTMANAGER", OutputManagerCommand, kShell, "OutputManagerCommand"},
    {"OUTPUTSPOOL", OutputSpoolCommand, kShell, "OutputSpoolCommand"},
    {"GRAPHICALCLASHES", GraphicalClashesCommand, kShell, "GraphicalClashesCommand"},
    {"EDITPIPEDBASE", EditPipeDbaseCommand, kShell, "EditPipeDbaseCommand"},
    {"IMPORTPIPEDBASE", ImportPipeDbaseCommand, kShell, "ImportPipeDbaseCommand"},
    {"IMPORTPIPEDDRG", ImportPipeDrgCommand, kShell, "ImportPipeDrgCommand"},
};

// The first group in the table. A word of these rows that turns up again in a later group loses
// its handler here to the later one when the engine registers the table.
std::span<const tCommandRow> ShellCommandRows() {
    return kShellCommandRows;
}

// Kept apart from ShellCommandRows, although both arrays stand side by side, so that CommandTable
// can put the tool rows between them.
std::span<const tCommandRow> GeneralCommandRows() {
    return kGeneralCommandRows;
}
