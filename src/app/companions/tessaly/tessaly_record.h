#pragma once
// The Tessaly project model: the project record with its fixed set of line
// records, and the folder names proposed for a new project's Tessaly folders.
// Every default of a Tessaly project file is named here. Where the file lives
// and how it is written is left to TessalyProject (tessaly_project.h).

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/tessaly_observable.h"

namespace App {

inline constexpr int32_t TessalyMaxLines = 1000;

inline constexpr const char* TessalyP2FolderName = "P2";
inline constexpr const char* TessalyDatabaseFolderName = "Tessaly Database 001";
inline constexpr const char* TessalyReportsFolderName = "Reports";
inline constexpr const char* TessalyP1FolderName = "P1";
inline constexpr const char* TessalySpsSourceFolderName = "SPS Source";
inline constexpr const char* TessalySpsPingerPositionsFolderName = "SPS Pinger Positions";
inline constexpr const char* TessalyAcousticDataFolderName = "Acoustic Data";

struct tessaly_project_struct;

class TessalyProjectLineObserver {
public:
    virtual void OnLineChanged() = 0;

protected:
    ~TessalyProjectLineObserver() = default;
};

class TessalyProjectObserver {
public:
    virtual void OnProjectChanged(tessaly_project_struct& project) = 0;

protected:
    ~TessalyProjectObserver() = default;
};

// One acquisition line of a Tessaly project.
struct tessaly_line_struct : Observable<TessalyProjectLineObserver> {
    int32_t Seq = 0;
    int32_t FSP = 0;
    int32_t LSP = 0;
    int32_t FGSP = 0;
    int32_t LGSP = 0;
    std::string DataPath;
    bool HasCompasses = false;
    bool HasVirtualShots = false;
    int32_t InputFormat = 0;
    bool ModsDone = false;
    int32_t DatabaseFormat = 0;
    int32_t SurveyCRSCode = 0;
    std::string P2File;
    std::string P1File;
    int32_t Status = 0;
    std::string Name;

    const std::string& GetName() const { return Name; }
    const std::string& GetP2File() const { return P2File; }
    const std::string& GetP1File() const { return P1File; }
    int32_t GetStatus() const { return Status; }

protected:
    void NotifyObserver(TessalyProjectLineObserver* observer) override;
};

// A Tessaly project. It watches each of its lines and passes a change of any
// of them on to its own observers. Lines hold a pointer back to their project,
// so a project is neither copied nor moved.
struct tessaly_project_struct : TessalyProjectLineObserver, Observable<TessalyProjectObserver> {
    tessaly_project_struct();
    tessaly_project_struct(const tessaly_project_struct&) = delete;
    tessaly_project_struct& operator=(const tessaly_project_struct&) = delete;

    void OnLineChanged() override;

    std::string project_file;  // full path; empty until known
    std::string Name;
    std::string DataPath;
    std::string ImportPath;
    std::string ExportPath;
    std::string ReportsPath;
    std::string FBPath;
    int32_t AcquisitionSystem = 0;  // acquisition system id
    int32_t NumLines = 0;           // lines in use, 0 to TessalyMaxLines
    const std::unique_ptr<std::array<tessaly_line_struct, TessalyMaxLines>> lines =
        std::make_unique<std::array<tessaly_line_struct, TessalyMaxLines>>();
    std::string Version;
    int32_t SPSV2LinenumCol = 1;
    int32_t SPSV2LinenumLen = 10;
    bool AlwaysLoadAllDefaults = false;
    bool Create2dNodes = false;
    bool CreateGpsNodes = true;
    bool CreateSubarrayNodes = true;
    bool AssignGundepthIDs = false;
    bool AdjustAllShots = false;
    bool CircleLine = false;
    bool IgnoreDuplicateShots = false;
    int32_t MaxObsPerAcousticReceiver = 0;
    int32_t MinAcousticNodeSeparation = 0;
    double FanModeTailWidth = 0.0;
    double StreamerTPX = 0.0;
    double StreamerTPY = 0.0;
    int32_t DefaultSurveyCRSCode = 0;
    double VirtualShotInterval = 5.0;
    std::vector<std::string> ActiveParameterSets;

protected:
    void NotifyObserver(TessalyProjectObserver* observer) override;
};

}  // namespace App
