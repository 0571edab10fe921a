#pragma once
// Import of an existing Draymor project: the keys of a Draymor project file that
// generation fills plainly from the project's fields (the Copied rows of
// draymor_keys.def), read back into those fields (key_reader.h).

#include "app/companions/key_reader.h"
#include "app/project/project_parms.h"

namespace App {

void ReadDraymorCopiedKeys(Keys::KeyReader& file, ProjectParms& project);

}  // namespace App
