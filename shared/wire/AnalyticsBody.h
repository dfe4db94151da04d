#pragma once

#include <boost/describe.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace QuillaneAPI {

struct Parameter {
    std::string name;
    std::string value;
};
BOOST_DESCRIBE_STRUCT(Parameter, (), (name, value))

// One analytics event; a guest's events carry account 0 and profile 0.
struct AnalyticsBody {
    std::string type;
    std::string name;
    std::uint32_t accountId = 0;
    std::uint32_t profileId = 0;
    std::vector<Parameter> parameters;
};
BOOST_DESCRIBE_STRUCT(AnalyticsBody, (), (type, name, accountId, profileId, parameters))

} // namespace QuillaneAPI
