/*
 * Reads a Wenlow project file's listed keys into the project by expanding the key table into one
 * Keys::ReadKey call per row.
 */
#include "app/companions/wenlow/wenlow_import.h"

namespace App {

void ReadWenlowCopiedKeys(Keys::KeyReader& file, ProjectParms& project) {
#include "app/companions/key_sources.inc"
#define WENLOW_KEY(section, key, member, kind, type, source, ...) Keys::ReadKey(file, section, key, Keys::kind, source);
#include "app/companions/wenlow/wenlow_keys.def"
#undef WENLOW_KEY
#include "app/companions/key_sources_end.inc"
}

}  // namespace App
