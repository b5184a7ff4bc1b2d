#pragma once
// The command table's rows by module group, each group in registration order.

#include "shell/command_table.h"

std::span<const tCommandRow> ShellCommandRows();
std::span<const tCommandRow> ToolCommandRows();
std::span<const tCommandRow> GeneralCommandRows();
std::span<const tCommandRow> SurveyCommandRows();
std::span<const tCommandRow> RoadCommandRows();
std::span<const tCommandRow> SewerCommandRows();
std::span<const tCommandRow> StormCommandRows();
std::span<const tCommandRow> WaterCommandRows();
std::span<const tCommandRow> MapCommandRows();
