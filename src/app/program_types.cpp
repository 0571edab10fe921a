#include "app/project_parms.h"

#include <array>

namespace App {
namespace {

// Indexed by program type; type 0 has no program.
constexpr std::array<const char*, 8> ProgramNames{"",        "Tessaly", "Orvello", "Lumbra",
                                                  "Kestrin", "Draymor", "Wenlow",  "Hollin"};

}  // namespace

std::string ProgramName(int32_t type) {
    if (type < ptTessaly || type > ptHollin) return "";
    return ProgramNames[static_cast<std::size_t>(type)];
}

bool IsProjectProgram(int32_t type) { return type >= ptTessaly && type <= ptWenlow; }

}  // namespace App
