#pragma once

#include <boost/describe.hpp>
#include <string>

namespace Quillane {

// One step of an alphabetic principle level, as far as menus read it.
struct AlphabeticPrincipleStep {
    std::string displayName;
};
BOOST_DESCRIBE_STRUCT(AlphabeticPrincipleStep, (), (displayName))

} // namespace Quillane
