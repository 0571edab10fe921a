/*
 * Reads and writes the update information file and answers questions about its contents.
 * ParseUpdateInfo turns INI text into an UpdateInfo or a reason for refusal: it checks the
 * required keys first, then has ReadDebianPackage judge the optional package, and takes the change
 * log last. UpdateInfoText writes the same keys back from the shared name constants. DownloadFor
 * then picks the entry for a system, SetupFileName extracts the one part of an address that may
 * name a local file, and IsNewerVersion compares dotted versions. No state is kept between calls.
 */
#include "update/update_info.h"

#include <algorithm>
#include <charconv>

#include "app/ini/ini_document.h"
#include "utils/date_time.h"
#include "utils/text.h"

namespace Update {
namespace {

// The reader and the writer both build their keys from these names, so changing one also changes
// which published files can be read.
constexpr const char* InfoSection = "UPDATE";
constexpr const char* WhatsNewSection = "WHATSNEW";
constexpr const char* WhatsNewKey = "Lines";
constexpr const char* PackagePrefix = "DebianPackage";

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsHexDigit(char c) { return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// Empty text fails, which is how an empty version field, size or file name is refused by the
// callers without a test of their own.
bool AllOf(std::string_view text, bool (*test)(char)) {
    for (char c : text)
        if (!test(c)) return false;
    return !text.empty();
}

bool IsVersion(std::string_view text) {
    for (const std::string& field : Utils::SplitText(text, '.', false))
        if (!AllOf(field, IsDigit)) return false;
    return true;
}

// The parser is given a full date and time, so midnight is appended: "2026-12-16" becomes
// "2026-12-16 00:00:00". The length test comes first, so only ten characters can stand for the
// date.
bool IsDate(const std::string& text) {
    return text.size() == 10 && Utils::ParseDateTime(text + " 00:00:00").has_value();
}

// The digit test refuses signs, blanks and empty text before conversion. A number too large for 64
// bits, such as 18446744073709551616, makes from_chars report an error and gives nullopt instead
// of a wrapped value; "0" is accepted.
std::optional<uint64_t> ParseSize(std::string_view text) {
    uint64_t size = 0;
    if (!AllOf(text, IsDigit)) return std::nullopt;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), size);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return size;
}

// Changes ASCII letters only, independent of the locale; other bytes stay as they are.
std::string LowerCase(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

// Slashes, backslashes and colons are left out, so a name cannot lead to another folder or drive.
// "%" is out too, so a name with URL escapes is refused, not decoded.
bool IsFileNameCharacter(char c) {
    return IsDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '.' || c == '_' || c == '-';
}

// The change log is optional: a missing or malformed count gives no lines and never refuses the
// file. Lines numbered at or above the count are ignored.
std::vector<std::string> ReadLines(const App::IniDocument& document) {
    const std::optional<std::string_view> count = document.Find(WhatsNewSection, std::string(WhatsNewKey) + "_Count");
    const std::optional<uint64_t> lineCount = count ? ParseSize(*count) : std::nullopt;
    std::vector<std::string> lines;
    for (uint64_t i = 0; lineCount && i < *lineCount; ++i) {
        const std::optional<std::string_view> line =
            document.Find(WhatsNewSection, std::string(WhatsNewKey) + "_" + std::to_string(i));
        // This also bounds the work when the count is far larger than the number of lines present.
        if (!line) break;
        lines.emplace_back(*line);
    }
    return lines;
}

UpdateInfoReading Refused(std::string problem) { return {std::nullopt, std::move(problem)}; }

// Both members empty means that the release publishes no package, which is no error. Callers must
// therefore look at Problem, not at a missing Package, to detect a refusal.
struct PackageReading {
    std::optional<Download> Package;
    std::string Problem;  // why the file is refused; empty when it is not
};

// The Debian package's keys: none of them, or all three with usable values.
PackageReading ReadDebianPackage(const App::IniDocument& document) {
    const std::string prefix = PackagePrefix;
    const auto find = [&](const char* name) { return document.Find(InfoSection, prefix + name); };
    const std::optional<std::string_view> address = find("Address"), size = find("Size"), sha256 = find("Sha256");
    if (!address && !size && !sha256) return {};
    // At least one key exists here, so the first one that is missing or empty refuses the whole
    // file.
    for (const auto& [name, value] : {std::pair{"Address", address}, std::pair{"Size", size}, std::pair{"Sha256", sha256}})
        if (!value || value->empty()) return {std::nullopt, "It has no " + prefix + name + "."};
    // The loop has shown that all three values are present, so they can be dereferenced. Size
    // stays 0 until its text has been checked below.
    Download package{std::string(*address), 0, LowerCase(std::string(*sha256))};
    if (!LowerCase(package.Address).starts_with("https://"))
        return {std::nullopt, "The Debian package's address does not use HTTPS."};
    // An unusable file name comes back empty and fails here too. The ending is compared exactly,
    // so ".DEB" is refused.
    if (!SetupFileName(package.Address).ends_with(".deb"))
        return {std::nullopt, "The Debian package's address names no .deb file."};
    const std::optional<uint64_t> packageSize = ParseSize(*size);
    if (!packageSize) return {std::nullopt, "It has no valid " + prefix + "Size."};
    package.Size = *packageSize;
    if (package.Sha256.size() != 64 || !AllOf(package.Sha256, IsHexDigit))
        return {std::nullopt, "Its " + prefix + "Sha256 is not 64 hexadecimal digits."};
    return {std::move(package), {}};
}

}  // namespace

// Stops at the first problem, so the reason names just one, and Info is filled only when every
// check has passed. Values are copied into info because the document they are found in ends with
// this call.
UpdateInfoReading ParseUpdateInfo(std::string_view text) {
    const App::IniDocument document = App::IniDocument::Parse(std::string(text));
    UpdateInfo info;
    for (auto [key, field] : {std::pair{"Product", &info.Product}, std::pair{"Version", &info.Version},
                              std::pair{"ReleaseDate", &info.ReleaseDate},
                              std::pair{"SetupAddress", &info.SetupAddress},
                              std::pair{"SetupSha256", &info.SetupSha256}}) {
        const std::optional<std::string_view> value = document.Find(InfoSection, key);
        if (!value || value->empty()) return Refused(std::string("It has no ") + key + ".");
        *field = std::string(*value);
    }
    if (!IsVersion(info.Version)) return Refused("Its version \"" + info.Version + "\" is not a version number.");
    if (!IsDate(info.ReleaseDate)) return Refused("Its release date \"" + info.ReleaseDate + "\" is not a date.");
    if (!LowerCase(info.SetupAddress).starts_with("https://"))
        return Refused("The setup program's address does not use HTTPS.");
    if (SetupFileName(info.SetupAddress).empty()) return Refused("The setup program's address names no file.");
    // The size is a number, so it cannot go through the table of text fields above. A missing key
    // and a malformed number give the same reason.
    const std::optional<std::string_view> size = document.Find(InfoSection, "SetupSize");
    const std::optional<uint64_t> setupSize = size ? ParseSize(*size) : std::nullopt;
    if (!setupSize) return Refused("It has no valid SetupSize.");
    info.SetupSize = *setupSize;
    if (info.SetupSha256.size() != 64 || !AllOf(info.SetupSha256, IsHexDigit))
        return Refused("Its SetupSha256 is not 64 hexadecimal digits.");
    // Gives the stored checksum one form, whichever letter case the file used.
    info.SetupSha256 = LowerCase(info.SetupSha256);
    PackageReading package = ReadDebianPackage(document);
    if (!package.Problem.empty()) return Refused(std::move(package.Problem));
    info.DebianPackage = std::move(package.Package);
    info.WhatsNew = ReadLines(document);
    return {std::move(info), {}};
}

// Checks nothing: an info with, say, an empty Product gives text that ParseUpdateInfo refuses. The
// package keys are written all together or not at all, as ReadDebianPackage requires.
std::string UpdateInfoText(const UpdateInfo& info) {
    App::IniDocument document;
    document.Put(InfoSection, "Product", info.Product);
    document.Put(InfoSection, "Version", info.Version);
    document.Put(InfoSection, "ReleaseDate", info.ReleaseDate);
    document.Put(InfoSection, "SetupAddress", info.SetupAddress);
    document.Put(InfoSection, "SetupSize", std::to_string(info.SetupSize));
    document.Put(InfoSection, "SetupSha256", info.SetupSha256);
    if (info.DebianPackage) {
        document.Put(InfoSection, std::string(PackagePrefix) + "Address", info.DebianPackage->Address);
        document.Put(InfoSection, std::string(PackagePrefix) + "Size", std::to_string(info.DebianPackage->Size));
        document.Put(InfoSection, std::string(PackagePrefix) + "Sha256", info.DebianPackage->Sha256);
    }
    document.Put(WhatsNewSection, std::string(WhatsNewKey) + "_Count", std::to_string(info.WhatsNew.size()));
    for (std::size_t i = 0; i < info.WhatsNew.size(); ++i)
        document.Put(WhatsNewSection, std::string(WhatsNewKey) + "_" + std::to_string(i), info.WhatsNew[i]);
    return document.Text();
}

// Only Linux can get nullopt, because the setup program's fields are required and the package is
// not.
std::optional<Download> DownloadFor(const UpdateInfo& info, UpdateSystem system) {
    if (system == UpdateSystem::Linux) return info.DebianPackage;
    return Download{info.SetupAddress, info.SetupSize, info.SetupSha256};
}

std::string SetupFileName(std::string_view address) {
    const std::size_t scheme = address.find("://");
    if (scheme == std::string_view::npos || address.find('/', scheme + 3) == std::string_view::npos) return {};
    const std::string_view name = address.substr(address.rfind('/') + 1);
    // Both dot names consist of permitted characters, so they have to be excluded by name.
    if (name == "." || name == ".." || !AllOf(name, IsFileNameCharacter)) return {};
    return std::string(name);
}

bool IsNewerVersion(std::string_view offered, std::string_view running) {
    const std::vector<std::string> a = Utils::SplitText(offered, '.', true);
    const std::vector<std::string> b = Utils::SplitText(running, '.', true);
    for (std::size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
        const int x = i < a.size() ? Utils::ToInteger(a[i], 0) : 0;
        const int y = i < b.size() ? Utils::ToInteger(b[i], 0) : 0;
        if (x != y) return x > y;
    }
    return false;
}

}  // namespace Update
