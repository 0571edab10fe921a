/*
 * Reads the server and certificate settings and builds the addresses of the information file and
 * its signature.
 */
#include "update/update_location.h"

#include <cctype>

namespace Update {

UpdateLocation ReadUpdateLocation(const App::IniSettings& settings) {
    UpdateLocation location;
    location.Server = settings.ReadString("APPLICATION", "UpdateServer", location.Server);
    location.CaCertificateFile = settings.ReadString("APPLICATION", "UpdateCaCertificates", "");
    return location;
}

std::string UpdateInformationAddress(std::string_view server, std::string_view product) {
    // Only one trailing slash is dropped.
    if (server.ends_with('/')) server.remove_suffix(1);
    std::string folder(product);
    // The cast matters because tolower is undefined for negative char values. Only the folder is
    // lowered: "Corvane" gives "corvane/Corvane.inf".
    for (char& c : folder) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return std::string(server) + "/media/software/" + folder + "/" + std::string(product) + ".inf";
}

std::string SignatureAddress(std::string_view informationAddress) { return std::string(informationAddress) + ".sig"; }

}  // namespace Update
