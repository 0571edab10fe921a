#include "utils/version_info.h"

#include "utils/application.h"
#include "utils/text.h"
#include "utils/version.h"

namespace Utils {
namespace {

#ifndef _WIN32
// Where no version resource exists the build stamps the record itself.
// US English, Unicode: the translation a resource compiler writes by default.
constexpr uint16_t BuildLanguage = 0x0409;
constexpr uint16_t BuildCodePage = 0x04B0;

constexpr uint32_t FixedInfoSignature = 0xFEEF04BD;
constexpr uint32_t FixedInfoStructureVersion = 0x00010000;
constexpr uint32_t AllFileFlags = 0x3F;
constexpr uint32_t ApplicationFileType = 1;

// major in the high word, minor in the low word, as a version resource holds it.
uint32_t MajorMinorWord(const std::string& version) {
    const std::vector<std::string> fields = SplitText(version, '.', true);
    const auto major = static_cast<uint32_t>(ToInteger(fields[0], 0));
    const auto minor = fields.size() > 1 ? static_cast<uint32_t>(ToInteger(fields[1], 0)) : 0u;
    return (major << 16) | (minor & 0xFFFF);
}

FixedVersionInfo BuildFixedInfo() {
    FixedVersionInfo fixed;
    fixed.Signature = FixedInfoSignature;
    fixed.StructureVersion = FixedInfoStructureVersion;
    fixed.FileVersionMS = fixed.ProductVersionMS = MajorMinorWord(ProductVersion());
    fixed.FileFlagsMask = AllFileFlags;
    fixed.FileType = ApplicationFileType;
    return fixed;
}

#endif

}  // namespace

const std::string& RunningVersion() {
    static const std::string version = [] {
        const VersionInfo info;
        return info.ProductVersion().empty() ? ProductVersion() : info.ProductVersion();
    }();
    return version;
}

const char* VersionKeyName(VersionKey key) {
    static constexpr const char* names[VersionKeyCount] = {
        "ProductName",  "ProductVersion", "OriginalFilename", "FileDescription",
        "FileVersion",  "CompanyName",    "LegalCopyright",   "LegalTrademarks",
        "InternalName", "PrivateBuild",   "SpecialBuild",     "Comments",
    };
    return names[static_cast<std::size_t>(key)];
}

#ifndef _WIN32
VersionInfo::VersionInfo()
    : fileName_(ExecutablePath()), fixed_(BuildFixedInfo()), language_(BuildLanguage), codePage_(BuildCodePage) {
    // The members ProductVersion and LegalText read these texts; the build's come from utils/version.h.
    auto set = [this](VersionKey key, std::string text) { texts_[static_cast<std::size_t>(key)] = std::move(text); };
    set(VersionKey::ProductName, Utils::ProductName());
    set(VersionKey::ProductVersion, Utils::ProductVersion());
    set(VersionKey::OriginalFilename, Utils::ProductName());
    set(VersionKey::FileDescription, Utils::ProductName());
    set(VersionKey::FileVersion, Utils::ProductVersion() + ".0.0");
    set(VersionKey::CompanyName, CORVANE_COMPANY);
    set(VersionKey::LegalCopyright, CORVANE_LEGAL_NOTICE);
    set(VersionKey::InternalName, Utils::ProductName());
}
#endif

}  // namespace Utils
