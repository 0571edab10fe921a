#pragma once
// draymor_parm_struct: every setting of a Draymor project file, one field per
// key, in the order the file lists them, section by section. The initializers
// are the settings every Draymor project created here starts with; Draymor
// takes them as they stand, so they are part of the file format.
//
// Colours are Windows colour values: red in the low byte, then green, then blue.

#include <array>
#include <cstdint>
#include <string>

namespace App {

// One SPS X-record constant: up to 31 single-byte characters in the system
// code page, ended by a zero byte.
using DraymorSpsText = std::array<char, 32>;

struct draymor_parm_struct {
    // GENERAL
    double Version = 0.0;

    // SETUP
    std::string SegyFile;
    int32_t NumTraceHeader = 0;
    bool BigEndian = true;  // SEG-Y byte order
    bool Cggv = false;
    int32_t SampleFormat = 1;  // SEG-Y data sample format code
    int32_t RecLenUsed = 0;
    std::array<int32_t, 6> AnnotationNdx{};
    std::array<int32_t, 10> SortNdx{};
    int32_t FillColour = 0x00FFFF;            // yellow
    int32_t TraceColour = 0xC0C0C0;           // silver
    int32_t InternalPickColour = 0x0000FF;    // red
    int32_t ExternalPickColour = 0xFF0000;    // blue
    bool TraceSorting = false;

    // PLOT
    std::array<bool, 20> PanelVisible{true};  // only the first panel is shown
    bool WiggleFill = true;
    int32_t Polarity = 1;
    bool TimeLines = false;

    // PLOT_DISPLAY
    double Gain = 0.0;
    double TracesPerCm = 5.0;
    int32_t TracesPerPage = 100;
    int32_t RecLenPlot = 5000;
    bool InterTrace = true;

    // PLOT_AGC
    bool Agc = false;
    int32_t AgcGate = 500;
    double AgcLevel = 1.0;
    double AgcFactor = 1.0;

    // PLOT_FILTER
    bool FilterOn = false;
    int32_t FilterNumFilters = 0;
    double FilterLength = 0.0;
    int32_t FilterMP = 0;
    std::array<int32_t, 3> FilterType{};
    std::array<double, 18> Filter{};

    // PLOT_FB_PICK
    bool OutputFbPicks = false;
    bool NoiseWinFixed = false;
    int32_t FbNoiseWin = 0;
    int32_t FbSignalWin = 10;
    double FbMinSnRatio = 10.0;
    int32_t FbMinTime = 50;
    int32_t FbMaxTime = 1000;
    bool FbConstrainVelocity = false;
    int32_t FbMinVelocity = 0;
    int32_t FbMaxVelocity = 0;

    // PLOT_LMO
    double NmoVelocity = 0.0;
    int32_t NmoOffset = 0;

    // EXPORT
    std::string ExportFile;
    int32_t ExportFormat = 0;
    bool ExportHeaderRow = false;
    bool ExportAppend = false;
    int32_t ExportFromTrace = 0;
    int32_t ExportToTrace = 0;
    int32_t NumOutputFields = 0;
    std::array<int32_t, 100> OutputField{};
    bool ExportSpsSource = false;
    bool ExportSpsReceiver = false;
    bool ExportSpsRelation = false;
    std::array<int32_t, 14> TraceHeaderSourceField{};
    std::array<int32_t, 14> TraceHeaderReceiverField{};
    std::array<int32_t, 14> TraceHeaderRelationField{};
    std::array<DraymorSpsText, 14> SpsXConstant{};

    // IMPORT
    std::string ImportFile;
    double PickScale = 1.0;
    int32_t NumInputFields = 0;
    std::array<int32_t, 100> InputField{};

    // SEARCH
    std::array<int32_t, 10> SrchNdx{};
};

}  // namespace App
