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
inline constexpr std::string_view kFiguresAtlas = "Figures";  // figures' parts, coins and particles
// The rooms' equipment: each level's look, named by EquipmentTemplate.spritename (its
// icon, EquipmentTemplate.iconname, is in the Icon atlas).
inline constexpr std::string_view kEquipAtlas = "Equip";
inline constexpr std::array<std::string_view, 4> kAtlases = {kGameAtlas, kIconAtlas, kFiguresAtlas, kEquipAtlas};

// Data files read by resource path.
inline constexpr std::string_view kStartupSettings = "Settings/StartupSettings";
inline constexpr std::string_view kCryptSettings = "Settings/CryptSettings";
inline constexpr std::string_view kAnalyticsSettings = "Settings/AnalyticsSettings";
inline constexpr std::string_view kAdSettings = "Settings/AdSettings";
inline constexpr std::string_view kMonkConfig = "Config/MonkConfig";  // lists the monk figure templates
inline constexpr std::string_view kCrashReportSettings = "Settings/CrashReportSettings";
inline constexpr std::array<std::string_view, 6> kDataFiles = {kStartupSettings, kCryptSettings, kAnalyticsSettings,
                                                                kAdSettings,      kMonkConfig,    kCrashReportSettings};

// Figures. The code loads a figure's template from this folder followed by a name it is
// given: a visitor kind's "spriteName" (in the world) and "spriteUIName" (in panels), a
// story's "modelName" and "spineName"; a monk's world figure is map_names::kRoleMonkTemplate
// followed by the monk's id, 1 to kMonkCount.
inline constexpr std::string_view kFigureTemplates = "Prefabs/";
inline constexpr int kMonkCount = 18;
// The animals that wander the map, placed by its scene.
inline constexpr std::array<std::string_view, 3> kAnimalFigures = {"Prefabs/animal_cat", "Prefabs/animal_dog",
                                                                   "Prefabs/animal_hen"};
// What the game plays on a person's skeletons (front, and the "_b" views from behind),
// and on a wandering animal's.
inline constexpr std::array<std::string_view, 18> kPersonAnimations = {
    "actor_idle",   "actor_walk",   "actor_run",    "zou",          "actor_sit",     "actor_sleep",
    "actor_salute1", "actor_read",  "actor_farm",   "actor_make",   "actor_eat",     "actor_write_b",
    "actor_idle_b", "actor_walk_b", "actor_sit_b",  "actor_sleep_b", "actor_salute1_b", "actor_cook"};
inline constexpr std::array<std::string_view, 4> kAnimalAnimations = {"actor_idle", "actor_walk", "actor_idle_b",
                                                                      "actor_walk_b"};
// The hand that points at the passer-by to tap, placed by the map's scene, pressing down
// over and over.
inline constexpr std::string_view kPointingHand = "Prefabs/pointing_hand";
inline constexpr std::array<std::string_view, 1> kPointingHandAnimations = {"actor_idle"};
// The coin a visit leaves on the map, what rises where a piece is built, and what rises
// over an area when it is unlocked (the first child of each area, placed by the map's scene).
inline constexpr std::string_view kMoneyPickup = "Prefabs/money_pickup";
inline constexpr std::string_view kBuildEffect = "Prefabs/build_effect";
inline constexpr std::string_view kUnlockEffect = "Prefabs/unlock_effect";
inline constexpr std::array<std::string_view, 3> kEffectTemplates = {kMoneyPickup, kBuildEffect, kUnlockEffect};

}  // namespace asset_names
