#pragma once

#include "../ActivityPlayer.h"

#include "games/tracing/WritingLettersCharacter.h"
#include "games/tracing/WritingLettersLineDisplay.h"
#include "platform/core/GameObject.h"

namespace Quillane {

// A child's finger on the letter: presses, moves along a stroke in small steps, lifts.
class TracingPlayer : public ActivityPlayer {
public:
    using ActivityPlayer::ActivityPlayer;

    static WritingLettersCharacter& Character() {
        return *GameObject::Find("Letter")->GetComponent<WritingLettersCharacter>();
    }
    static WritingLettersLineDisplay& Line(int id) {
        return *Character().lines()[static_cast<std::size_t>(id)];
    }
    // The screen place of the point `distance` along stroke `id` (a sideways nudge in letter units).
    static Vector2 At(int id, float distance, float aside = 0) {
        const WritingLettersLineDisplay& line = Line(id);
        const Vector2 p = line.path().GetPointAtDistance(distance);
        return Screen(line.WorldPoint({p.x, p.y + aside}));
    }
    // Follows stroke `id` from `from` to `to` (letter units), pressing first when asked; stays pressed.
    void Follow(int id, float from, float to, bool press = true, float step = 15) {
        if (press) _platform.Press(At(id, from));
        _platform.Step();
        for (float d = from; d < to; d = std::min(to, d + step)) {
            _platform.MoveTo(At(id, std::min(to, d + step)));
            _platform.Step();
        }
    }
    void Lift() {
        _platform.Release();
        _platform.Step();
    }
    // Every stroke from its start to its end, lifting between strokes.
    void TraceLetter() {
        for (int id = 0; id < static_cast<int>(Character().lines().size()); ++id) {
            Follow(id, 0, Line(id).path().length());
            Lift();
        }
    }
};

} // namespace Quillane
