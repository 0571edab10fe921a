#include "app/companions/lumbra/lumbra_writer.h"

#include <array>

#include "app/ini_settings.h"

namespace App {

namespace {

// Lumbra forgets its first-break formats numbered below this when a file is
// rewritten; formats numbered higher are left as they stand.
constexpr int ClearedFormatCount = 100;
constexpr std::array<const char*, 8> FormatKeySuffixes = {
    "_Format", "_Fieldtype", "_Fileformat", "_Delimiter", "_Ignoreconsecdelim", "_Use_Rline_Num", "_Rline_Num",
    "_SlopeRange"};

void WriteApplication(IniSettings& store, double version) {
    const std::string section = "APPLICATION";
    store.WriteString(section, "Name", "Lumbra");
    store.WriteDouble(section, "Version", version, 2);
}

void WriteSourceFiles(IniSettings& store, const lumbra_parms_struct& parms) {
    const std::string section = "SOURCE_FILES";
    store.WriteString(section, "Src_Folder", parms.Src_Folder);
    store.WriteStringList(section, "Src_Files", parms.Src_Files, true);
}

void WriteReceiverFiles(IniSettings& store, const lumbra_parms_struct& parms) {
    const std::string section = "RECEIVER_FILES";
    store.WriteString(section, "Rx_Folder", parms.Rx_Folder);
    store.WriteStringList(section, "Rx_Files", parms.Rx_Files, true);
    store.WriteIntegerList(section, "Rx_Indexes", parms.Rx_Indexes);
}

void WriteDataFiles(IniSettings& store, const lumbra_parms_struct& parms) {
    const std::string section = "DATA_FILES";
    store.WriteString(section, "Fb_Folder", parms.Fb_Folder);
    store.WriteStringList(section, "Fb_Files", parms.Fb_Files, true);
    store.WriteIntegerList(section, "Fb_Indexes", parms.Fb_Indexes);
}

void WriteSpsFileSettings(IniSettings& store, const lumbra_parms_struct& parms) {
    const std::string section = "SPS_FILE_SETTINGS";
    store.WriteBool(section, "Sline_Parse", parms.Sline_Parse);
    store.WriteBool(section, "Rline_Parse", parms.Rline_Parse);
    store.WriteInteger(section, "Sline_Col", parms.Sline_Col);
    store.WriteInteger(section, "Sline_Len", parms.Sline_Len);
    store.WriteInteger(section, "Rline_Col", parms.Rline_Col);
    store.WriteInteger(section, "Rline_Len", parms.Rline_Len);
}

void WriteP190Settings(IniSettings& store, const lumbra_parms_struct& parms) {
    const std::string section = "P190_SETTINGS";
    store.WriteBool(section, "P1_Source", parms.P1_Source);
    for (std::size_t i = 0; i < parms.P1_Id.size(); ++i) {
        store.WriteString(section, "P1_Id_" + std::to_string(i), std::array<char, 1>{parms.P1_Id[i]}, false);
    }
}

void WriteComputeSettings(IniSettings& store, const lumbra_parms_struct& parms) {
    const std::string section = "COMPUTE_SETTINGS";
    store.WriteInteger(section, "Poly_Order", parms.Poly_Order);
    store.WriteFloat(section, "Default_Fb_Sd", parms.Default_Fb_Sd, 2);
    store.WriteInteger(section, "Max_Iterations", parms.Max_Iterations);
    store.WriteFloat(section, "Convergence", parms.Convergence, 3);
    store.WriteInteger(section, "Confidence", parms.Confidence);
    store.WriteInteger(section, "Power", parms.Power);
    store.WriteInteger(section, "Test_Type", parms.Test_Type);
    store.WriteFloat(section, "Min_Pick_Time", parms.Min_Pick_Time, 2);
    store.WriteFloat(section, "Max_Pick_Time", parms.Max_Pick_Time, 2);
    store.WriteFloat(section, "Max_Delta_Pos", parms.Max_Delta_Pos, 2);
    store.WriteFloat(section, "Max_Sma", parms.Max_Sma, 2);
    store.WriteFloat(section, "Max_Extrel", parms.Max_Extrel, 2);
    store.WriteFloat(section, "Max_Uv", parms.Max_Uv, 2);
    store.WriteFloat(section, "Max_Symmetry", parms.Max_Symmetry, 2);
    store.WriteBool(section, "Use_Cable_Depth", parms.Use_Cable_Depth);
    store.WriteFloat(section, "Cable_Depth", parms.Cable_Depth, 2);
    store.WriteFloat(section, "Default_Acoustic_Sd", parms.Default_Acoustic_Sd, 2);
    store.WriteFloat(section, "Constrained_Sd", parms.Constrained_Sd, 2);
    store.WriteFloat(section, "Scale", parms.Scale, 4);
    store.WriteFloat(section, "Tat", parms.Tat, 3);
    store.WriteFloat(section, "Default_Bearing_Sd", parms.Default_Bearing_Sd, 2);
    store.WriteBool(section, "Compute_Depth", parms.Compute_Depth);
    store.WriteBool(section, "Use_Pinger_Depth", parms.Use_Pinger_Depth);
    store.WriteFloat(section, "Pinger_Depth", parms.Pinger_Depth, 2);
    store.WriteBool(section, "Force_Uv", parms.Force_Uv);
}

void WriteWindow(IniSettings& store, const std::string& section, const std::string& prefix,
                 const window_parms_struct& window) {
    store.WriteWindowPlacement(section, prefix, window.top, window.left, window.height, window.width, window.state,
                               window.visible);
}

void WriteFormSettings(IniSettings& store, const lumbra_parms_struct& parms) {
    const std::string section = "FORM_SETTINGS";
    store.WriteInteger(section, "Active_Page", parms.Active_Page);
    WriteWindow(store, section, "Wp", parms.Wp);
    // One key at a time rather than as a cleared list: the widths keep their
    // place in an existing file.
    for (std::size_t i = 0; i < parms.Panel_Width.size(); ++i) {
        store.WriteInteger(section, "Panel_Width_" + std::to_string(i), parms.Panel_Width[i]);
    }
    WriteWindow(store, section, "Network_Wp", parms.Network_Wp);
    WriteWindow(store, section, "Pick_Wp", parms.Pick_Wp);
    for (std::size_t i = 0; i < parms.Speedbutton_Down.size(); ++i) {
        store.WriteBool(section, "Speedbutton_Down_" + std::to_string(i), parms.Speedbutton_Down[i]);
    }
}

void WriteOutputSettings(IniSettings& store, const lumbra_parms_struct& parms) {
    const std::string section = "OUTPUT_SETTINGS";
    store.WriteString(section, "Output_Folder", parms.Output_Folder);
    store.WriteDouble(section, "Rx_Int", parms.Rx_Int, 4);
    store.WriteString(section, "Suffix", parms.Suffix);
    store.WriteBool(section, "Override_Index", parms.Override_Index);
    store.WriteString(section, "Index_Override", parms.Index_Override);
    store.WriteInteger(section, "Interpolation", parms.Interpolation);
    store.WriteInteger(section, "Interp_Poly_Order", parms.Interp_Poly_Order);
    store.WriteDouble(section, "Interpolate_Distance", parms.Interpolate_Distance, 1);
    store.WriteDouble(section, "Extrapolate_Distance", parms.Extrapolate_Distance, 1);
    store.WriteInteger(section, "Output_Receivers", parms.Output_Receivers);
    store.WriteInteger(section, "Interp_Model", parms.Interp_Model);
    store.WriteStringList(section, "Instr_Codes", parms.Instr_Codes, true);
}

void WriteMiscSettings(IniSettings& store, const lumbra_parms_struct& parms) {
    const std::string section = "MISC_SETTINGS";
    store.WriteBool(section, "Suppress_Error_Messages", parms.Suppress_Error_Messages);
    for (std::size_t i = 0; i < parms.Sma_Size.size(); ++i) {
        store.WriteInteger(section, "Sma_Size_" + std::to_string(i), parms.Sma_Size[i]);
    }
    store.WriteInteger(section, "SPS_Output_Format", parms.SPS_Output_Format);
    store.WriteInteger(section, "Source_Matching", parms.Source_Matching);
    store.WriteInteger(section, "Transponder_Matching", parms.Transponder_Matching);
}

void WriteFormat(IniSettings& store, const std::string& section, int n, const fbformat_struct& format) {
    const std::string prefix = std::to_string(n);
    store.WriteString(section, prefix + "_Format", format.Name, true);
    store.WriteInteger(section, prefix + "_Fieldtype", format.FieldType);
    store.WriteInteger(section, prefix + "_Fileformat", format.FileFormat);
    store.WriteString(section, prefix + "_Delimiter", format.Delimiter, true);
    store.WriteBool(section, prefix + "_Ignoreconsecdelim", format.IgnoreConsecutiveDelimiters);
    store.WriteBool(section, prefix + "_Use_Rline_Num", format.UseRlineNum);
    store.WriteDouble(section, prefix + "_Rline_Num", format.RlineNum, 4);
    store.WriteBool(section, prefix + "_SlopeRange", format.SlopeRange);
}

void WriteFormats(IniSettings& store, const lumbra_parms_struct& parms) {
    const std::string section = "FBFORMATS";
    for (int n = 0; n < ClearedFormatCount; ++n) {
        for (const char* suffix : FormatKeySuffixes) {
            store.DeleteKey(section, std::to_string(n) + suffix);
        }
    }
    const std::vector<fbformat_struct> defaultFormats(1);
    const auto& formats = parms.Fb_Formats.empty() ? defaultFormats : parms.Fb_Formats;
    for (std::size_t n = 0; n < formats.size(); ++n) {
        WriteFormat(store, section, static_cast<int>(n), formats[n]);
    }
}

}  // namespace

WriteResult LumbraProjectManager::WriteProjectFile(const std::string& path, const ProjectParms& project,
                                                   const Platform::ScreenMetrics& screen) {
    lumbra_parms_struct parms;
    SetDefaults(parms, screen);
    parms.Src_Folder = project.Lumbra.SourcePingerSPSFolder;
    parms.Rx_Folder = project.Lumbra.SPSReceiverPreplotFolder;
    parms.Fb_Folder = project.Lumbra.AcousticDataFileFolder;
    parms.Output_Folder = project.Lumbra.SPSReceiverPostplotFolder;
    // A generated project always starts with these matching modes, even should
    // Lumbra's own defaults for a new project change.
    parms.Source_Matching = 2;
    parms.Transponder_Matching = 0;
    return Write(path, FileVersion, parms);
}

WriteResult LumbraProjectManager::Write(const std::string& path, double version, const lumbra_parms_struct& parms) {
    IniSettings store(path);
    if (!store.IsOpen()) return WriteResult::NotWritten(store.LastError());
    WriteApplication(store, version);
    WriteSourceFiles(store, parms);
    WriteReceiverFiles(store, parms);
    WriteDataFiles(store, parms);
    WriteSpsFileSettings(store, parms);
    WriteP190Settings(store, parms);
    WriteComputeSettings(store, parms);
    WriteFormSettings(store, parms);
    WriteOutputSettings(store, parms);
    WriteMiscSettings(store, parms);
    WriteFormats(store, parms);
    return WriteResult::Saved(store.Save());
}

WriteResult WriteLumbraProjectFile(const ProjectParms& project, const ProjectFileTarget& target) {
    return LumbraProjectManager::WriteProjectFile(target.path, project, Platform::PrimaryScreen());
}

}  // namespace App
