#pragma once
// The Tessaly project model: the project record with its fixed set of line
// records, and the folder names proposed for a new project's Tessaly folders.
// The records' fields and defaults are the rows of the key tables
// (tessaly_keys.def, tessaly_line_keys.def). Where the file lives and how it
// is written is left to TessalyProject (tessaly_writer.h).

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/companions/tessaly/tessaly_observable.h"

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
#define TESSALY_LINE_KEY(key, member, kind, type, source, ...) type member = __VA_ARGS__;
#include "app/companions/tessaly/tessaly_line_keys.def"
#undef TESSALY_LINE_KEY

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
#define TESSALY_KEY(section, key, member, kind, type, source, ...) type member = __VA_ARGS__;
#include "app/companions/tessaly/tessaly_keys.def"
#undef TESSALY_KEY
    const std::unique_ptr<std::array<tessaly_line_struct, TessalyMaxLines>> lines =
        std::make_unique<std::array<tessaly_line_struct, TessalyMaxLines>>();

protected:
    void NotifyObserver(TessalyProjectObserver* observer) override;
};

}  // namespace App
