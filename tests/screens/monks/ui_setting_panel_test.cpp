// The settings screen: each switch's pair of buttons, what a tap stores and plays, the
// once-a-day monk return and the language buttons.
#include <string>

#include "engine/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "frame/localization/localization.h"
#include "platform/sound/voice.h"
#include "screens/monks/ui_setting_panel.h"
#include "tests/screens/support/with_screens.h"

namespace {

class Settings : public ScreensMapTest {
 protected:
  UISettingPanel* Open() { return PanelManager::instance().Open<UISettingPanel>(0, nullptr, true); }
  static bool Shows(const Panel& panel, const std::string& path) { return panel.FindControl("Offset/" + path)->activeSelf(); }
  static void Press(Panel& panel, const std::string& path) { panel.Control<engine::Button>("Offset/" + path)->Press(); }
};

}  // namespace

TEST_F(Settings, EachSwitchShowsRedWhenOffAndGreenWhenOnAndATapTurnsIt) {
  struct Case {
    const char* row;
    const char* red;
    const char* green;
    // A plain function pointer is enough for all three rows, since a lambda that captures nothing
    // converts to one.
    bool (*read)();
  } cases[] = {
      {"Music", "BtnRedMusic", "BtnGreenMusic", &Voice::GetMusic},
      {"Sound", "BtnRedSound", "BtnGreenSound", &Voice::GetVoice},
      {"Send", "BtnRedSend", "BtnGreenSend", [] { return UserDataManager::instance().IsSendMessage(); }},
  };
  for (const Case& c : cases) {
    UISettingPanel* panel = Open();
    // Each button sits under its row's node, so the first row's paths become "Music/BtnRedMusic"
    // and "Music/BtnGreenMusic"; the helpers add the "Offset/" in front.
    const std::string red = std::string(c.row) + "/" + c.red, green = std::string(c.row) + "/" + c.green;
    EXPECT_TRUE(c.read()) << c.row << " is on at first";
    EXPECT_TRUE(Shows(*panel, green) && !Shows(*panel, red)) << c.row;
    Press(*panel, green);
    EXPECT_FALSE(c.read()) << c.row;
    EXPECT_TRUE(Shows(*panel, red) && !Shows(*panel, green)) << c.row;
    // Closing and opening again shows that the off state comes from what was stored and not from
    // the buttons as the tap left them. The second press then turns the switch on again, so both
    // directions are covered.
    PanelManager::instance().Close<UISettingPanel>();
    panel = Open();
    EXPECT_TRUE(Shows(*panel, red) && !Shows(*panel, green)) << c.row << " is read again at the next opening";
    Press(*panel, red);
    EXPECT_TRUE(c.read()) << c.row;
    EXPECT_TRUE(Shows(*panel, green) && !Shows(*panel, red)) << c.row;
    PanelManager::instance().Close<UISettingPanel>();
  }
}

TEST_F(Settings, TheMusicSwitchPlaysAndPausesTheBackgroundMusic) {
  // Music is on at first, so it is switched off before the panel opens; the first press below is
  // then the one that turns it on.
  Voice::SetMusic(false, false);
  UISettingPanel* panel = Open();
  EXPECT_TRUE(Shows(*panel, "Music/BtnRedMusic"));
  Press(*panel, "Music/BtnRedMusic");
  EXPECT_TRUE(Voice::IsPlayingBackMusic);
  EXPECT_FALSE(Voice::IsPauseBackMusic);
  // The empty default differs from both "1" and "0", so the check also fails if the switch was
  // never stored.
  EXPECT_EQ(engine::Prefs::GetString(Voice::music, ""), "1");
  Press(*panel, "Music/BtnGreenMusic");
  EXPECT_TRUE(Voice::IsPauseBackMusic);
  EXPECT_EQ(engine::Prefs::GetString(Voice::music, ""), "0");
}

TEST_F(Settings, TheMonkReturnIsOfferedOnlyWhileTheDayAllowsIt) {
  for (const bool open : {true, false}) {
    // The flag is stored before the panel opens, and the panel is closed after each pass, so each
    // value is judged by a separate opening.
    Save().SetIsOpenMonkReturn(open);
    UISettingPanel* panel = Open();
    EXPECT_EQ(Shows(*panel, "BtnMonkReturn"), open);
    PanelManager::instance().Close<UISettingPanel>();
  }
}

TEST_F(Settings, ALanguageButtonLeavesTheTextsInTheDevicesLanguage) {
  UISettingPanel* panel = Open();
  // The title is read once before any press and serves as the reference for all five buttons. The
  // check below ties it to the localized text, so a title that was wrong from the start cannot
  // pass by merely staying the same.
  const std::string title = panel->Control<engine::Text>("Offset/Title/Text_Title")->text();
  EXPECT_EQ(title, Localization::Get("5270"));
  for (const char* button : {"BtnCH", "BtnTCH", "BtnJP", "BtnThai", "BtnVie"}) {
    Press(*panel, std::string("Languages/") + button);
    EXPECT_EQ(panel->Control<engine::Text>("Offset/Title/Text_Title")->text(), title) << button;
  }
}
