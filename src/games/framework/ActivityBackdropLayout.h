#pragma once

#include <boost/describe.hpp>
#include <string>

namespace Quillane {

// The camera's colour and the scene's background picture, drawn behind everything.
struct ActivityBackdropLayout {
    std::string cameraColor = "#FBF5E9";
    std::string picture;
    float pictureWidth = 17;
};
BOOST_DESCRIBE_STRUCT(ActivityBackdropLayout, (), (cameraColor, picture, pictureWidth))

} // namespace Quillane
