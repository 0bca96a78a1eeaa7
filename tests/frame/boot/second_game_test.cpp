// Two games started one after the other in one process, as the in-process harness and the
// play tests run them: with every reset run between them, the second starts as a first run.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <sstream>
#include <string>

#include "engine/clock.h"
#include "engine/harness.h"
#include "engine/prefs.h"
#include "engine/resets.h"
#include "frame/currency/coin_manager.h"
#include "frame/gate/game_gate.h"
#include "frame/gate/startup_settings.h"
#include "frame/save/user_data_manager.h"
#include "hosts/game_boot.h"
#include "platform/analytics/analytics_journal.h"
#include "screens/frame/ui_tips_panel.h"
#include "tests/engine/temp_dir.h"
#include "tests/frame/boot/boot_language.h"

namespace {

// What the player sees and what is kept, a few seconds into a game.
struct Glance {
  std::string scene, ui, coins, reported, toasts;
  int stars = 0, invitations = 0;
  bool firstEnter = true;
  bool operator==(const Glance&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Glance& g) {
  return out << "coins " << g.coins << ", stars " << g.stars << ", invitations " << g.invitations
             << (g.firstEnter ? ", first entry pending" : "") << "\nreported: " << g.reported
             << "\ntoasts: " << g.toasts << "\n" << g.ui << g.scene;
}

// Plays a game in its own data folder from 1 March 2024, 10:00 local time; `more` runs
// after the glance, before the game ends.
Glance Play(const TempDir& data, const std::function<void(engine::Harness&)>& more) {
  engine::WallClock::SetFake(std::chrono::sys_days{std::chrono::year{2024} / 3 / 1} + std::chrono::hours{2},
                             std::chrono::hours{8});
  // The ad-timings request is refused at once rather than waited for.
  StartupSettings::Configure({.statusServiceBase = "http://127.0.0.1:1", .adParamTimeoutSeconds = 1, .analyticsAppKey = ""});
  engine::Harness harness;
  EXPECT_TRUE(temple::Boot({.dataDir = data.path(), .language = kChineseSimplified}));
  EXPECT_TRUE(harness.StepUntil([] { return GameGate::isLoad; }, 600)) << "the game scene is set up";
  harness.Seconds(2);

  Glance glance;
  glance.scene = engine::Harness::DumpScene();
  std::istringstream script("dump ui\n");
  std::ostringstream ui;
  std::string error;
  EXPECT_TRUE(harness.RunScript(script, ui, error)) << error;
  glance.ui = ui.str();
  UserDataManager& store = UserDataManager::instance();
  glance.coins = store.Coins().ToString();
  glance.stars = store.Star();
  glance.invitations = store.CurMarketingCount();
  glance.firstEnter = store.IsFirstEnterGame();
  for (const AnalyticsJournal::Event& event : AnalyticsJournal::Events()) glance.reported += event.name + " ";
  for (const std::string& toast : UITipsPanel::Shown()) glance.toasts += toast + " ";

  more(harness);
  temple::Shutdown();
  engine::Resets::RunAll();
  engine::WallClock::UseSystem();
  return glance;
}

TEST(SecondGame, StartsAsAFirstRunAfterTheFirstGameSpentAndSaved) {
  TempDir firstData, secondData;
  const Glance first = Play(firstData, [](engine::Harness& harness) {
    CoinManager::instance().AddCoin(1000, false, GetItemSourceType::other, false);
    CoinManager::instance().AddStar(3, GetItemSourceType::other, false);
    UserDataManager::instance().SetCurMarketingCount(7);
    CoinManager::instance().TryUseMoney(MontyType::coin, 1e9f, UseItemSourceType::other);  // a toast
    harness.Focus(false);  // saves the record
  });
  EXPECT_EQ(first.coins, "50") << "the first run's grant";
  EXPECT_FALSE(first.firstEnter);

  const Glance second = Play(secondData, [](engine::Harness&) {});
  EXPECT_EQ(second, first);
}

}  // namespace
