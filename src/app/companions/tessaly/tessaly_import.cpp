/*
 * Reads a Tessaly project file back into the project, with one ReadKey call for each row of the
 * project key table.
 */
#include "app/companions/tessaly/tessaly_import.h"

#include "app/companions/tessaly/tessaly_record.h"

namespace App {

void ReadTessalyCopiedKeys(Keys::KeyReader& file, ProjectParms& project) {
#include "app/companions/key_sources.inc"
#define TESSALY_KEY(section, key, member, kind, type, source, ...) Keys::ReadKey(file, section, key, Keys::kind, source);
#include "app/companions/tessaly/tessaly_keys.def"
#undef TESSALY_KEY
#include "app/companions/key_sources_end.inc"
}

}  // namespace App
