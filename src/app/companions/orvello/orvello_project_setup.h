#pragma once
// Builds the Orvello project record that a new Orvello project would have for
// the values an integrated project gives it. Writing the record is left to
// orvello_writer.h; creating the folders it names is left to generation.

#include "app/companions/orvello/orvello_record.h"

namespace App {

// Replaces all of parm by the record defaults, takes the project folder, the
// sequence rule and the node search shots from main, and names every
// configuration, criteria, plot, output and report file inside the project
// folder. An empty project folder is taken as it is, so the derived names then
// begin with "\".
void SetupNewProject(const orvello_main_parm_struct& main, orvello_parm_struct& parm);

}  // namespace App
