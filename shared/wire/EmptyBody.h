#pragma once

#include <boost/describe.hpp>

namespace QuillaneAPI {

// A body without members: JSON {}.
struct EmptyBody {};
BOOST_DESCRIBE_STRUCT(EmptyBody, (), ())

} // namespace QuillaneAPI
