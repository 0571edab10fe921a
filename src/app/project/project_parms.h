#pragma once
// The integrated project: what the user sets once for all companion programs.
// Every default named here is the default of a new project.

#include <cstdint>
#include <string>

namespace App {

struct ProjectDetails {
    std::string Name = "default";
    int32_t Type = 0;  // acquisition system id, see acquisition_systems.h
    std::string Folder;
};

struct ProjectTessaly {
    bool Use = true;
    std::string P2Folder;
    std::string DatabaseFolder;
    std::string OutputFolder;
    std::string ReportsFolder;
    std::string AcousticOutputFolder;
    int32_t SPSLineNumStart = 1;
    int32_t SPSLineNumLength = 10;
};

struct ProjectKestrin {
    bool Use = true;
    std::string SourceFolder;
    std::string ReceiverFolder;
    std::string RelationalFolder;
    std::string AuxiliaryFolder;
    std::string CompareReportFolder;
    std::string ScanReportFile;
};

struct ProjectLumbra {
    bool Use = false;
    std::string SourcePingerSPSFolder;
    std::string AcousticDataFileFolder;
    std::string SPSReceiverPreplotFolder;
    std::string SPSReceiverPostplotFolder;
};

struct ProjectDraymor {
    bool Use = true;
    std::string SEGYFolder;
    std::string OutputFolder;
};

// How Orvello takes a sequence number out of a line name.
struct SeqParms {
    int32_t Start = 3;
    int32_t Length = 3;
    bool FromRight = true;
    bool Time = false;
    std::string StartDate;
};

struct ProjectOrvello {
    bool Use = true;
    std::string ProjectFolder;
    int32_t SeqStart = SeqParms{}.Start;
    int32_t SeqLength = SeqParms{}.Length;
    bool SeqFromRight = SeqParms{}.FromRight;
};

struct ProjectWenlow {
    bool Use = false;
    std::string WorkFolder;
    std::string StationFile;
    int32_t CRSCode = 4326;  // EPSG code; 4326 is WGS 84
};

struct ProjectParms {
    ProjectDetails Details;
    ProjectTessaly Tessaly;
    ProjectKestrin Kestrin;
    ProjectLumbra Lumbra;
    ProjectDraymor Draymor;
    ProjectOrvello Orvello;
    ProjectWenlow Wenlow;
};

// Installation folders of the companion programs.
struct ProgramFolders {
    std::string Tessaly;
    std::string Kestrin;
    std::string Lumbra;
    std::string Draymor;
    std::string Orvello;
    std::string Wenlow;
    std::string Hollin;
};

enum ProgramType : int32_t {
    ptTessaly = 1,
    ptOrvello = 2,
    ptLumbra = 3,
    ptKestrin = 4,
    ptDraymor = 5,
    ptWenlow = 6,
    ptHollin = 7,
};

// "Tessaly" ... "Hollin" for 1 to 7, "" for any other value.
std::string ProgramName(int32_t type);
// True for the programs that have a project file (1 to 6).
bool IsProjectProgram(int32_t type);

inline constexpr const char* MakerFolder = "C:\\Quillfen";
inline constexpr const char* ProjectFileExtension = ".prj";
inline constexpr const char* ProjectSubFolder = "\\Project\\";

}  // namespace App
