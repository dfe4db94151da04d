#pragma once

#include <boost/describe.hpp>
#include <string>

namespace Quillane {

// The sparkles thrown from the pod to the peas as they appear.
struct HangmanSparklesLayout {
    std::string picture = "UI/Dictation/sparkle";
    float size = 0.5f;
};
BOOST_DESCRIBE_STRUCT(HangmanSparklesLayout, (), (picture, size))

} // namespace Quillane
