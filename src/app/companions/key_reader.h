#pragma once
// Reading the rows of a key table (file_keys.h) back from a companion file,
// for the import of an existing companion project: the expansion that reads
// a table calls ReadKey for every row, with the row's source through
// key_sources.inc. A row marked Copied(field) has its key's text converted
// with the row's kind and put into the field; Derived and Own rows are passed
// over, since generation did not take their values from a field.
//
// A field that several rows copy (Orvello names its project folder under
// several keys) is read from the first of them in file order only: the
// others are where the program's own tools start browsing, which the program
// may have moved on since.
//
// A key that is missing, or whose text is not of its row's kind, leaves its
// field as it was and becomes the reader's problem; after the first problem
// nothing more is read, so the caller looks at Problem() once, at the end.
// A Copied row of a kind that has no ReadKey here does not compile.

#include <cstdint>
#include <optional>
#include <set>
#include <string>

#include "app/companions/file_keys.h"

namespace App::Keys {

class KeyReader {
public:
    // program: the format's owner in the problems, "Draymor".
    KeyReader(const IniSettings& file, std::string program);

    // The key's text for field; nullopt when a problem was met, when an
    // earlier row has read field, or, after noting the problem, when the key
    // is missing.
    std::optional<std::string> Text(const void* field, const std::string& section, const char* key);
    // Notes that the key's text is not what its kind reads.
    void Misread(const std::string& section, const char* key, const std::string& text, const char* expected);
    // Why the file cannot be taken as the program's project file; "" while it can.
    const std::string& Problem() const { return problem_; }

private:
    const IniSettings& file_;
    std::string program_;
    std::string problem_;
    std::set<const void*> read_;
};

void ReadKey(KeyReader& file, const std::string& section, const char* key, TextKind, std::string& field);
void ReadKey(KeyReader& file, const std::string& section, const char* key, IntegerKind, int32_t& field);
void ReadKey(KeyReader& file, const std::string& section, const char* key, BoolKind, bool& field);

template <class Kind>
void ReadKey(KeyReader&, const std::string&, const char*, Kind, NotCopied) {}

}  // namespace App::Keys
