#pragma once
// The keys of a companion program's project file, described once per format
// in a table (<program>_keys.def): for every section its rows in file order,
// each row the section, the key, the kind of its text, the record member
// that holds it, where generation takes its value from and the record's
// default. The record's members and defaults, the writer, the copies from
// the integrated project and the reader that takes them back are all
// expansions of that table:
//
//   PROGRAM_KEY(section, key, member, kind, type, source, default...)
//
// `kind` is one of the key kinds below;
// `type` the member's type (the aliases below keep commas out of it);
// `source` is Copied(<field of ProjectParms>) for a value generation copies
// plainly from a field of the project (Copied(Draymor.SEGYFolder)), which
// the import of an existing project reads back into that field (key_reader.h);
// Derived for one generation works out from the project's fields (a file
// name built from a folder), Own for one that stays at the format's default;
// the expansions that copy and read back take them through key_sources.inc.
//
// A count worked out on writing, which sits among the rows, is a line of its
// own in the table:
//
//   PROGRAM_COUNT_KEY(section, key, list member)
//
// Keys a row cannot say (lists of items with sub-keys of a program's own,
// sections rebuilt whole) are written beside the table by hand, after the
// rows of their section.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "app/ini/ini_settings.h"
#include "app/project/window_parms.h"
#include "utils/date_time.h"

