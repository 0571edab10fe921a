#pragma once
// wenlow_project_struct: what a Wenlow project file records, filled from the
// integrated project for one write: a field per key of the key table
// (wenlow_keys.def), and the project's name.

#include <cstdint>
#include <string>

namespace App {

struct wenlow_project_struct {
#define WENLOW_KEY(section, key, member, kind, type, source, ...) type member = __VA_ARGS__;
#include "app/companions/wenlow/wenlow_keys.def"
#undef WENLOW_KEY
    std::string project_name;  // the stem of the file name
};

}  // namespace App
