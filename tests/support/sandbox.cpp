/*
 * Gives a test a private folder tree standing for drives C: and D:, and points the process
 * environment at it while the object lives. The constructor saves each variable before changing
 * it, and the destructor puts the old values back and deletes the tree. File methods take Windows
 * paths, which Host maps into the tree. The environment is shared by the whole process, so
 * overlapping sandboxes must end in the reverse order of their creation.
 */
#include "support/sandbox.h"

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "support/environment.h"

namespace Testing {
namespace {

// A variable that did not exist is removed again, since on POSIX an empty one is not the same as
// none.
void Restore(const char* name, bool had, const std::string& value) {
    if (had)
        SetVariable(name, value);
    else
        UnsetVariable(name);
}

// The process id separates test programs and the counter separates sandboxes within one. A folder
// left by an earlier process with the same id is cleared first.
std::filesystem::path FreshFolder() {
    static std::atomic<int> counter{0};
    auto folder = std::filesystem::temp_directory_path() /
                  ("corvane-test-" + std::to_string(ProcessId()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

}  // namespace

Sandbox::Sandbox() : root_(FreshFolder()) {
    std::filesystem::create_directories(Drive('C') / "Corvane");
    std::filesystem::create_directories(Drive('D'));
    Replace("CORVANE_DRIVES", "C=" + Drive('C').string() + ";D=" + Drive('D').string());
    Replace("CORVANE_HOME", (Drive('C') / "Corvane").string());
    // The host's temporary folder lies on drive C:, as on Windows, so that
    // work done there can be named by a Windows path.
    std::filesystem::create_directories(Drive('C') / "Temp");
#ifdef _WIN32
    Replace("TMP", (Drive('C') / "Temp").string());
    Replace("TEMP", (Drive('C') / "Temp").string());
#else
    Replace("TMPDIR", (Drive('C') / "Temp").string());
    // A Wine prefix of the developer's own must not answer registry lookups.
    Replace("WINEPREFIX", (root_ / "wine").string());
#endif
}

Sandbox::~Sandbox() {
    for (auto saved = saved_.rbegin(); saved != saved_.rend(); ++saved)
        Restore(saved->name.c_str(), saved->existed, saved->value);
    std::error_code ignored;
    // A test may have taken rights away from the root, which would block the deletion. Errors are
    // ignored because a destructor must not throw.
    std::filesystem::permissions(root_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(root_, ignored);
}

void Sandbox::Replace(const char* name, const std::string& value) {
    const char* previous = std::getenv(name);
    // The old value is copied before the change, which may invalidate the pointer from getenv.
    saved_.push_back({name, previous != nullptr, previous ? previous : ""});
    SetVariable(name, value);
}

std::filesystem::path Sandbox::Drive(char letter) const {
    // Lower case makes C: and c: the same folder.
    return root_ / std::string(1, static_cast<char>(std::tolower(letter)));
}

std::filesystem::path Sandbox::Host(const std::string& windowsPath) const {
    if (windowsPath.size() < 2 || windowsPath[1] != ':')
        throw std::invalid_argument("not a drive path: " + windowsPath);
    auto host = Drive(windowsPath[0]);
    std::string rest = windowsPath.substr(2);
    std::stringstream parts(rest);
    std::string part;
    while (std::getline(parts, part, '\\'))
        if (!part.empty()) host /= part;
    return host;
}

void Sandbox::WriteFile(const std::string& windowsPath, const std::string& bytes) const {
    auto host = Host(windowsPath);
    std::filesystem::create_directories(host.parent_path());
    // The temporary stream closes at the end of the statement, so the file is complete on return.
    std::ofstream(host, std::ios::binary) << bytes;
}

std::string Sandbox::ReadFile(const std::string& windowsPath) const {
    // A missing file reads as empty rather than failing.
    std::ifstream in(Host(windowsPath), std::ios::binary);
    std::stringstream content;
    content << in.rdbuf();
    return content.str();
}

bool Sandbox::Exists(const std::string& windowsPath) const { return std::filesystem::exists(Host(windowsPath)); }

}  // namespace Testing
