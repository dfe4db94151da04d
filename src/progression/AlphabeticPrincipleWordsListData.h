#pragma once

#include <boost/describe.hpp>
#include <string>
#include <vector>

namespace Quillane {

// A list of decoy graphemes of an alphabetic principle step.
struct AlphabeticPrincipleWordsListData {
    std::vector<std::string> Words;
};
BOOST_DESCRIBE_STRUCT(AlphabeticPrincipleWordsListData, (), (Words))

} // namespace Quillane
