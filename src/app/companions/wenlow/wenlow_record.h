#pragma once
// wenlow_project_struct: what a Wenlow project file records, filled from the
// integrated project for one write.

#include <cstdint>
#include <string>

namespace App {

struct wenlow_project_struct {
    int32_t crs_code = 0;  // EPSG code of the survey's coordinate reference system; 0 when never set
    std::string station_file;
    std::string work_folder;
    std::string project_name;  // the stem of the file name
};

}  // namespace App
