#pragma once
// How an update run reports what went wrong: through the update component's
// status event with a text, an error code and a status code. The window shows
// status codes 1, 2 and 255 as "<text>, error code <n>".

#include <string>
#include <string_view>

namespace Update {

enum UpdateStatusCode : int {
    scDownloadFailed = 1,     // the setup program could not be fetched
    scSetupRejected = 2,      // it is not the published one; deleted
    scSetupNotStarted = 255,  // it was verified but could not be started or installed
};

enum UpdateErrorCode : int {
    ecConnection = 1,         // network, TLS or server failure, transfer cut short
    ecInsecureAddress = 2,    // not HTTPS, or redirected away from HTTPS
    ecCannotSave = 3,         // the temporary folder or file could not be written
    ecSizeMismatch = 4,
    ecChecksumMismatch = 5,
    ecCannotStart = 6,
    ecCannotInstall = 7,      // the package installer failed or was refused
    ecNothingToDownload = 8,  // no newer version for this system was found
};

struct UpdateFailure {
    std::string Text;
    int ErrorCode = 0;
    int StatusCode = 0;
};

// reason is the network layer's or the file system's own wording.
UpdateFailure DownloadFailure(std::string_view fileName, std::string_view reason);
UpdateFailure InsecureAddressFailure(std::string_view fileName);
UpdateFailure SaveFailure(std::string_view fileName, std::string_view reason);
UpdateFailure SizeMismatchFailure(std::string_view fileName);
UpdateFailure ChecksumMismatchFailure(std::string_view fileName);
UpdateFailure StartFailure(std::string_view fileName, std::string_view reason);
UpdateFailure InstallFailure(std::string_view fileName, std::string_view reason);
UpdateFailure NothingToDownloadFailure();

}  // namespace Update
