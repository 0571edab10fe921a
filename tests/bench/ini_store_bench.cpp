// Load, rewrite every key, clear the lists and save files of growing size.
// The cost must grow linearly with the file: 100,000 keys may cost no more than
// 12 times 10,000.
#include <chrono>
#include <cstdio>
#include <string>

#include "app/ini_settings.h"
#include "support/sandbox.h"

namespace {

constexpr int KeysPerSection = 100;

std::string MakeFile(int keys) {
    std::string text;
    for (int k = 0; k < keys; ++k) {
        if (k % KeysPerSection == 0) text += "[Section" + std::to_string(k / KeysPerSection) + "]\r\n";
        text += "List_" + std::to_string(k % KeysPerSection) + "=value" + std::to_string(k) + "\r\n";
    }
    return text;
}

double RunOnce(const Testing::Sandbox& sandbox, int keys) {
    const std::string path = "C:\\Bench\\file" + std::to_string(keys) + ".ini";
    sandbox.WriteFile(path, MakeFile(keys));
    const auto start = std::chrono::steady_clock::now();
    {
        App::IniSettings store(path);
        for (int k = 0; k < keys; ++k) {
            const std::string section = "Section" + std::to_string(k / KeysPerSection);
            store.WriteString(section, "List_" + std::to_string(k % KeysPerSection), "rewritten" + std::to_string(k));
        }
        for (int s = 0; s < keys / KeysPerSection; ++s) store.ClearList("Section" + std::to_string(s), "List");
        store.Save();
    }
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double Best(const Testing::Sandbox& sandbox, int keys, int runs) {
    double best = 1e300;
    for (int r = 0; r < runs; ++r) best = std::min(best, RunOnce(sandbox, keys));
    return best;
}

}  // namespace

int main() {
    Testing::Sandbox sandbox;
    const double small = Best(sandbox, 1'000, 9);
    const double medium = Best(sandbox, 10'000, 5);
    const double large = Best(sandbox, 100'000, 3);
    std::printf("keys      best ms\n");
    std::printf("1000     %8.2f\n10000    %8.2f\n100000   %8.2f\n", small, medium, large);
    std::printf("ratio 100000/10000: %.2f (limit 12)\n", large / medium);
    return large / medium <= 12.0 ? 0 : 1;
}
