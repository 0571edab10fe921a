#pragma once
// The acquisition systems a project can be recorded with. A project stores the
// id; ids are written to files and keep their values. The names are those of
// the outside systems and are shown exactly as they stand.

#include <cstdint>
#include <string>
#include <vector>

namespace App {

// The name of an id 0 to 19; "" for any other id.
std::string AcquisitionSystemName(int32_t id);

// The id whose name equals name exactly (case and blanks count); 0, the id of
// "SPECTRA/ORCA", when none does.
int32_t AcquisitionSystemIndex(const std::string& name);

// Appends the 20 names in display order, after whatever the list holds.
void FillAcquisitionSystemList(std::vector<std::string>& list);

// Node receiver systems: ids 7, 10, 11, 19.
bool IsReceiverSystem(int32_t id);
// Node source systems: ids 8, 12, 17, 18.
bool IsSourceSystem(int32_t id);

}  // namespace App
