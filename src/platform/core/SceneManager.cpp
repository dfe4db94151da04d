/*
 * Gives static access to the scene system of the current Engine: each call looks that system up
 * again and forwards its arguments unchanged, so no state is kept here. Rules such as deferral
 * during a frame and error logging are applied by SceneSystem. Once another Engine is current, the
 * same calls reach that one's scenes.
 */
#include "platform/core/SceneManager.h"

#include "platform/core/Engine.h"

namespace Quillane {

namespace {
SceneSystem& Scenes() {
    return Engine::Current().scenes();
}
} // namespace

int SceneManager::RegisterScene(std::string name, Builder builder) {
    return Scenes().RegisterScene(std::move(name), std::move(builder));
}
void SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
    Scenes().LoadScene(name, mode);
}
void SceneManager::LoadScene(int buildIndex, LoadSceneMode mode) {
    Scenes().LoadScene(buildIndex, mode);
}
std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
    return Scenes().LoadSceneAsync(name, mode);
}
void SceneManager::UnloadScene(std::string_view name) {
    Scenes().UnloadScene(name);
}
Scene& SceneManager::GetActiveScene() {
    return Scenes().activeScene();
}
bool SceneManager::SetActiveScene(Scene& scene) {
    return Scenes().SetActiveScene(scene);
}
Scene* SceneManager::GetSceneByName(std::string_view name) {
    return Scenes().GetSceneByName(name);
}
Scene* SceneManager::GetSceneAt(int index) {
    return Scenes().GetSceneAt(index);
}
int SceneManager::sceneCount() {
    return Scenes().sceneCount();
}
int SceneManager::sceneCountInBuildSettings() {
    return Scenes().sceneCountInBuildSettings();
}
std::string SceneManager::GetSceneNameByBuildIndex(int buildIndex) {
    return Scenes().GetSceneNameByBuildIndex(buildIndex);
}
Scene& SceneManager::persistentScene() {
    return Scenes().persistentScene();
}
// The reference is to the event inside the current Engine's SceneSystem, so a handler added
// through it belongs to that system alone and is not carried to another Engine.
Event<Scene&, LoadSceneMode>& SceneManager::sceneLoaded() {
    return Scenes().sceneLoaded;
}
Event<Scene&>& SceneManager::sceneUnloaded() {
    return Scenes().sceneUnloaded;
}

} // namespace Quillane
