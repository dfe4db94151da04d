#include "composition/JourneyPlatform.h"

#include "journey/JourneyCommand.h"
#include "journey/PlatformJourneyDevice.h"
#include "progression/LevelData.h"
#include "progression/LevelSession.h"

namespace Quillane {

namespace {

// A journey's "open level TYPE:ID": through the level session, as the hub's choice of a level.
bool OpenLevel(std::string_view text) {
    const auto level = LevelData::Parse(text);
    if (!level || !LevelData::IsValidLevel(level->Type, level->Id)) return false;
    LevelSession::Instance()->StartSession(*level);
    return true;
}

} // namespace

JourneyPlatform::JourneyPlatform(Engine& engine, HeadlessPlatform::Options options,
                                 std::filesystem::path script)
    : _platform(engine, std::move(options)), _script(std::move(script)) {
}

int JourneyPlatform::Run() {
    PlatformJourneyDevice<HeadlessPlatform> device(_platform);
    return PlayJourneyFile(device, _script, &OpenLevel);
}

} // namespace Quillane
