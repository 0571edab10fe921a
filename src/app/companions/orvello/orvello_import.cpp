/*
 * Reads an Orvello project file back into the project, with one ReadKey call for each ORVELLO_KEY
 * row of the key table.
 */
#include "app/companions/orvello/orvello_import.h"

namespace App {

void ReadOrvelloCopiedKeys(Keys::KeyReader& file, ProjectParms& project) {
#include "app/companions/key_sources.inc"
#define ORVELLO_KEY(section, key, member, kind, type, source, ...) Keys::ReadKey(file, section, key, Keys::kind, source);
// Count rows expand to nothing: a list's size has no field of its own.
#define ORVELLO_COUNT_KEY(section, key, list)
#include "app/companions/orvello/orvello_keys.def"
#undef ORVELLO_COUNT_KEY
#undef ORVELLO_KEY
#include "app/companions/key_sources_end.inc"
}

}  // namespace App
