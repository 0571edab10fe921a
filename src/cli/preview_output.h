#pragma once
// How `corvane create --dry-run` prints a generation preview, and
// `corvane import --dry-run` an import preview.
//
// Text: one heading line per ticked program (App::PreviewHeading), its
// changes below it indented by four blanks (App::ChangeLines), then
// "Folders:" with one line per folder to make ("    create PATH" or
// "    cannot create PATH: REASON"), or "Folders: none to create".
// Without a ticked program the first line is "No program is ticked.".
//
// JSON: one document on one line:
//   {"programs":[{"program","path","status"[,"reason"][,"unchanged","changes":[
//       {"section","change":"added|removed|changed","key"[,"old"][,"new"]} or
//       {"section","change":"added|removed","line"}]}]],
//    "folders":[{"path","create":true|false[,"reason"]}],"ok":true|false}
// status is App::StatusName; ok is false when a write would fail.
//
// An import preview, the same way:
// Text: App::ImportHeading, then the changes to the project's fields below
// it, indented by four blanks (App::ChangeLines).
// JSON: {"program","path","unchanged","changes":[{"section","change":"changed","key","old","new"}]}

#include <iosfwd>

#include "app/companions/companion_import.h"
#include "app/generation/generation_preview.h"
#include "cli/arguments.h"

namespace Cli {

void PrintPreview(const App::GenerationPreview& preview, OutputFormat format, std::ostream& out);
void PrintImport(const App::ImportPreview& preview, OutputFormat format, std::ostream& out);

}  // namespace Cli
