/*
 * Reads the live scene into texts and pixel positions that a journey can aim at. VisibleLabels
 * walks the objects, normalizes the text each one draws and keeps those for which PointOf finds a
 * place on the screen; Locate and ShowsText compare against that list. Nothing is cached, so each
 * call walks the scene again and its answer holds for that moment only. The object pointers in a
 * Label are not owned. Points count from the bottom-left corner, and only DescribePoint turns them
 * round, for messages.
 */
#include "journey/JourneyScreen.h"

#include "platform/core/GameObject.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/CanvasGroup.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/RichText.h"
#include "platform/gui/Text.h"
#include "platform/render/Camera.h"
#include "platform/render/TextMesh.h"

#include <algorithm>
#include <cmath>

namespace Quillane {

namespace {

// Whether the canvases above draw the object: none is disabled and the canvas groups leave it some
// opacity.
bool DrawnByCanvases(const GameObject& object) {
    // The opacities multiply from the object upwards. After a group that ignores its parents, the
    // groups above no longer count, though a disabled canvas above still hides the object. A group
    // of 0.5 that ignores a parent group of 0 therefore leaves 0.5, and the object counts as
    // drawn.
    float alpha = 1;
    bool groupsApply = true;
    for (const Transform* at = &object.transform(); at; at = at->parent()) {
        if (const Canvas* canvas = at->gameObject().GetComponent<Canvas>(); canvas && !canvas->enabled())
            return false;
        if (const CanvasGroup* group = at->gameObject().GetComponent<CanvasGroup>(); group && groupsApply) {
            alpha *= group->alpha();
            groupsApply = !group->ignoreParentGroups();
        }
    }
    return alpha > 0;
}

// The walk starts at the parent, so an object is not below itself. Locate needs this, because it
// compares each entry with the whole list, itself included.
bool IsBelow(const GameObject& object, const GameObject& ancestor) {
    for (const Transform* at = object.transform().parent(); at; at = at->parent())
        if (&at->gameObject() == &ancestor) return true;
    return false;
}

// The next UTF-8 sequence of `text` from `i` is `sequence`.
bool At(std::string_view text, std::size_t i, std::string_view sequence) {
    // Needs i to be at most text.size(), as substr throws beyond it. Near the end the piece is
    // merely shorter and compares unequal.
    return text.substr(i, sequence.size()) == sequence;
}

} // namespace

// A space is only remembered when met and is written before the next visible character. Runs thus
// shrink to one space and the outer ones vanish: " a \n b " becomes "a b".
std::string JourneyScreen::Normalize(std::string_view text) {
    // Some entries take two or three bytes, so the loop moves on by the length of the entry that
    // matched.
    static constexpr std::string_view Spaces[] = {"\xC2\xA0", "\xE2\x80\xAF", "\xE2\x80\x89", "\xE2\x80\x87",
                                                  " ",        "\n",           "\t",           "\r"};
    std::string out;
    bool space = false;
    for (std::size_t i = 0; i < text.size();) {
        const auto sequence = std::find_if(std::begin(Spaces), std::end(Spaces),
                                           [&](std::string_view s) { return At(text, i, s); });
        if (sequence != std::end(Spaces)) {
            space = true;
            i += sequence->size();
            continue;
        }
        if (space && !out.empty()) out += ' ';
        space = false;
        if (At(text, i, "\xE2\x80\x99")) {
            out += '\'';
            i += 3;
        } else {
            // Other multi-byte characters pass through one byte at a time. No sequence looked for
            // begins with a UTF-8 continuation byte, so a match cannot start inside a character.
            out += text[i++];
        }
    }
    return out;
}

bool JourneyScreen::OnScreen(Vector2 point) const {
    return point.x >= 0 && point.y >= 0 && point.x <= _width && point.y <= _height;
}

std::string JourneyScreen::DescribePoint(Vector2 point) const {
    // On a screen 720 high, y = 700 from the bottom is written as 20.
    return std::to_string(std::lround(point.x)) + "," + std::to_string(std::lround(_height - point.y));
}

// GUI objects give the centre of their rectangle, taken directly as screen pixels; others are
// projected through the main camera. There is no point when the canvases hide the object, when
// there is no main camera or when the place is off the screen.
std::optional<Vector2> JourneyScreen::PointOf(GameObject& object) const {
    std::optional<Vector2> point;
    if (auto* rect = dynamic_cast<RectTransform*>(&object.transform())) {
        if (DrawnByCanvases(object)) point = rect->worldRect().center();
    } else if (const Camera* camera = Camera::main()) {
        point = camera->WorldToScreenPoint(object.transform().position()).xy();
    }
    if (!point || !OnScreen(*point)) return std::nullopt;
    // A finger lands on a whole pixel.
    return Vector2{std::round(point->x), std::round(point->y)};
}

std::vector<JourneyScreen::Label> JourneyScreen::VisibleLabels() const {
    std::vector<Label> labels;
    GameObject::VisitAll(false, [&](GameObject& object) {
        std::string text;
        // The text stays empty unless the component is active, not fully transparent and, for GUI
        // text, on a canvas. Rich text loses its tags, so that steps compare with what a player
        // reads.
        if (const Text* label = object.GetComponent<Text>();
            label && label->isActiveAndEnabled() && label->drawColor().a > 0 && label->canvas())
            text = label->supportRichText() ? RichText::Strip(label->text()) : label->text();
        else if (const TextMesh* mesh = object.GetComponent<TextMesh>();
                 mesh && mesh->isActiveAndEnabled() && mesh->color().a > 0)
            text = mesh->text();
        text = Normalize(text);
        if (text.empty()) return false;
        if (auto point = PointOf(object)) labels.push_back({&object, std::move(text), *point});
        return false;
    });
    return labels;
}

// Collects matches by visible text, then by object name, and gives a point only if one place is
// left. Texts compare normalized, names exactly as written.
JourneyScreen::Found JourneyScreen::Locate(std::string_view nameOrLabel) const {
    const std::string wanted = Normalize(nameOrLabel);
    std::vector<Label> found;
    for (Label& label : VisibleLabels())
        if (label.text == wanted) found.push_back(std::move(label));
    GameObject::VisitAll(false, [&](GameObject& object) {
        if (object.name() != nameOrLabel) return false;
        if (auto point = PointOf(object)) found.push_back({&object, object.name(), *point});
        return false;
    });
    // A button found by its name and by its label is one place: keep the outermost.
    std::erase_if(found, [&](const Label& inner) {
        return std::any_of(found.begin(), found.end(),
                           [&](const Label& outer) { return IsBelow(*inner.object, *outer.object); });
    });
    // An object whose name equals its own text was collected by both passes. Stepping i back after
    // an erase makes the loop look at the entry that slid into the gap.
    for (std::size_t i = 1; i < found.size(); ++i)
        if (found[i].object == found[0].object) found.erase(found.begin() + static_cast<long>(i--));
    if (found.size() == 1) return {found[0].point, {}};
    if (found.empty())
        return {std::nullopt, "nothing on the screen is named or shows \"" + std::string(nameOrLabel) +
                                  "\"; visible texts: " + DescribeVisibleTexts()};
    // Since y grows upwards here, an object at y = 500 is listed before one at y = 200.
    std::sort(found.begin(), found.end(), [](const Label& a, const Label& b) {
        return a.point.y != b.point.y ? a.point.y > b.point.y : a.point.x < b.point.x; // reading order
    });
    std::string places;
    for (const Label& label : found)
        places += (places.empty() ? "" : ", ") + DescribePoint(label.point);
    return {std::nullopt, std::to_string(found.size()) + " objects are named or show \"" +
                              std::string(nameOrLabel) + "\", at " + places + ": tap a point instead"};
}

// An empty text, or one of spaces alone, is contained in the first visible label, so it holds as
// soon as there is one.
bool JourneyScreen::ShowsText(std::string_view text) const {
    const std::string wanted = Normalize(text);
    const auto labels = VisibleLabels();
    return std::any_of(labels.begin(), labels.end(),
                       [&](const Label& label) { return label.text.find(wanted) != std::string::npos; });
}

std::string JourneyScreen::DescribeVisibleTexts() const {
    std::vector<std::string> texts;
    // A text shown by several objects is listed once, at its first place in the walk.
    for (const Label& label : VisibleLabels())
        if (std::find(texts.begin(), texts.end(), label.text) == texts.end()) texts.push_back(label.text);
    if (texts.empty()) return "none";
    std::string list;
    for (const std::string& text : texts)
        list += (list.empty() ? "\"" : ", \"") + text + '"';
    return list;
}

} // namespace Quillane
