#include "platform/program_documents.h"

#include "platform/host.h"
#include "platform/path_text.h"

namespace Platform {

std::string ProgramDocumentPath(const std::string& relativePath) {
    return ExtractFileDir(ExecutablePath()) + "\\" + relativePath;
}

}  // namespace Platform
