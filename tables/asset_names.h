#pragma once
// Every asset the game's code asks for by a fixed name, in one place. The code uses these
// names and the asset check (tests/assets) looks each one up, so a file renamed or gone
// fails the tests, not the game. A name the code starts asking for is added here.
#include <array>
#include <string_view>

namespace asset_names {

// Folders whose every file is a scene, or an object template, checked whole.
inline constexpr std::array<std::string_view, 1> kSceneFolders = {"Scenes"};
inline constexpr std::array<std::string_view, 2> kTemplateFolders = {"UI/Prefab", "Prefabs"};

// Scenes, by the name World::LoadScene takes.
inline constexpr std::string_view kStartScene = "Startup";
inline constexpr std::string_view kGameScene = "GameScene";
inline constexpr std::array<std::string_view, 2> kScenes = {kStartScene, kGameScene};

// A panel's template is this folder followed by the panel's class name.
inline constexpr std::string_view kPanelTemplates = "UI/Prefab/";

// Sprite atlases, by the name before the colon of a sprite reference ("Game:btn_red_m").
inline constexpr std::string_view kGameAtlas = "Game";
inline constexpr std::string_view kIconAtlas = "Icon";
inline constexpr std::array<std::string_view, 2> kAtlases = {kGameAtlas, kIconAtlas};

// Data files read by resource path.
inline constexpr std::string_view kStartupSettings = "Settings/StartupSettings";
inline constexpr std::string_view kCryptSettings = "Settings/CryptSettings";
inline constexpr std::string_view kAnalyticsSettings = "Settings/AnalyticsSettings";
inline constexpr std::string_view kAdSettings = "Settings/AdSettings";
inline constexpr std::string_view kMonkConfig = "Config/MonkConfig";  // lists the monk figure templates
inline constexpr std::array<std::string_view, 5> kDataFiles = {kStartupSettings, kCryptSettings, kAnalyticsSettings,
                                                                kAdSettings, kMonkConfig};

}  // namespace asset_names
