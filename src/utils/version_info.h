#pragma once
// Utils::VersionInfo: the version record of the running executable, read once
// when the object is made. On Windows it is the executable's version resource
// (version_info_win32.cpp); elsewhere the build stamps the same record
// (version_info.cpp). A field the record lacks is empty or zero, and
// LastError() keeps the system's error code of a resource that could not be read.

#include <array>
#include <cstdint>
#include <string>

namespace Utils {

// The layout of the fixed part of a Windows version resource (52 bytes).
struct FixedVersionInfo {
    uint32_t Signature = 0;
    uint32_t StructureVersion = 0;
    uint32_t FileVersionMS = 0;
    uint32_t FileVersionLS = 0;
    uint32_t ProductVersionMS = 0;
    uint32_t ProductVersionLS = 0;
    uint32_t FileFlagsMask = 0;
    uint32_t FileFlags = 0;
    uint32_t FileOS = 0;
    uint32_t FileType = 0;
    uint32_t FileSubtype = 0;
    uint32_t FileDateMS = 0;
    uint32_t FileDateLS = 0;
};
static_assert(sizeof(FixedVersionInfo) == 52);

// The string keys of the record, in the order of its texts.
enum class VersionKey {
    ProductName,
    ProductVersion,
    OriginalFilename,
    FileDescription,
    FileVersion,
    CompanyName,
    LegalCopyright,
    LegalTrademarks,
    InternalName,
    PrivateBuild,
    SpecialBuild,
    Comments,
};
inline constexpr std::size_t VersionKeyCount = 12;

// "ProductName", "ProductVersion", ... as stored in a version resource.
const char* VersionKeyName(VersionKey key);

class VersionInfo {
public:
    VersionInfo();

    const std::string& FileName() const { return fileName_; }
    const FixedVersionInfo& Fixed() const { return fixed_; }
    uint16_t Language() const { return language_; }
    uint16_t CodePage() const { return codePage_; }
    int32_t LastError() const { return lastError_; }

    const std::string& Text(VersionKey key) const { return texts_[static_cast<std::size_t>(key)]; }
    // The texts of "ProductVersion" and "LegalCopyright".
    const std::string& ProductVersion() const { return Text(VersionKey::ProductVersion); }
    const std::string& LegalText() const { return Text(VersionKey::LegalCopyright); }

private:
    std::string fileName_;
    FixedVersionInfo fixed_;
    uint16_t language_ = 0;
    uint16_t codePage_ = 0;
    std::array<std::string, VersionKeyCount> texts_;
    int32_t lastError_ = 0;
};

// The version the running executable states in its version record (read
// once), or the build's own where the record has none. What the about box,
// the update check and --version show.
const std::string& RunningVersion();

}  // namespace Utils
