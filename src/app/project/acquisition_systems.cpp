/*
 * Keeps the fixed table of acquisition systems and answers questions about names, ids and node
 * roles from it. Lookups by id index the table directly, which works only while each row stands at
 * its own id; lookups by name scan it. The order shown to the user is a separate list of ids, so
 * it can change without touching the stored ids.
 */
#include "app/project/acquisition_systems.h"

#include <array>

namespace App {
namespace {

// A system has exactly one role, so no id is both a receiver and a source.
enum NodeRole { Neither, Receiver, Source };

struct AcquisitionSystem {
    int32_t id;
    const char* name;
    NodeRole role;
};

// Row i holds id i.
constexpr std::array<AcquisitionSystem, 20> Systems{{
    {0, "SPECTRA/ORCA", Neither},
    {1, "TRINAV", Neither},
    {2, "QMARINE", Neither},
    {3, "GIN2000", Neither},
    {4, "SEAPRONAV", Neither},
    {5, "NAVIPAC", Neither},
    {6, "STARFIX", Neither},
    {7, "GATOR OBS RECEIVER", Receiver},
    {8, "GATOR OBS SOURCE", Source},
    {9, "TRIGGERFISH", Neither},
    {10, "TRIGGERFISH OBS RECEIVER", Receiver},
    {11, "Q-SEABED OBS RECEIVER", Receiver},
    {12, "SEAPRONAV OBS SOURCE", Source},
    {13, "P-CABLE NCS", Neither},
    {14, "P-CABLE WGP", Neither},
    {15, "WISDOM", Neither},
    {16, "GATOR ROV", Neither},
    {17, "TRIGGERFISH OBS SOURCE", Source},
    {18, "DOLPHIN OBS SOURCE", Source},
    {19, "DOLPHIN OBS RECEIVER", Receiver},
}};

// Holds ids, each once: the second name shown is that of id 4. A position in the filled list is
// therefore not an id. A new table row must be added here as well, which the assertion below does
// not check.
constexpr std::array<int32_t, 20> DisplayOrder{0, 4, 1, 2, 9, 3, 5, 6, 8, 7, 16, 17, 10, 12, 11, 18, 19, 13, 14, 15};

// Evaluated at compile time, so a misplaced row stops the build.
constexpr bool RowsHoldTheirIds() {
    for (std::size_t i = 0; i < Systems.size(); ++i)
        if (Systems[i].id != static_cast<int32_t>(i)) return false;
    return true;
}
static_assert(RowsHoldTheirIds(), "the table is indexed by id");

const AcquisitionSystem* Find(int32_t id) {
    // Tested before the cast, which would turn a negative id into a huge index.
    if (id < 0 || id >= static_cast<int32_t>(Systems.size())) return nullptr;
    return &Systems[static_cast<std::size_t>(id)];
}

bool HasRole(int32_t id, NodeRole role) {
    const AcquisitionSystem* system = Find(id);
    return system != nullptr && system->role == role;
}

}  // namespace

std::string AcquisitionSystemName(int32_t id) {
    const AcquisitionSystem* system = Find(id);
    return system != nullptr ? system->name : "";
}

int32_t AcquisitionSystemIndex(const std::string& name) {
    for (const AcquisitionSystem& system : Systems)
        if (name == system.name) return system.id;
    // The same value as a match on the first row, so a caller cannot tell an unknown name by the
    // result alone.
    return 0;
}

void FillAcquisitionSystemList(std::vector<std::string>& list) {
    for (int32_t id : DisplayOrder) list.emplace_back(Systems[static_cast<std::size_t>(id)].name);
}

bool IsReceiverSystem(int32_t id) { return HasRole(id, Receiver); }

bool IsSourceSystem(int32_t id) { return HasRole(id, Source); }

}  // namespace App
