#pragma once
// A throw-away set of drives for one test: drive C: and D: are folders under a
// fresh temporary folder (CORVANE_DRIVES), and the executable's folder is
// C:\Corvane (CORVANE_HOME), the host's temporary folder is C:\Temp, and
// the Wine prefix is an empty folder. Everything
// is removed and the environment restored when the sandbox ends.

#include <filesystem>
#include <string>
#include <vector>

namespace Testing {

class Sandbox {
public:
    Sandbox();
    ~Sandbox();
    Sandbox(const Sandbox&) = delete;
    Sandbox& operator=(const Sandbox&) = delete;

    // Host folder of a drive letter ('C' or 'D').
    std::filesystem::path Drive(char letter) const;
    // Host path of a Windows path on one of the sandbox drives.
    std::filesystem::path Host(const std::string& windowsPath) const;

    void WriteFile(const std::string& windowsPath, const std::string& bytes) const;
    std::string ReadFile(const std::string& windowsPath) const;
    bool Exists(const std::string& windowsPath) const;

private:
    struct SavedVariable {
        std::string name;
        bool existed;
        std::string value;
    };
    void Replace(const char* name, const std::string& value);

    std::filesystem::path root_;
    std::vector<SavedVariable> saved_;
};

}  // namespace Testing
