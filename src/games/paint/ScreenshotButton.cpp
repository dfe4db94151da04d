/*
 * Captures the screen, saves it to the gallery and then plays a flash with a polaroid of the
 * capture. A click stops the running tasks and starts Save, which goes on to Snapshot only when
 * the file was saved. Start must have run first, because it records the resting scales the effect
 * works from. The backing, the frame and the snapshot keep the same index in the arrays of Start
 * and Snapshot.
 */
#include "games/paint/ScreenshotButton.h"

#include "avatar/PlayerAvatar.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/render/Capture.h"
#include "platform/render/SpriteRenderer.h"
#include "progression/ProgressionAccount.h"

#include <array>

namespace Quillane {

namespace {

// A transparent picture still costs its fill every frame: it is switched off while unseen.
void Show(SpriteRenderer* sprite, bool shown) {
    if (sprite) sprite->gameObject().SetActive(shown);
}

void SetAlpha(SpriteRenderer* sprite, float alpha) {
    if (!sprite) return;
    Color color = sprite->color();
    color.a = alpha;
    sprite->SetColor(color);
}

} // namespace

// An empty profile name gives "Dessin_profil_" and the time. The formatted time takes 15
// characters, well within the buffer.
std::string ScreenshotButton::FileName(const std::string& profileName, std::time_t when) {
    std::tm local{};
    localtime_r(&when, &local);
    char date[32];
    std::strftime(date, sizeof date, _dateFormat, &local);
    std::string name = PhotoGallery::SafeFileName(profileName);
    if (profileName.empty()) name = _defaultProfileName;
    return std::string(_paintName) + "_" + name + "_" + date;
}

void ScreenshotButton::Start() {
    SetAlpha(WhiteSplash.get(), 0);
    const std::array<SpriteRenderer*, 3> parts{imageBackGround.get(), polaroideFrame.get(), image.get()};
    for (std::size_t k = 0; k < parts.size(); ++k) {
        if (!parts[k]) continue;
        // The effect scales from these values and not from the current ones, so an effect cut
        // short midway does not distort the next.
        _restScales[k] = parts[k]->transform().localScale();
        SetAlpha(parts[k], 0);
        Show(parts[k], false);
    }
    Show(WhiteSplash.get(), false);
}

void ScreenshotButton::OnClick() {
    StopAllTasks(); // a new picture cuts the effect of the one before short
    StartTask(Save());
}

Task ScreenshotButton::Save() {
    // The capture waits for the end of the frame, when the screen has been drawn.
    co_await WaitEndOfFrame{};
    Texture picture = Capture::ScreenToTexture();
    const std::string name = FileName(ProgressionAccount::Get().CurrentProfileName(), std::time(nullptr));
    const std::vector<std::uint8_t> png = picture ? picture.EncodePng() : std::vector<std::uint8_t>{};
    // Empty bytes stand for both a failed capture and a failed encoding.
    if (png.empty()) {
        _lastSave = {false, {}, "the screen could not be read"};
    } else {
        _lastSave = PhotoGallery::SaveBytes(_album, name, ".png", png);
    }
    // Counts attempts, failed ones included.
    ++_saves;
    if (!_lastSave.saved) {
        if (PlayerAvatar* mascot = PlayerAvatar::Current()) mascot->PlayLoseAnimation();
        co_return;
    }
    // Pixels per unit chosen so that the capture spans snapshotWidth: 1920 pixels over 4 units
    // gives 480.
    if (SpriteRenderer* snapshot = image.get(); snapshot && picture.width() > 0)
        snapshot->SetSprite(Sprite::Create(picture, static_cast<float>(picture.width()) / snapshotWidth));
    if (AudioSource* source = _screenshotSoundPlayer._audioSource.get();
        source && _screenshotSoundPlayer._screenshotSFX)
        source->PlayOneShot(_screenshotSoundPlayer._screenshotSFX);
    co_await Snapshot();
}

Task ScreenshotButton::Snapshot() {
    const std::array<SpriteRenderer*, 3> parts{imageBackGround.get(), polaroideFrame.get(), image.get()};
    const std::array<Color, 3> tints{Color{0.18f, 0.22f, 0.3f, 1}, Color::White, Color::White};
    const std::array<Vector3, 3>& rest = _restScales;
    for (std::size_t k = 0; k < parts.size(); ++k) {
        if (!parts[k]) continue;
        parts[k]->SetColor(tints[k]);
        Show(parts[k], true);
    }
    Show(WhiteSplash.get(), true);
    // The flash fades while the polaroid doubles and turns; it shrinks back towards its resting size
    // all along, so it pops up and settles.
    float shrink = 1;
    // Runs for two seconds: one to turn, one more to settle.
    for (float t = 0; t < _turnSeconds + 1; t += Time::deltaTime()) {
        // Halfway through the flash, at 0.1 s, the alpha is 0.5; the floor stops it going
        // negative.
        SetAlpha(WhiteSplash.get(), std::max(0.0f, 1 - t / _flashSeconds));
        if (t > _flashSeconds) Show(WhiteSplash.get(), false);
        const float turn = std::min(1.0f, t / _turnSeconds);
        // Shrinking goes on only while the result is above the resting size. With timeDelay at
        // 0.4, a frame of 0.1 s multiplies by 0.94; the scale peaks near 1.12 and is back at 1
        // soon after the turn ends.
        if ((1 + turn) * shrink > 1) shrink *= 1 - Time::deltaTime() * (timeDelay + 0.2f);
        const float scale = std::max(1.0f, (1 + turn) * shrink);
        for (std::size_t k = 0; k < parts.size(); ++k) {
            if (!parts[k]) continue;
            parts[k]->transform().SetLocalScale({rest[k].x * scale, rest[k].y * scale, rest[k].z});
            parts[k]->transform().SetLocalRotation(_turnDegrees * turn);
        }
        co_await WaitFrames{1};
    }
    SetAlpha(WhiteSplash.get(), 0);
    Show(WhiteSplash.get(), false);
    for (std::size_t k = 0; k < parts.size(); ++k) {
        if (!parts[k]) continue;
        // Scale and rotation are put back before hiding, so the parts are at rest for the next
        // picture.
        parts[k]->transform().SetLocalScale(rest[k]);
        parts[k]->transform().SetLocalRotation(0);
        SetAlpha(parts[k], 0);
        Show(parts[k], false);
    }
}

} // namespace Quillane
