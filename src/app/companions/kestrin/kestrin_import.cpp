/*
 * Expands Kestrin's key table into ReadKey calls, one per row, each given the row's section, key,
 * kind and the project field to fill.
 */
#include "app/companions/kestrin/kestrin_import.h"

#include "app/companions/kestrin/kestrin_ini_settings.h"

namespace App {

void ReadKestrinCopiedKeys(Keys::KeyReader& file, ProjectParms& project) {
#include "app/companions/key_sources.inc"
#define KESTRIN_KEY(section, key, member, kind, type, source, ...) Keys::ReadKey(file, section, key, Keys::kind, source);
#include "app/companions/kestrin/kestrin_keys.def"
#undef KESTRIN_KEY
#include "app/companions/key_sources_end.inc"
}

}  // namespace App
