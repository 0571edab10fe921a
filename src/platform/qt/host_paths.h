#pragma once
// Between the core's Windows path text and the host paths Qt's file dialogs
// and file system model work with (see platform/drive_map.h for the mapping).

#include <QString>
#include <string>

namespace Platform {

// The host path of an absolute Windows path; empty when the text is empty or
// its drive is not mapped.
QString HostPathText(const std::string& windowsPath);

// The Windows path of a host path; empty for an empty path.
std::string WindowsPathText(const QString& hostPath);

}  // namespace Platform
