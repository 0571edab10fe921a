/*
 * Adds to the INI store the composite values a Kestrin project file needs: lists, tables of colour
 * keys, comparison series and windows. Each method breaks its value down into calls of the store's
 * simpler writers and builds the key names itself. In the numbered groups the index comes before
 * the key, not after it.
 */
#include "app/companions/kestrin/kestrin_ini_settings.h"

#include <algorithm>

namespace App {

KestrinProjectFileIniSettings::KestrinProjectFileIniSettings(const std::string& path) : IniSettings(path, IniAccess::ReadWrite, 100) {}

// The store takes a vector of uint32_t, so the range constructor converts each colour on the way.
void KestrinProjectFileIniSettings::WriteColourArray(const std::string& section, const std::string& key,
                                                     std::span<const kestrin_colour> colours) {
    WriteHexList(section, key, std::vector<uint32_t>(colours.begin(), colours.end()));
}

void KestrinProjectFileIniSettings::WriteIntegerArrayList(const std::string& section, const std::string& key,
                                                          std::span<const int32_t> values) {
    WriteIntegerList(section, key, std::vector<int32_t>(values.begin(), values.end()));
}

// std::vector<bool> packs its items and cannot be viewed as a span of bool, hence the copy from
// plain flags into the type the store takes.
void KestrinProjectFileIniSettings::WriteFlagList(const std::string& section, const std::string& key,
                                                  std::span<const bool> flags) {
    WriteBoolList(section, key, std::vector<bool>(flags.begin(), flags.end()));
}

void KestrinProjectFileIniSettings::WriteFileList(const std::string& section, const std::string& key,
                                                  const std::vector<file_data_struct>& files) {
    // For two files under the key "Source" this writes Source_Count = 2, then 0_Source_Filename to
    // 1_Source_Visible. Entries numbered past the new count are not cleared here.
    WriteInteger(section, key + "_Count", static_cast<int32_t>(files.size()));
    for (std::size_t i = 0; i < files.size(); ++i) {
        const std::string prefix = std::to_string(i) + "_" + key;
        WriteString(section, prefix + "_Filename", files[i].file_name);
        WriteColour(section, prefix + "_Colour", files[i].colour);
        WriteBool(section, prefix + "_Visible", files[i].visible);
    }
}

void KestrinProjectFileIniSettings::WriteColourKeys(const std::string& section, const std::string& key,
                                                    const colour_key_table& keys) {
    for (std::size_t k = 0; k < keys.size(); ++k) {
        for (std::size_t i = 0; i < keys[k].size(); ++i) {
            // Table index first, then the position in it: item 3 of table 1 under "Depth" becomes
            // 1_3_Depth_Colour and 1_3_Depth_Value. No count is written for either level.
            const std::string prefix = std::to_string(k) + "_" + std::to_string(i) + "_" + key;
            WriteColour(section, prefix + "_Colour", keys[k][i].colour);
            // The value passes through single precision before it gets its two decimals, so
            // 16777217 would be written as 16777216.
            WriteFloat(section, prefix + "_Value", static_cast<float>(keys[k][i].value), 2);
        }
    }
}

void KestrinProjectFileIniSettings::WriteCompareSeries(const std::string& section, const std::string& key,
                                                       std::span<const compare_series_struct> series) {
    // Cast to int16_t because std::min needs both arguments to have the same type.
    constexpr auto criterionLimit = static_cast<int16_t>(CompareCriterionCount);
    for (std::size_t s = 0; s < series.size(); ++s) {
        const compare_series_struct& entry = series[s];
        const std::string prefix = std::to_string(s) + "_" + key;
        // A count above the limit is cut to it, and the cut count is the one written, so
        // _NumCriteria agrees with the _Criterion_ keys that follow. At zero no criterion key is
        // written.
        const int16_t criteria = std::min(entry.num_criteria, criterionLimit);
        WriteBool(section, prefix + "_Plot", entry.plot);
        WriteInteger(section, prefix + "_NumCriteria", criteria);
        for (int16_t c = 0; c < criteria; ++c)
            WriteFloat(section, prefix + "_Criterion_" + std::to_string(c), entry.criteria[c], 1);
        WriteDouble(section, prefix + "_spec", entry.spec, 1);
        WriteInteger(section, prefix + "_window", entry.window);
        WriteDouble(section, prefix + "_tolerance", entry.tolerance, 1);
    }
}

void KestrinProjectFileIniSettings::WriteWindow(const std::string& section, const std::string& key,
                                                const window_parms_struct& window) {
    // Height goes before width in this call.
    WriteWindowPlacement(section, key, window.top, window.left, window.height, window.width, window.state,
                         window.visible);
}

void KestrinProjectFileIniSettings::WriteMapWindow(const std::string& section, const std::string& key,
                                                   const map_window_struct& window) {
    // One map window spreads over two groups of keys: for "Map", the placement goes under
    // Map_Window and the button flags under Map_ButtonDown.
    WriteWindow(section, key + "_Window", window.window);
    WriteFlagList(section, key + "_ButtonDown", window.button_down);
}

}  // namespace App
