#pragma once
// Writes a Draymor project file: every setting of a draymor_parm_struct, in
// Draymor's own key order, through the INI store.
//
// An existing file is updated in place: listed keys get their new values,
// numbered keys of every array and list are cleared before they are written
// anew, and sections and keys Draymor's format does not list are kept.
// Asking before an overwrite and keeping a backup copy are left to the caller.
//
// Result: Written when the file is on disk; NotWritten with the store's reason
// when the file could not be opened (nothing is written then) or not saved.

#include <string>

#include "app/draymor_definitions.h"
#include "app/write_result.h"

namespace App {

inline constexpr const char* DraymorFileExtension = ".dryx";

WriteResult WriteProjectFile(const std::string& path, const draymor_parm_struct& parms);

}  // namespace App
