#pragma once
// What changes in a project between two states of its record, as Corvane's
// project file would show it: one Changed entry for each field whose value
// differs, under its page's section and its key, with the values as the file
// holds them (FieldText), pages and fields in project-file order. Every other
// field counts as unchanged.

#include "app/ini/ini_comparison.h"
#include "app/project/project_parms.h"

namespace App {

IniComparison CompareProjects(const ProjectParms& before, const ProjectParms& after);

}  // namespace App
