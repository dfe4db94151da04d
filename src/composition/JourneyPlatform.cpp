#include "composition/JourneyPlatform.h"

#include "backend/Account.h"
#include "backend/Profile.h"
#include "backend/WebAPI.h"
#include "journey/JourneyCommand.h"
#include "journey/PlatformJourneyDevice.h"
#include "platform/audio/VirtualAudioOutput.h"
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

// A journey's "expect inventory": the current child's inventory as the game holds it against the one
// the server answers for it now, read as a profile pick reads it.
void CheckInventory(std::function<void(std::string)> answer) {
    const std::shared_ptr<Profile> child = Account::Singleton().CurrentProfile();
    if (!child) return answer("no child is chosen");
    auto request = WebAPI::Instance().GetInventory(*child);
    request->SubscribeOnce([child, answer](auto& reply) {
        if (reply.GetIsNetworkError() || reply.GetIsHttpError())
            return answer("the server gave no inventory");
        const auto server = Profile::Create(child->ID, child->Name, child->Age());
        server->ApplyInventory(reply.ResultOrDefault());
        answer(child->Inventory().DifferencesFrom(server->Inventory()));
    });
}

} // namespace

JourneyPlatform::JourneyPlatform(Engine& engine, HeadlessPlatform::Options options,
                                 std::filesystem::path script)
    : _platform(engine, std::move(options)), _script(std::move(script)) {
}

int JourneyPlatform::Run() {
    // No sound card plays here: the narration and every clip still move on in the journey's time.
    VirtualAudioOutput::Open();
    PlatformJourneyDevice<HeadlessPlatform> device(_platform);
    return PlayJourneyFile(device, _script, {&OpenLevel, &CheckInventory});
}

} // namespace Quillane
