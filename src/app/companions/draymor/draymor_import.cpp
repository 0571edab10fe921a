/*
 * Expands Draymor's key table into one ReadKey call per row, the row's source naming the project
 * field to fill.
 */
#include "app/companions/draymor/draymor_import.h"

namespace App {

void ReadDraymorCopiedKeys(Keys::KeyReader& file, ProjectParms& project) {
#include "app/companions/key_sources.inc"
#define DRAYMOR_KEY(section, key, member, kind, type, source, ...) Keys::ReadKey(file, section, key, Keys::kind, source);
#include "app/companions/draymor/draymor_keys.def"
#undef DRAYMOR_KEY
#include "app/companions/key_sources_end.inc"
}

}  // namespace App
