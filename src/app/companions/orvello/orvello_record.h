#pragma once
// orvello_parm_struct: every setting of an Orvello project file, one field per
// key, named after the key, in the order the file lists them, section by
// section, each with its default: the rows of the key table
// (orvello_keys.def). Replaynumgraphicsfiles is no field: it is the size of
// ReplayGraphicsAttributes.

#include <cstdint>
#include <string>
#include <vector>

#include "app/ini/ini_settings.h"
#include "app/project/project_parms.h"
#include "app/project/window_parms.h"
#include "utils/date_time.h"

namespace App {

struct orvello_parm_struct {
#define ORVELLO_KEY(section, key, member, kind, type, source, ...) type member = __VA_ARGS__;
#define ORVELLO_COUNT_KEY(section, key, list)
#include "app/companions/orvello/orvello_keys.def"
#undef ORVELLO_COUNT_KEY
#undef ORVELLO_KEY
};

}  // namespace App
