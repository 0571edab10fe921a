#pragma once
// The Windows form of Testing::WinePrefix: a throw-away local-machine registry
// for one test. The keys of the given system.reg text (Wine's text form of
// HKEY_LOCAL_MACHINE: "[Software\\Quillfen\\X] time" lines followed by
// "name"="text" lines; other value types are left out) are written to a
// volatile key of the current user, which then stands in for
// HKEY_LOCAL_MACHINE in this process, so lookups see exactly what the test
// wrote and never the machine's.

#include <windows.h>

#include <atomic>
#include <optional>
#include <sstream>
#include <string>

#include "platform/unicode.h"
#include "support/environment.h"

namespace Testing {

class WinePrefix {
public:
    explicit WinePrefix(const std::string& systemReg = "") : name_(FreshName()) {
        const std::wstring path = L"Software\\Corvane Tests\\" + name_;
        RegCreateKeyExW(HKEY_CURRENT_USER, path.c_str(), 0, nullptr, REG_OPTION_VOLATILE, KEY_ALL_ACCESS, nullptr,
                        &root_, nullptr);
        WriteKeys(systemReg);
        previous_ = Current();
        RegOverridePredefKey(HKEY_LOCAL_MACHINE, root_);
        Current() = root_;
    }
    ~WinePrefix() {
        RegOverridePredefKey(HKEY_LOCAL_MACHINE, previous_);
        Current() = previous_;
        RegCloseKey(root_);
        HKEY tests = nullptr;
        if (RegOpenKeyExW(HKEY_CURRENT_USER, L"Software\\Corvane Tests", 0, KEY_ALL_ACCESS, &tests) == ERROR_SUCCESS) {
            RegDeleteTreeW(tests, name_.c_str());
            RegCloseKey(tests);
        }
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
    static HKEY& Current() {
        static HKEY current = nullptr;
        return current;
    }

    static std::wstring FreshName() {
        static std::atomic<int> counter{0};
        return std::to_wstring(ProcessId()) + L"-" + std::to_wstring(counter++);
    }

    static std::wstring Wide(const std::string& utf8) {
        const std::u16string text = Platform::Utf8ToUtf16(utf8);
        return std::wstring(text.begin(), text.end());
    }

    static std::string Doubled(const std::string& text) {
        std::string result;
        for (char c : text) {
            result += c;
            if (c == '\\') result += c;
        }
        return result;
    }

    // The escaped text from position up to the unescaped terminator, which is passed.
    static std::string Unescaped(const std::string& line, std::size_t& position, char terminator) {
        std::string text;
        for (; position < line.size() && line[position] != terminator; ++position) {
            if (line[position] == '\\' && position + 1 < line.size()) ++position;
            text += line[position];
        }
        ++position;
        return text;
    }

    void WriteKeys(const std::string& systemReg) {
        std::istringstream lines(systemReg);
        std::string line;
        HKEY key = nullptr;
        while (std::getline(lines, line)) {
            std::size_t position = 1;
            if (line.rfind('[', 0) == 0) {
                if (key) RegCloseKey(key);
                key = nullptr;
                RegCreateKeyExW(root_, Wide(Unescaped(line, position, ']')).c_str(), 0, nullptr, REG_OPTION_VOLATILE,
                                KEY_ALL_ACCESS, nullptr, &key, nullptr);
            } else if (key && line.rfind('"', 0) == 0) {
                const std::wstring name = Wide(Unescaped(line, position, '"'));
                if (line.compare(position, 2, "=\"") != 0) continue;
                position += 2;
                const std::wstring value = Wide(Unescaped(line, position, '"'));
                RegSetValueExW(key, name.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                               static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t)));
            }
        }
        if (key) RegCloseKey(key);
    }

    std::wstring name_;
    HKEY root_ = nullptr;
    HKEY previous_ = nullptr;
};

}  // namespace Testing
