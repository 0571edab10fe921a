/*
 * Reads single keys back into project fields and stops at the first problem. Each ReadKey gets the
 * key's text from KeyReader::Text, converts it by kind and assigns the field only on success;
 * numbers and flags share ReadNumber, which reports unreadable text through Misread. The problem
 * text doubles as the stop switch.
 */
#include "app/companions/key_reader.h"

#include <utility>

#include "app/ini/ini_value_text.h"

namespace App::Keys {

KeyReader::KeyReader(const IniSettings& file, std::string program) : file_(file), program_(std::move(program)) {}

// A field is known by its address, so it must not move while the reader is in use. It is marked as
// read before its key is looked up: a missing key becomes a problem at once, and no later row can
// supply the value instead.
std::optional<std::string> KeyReader::Text(const void* field, const std::string& section, const char* key) {
    if (!problem_.empty() || !read_.insert(field).second) return std::nullopt;
    if (file_.KeyExists(section, key)) return file_.ReadString(section, key, "");
    problem_ = "The file is no " + program_ + " project file, or it is damaged: it holds no key " + key +
               " in section [" + section + "].";
    return std::nullopt;
}

void KeyReader::Misread(const std::string& section, const char* key, const std::string& text, const char* expected) {
    problem_ = "The file is damaged: the key " + std::string(key) + " in section [" + section + "] holds \"" +
               text + "\", not " + expected + ".";
}

namespace {

// Parsed as the store parses what it reads: the value taken over is the one
// the program itself would read.
std::optional<int32_t> ReadNumber(KeyReader& file, const void* field, const std::string& section, const char* key,
                                  const char* expected) {
    const std::optional<std::string> text = file.Text(field, section, key);
    // No misread is noted here, because the field may simply have been read by an earlier row.
    if (!text) return std::nullopt;
    const std::optional<int32_t> number = ParseIniInteger(*text);
    if (!number) file.Misread(section, key, *text, expected);
    return number;
}

}  // namespace

void ReadKey(KeyReader& file, const std::string& section, const char* key, TextKind, std::string& field) {
    if (std::optional<std::string> text = file.Text(&field, section, key)) field = std::move(*text);
}

void ReadKey(KeyReader& file, const std::string& section, const char* key, IntegerKind, int32_t& field) {
    if (const std::optional<int32_t> number = ReadNumber(file, &field, section, key, "a whole number"))
        field = *number;
}

// Any number other than 0 is true, as the store reads it.
void ReadKey(KeyReader& file, const std::string& section, const char* key, BoolKind, bool& field) {
    if (const std::optional<int32_t> number = ReadNumber(file, &field, section, key, "1 or 0")) field = *number != 0;
}

}  // namespace App::Keys
