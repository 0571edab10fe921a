#pragma once
// draymor_parm_struct: every setting of a Draymor project file, one field per
// key, named after the key, in the order the file lists them, section by
// section, each with its default: the rows of the key table (draymor_keys.def).

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "app/companions/file_keys.h"

namespace App {

// One SPS X-record constant: up to 31 single-byte characters in the system
// code page, ended by a zero byte.
using DraymorSpsText = std::array<char, 32>;
template <std::size_t N>
using DraymorSpsTexts = std::array<DraymorSpsText, N>;

struct draymor_parm_struct {
    template <std::size_t N>
    using Integers = Keys::Integers<N>;
    template <std::size_t N>
    using Flags = Keys::Flags<N>;
    template <std::size_t N>
    using Reals = Keys::Reals<N>;

#define DRAYMOR_KEY(section, key, member, kind, type, source, ...) type member = __VA_ARGS__;
#include "app/companions/draymor/draymor_keys.def"
#undef DRAYMOR_KEY
};

}  // namespace App
