/*
 * Builds the letter to trace with its cursor, sparkles and stroke containers, and hands them to
 * the character component. The strokes themselves are not made here: the character receives a
 * factory that builds one under a given parent whenever it is called.
 */
#include "games/framework/SceneArt.h"
#include "games/framework/SceneParts.h"
#include "games/tracing/WritingLettersCharacter.h"
#include "games/tracing/WritingLettersCharacterData.h"
#include "games/tracing/WritingLettersCursor.h"
#include "games/tracing/WritingLettersLayout.h"
#include "games/tracing/WritingLettersLineDisplay.h"
#include "games/tracing/WritingLettersSceneParts.h"
#include "platform/core/GameObject.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"

namespace Quillane {

WritingLettersCharacter& BuildLetter(Scene& scene, SceneArt& art,
                                     const WritingLettersCharacterLayout& layout) {
    // One letter unit is one reference pixel: the letter's space is scaled into the world.
    GameObject& letter = GameObject::Create("Letter", scene);
    // At a letter unit of 0.01, a point 200 units along lies 2 world units away. The path and line
    // containers are children and inherit this scale; the cursor and sparkles are created apart
    // from the letter, so their sizes stay in world units.
    letter.transform().SetLocalScale({layout.letterUnit, layout.letterUnit, 1});
    GameObject& paths = Child("PathCreatorContainer", letter.transform());
    GameObject& lines = Child("Lines", letter.transform());

    GameObject& cursorObject = GameObject::Create("Cursor", scene);
    cursorObject.transform().SetLocalPosition({0, 0, -1});
    WritingLettersCursor& cursor = cursorObject.AddComponent<WritingLettersCursor>();
    cursor._cursorImage = AddSprite(cursorObject, art.Get(layout.cursor, layout.cursorWidth), 30);

    GameObject& sparkleObject = GameObject::Create("Sparkles", scene);
    ParticleSystem& sparkles = sparkleObject.AddComponent<ParticleSystem>();
    // The sparkles stay off until something starts them.
    sparkles.playOnAwake = false;
    sparkles.sprite = art.Get(layout.sparkle, 0.3f);
    sparkles.startSize = 0.25f;
    sparkles.startSpeed = 1.2f;
    sparkles.startLifetime = 0.5f;
    sparkles.rateOverTime = 30;
    // One order above the cursor's 30, so sparkles show over it.
    sparkles.SetSortingOrder(31);

    WritingLettersCharacter& character = letter.AddComponent<WritingLettersCharacter>();
    character._linesContainer = lines.transform();
    character._pathCreatorContainer = paths.transform();
    character._cursor = cursor;
    character.particleSystem = sparkles;
    // Only the address is stored, so the shared data must outlive the character.
    character._data = &WritingLettersCharacterData::Shared(layout);
    // The template stroke display.
    character._makeLine = [layout](Transform& parent) -> WritingLettersLineDisplay& {
        // The layout is captured by copy because the factory is called after this function's
        // argument may be gone. The explicit reference return type matters too: without it the
        // lambda would return by value, not the component attached to the object.
        GameObject& object = Child("Stroke", parent);
        WritingLettersLineDisplay& line = object.AddComponent<WritingLettersLineDisplay>();
        line._line = object.AddComponent<LineRenderer>();
        line._width = layout.lineWidth;
        line.PointsByUnit = layout.pointsByUnit;
        line.RoundedEdgePointsCount = layout.roundedEdgePointsCount;
        return line;
    };
    return character;
}

} // namespace Quillane
