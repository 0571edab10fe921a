#include "app/draymor_writer.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "app/ini_settings.h"
#include "platform/code_page.h"

namespace App {
namespace {

template <std::size_t N>
void WriteArray(IniSettings& store, const std::string& section, const std::string& key,
                const std::array<int32_t, N>& values) {
    store.WriteIntegerArray(section, key, values.data(), static_cast<int>(N));
}

template <std::size_t N>
void WriteArray(IniSettings& store, const std::string& section, const std::string& key,
                const std::array<bool, N>& values) {
    store.WriteBoolArray(section, key, values.data(), static_cast<int>(N));
}

template <std::size_t N>
void WriteArray(IniSettings& store, const std::string& section, const std::string& key,
                const std::array<double, N>& values, int decimals) {
    store.WriteDoubleArray(section, key, values.data(), decimals, static_cast<int>(N));
}

// The text up to the zero byte; a buffer filled to the end without one is
// taken whole rather than read past.
std::string SpsText(const DraymorSpsText& buffer) {
    const auto end = std::find(buffer.begin(), buffer.end(), '\0');
    return Platform::CodePageToUtf8(std::string_view(buffer.data(), static_cast<std::size_t>(end - buffer.begin())));
}

std::vector<std::string> SpsTexts(const draymor_parm_struct& p) {
    std::vector<std::string> texts;
    for (const DraymorSpsText& buffer : p.SpsXConstant) texts.push_back(SpsText(buffer));
    return texts;
}

void WriteGeneral(IniSettings& store, const draymor_parm_struct& p) {
    const std::string section = "GENERAL";
    store.WriteDouble(section, "Version", p.Version, 2);
}

void WriteSetup(IniSettings& store, const draymor_parm_struct& p) {
    const std::string section = "SETUP";
    store.WriteString(section, "SegyFile", p.SegyFile);
    store.WriteInteger(section, "NumTraceHeader", p.NumTraceHeader);
    store.WriteBool(section, "BigEndian", p.BigEndian);
    store.WriteBool(section, "Cggv", p.Cggv);
    store.WriteInteger(section, "SampleFormat", p.SampleFormat);
    store.WriteInteger(section, "RecLenUsed", p.RecLenUsed);
    WriteArray(store, section, "AnnotationNdx", p.AnnotationNdx);
    WriteArray(store, section, "SortNdx", p.SortNdx);
    store.WriteInteger(section, "FillColour", p.FillColour);
    store.WriteInteger(section, "TraceColour", p.TraceColour);
    store.WriteInteger(section, "InternalPickColour", p.InternalPickColour);
    store.WriteInteger(section, "ExternalPickColour", p.ExternalPickColour);
    store.WriteBool(section, "TraceSorting", p.TraceSorting);
}

void WritePlot(IniSettings& store, const draymor_parm_struct& p) {
    const std::string section = "PLOT";
    WriteArray(store, section, "PanelVisible", p.PanelVisible);
    store.WriteBool(section, "WiggleFill", p.WiggleFill);
    store.WriteInteger(section, "Polarity", p.Polarity);
    store.WriteBool(section, "TimeLines", p.TimeLines);
}

void WritePlotDisplay(IniSettings& store, const draymor_parm_struct& p) {
    const std::string section = "PLOT_DISPLAY";
    store.WriteDouble(section, "Gain", p.Gain, 5);
    store.WriteDouble(section, "TracesPerCm", p.TracesPerCm, 3);
    store.WriteInteger(section, "TracesPerPage", p.TracesPerPage);
    store.WriteInteger(section, "RecLenPlot", p.RecLenPlot);
    store.WriteBool(section, "InterTrace", p.InterTrace);
}

void WritePlotAgc(IniSettings& store, const draymor_parm_struct& p) {
    const std::string section = "PLOT_AGC";
    store.WriteBool(section, "Agc", p.Agc);
    store.WriteInteger(section, "AgcGate", p.AgcGate);
    store.WriteDouble(section, "AgcLevel", p.AgcLevel, 3);
    store.WriteDouble(section, "AgcFactor", p.AgcFactor, 3);
}

void WritePlotFilter(IniSettings& store, const draymor_parm_struct& p) {
    const std::string section = "PLOT_FILTER";
    store.WriteBool(section, "FilterOn", p.FilterOn);
    store.WriteInteger(section, "FilterNumFilters", p.FilterNumFilters);
    store.WriteDouble(section, "FilterLength", p.FilterLength, 3);
    store.WriteInteger(section, "FilterMP", p.FilterMP);
    WriteArray(store, section, "FilterType", p.FilterType);
    WriteArray(store, section, "Filter", p.Filter, 3);
}

void WritePlotFbPick(IniSettings& store, const draymor_parm_struct& p) {
    const std::string section = "PLOT_FB_PICK";
    store.WriteBool(section, "OutputFbPicks", p.OutputFbPicks);
    store.WriteBool(section, "NoiseWinFixed", p.NoiseWinFixed);
    store.WriteInteger(section, "FbNoiseWin", p.FbNoiseWin);
    store.WriteInteger(section, "FbSignalWin", p.FbSignalWin);
    store.WriteDouble(section, "FbMinSnRatio", p.FbMinSnRatio, 3);
    store.WriteInteger(section, "FbMinTime", p.FbMinTime);
    store.WriteInteger(section, "FbMaxTime", p.FbMaxTime);
    store.WriteBool(section, "FbConstrainVelocity", p.FbConstrainVelocity);
    store.WriteInteger(section, "FbMinVelocity", p.FbMinVelocity);
    store.WriteInteger(section, "FbMaxVelocity", p.FbMaxVelocity);
}

void WritePlotLmo(IniSettings& store, const draymor_parm_struct& p) {
    const std::string section = "PLOT_LMO";
    store.WriteDouble(section, "NmoVelocity", p.NmoVelocity, 3);
    store.WriteInteger(section, "NmoOffset", p.NmoOffset);
}

void WriteExport(IniSettings& store, const draymor_parm_struct& p) {
    const std::string section = "EXPORT";
    store.WriteString(section, "ExportFile", p.ExportFile);
    store.WriteInteger(section, "ExportFormat", p.ExportFormat);
    store.WriteBool(section, "ExportHeaderRow", p.ExportHeaderRow);
    store.WriteBool(section, "ExportAppend", p.ExportAppend);
    store.WriteInteger(section, "ExportFromTrace", p.ExportFromTrace);
    store.WriteInteger(section, "ExportToTrace", p.ExportToTrace);
    store.WriteInteger(section, "NumOutputFields", p.NumOutputFields);
    WriteArray(store, section, "OutputField", p.OutputField);
    store.WriteBool(section, "ExportSpsSource", p.ExportSpsSource);
    store.WriteBool(section, "ExportSpsReceiver", p.ExportSpsReceiver);
    store.WriteBool(section, "ExportSpsRelation", p.ExportSpsRelation);
    WriteArray(store, section, "TraceHeaderSourceField", p.TraceHeaderSourceField);
    WriteArray(store, section, "TraceHeaderReceiverField", p.TraceHeaderReceiverField);
    WriteArray(store, section, "TraceHeaderRelationField", p.TraceHeaderRelationField);
    store.WriteStringList(section, "SpsXConstant", SpsTexts(p));
}

void WriteImport(IniSettings& store, const draymor_parm_struct& p) {
    const std::string section = "IMPORT";
    store.WriteString(section, "ImportFile", p.ImportFile);
    store.WriteDouble(section, "PickScale", p.PickScale, 3);
    store.WriteInteger(section, "NumInputFields", p.NumInputFields);
    WriteArray(store, section, "InputField", p.InputField);
}

void WriteSearch(IniSettings& store, const draymor_parm_struct& p) {
    const std::string section = "SEARCH";
    WriteArray(store, section, "SrchNdx", p.SrchNdx);
}

}  // namespace

WriteResult WriteProjectFile(const std::string& path, const draymor_parm_struct& parms) {
    IniSettings store(path);
    if (!store.IsOpen()) return WriteResult::NotWritten(store.LastError());
    WriteGeneral(store, parms);
    WriteSetup(store, parms);
    WritePlot(store, parms);
    WritePlotDisplay(store, parms);
    WritePlotAgc(store, parms);
    WritePlotFilter(store, parms);
    WritePlotFbPick(store, parms);
    WritePlotLmo(store, parms);
    WriteExport(store, parms);
    WriteImport(store, parms);
    WriteSearch(store, parms);
    return WriteResult::Saved(store.Save());
}

WriteResult WriteDraymorProjectFile(const ProjectParms& project, const ProjectFileTarget& target) {
    draymor_parm_struct parms;
    parms.SegyFile = project.Draymor.SEGYFolder;
    parms.ExportFile = project.Draymor.OutputFolder + "\\" + project.Details.Name;
    return WriteProjectFile(target.path, parms);
}

}  // namespace App
