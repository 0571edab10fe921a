#pragma once
// Import of an existing Orvello project: the keys of a Orvello project file that
// generation fills plainly from the project's fields (the Copied rows of
// orvello_keys.def), read back into those fields (key_reader.h).

#include "app/companions/key_reader.h"
#include "app/project/project_parms.h"

namespace App {

void ReadOrvelloCopiedKeys(Keys::KeyReader& file, ProjectParms& project);

}  // namespace App
