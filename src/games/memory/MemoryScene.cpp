/*
 * Loads the layout record once and gives each builder its own member of it, so positions and
 * pictures come from data rather than from this code. The gauge, the panel and the caterpillar
 * come back as references. The manager is created after them, because it is wired to all three
 * here and reads none of them from the scene.
 */
#include "games/memory/MemoryScene.h"

#include "avatar/PlayerAvatar.h"
#include "games/framework/ActivityLayout.h"
#include "games/framework/ActivitySceneParts.h"
#include "games/framework/AvatarConsigne.h"
#include "games/framework/QuestProgressJaugeView.h"
#include "games/framework/SceneArt.h"
#include "games/memory/MemoryCaterpillar.h"
#include "games/memory/MemoryGameManager.h"
#include "games/memory/MemoryGamePanel.h"
#include "games/memory/MemoryLayout.h"
#include "games/memory/MemorySceneParts.h"
#include "platform/core/GameObject.h"

namespace Quillane {

void BuildMemoryScene(Scene& scene) {
    const auto layout = LoadActivityLayout<MemoryLayout>(MemoryLayout::PATH);
    SceneArt& art = SceneArt::Create(scene);

    BuildActivityBackdrop(scene, art, layout.backdrop);
    QuestProgressJaugeView& gauge = BuildActivityGauge(scene, art, layout.gauge);
    BuildActivityHomeButton(scene, art, layout.home);
    MemoryGamePanel& panel = BuildMemoryPanel(scene, art, layout.panel);
    MemoryCaterpillar& caterpillar = BuildCaterpillar(scene, art, layout.caterpillar);
    PlayerAvatar& mascot = BuildActivityMascot(scene, layout.mascot);
    mascot.gameObject().AddComponent<AvatarConsigne>(); // a tap says the instruction again

    GameObject& managerObject = GameObject::Create("MemoryGameManager", scene);
    MemoryGameManager& manager = managerObject.AddComponent<MemoryGameManager>();
    manager.m_progressDisplay = gauge;
    manager.m_carterpillar = caterpillar;
    manager._panel = panel;
    // Copies the whole typeface, size and offsetY included; the manager's own defaults leave these
    // at 1 and 0, while the record's cursive default is 1.6 and -0.15.
    manager.m_normalFont = layout.printFont;
    manager.m_handFont = layout.handFont;
    manager.m_carterpillarStartScale = layout.caterpillar.startScale;
    manager.m_carterpillarEndScale = layout.caterpillar.endScale;
    // The link back, set last because panel and manager must both exist before they can refer to
    // each other.
    panel._gameManager = manager;
}

} // namespace Quillane