namespace App::Keys {

// The kinds of key text, as the store writes them (ini_settings.h).
struct TextKind {};     // as it stands
struct IntegerKind {};  // decimal
struct BoolKind {};     // "1" or "0"
struct RealKind {       // fixed decimals
    int decimals;
};
// key + "_" + index for each item of a fixed array, without a count; a real
// item is rounded to single precision first.
struct NumberedKind {
    int decimals;
};

// A Windows colour value, red in the low byte, as "0x" and eight hexadecimal digits.
struct ColourKind {};
struct DateTimeKind {};
// key + "_Top", "_Left", "_Height", "_Width", "_State", "_Visible".
struct WindowKind {};
// key + "_Count", then key + "_" + index + "_Filename", "_Plot", "_Colour" and
// "_Purpose" for each file; the numbered keys of an older, longer list stay.
struct GraphicsFilesKind {};
// key + "_" + index for each item of a fixed array, without a count, each
// written in place: an existing file keeps these keys where they stand. A
// character is written as code-page text of its own.
struct NumberedInPlaceKind {};

// An integer written as the nearest of two bounds when outside them.
struct BoundedKind {
    int32_t lowest;
    int32_t highest;
};
// key + "_Count", then key + "_" + index for each item, after clearing the old list.
struct CountedKind {};
// key + "_Count", then key + "_" + index for each fixed, zero-terminated
// code-page text, after clearing the old list.
struct CodePageListKind {};

inline constexpr TextKind Text;
inline constexpr IntegerKind Integer;
inline constexpr BoolKind Bool;
constexpr RealKind Real(int decimals) { return {decimals}; }
inline constexpr NumberedKind Numbered{0};
inline constexpr NumberedInPlaceKind NumberedInPlace;
constexpr NumberedKind NumberedFloat(int decimals) { return {decimals}; }
inline constexpr CodePageListKind CodePageList;
constexpr BoundedKind Bounded(int32_t lowest, int32_t highest) { return {lowest, highest}; }
inline constexpr CountedKind Counted;
inline constexpr ColourKind Colour;
inline constexpr DateTimeKind DateTime;
inline constexpr WindowKind Window;
inline constexpr GraphicsFilesKind GraphicsFiles;

void WriteKey(IniSettings& store, const std::string& section, const char* key, TextKind, const std::string& value);
void WriteKey(IniSettings& store, const std::string& section, const char* key, IntegerKind, int32_t value);
void WriteKey(IniSettings& store, const std::string& section, const char* key, IntegerKind, int16_t value);
void WriteKey(IniSettings& store, const std::string& section, const char* key, BoolKind, bool value);
void WriteKey(IniSettings& store, const std::string& section, const char* key, RealKind kind, double value);
void WriteKey(IniSettings& store, const std::string& section, const char* key, BoundedKind kind, int32_t value);
void WriteKey(IniSettings& store, const std::string& section, const char* key, CountedKind,
              const std::vector<std::string>& items);
void WriteKey(IniSettings& store, const std::string& section, const char* key, CountedKind,
              const std::vector<int32_t>& items);
void WriteKey(IniSettings& store, const std::string& section, const char* key, ColourKind, uint32_t value);
void WriteKey(IniSettings& store, const std::string& section, const char* key, DateTimeKind, Utils::DateTime value);
void WriteKey(IniSettings& store, const std::string& section, const char* key, WindowKind,
              const window_parms_struct& window);
void WriteKey(IniSettings& store, const std::string& section, const char* key, GraphicsFilesKind,
              const std::vector<GraphicsFileAttributes>& files);

// The value of a COUNT_KEY line.
template <class List>
int32_t CountOf(const List& list) {
    return static_cast<int32_t>(list.size());
}

// A value of another type than its kind's is a mistake in the table.
template <class Value>
void WriteKey(IniSettings&, const std::string&, const char*, IntegerKind, const Value&) = delete;
template <class Value>
void WriteKey(IniSettings&, const std::string&, const char*, BoolKind, const Value&) = delete;
template <class Value>
void WriteKey(IniSettings&, const std::string&, const char*, ColourKind, const Value&) = delete;

// The text up to the zero byte; a buffer filled to the end without one is
// taken whole rather than read past.
std::string CodePageBufferText(const char* buffer, std::size_t capacity);

template <std::size_t M, std::size_t N>
void WriteKey(IniSettings& store, const std::string& section, const char* key, CodePageListKind,
              const std::array<std::array<char, M>, N>& buffers) {
    std::vector<std::string> texts;
    for (const std::array<char, M>& buffer : buffers) texts.push_back(CodePageBufferText(buffer.data(), M));
    store.WriteStringList(section, key, texts);
}

template <std::size_t N>
void WriteKey(IniSettings& store, const std::string& section, const char* key, NumberedKind,
              const std::array<int32_t, N>& items) {
    store.WriteIntegerArray(section, key, items.data(), static_cast<int>(N));
}

template <std::size_t N>
void WriteKey(IniSettings& store, const std::string& section, const char* key, NumberedKind,
              const std::array<bool, N>& items) {
    store.WriteBoolArray(section, key, items.data(), static_cast<int>(N));
}

template <std::size_t N>
void WriteKey(IniSettings& store, const std::string& section, const char* key, NumberedKind kind,
              const std::array<double, N>& items) {
    store.WriteDoubleArray(section, key, items.data(), kind.decimals, static_cast<int>(N));
}

// The numbered key of one item.
std::string NumberedKey(const char* key, std::size_t index);

template <std::size_t N>
void WriteKey(IniSettings& store, const std::string& section, const char* key, NumberedInPlaceKind,
              const std::array<int32_t, N>& items) {
    for (std::size_t i = 0; i < N; ++i) store.WriteInteger(section, NumberedKey(key, i), items[i]);
}

template <std::size_t N>
void WriteKey(IniSettings& store, const std::string& section, const char* key, NumberedInPlaceKind,
              const std::array<bool, N>& items) {
    for (std::size_t i = 0; i < N; ++i) store.WriteBool(section, NumberedKey(key, i), items[i]);
}

template <std::size_t N>
void WriteKey(IniSettings& store, const std::string& section, const char* key, NumberedInPlaceKind,
              const std::array<char, N>& characters) {
    for (std::size_t i = 0; i < N; ++i)
        store.WriteString(section, NumberedKey(key, i), std::array<char, 1>{characters[i]}, false);
}

// Where a row's value comes from in generation.
struct NotCopied {};

template <class Value>
void CopyKey(Value& member, const Value& field) {
    member = field;
}
template <class Value>
void CopyKey(Value&, NotCopied) {}

template <std::size_t N>
using Integers = std::array<int32_t, N>;
template <std::size_t N>
using Flags = std::array<bool, N>;
template <std::size_t N>
using Reals = std::array<double, N>;
template <std::size_t N>
using Characters = std::array<char, N>;

}  // namespace App::Keys

