#include "app/companions/key_reader.h"

#include <utility>

#include "app/ini_value_text.h"

namespace App::Keys {

KeyReader::KeyReader(const IniSettings& file, std::string program) : file_(file), program_(std::move(program)) {}

std::optional<std::string> KeyReader::Text(const std::string& section, const char* key) {
    if (!problem_.empty()) return std::nullopt;
    if (file_.KeyExists(section, key)) return file_.ReadString(section, key, "");
    problem_ = "The file is no " + program_ + " project file, or it is damaged: it holds no key " + key +
               " in section [" + section + "].";
    return std::nullopt;
}

void KeyReader::Misread(const std::string& section, const char* key, const std::string& text, const char* expected) {
    problem_ = "The file is damaged: the key " + std::string(key) + " in section [" + section + "] holds \"" +
               text + "\", not " + expected + ".";
}

void ReadKey(KeyReader& file, const std::string& section, const char* key, TextKind, std::string& field) {
    if (std::optional<std::string> text = file.Text(section, key)) field = std::move(*text);
}

void ReadKey(KeyReader& file, const std::string& section, const char* key, IntegerKind, int32_t& field) {
    const std::optional<std::string> text = file.Text(section, key);
    if (!text) return;
    // Parsed as the store parses what it reads: the value taken over is the
    // one the program itself would read.
    if (const std::optional<int32_t> number = ParseIniInteger(*text))
        field = *number;
    else
        file.Misread(section, key, *text, "a whole number");
}

}  // namespace App::Keys
