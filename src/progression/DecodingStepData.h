#pragma once

#include <boost/describe.hpp>
#include <string>
#include <vector>

namespace Quillane {

// One step of a decoding level: the recording to find and the words the fish carry, the right one first.
struct DecodingStepData {
    std::string Sound; // resource path of the clip
    std::vector<std::string> Answers;
};
BOOST_DESCRIBE_STRUCT(DecodingStepData, (), (Sound, Answers))

} // namespace Quillane
