/*
 * Each function pairs a message for the user with an error code for the exact cause and a status
 * code for the stage reached. The eight error codes share three status codes, so telling causes
 * apart takes the error code.
 */
#include "update/update_failure.h"

namespace Update {
namespace {

std::string Quoted(std::string_view fileName) { return "\"" + std::string(fileName) + "\""; }

}  // namespace

UpdateFailure DownloadFailure(std::string_view fileName, std::string_view reason) {
    return {"Unable to download " + Quoted(fileName) + ": " + std::string(reason), ecConnection, scDownloadFailed};
}

UpdateFailure InsecureAddressFailure(std::string_view fileName) {
    return {"Refused to download " + Quoted(fileName) + " from an address that does not use HTTPS", ecInsecureAddress,
            scDownloadFailed};
}

// Has the status code of a failed connection; only ecCannotSave shows that the disk side failed.
UpdateFailure SaveFailure(std::string_view fileName, std::string_view reason) {
    return {"Unable to save " + Quoted(fileName) + ": " + std::string(reason), ecCannotSave, scDownloadFailed};
}

// The text can say "deleted" because FailRun destroys the run, and its temporary folder with it,
// before it reports the failure.
UpdateFailure SizeMismatchFailure(std::string_view fileName) {
    return {"The downloaded " + Quoted(fileName) + " does not have the published size and was deleted",
            ecSizeMismatch, scSetupRejected};
}

UpdateFailure ChecksumMismatchFailure(std::string_view fileName) {
    return {"The downloaded " + Quoted(fileName) + " does not match the published checksum and was deleted",
            ecChecksumMismatch, scSetupRejected};
}

UpdateFailure StartFailure(std::string_view fileName, std::string_view reason) {
    return {"Unable to start " + Quoted(fileName) + ": " + std::string(reason), ecCannotStart, scSetupNotStarted};
}

// Also covers an installer that did run but ended with an error.
UpdateFailure InstallFailure(std::string_view fileName, std::string_view reason) {
    return {"Unable to install " + Quoted(fileName) + ": " + std::string(reason), ecCannotInstall, scSetupNotStarted};
}

UpdateFailure NothingToDownloadFailure() {
    return {"No newer version for this system has been found to download", ecNothingToDownload, scDownloadFailed};
}

}  // namespace Update
