#pragma once
// Import of an existing Kestrin project: the keys of a Kestrin project file that
// generation fills plainly from the project's fields (the Copied rows of
// kestrin_keys.def), read back into those fields (key_reader.h).

#include "app/companions/key_reader.h"
#include "app/project/project_parms.h"

namespace App {

void ReadKestrinCopiedKeys(Keys::KeyReader& file, ProjectParms& project);

}  // namespace App
