#pragma once

#include "platform/core/Math.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Quillane {

class GameObject;

// What a journey sees of the screen: the visible texts (GUI labels and world text) and where the
// objects named or labelled in its steps are. Points are screen pixels, origin bottom-left, as Input
// takes them.
class JourneyScreen {
public:
    struct Label {
        GameObject* object = nullptr;
        std::string text; // normalized
        Vector2 point;
    };
    struct Found {
        std::optional<Vector2> point;
        std::string error; // why there is no point
    };

    JourneyScreen(float width, float height) : _width(width), _height(height) {}

    // Texts compare with every kind of space as one plain space, ’ as ', and no outer spaces.
    static std::string Normalize(std::string_view text);

    // The object named `nameOrLabel` or showing exactly that text; an error when there is none or
    // several in different places.
    Found Locate(std::string_view nameOrLabel) const;
    // Whether a visible text contains `text`.
    bool ShowsText(std::string_view text) const;
    std::vector<Label> VisibleLabels() const;
    // The visible texts, quoted, for a message.
    std::string DescribeVisibleTexts() const;
    // A point as a journey writes it: from the top-left corner.
    std::string DescribePoint(Vector2 point) const;
    bool OnScreen(Vector2 point) const;

private:
    std::optional<Vector2> PointOf(GameObject& object) const;

    float _width;
    float _height;
};

} // namespace Quillane
