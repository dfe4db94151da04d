#pragma once

#include "games/dictation/PeaSpawnerConfiguration.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

#include <vector>

namespace Quillane {

class AudioSource;
class Pea;
class PeaPoolManager;
struct HangmanWord;

// Gives a word its peas (its graphemes, then its decoys) and lays them out, shuffled, in two rows.
class PeaSpawner : public Component {
public:
    Ref<AudioSource> audioSourceSFX;
    std::vector<Ref<Pea>> activePeas;
    PeaSpawnerConfiguration _configuration;
    Ref<PeaPoolManager> _pool;

    void SpawnWordPeas(const HangmanWord& word);
    void PositionPeas();
    float currentSizeX() const { return _currentSizeX; }

private:
    float _currentSizeX = 0;
};

} // namespace Quillane
