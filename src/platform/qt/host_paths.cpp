/*
 * Converts by way of the drive map, with UTF-16 between QString and std::filesystem::path. An
 * unmapped drive and an empty input both give an empty QString.
 */
#include "platform/qt/host_paths.h"

#include "platform/drive_map.h"

namespace Platform {

QString HostPathText(const std::string& windowsPath) {
    if (windowsPath.empty()) return {};
    const auto host = ToHostPath(windowsPath);
    return host ? QString::fromStdU16String(host->u16string()) : QString();
}

std::string WindowsPathText(const QString& hostPath) {
    if (hostPath.isEmpty()) return {};
    return FromHostPath(std::filesystem::path(hostPath.toStdU16String()));
}

}  // namespace Platform
