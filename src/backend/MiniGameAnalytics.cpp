/*
 * Sends a mini-game's start and end to the shared Analytics instance through one helper, so both
 * events carry the same two parameters. LevelText only builds a text; the tracking methods send
 * whatever level they are given.
 */
#include "backend/MiniGameAnalytics.h"

#include "app/Analytics.h"

namespace Quillane {

namespace {

void Track(const char* name, const std::string& miniGame, const std::string& level) {
    Analytics::Instance().TrackEvent(name, {{"miniGame", miniGame}, {"level", level}});
}

} // namespace

void MiniGameAnalytics::TrackStartEvent(const std::string& miniGame, const std::string& level) {
    Track("activity.start", miniGame, level);
}

void MiniGameAnalytics::TrackEndEvent(const std::string& miniGame, const std::string& level) {
    Track("activity.end", miniGame, level);
}

std::string MiniGameAnalytics::LevelText(const std::string& assetName, const std::string& recordType) {
    return assetName + " (" + recordType + ")";
}

} // namespace Quillane
