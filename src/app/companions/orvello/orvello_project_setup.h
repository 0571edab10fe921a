#pragma once
// Names the files of a new Orvello project. Writing the record is left to
// orvello_writer.h; creating the folders it names is left to generation.

#include "app/companions/orvello/orvello_record.h"

namespace App {

// Names every configuration, criteria, plot, output and report file of parm
// inside its project folder. An empty project folder is taken as it is, so
// the names then begin with "\".
void NameProjectFiles(orvello_parm_struct& parm);

}  // namespace App
