#pragma once
// App::KestrinProjectFileIniSettings: the store through which the Kestrin
// project file is written. It adds the composite values of that format on top
// of App::IniSettings; every key goes through the base's scalar and list
// writers, so each text form is the store's own.
//
// Two index placements meet in one file: the counted lists put the index after
// the key (Index_Colour_7), whereas file lists, colour keys and compare series
// put it before (0_S_Files_Filename, 3_7_Colour_Key_Values_Value).
// The counted lists clear their earlier numbered keys first; file lists,
// colour keys, compare series and windows only overwrite the keys they write.
// Nothing here checks whether the store is open: the caller does.

#include <span>
#include <string>
#include <vector>

#include "app/companions/file_keys.h"
#include "app/companions/kestrin/kestrin_record.h"
#include "app/ini/ini_settings.h"

namespace App {

class KestrinProjectFileIniSettings : public IniSettings {
public:
    // Opens the store as every store of the system is opened (read-write,
    // at least 100 numbered keys cleared per list).
    explicit KestrinProjectFileIniSettings(const std::string& path);

    // key + "_Count" and key + "_" + i for each value, as one counted list.
    void WriteColourArray(const std::string& section, const std::string& key, std::span<const kestrin_colour> colours);
    void WriteIntegerArrayList(const std::string& section, const std::string& key, std::span<const int32_t> values);
    void WriteFlagList(const std::string& section, const std::string& key, std::span<const bool> flags);

    // key + "_Count", then i + "_" + key + "_Filename", "_Colour", "_Visible".
    void WriteFileList(const std::string& section, const std::string& key, const std::vector<file_data_struct>& files);

    // k + "_" + i + "_" + key + "_Colour" and "_Value" for every entry; no count.
    void WriteColourKeys(const std::string& section, const std::string& key, const colour_key_table& keys);

    // s + "_" + key + "_Plot", "_NumCriteria", "_Criterion_" + c, "_spec",
    // "_window", "_tolerance"; no count. At most five criteria are written.
    void WriteCompareSeries(const std::string& section, const std::string& key,
                            std::span<const compare_series_struct> series);

    // key + "_Top", "_Left", "_Height", "_Width", "_State", "_Visible".
    void WriteWindow(const std::string& section, const std::string& key, const window_parms_struct& window);

    // The placement under key + "_Window", the buttons as the flag list key + "_ButtonDown".
    void WriteMapWindow(const std::string& section, const std::string& key, const map_window_struct& window);
};

}  // namespace App

// The kinds of Kestrin's composite keys in its key table (file_keys.h), each
// written through the store above.
namespace App::Keys {

struct FileListKind {};       // WriteFileList
struct ColourKeysKind {};     // WriteColourKeys
struct ColourListKind {};     // WriteColourArray
struct CompareSeriesKind {};  // WriteCompareSeries
struct MapWindowKind {};      // WriteMapWindow

inline constexpr FileListKind FileList;
inline constexpr ColourKeysKind ColourKeys;
inline constexpr ColourListKind ColourList;
inline constexpr CompareSeriesKind CompareSeries;
inline constexpr MapWindowKind MapWindow;

using KestrinStore = KestrinProjectFileIniSettings;

inline void WriteKey(KestrinStore& store, const std::string& section, const char* key, FileListKind,
                     const std::vector<file_data_struct>& files) {
    store.WriteFileList(section, key, files);
}

inline void WriteKey(KestrinStore& store, const std::string& section, const char* key, ColourKeysKind,
                     const colour_key_table& keys) {
    store.WriteColourKeys(section, key, keys);
}

inline void WriteKey(KestrinStore& store, const std::string& section, const char* key, ColourListKind,
                     std::span<const kestrin_colour> colours) {
    store.WriteColourArray(section, key, colours);
}

inline void WriteKey(KestrinStore& store, const std::string& section, const char* key, CompareSeriesKind,
                     std::span<const compare_series_struct> series) {
    store.WriteCompareSeries(section, key, series);
}

inline void WriteKey(KestrinStore& store, const std::string& section, const char* key, MapWindowKind,
                     const map_window_struct& window) {
    store.WriteMapWindow(section, key, window);
}

// Kestrin's fixed arrays are counted lists.
template <std::size_t N>
void WriteKey(KestrinStore& store, const std::string& section, const char* key, CountedKind,
              const std::array<int32_t, N>& values) {
    store.WriteIntegerArrayList(section, key, values);
}

template <std::size_t N>
void WriteKey(KestrinStore& store, const std::string& section, const char* key, CountedKind,
              const std::array<bool, N>& flags) {
    store.WriteFlagList(section, key, flags);
}

}  // namespace App::Keys
