#pragma once
// The rows of the field tables, built from the record member each one shows:
// its value's type, what it reads and writes and what a project file without
// its key reads as (the record's default) all follow from the member, so a
// row cannot hold a value of another kind.

#include <type_traits>
#include <utility>

#include "app/project/project_fields.h"

namespace App {

template <auto Record, auto Member>
using FieldValueOf = std::remove_cvref_t<decltype(std::declval<ProjectParms&>().*Record.*Member)>;

template <auto Record, auto Member>
ProjectField Field(const char* name, const char* key, FieldKind kind, const char* label, int32_t row) {
    using Value = FieldValueOf<Record, Member>;
    return {name,
            key,
            kind,
            label,
            row,
            FieldValue(std::in_place_type<Value>, ProjectParms{}.*Record.*Member),
            [](const ProjectParms& project) { return FieldValue(std::in_place_type<Value>, project.*Record.*Member); },
            [](ProjectParms& project, const FieldValue& value) { project.*Record.*Member = std::get<Value>(value); }};
}

}  // namespace App
