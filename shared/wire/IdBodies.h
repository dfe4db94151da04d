#pragma once

#include "wire/ErrorBody.h"

#include <cstdint>

namespace QuillaneAPI {

// The id of a created record (profile: 32-bit; sessions and sequences: 64-bit).
struct UintIdBody : ErrorBody {
    std::uint32_t id = 0;
};
BOOST_DESCRIBE_STRUCT(UintIdBody, (ErrorBody), (id))

struct UlongIdBody : ErrorBody {
    std::uint64_t id = 0;
};
BOOST_DESCRIBE_STRUCT(UlongIdBody, (ErrorBody), (id))

} // namespace QuillaneAPI
