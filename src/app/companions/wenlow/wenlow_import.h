#pragma once
// Import of an existing Wenlow project: the keys of a Wenlow project file that
// generation fills plainly from the project's fields (the Copied rows of
// wenlow_keys.def), read back into those fields (key_reader.h).

#include "app/companions/key_reader.h"
#include "app/project/project_parms.h"

namespace App {

void ReadWenlowCopiedKeys(Keys::KeyReader& file, ProjectParms& project);

}  // namespace App
