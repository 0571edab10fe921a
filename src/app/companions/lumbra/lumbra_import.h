#pragma once
// Import of an existing Lumbra project: the keys of a Lumbra project file that
// generation fills plainly from the project's fields (the Copied rows of
// lumbra_keys.def), read back into those fields (key_reader.h).

#include "app/companions/key_reader.h"
#include "app/project/project_parms.h"

namespace App {

void ReadLumbraCopiedKeys(Keys::KeyReader& file, ProjectParms& project);

}  // namespace App
