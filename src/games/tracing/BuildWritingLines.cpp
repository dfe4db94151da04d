/*
 * Draws horizontal rules as line renderers under one parent object and hands their transforms to
 * the LinesOffsetYSetter on that object. The setter also gets the character and the letter unit,
 * which it needs to move the rules when a letter is placed.
 */
#include "games/framework/SceneParts.h"
#include "games/tracing/LinesOffsetYSetter.h"
#include "games/tracing/WritingLettersCharacter.h"
#include "games/tracing/WritingLettersLayout.h"
#include "games/tracing/WritingLettersSceneParts.h"
#include "platform/core/GameObject.h"
#include "platform/render/LineRenderer.h"

namespace Quillane {

LinesOffsetYSetter& BuildWritingLines(Scene& scene, WritingLettersCharacter& character,
                                      const WritingLinesLayout& layout, float letterUnit) {
    GameObject& object = GameObject::Create("WritingLines", scene);
    LinesOffsetYSetter& setter = object.AddComponent<LinesOffsetYSetter>();
    setter._writingLettersCharacter = character;
    setter._letterUnit = letterUnit;
    auto rule = [&](float y, const std::string& color, float width, int order) {
        // Heights come in letter units: with a unit of 0.0125, a rule at 80 stands 1 world unit
        // above the parent's origin.
        GameObject& line = Child("Line", object.transform(), {0, y * letterUnit, 0});
        LineRenderer& renderer = line.AddComponent<LineRenderer>();
        // Points are local to the rule, so moving its transform later moves the drawn line too.
        renderer.SetUseWorldSpace(false);
        renderer.SetPositions({{-layout.halfLength, 0, 0}, {layout.halfLength, 0, 0}});
        renderer.SetWidth(width, width);
        renderer.SetColors(LayoutColor(color), LayoutColor(color));
        renderer.SetSortingOrder(order);
        setter._lines.emplace_back(line.transform());
    };
    // Order -11 puts the faint rules beneath the strong ones at -10; the letter's strokes use 20
    // and 21.
    for (float y : layout.faint)
        rule(y, layout.faintColor, layout.faintWidth, -11);
    for (float y : layout.strong)
        rule(y, layout.strongColor, layout.strongWidth, -10);
    return setter;
}

} // namespace Quillane
