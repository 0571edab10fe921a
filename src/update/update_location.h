#pragma once
// Where the update check looks: the maker's server, a setting of the
// application settings file so that a company mirror or a test server can
// stand in for it, and an optional file of extra CA certificates trusted
// besides the system's (for company proxies that inspect TLS, and for tests).
//
//   [APPLICATION]
//   UpdateServer=https://www.quillfen.example
//   UpdateCaCertificates=C:\Certificates\proxy.pem
//
// Both are only read; a missing key gives the default (the maker's server, no
// extra certificates).

#include <string>
#include <string_view>

#include "app/ini/ini_settings.h"

namespace Update {

inline constexpr std::string_view DefaultUpdateServer = "https://www.quillfen.example";

struct UpdateLocation {
    std::string Server{DefaultUpdateServer};
    std::string CaCertificateFile;  // Windows path text; empty for none
};

UpdateLocation ReadUpdateLocation(const App::IniSettings& settings);

// server (a trailing "/" ignored) + "/media/software/" + product in lower
// case + "/" + product + ".inf".
std::string UpdateInformationAddress(std::string_view server, std::string_view product);

// The detached signature of the file at informationAddress: the same address + ".sig".
std::string SignatureAddress(std::string_view informationAddress);

}  // namespace Update
