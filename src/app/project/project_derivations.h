#pragma once
// How one option page keeps the others in step: the
// default data folders that follow from the project folder and acquisition
// system, and the folders one companion program hands on to the next. Only
// names in the record change; nothing is created on disk.
//
// Every rule compares the new value with the current one as exact text, so a
// value the user typed survives until the value it follows from changes.
// Folders are joined with a single "\", so a folder ending in one gives a
// doubled separator, which Windows reads as one.

#include "app/project/project_fields.h"
#include "app/project/project_parms.h"

namespace App {

// Stores the details. Lumbra is ticked exactly for node receiver systems,
// on every call. A new folder derives every data folder under it that the
// field tables name a place for (ProjectField::underProjectFolder); a new
// folder or type derives Tessaly's output folder (SPS Source for node source
// systems, SPS Pinger Positions for receiver systems, else P1), which Orvello
// and Kestrin take as their own, and for receiver systems the acoustic and
// Lumbra folders.
void ApplyProjectDetails(ProjectParms& project, const ProjectDetails& details);

// Stores a program's page: the page's fields of edited. A new Tessaly output
// folder becomes Lumbra's pinger SPS folder, Orvello's project folder and
// Kestrin's source folder; a new Tessaly acoustic output folder becomes
// Lumbra's acoustic data folder; a new Lumbra receiver postplot folder
// becomes Kestrin's receiver folder.
void ApplyProgramPage(ProjectParms& project, const ProjectPageFields& page, const ProjectParms& edited);

}  // namespace App
