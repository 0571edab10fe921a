#pragma once
// Import of an existing Tessaly project: the keys of a Tessaly project file that
// generation fills plainly from the project's fields (the Copied rows of
// tessaly_keys.def), read back into those fields (key_reader.h).

#include "app/companions/key_reader.h"
#include "app/project/project_parms.h"

namespace App {

void ReadTessalyCopiedKeys(Keys::KeyReader& file, ProjectParms& project);

}  // namespace App
