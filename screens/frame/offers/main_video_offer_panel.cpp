/*
 * Carries the steps the video offers have in common. A subclass calls ShowOffer as it opens and
 * WatchVideo from its button; the kind given at construction selects both the reported scene and
 * the video.
 */
#include "screens/frame/offers/main_video_offer_panel.h"

#include <fmt/format.h>

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "platform/ads/ads_manager.h"
#include "platform/marketing/pavlin_native_helper.h"
#include "tables/global_template.h"

void MainVideoOfferPanel::ShowOffer(const std::string& amount) {
  if (auto* num = Control<engine::Text>("Offset/Text_Num")) num->setText(amount);
  PavlinNativeHelper::ReportAdSceneShow(AdsManager::VideoTypeToSceneId(kind_));
}

void MainVideoOfferPanel::WatchVideo(std::function<void()> earned) {
  AdsManager::ShowRewardedVideo(kind_, nullptr,
                                [self = handle<MainVideoOfferPanel>(), earned = std::move(earned)](bool watched) {
                                  // `earned` usually captures the subclass's raw `this`, so it may
                                  // run only while the panel still exists.
                                  if (self.get() && watched) earned();
                                });
}

void MainVideoOfferPanel::Bind(const char* path, std::function<void()> action) {
  if (auto* button = Control<engine::Button>(path)) button->onClick.AddListener(std::move(action));
}

// Seven significant digits hide float rounding noise; from 10000000 upwards the text turns to
// exponent form.
std::string MainVideoOfferPanel::FloatText(float value) { return fmt::format("{:.7g}", value); }

float MainVideoOfferPanel::Global(const char* name) {
  const GlobalTemplate* row = GlobalTemplate::Tem(name);
  return row ? row->goobal_num : 0;
}
