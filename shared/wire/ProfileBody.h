#pragma once

#include <boost/describe.hpp>

#include <cstdint>
#include <string>

namespace QuillaneAPI {

// One child profile as the backend stores it.
struct ProfileBody {
    std::uint32_t id = 0;
    std::string name;
    std::int32_t age = 0;
    std::int32_t baseMetaLevel = 0;
    std::int32_t avatar = 0;
};
BOOST_DESCRIBE_STRUCT(ProfileBody, (), (id, name, age, baseMetaLevel, avatar))

} // namespace QuillaneAPI
