/*
 * Checks the level's letter before handing it to the character, and switches between tracing and
 * the tools panel. Start leaves the level with a reason if the letter or the character can't be
 * used, so Initialize receives only a letter that passed these checks.
 */
#include "games/tracing/WritingLettersManager.h"

#include "app/SceneLabel.h"
#include "app/SceneLoader.h"
#include "games/framework/MiniGameBehaviour.h"
#include "games/tracing/WritingLettersCharacter.h"
#include "games/tracing/WritingLettersTools.h"
#include "platform/core/GameObject.h"
#include "progression/LevelData.h"
#include "progression/WritingLettersData.h"

#include <string>

namespace Quillane {

void WritingLettersManager::Start() {
    // The letter of level N is the collection's entry N - 1: the record Wri_N.
    const std::int32_t id = MiniGameBehaviour::CurrentLevelId();
    auto letter = LevelData::GetLevelData<WritingLettersData>(ELevelType::WritingLetters, id);
    std::string fault;
    if (!letter)
        fault = "its record is missing or unreadable";
    else if (letter->Paths.empty())
        fault = "the letter has no strokes";
    // Stops at the first short stroke and names it counting from 1; TraceAt can't follow a curve
    // with fewer than two points.
    for (std::size_t i = 0; letter && fault.empty() && i < letter->Paths.size(); ++i)
        if (letter->Paths[i].Segments.size() < 2)
            fault = "stroke " + std::to_string(i + 1) + " has fewer than two anchors";
    if (!fault.empty() || !_character) {
        MiniGameBehaviour::LeaveUnplayableLevel(fault.empty() ? "the scene has no letter" : fault);
        return;
    }
    _character->Initialize(std::move(letter));
}

// The panel object's active state is the only record of open or closed, so a panel switched off
// elsewhere reads as closed.
bool WritingLettersManager::toolsOpen() const {
    return _tools && _tools->gameObject().activeSelf();
}

// Disabling the character stops its Update but leaves strokes and progress in place, so CloseTools
// resumes the same letter.
void WritingLettersManager::OpenTools() {
    if (_character) _character->SetEnabled(false);
    if (_tools) _tools->gameObject().SetActive(true);
}

void WritingLettersManager::CloseTools() {
    if (_tools) _tools->gameObject().SetActive(false);
    if (_character) _character->SetEnabled(true);
}

void WritingLettersManager::ToggleTools() {
    toolsOpen() ? CloseTools() : OpenTools();
}

void WritingLettersManager::BackToMenu() {
    SceneLoader::LoadScene(SceneLabel::LevelMenu, true);
}

} // namespace Quillane
