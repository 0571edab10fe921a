/*
 * Expands the rows of lumbra_keys.def into ReadKey calls, so the order of that table is the order
 * of reading.
 */
#include "app/companions/lumbra/lumbra_import.h"

namespace App {

void ReadLumbraCopiedKeys(Keys::KeyReader& file, ProjectParms& project) {
#include "app/companions/key_sources.inc"
#define LUMBRA_KEY(section, key, member, kind, type, source, ...) Keys::ReadKey(file, section, key, Keys::kind, source);
#include "app/companions/lumbra/lumbra_keys.def"
#undef LUMBRA_KEY
#include "app/companions/key_sources_end.inc"
}

}  // namespace App
