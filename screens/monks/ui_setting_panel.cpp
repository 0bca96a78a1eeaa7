/*
 * Binds the buttons at setup and fetches the switches' state at opening, from Voice for music and
 * sound and from the save for messages. A tap on a switch shows the other button of its pair and
 * passes the new value to a setter, so picture and setting change together. The monk return and
 * language buttons only hand over to PanelManager and Localization.
 */
#include "screens/monks/ui_setting_panel.h"

#include "engine/ui/button.h"
#include "frame/debug/expand_method.h"
#include "frame/localization/localization.h"
#include "frame/save/user_data_manager.h"
#include "platform/sound/voice.h"
#include "screens/frame/panel_manager.h"
#include "ui_paths/UISettingPanel.h"

namespace {

constexpr auto kRedMusic = ui_paths::UISettingPanel::Offset::Music::BtnRedMusic;
constexpr auto kGreenMusic = ui_paths::UISettingPanel::Offset::Music::BtnGreenMusic;
constexpr auto kRedSound = ui_paths::UISettingPanel::Offset::Sound::BtnRedSound;
constexpr auto kGreenSound = ui_paths::UISettingPanel::Offset::Sound::BtnGreenSound;
constexpr auto kRedSend = ui_paths::UISettingPanel::Offset::Send::BtnRedSend;
constexpr auto kGreenSend = ui_paths::UISettingPanel::Offset::Send::BtnGreenSend;
constexpr auto kMonkReturn = ui_paths::UISettingPanel::Offset::BtnMonkReturn;

// Wrapped because BindSwitch takes a plain function with one bool, while this call needs a second
// argument.
void SetMusicPlaying(bool on) { Voice::SetMusic(on, true); }
void SetSendMessage(bool on) { UserDataManager::instance().SetIsSendMessage(on); }

}  // namespace

void UISettingPanel::OnSetup() {
  BindSwitch(kRedMusic, kGreenMusic, &SetMusicPlaying);
  BindSwitch(kRedSound, kGreenSound, &Voice::SetVoice);
  BindSwitch(kRedSend, kGreenSend, &SetSendMessage);
  if (auto* back = Control<engine::Button>(kMonkReturn))
    back->onClick.AddListener([] { PanelManager::instance().Open("UIMonkReturnPanel"); });
  using Language = Localization::LanguageType;
  const std::pair<const char*, Language> languages[] = {{"Offset/Languages/BtnCH", Language::Chinese},
                                                        {"Offset/Languages/BtnTCH", Language::TraditionalChinese},
                                                        {"Offset/Languages/BtnJP", Language::Japanese},
                                                        {"Offset/Languages/BtnThai", Language::Thai},
                                                        {"Offset/Languages/BtnVie", Language::Vietnamese}};
  // The array is gone once OnSetup returns, so each listener holds its own copy of the language. A
  // button that is not found is skipped.
  for (const auto& [path, language] : languages)
    if (auto* button = Control<engine::Button>(path))
      button->onClick.AddListener([language] { Localization::SwitchLanguage(language); });
  if (auto* close = Control<engine::Button>(ui_paths::UISettingPanel::Offset::BtnClose)) close->onClick.AddListener([this] { Close(); });
}

void UISettingPanel::OnOpen(const std::shared_ptr<PanelData>&) {
  UserDataManager& save = UserDataManager::instance();
  ShowSwitch(kRedSound, kGreenSound, Voice::GetVoice());
  ShowSwitch(kRedMusic, kGreenMusic, Voice::GetMusic());
  ShowSwitch(kRedSend, kGreenSend, save.IsSendMessage());
  // The save alone decides whether this button shows; it has no red and green pair.
  ExpandMethod::SetActiveOptimize(FindControl(kMonkReturn), save.IsOpenMonkReturn());
}

void UISettingPanel::ShowSwitch(SwitchButton red, SwitchButton green, bool on) const {
  ExpandMethod::SetActiveOptimize(FindControl(red), !on);
  ExpandMethod::SetActiveOptimize(FindControl(green), on);
}

// Red shows while the switch is off, so a tap on it turns the switch on, and green does the
// reverse. Paths and setter are captured by value because the listeners run after this call has
// ended.
void UISettingPanel::BindSwitch(SwitchButton red, SwitchButton green, void (*set)(bool)) {
  if (auto* off = Control<engine::Button>(red)) off->onClick.AddListener([this, red, green, set] {
      ShowSwitch(red, green, true);
      set(true);
    });
  if (auto* on = Control<engine::Button>(green)) on->onClick.AddListener([this, red, green, set] {
      ShowSwitch(red, green, false);
      set(false);
    });
}
