#pragma once
// Gives the offscreen platform of a test program its own monitors; call it
// before the QApplication starts, from a namespace-scope initialiser.

#include <QByteArray>
#include <fstream>
#include <string>

namespace Testing {

// screens is the JSON list of the monitors. Qt splits the platform's
// arguments at every ':', so the description goes to the working folder under
// fileName, named without the drive ("C:\...") a Windows folder would bring.
inline bool UseOffscreenMonitors(const std::string& fileName, const std::string& screens) {
    std::ofstream(fileName) << R"({"screens": )" << screens << "}";
    qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + fileName.c_str());
    return true;
}

}  // namespace Testing
