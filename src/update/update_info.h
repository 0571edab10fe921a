#pragma once
// The update information file that the maker publishes beside each release,
// at UpdateInformationAddress (update_location.h), with its detached
// signature at SignatureAddress (update_signature.h). INI text:
//
//   [UPDATE]
//   Product=Corvane
//   Version=1.27
//   ReleaseDate=2026-12-16
//   SetupAddress=https://www.quillfen.example/media/software/corvane/corvane_setup_1.27.exe
//   SetupSize=48213504
//   SetupSha256=<64 hexadecimal digits>
//   DebianPackageAddress=https://www.quillfen.example/media/software/corvane/corvane_1.27_amd64.deb
//   DebianPackageSize=21037056
//   DebianPackageSha256=<64 hexadecimal digits>
//
//   [WHATSNEW]
//   Lines_Count=4
//   Lines_0=Version: 1.27
//   Lines_1=Faster project file generation.
//   Lines_2=Version: 1.26
//   Lines_3=Kestrin colour keys kept.
//
// The What's New lines are a change log, newest version on top (see
// whats_new.h for how it is cut); reading stops at the first numbered line
// that is missing, and like any INI value each line loses its outer blanks.
// The download is saved under the last part of SetupAddress only, limited to
// letters, digits, ".", "_" and "-", so that the server cannot choose where
// it lands; a name with "setup" in it lets the update window show progress.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Update {

struct Download {
    std::string Address;  // HTTPS
    uint64_t Size = 0;
    std::string Sha256;   // 64 lower-case hexadecimal digits
};

struct UpdateInfo {
    std::string Product;
    std::string Version;      // dotted decimal fields, "1.27" or "2.5.0.0"
    std::string ReleaseDate;  // "YYYY-MM-DD"
    std::string SetupAddress; // HTTPS
    uint64_t SetupSize = 0;
    std::string SetupSha256;  // 64 lower-case hexadecimal digits
    std::optional<Download> DebianPackage;
    std::vector<std::string> WhatsNew;
};

enum class UpdateSystem { Windows, Linux };

#ifdef _WIN32
inline constexpr UpdateSystem ThisSystem = UpdateSystem::Windows;
#else
inline constexpr UpdateSystem ThisSystem = UpdateSystem::Linux;
#endif

// What a program on system downloads to update itself; nullopt when the
// release publishes nothing for it.
std::optional<Download> DownloadFor(const UpdateInfo& info, UpdateSystem system);

struct UpdateInfoReading {
    std::optional<UpdateInfo> Info;
    std::string Problem;  // why Info is empty, for the user
};

// Refuses (with the reason) a file without one of the keys of [UPDATE], with a
// version that is not dotted decimal fields, a date that is not a real
// YYYY-MM-DD date, a setup address that is not HTTPS or has no usable file
// name, a size that is not a whole number, or a checksum that is not 64
// hexadecimal digits. Hexadecimal digits are taken in either letter case.
// A Debian package named by any of its keys must have all three, and the
// same checks hold for it, with a file name that ends in ".deb".
UpdateInfoReading ParseUpdateInfo(std::string_view text);

// The file's text for info, as the maker signs and publishes it.
std::string UpdateInfoText(const UpdateInfo& info);

// The file name of the setup program at address; empty when it has none that
// may be used as a file name.
std::string SetupFileName(std::string_view address);

// True when offered has a higher dotted-decimal version than running; fields
// are compared as numbers from the left, a missing field counts 0 ("1.3" is
// older than "1.25", as its short form 1.03 shows).
bool IsNewerVersion(std::string_view offered, std::string_view running);

}  // namespace Update
