#pragma once
// Where the toolkit's open, save and folder dialogs start. A path or fallback
// folder holding characters that are not allowed in a path counts as empty;
// the fallback is made absolute before it is used. Nothing here fails: when no
// usable folder is found the result is empty and the dialog starts wherever
// the platform starts it.

#include <string>

namespace Gui {

// For a path that is
//   an existing file:                       the file's folder;
//   an existing folder:                     the path;
//   a missing entry in an existing folder:  that folder;
//   otherwise (or empty):                   the fallback when it is an existing folder, else "".
std::string InitialFolder(const std::string& path, const std::string& fallbackFolder);

struct FileAndFolder {
    std::string FileName;
    std::string Folder;
};

// For a path that is
//   an existing folder:                     no file name, the path as folder;
//   anything else in an existing folder:    the last part of the path, and that folder;
//   anything else:                          the last part of the path, and the fallback
//                                           when it is an existing folder, else "";
//   empty:                                  no file name, the fallback as above.
FileAndFolder InitialFileAndFolder(const std::string& path, const std::string& fallbackFolder);

}  // namespace Gui
