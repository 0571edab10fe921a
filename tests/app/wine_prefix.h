#pragma once
// A throw-away Wine prefix for one test: WINEPREFIX names a fresh folder whose
// system.reg (Wine's text form of HKEY_LOCAL_MACHINE) holds the given text, so
// registry lookups see exactly what the test wrote and never the machine's.

#ifdef _WIN32
#include "app/wine_prefix_win32.h"
#else

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/environment.h"

namespace Testing {

class WinePrefix {
public:
    explicit WinePrefix(const std::string& systemReg = "") : folder_(FreshFolder()) {
        const char* saved = std::getenv("WINEPREFIX");
        hadPrefix_ = saved != nullptr;
        if (saved) saved_ = saved;
        if (!systemReg.empty()) std::ofstream(folder_ / "system.reg", std::ios::binary) << systemReg;
        SetVariable("WINEPREFIX", folder_.string());
    }
    ~WinePrefix() {
        if (hadPrefix_)
            SetVariable("WINEPREFIX", saved_);
        else
            UnsetVariable("WINEPREFIX");
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    WinePrefix(const WinePrefix&) = delete;
    WinePrefix& operator=(const WinePrefix&) = delete;

    // A system.reg with one key per (program, installed path) pair, as Wine
    // writes it: backslashes doubled in key names and string values.
    static std::string SystemReg(std::initializer_list<std::pair<const char*, const char*>> installedPaths) {
        std::string text = "WINE REGISTRY Version 2\n;; All keys relative to \\\\Machine\n\n#arch=win64\n\n";
        for (const auto& [program, path] : installedPaths) {
            text += std::string("[Software\\\\Quillfen\\\\") + program + "] 1765872000\n#time=1dc6e5b1e2f3a40\n";
            text += "\"InstalledPath\"=\"" + Doubled(path) + "\"\n\n";
        }
        return text;
    }

private:
    static std::string Doubled(const std::string& text) {
        std::string result;
        for (char c : text) {
            result += c;
            if (c == '\\') result += c;
        }
        return result;
    }
    static std::filesystem::path FreshFolder() {
        static std::atomic<int> counter{0};
        auto folder = std::filesystem::temp_directory_path() /
                      ("corvane-wine-" + std::to_string(ProcessId()) + "-" + std::to_string(counter++));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        return folder;
    }

    std::filesystem::path folder_;
    std::string saved_;
    bool hadPrefix_ = false;
};

}  // namespace Testing

#endif
