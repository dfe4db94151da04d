#pragma once

#include <boost/describe.hpp>

#include <string>

namespace QuillaneAPI {

// Base of most result bodies: empty on success, a short snake-case reason on failure.
struct ErrorBody {
    std::string error;
};
BOOST_DESCRIBE_STRUCT(ErrorBody, (), (error))

} // namespace QuillaneAPI
