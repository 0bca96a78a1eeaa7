#pragma once
// The rewarded-video offers: an offer is reported as shown when it opens; its video
// button plays the video of its kind, and only a video watched to its end grants the
// reward, while the panel that offered it is still there. A video shut early or none
// ready changes nothing and the offer stays open; the close button and the backdrop
// close it with nothing granted.
#include <functional>

#include "engine/ui/button.h"
#include "platform/ads/ads_manager.h"
#include "platform/marketing/pavlin_native_helper.h"
#include "screens/frame/panel.h"

inline void ReportVideoOffer(ERewardVideoType kind) {
  PavlinNativeHelper::ReportAdSceneShow(AdsManager::VideoTypeToSceneId(kind));
}

template <class P>
void WatchRewardedVideo(P& panel, ERewardVideoType kind, std::function<void(P&)> grant) {
  const auto self = panel.template handle<P>();
  AdsManager::ShowRewardedVideo(kind, nullptr, [self, grant = std::move(grant)](bool earned) {
    if (P* shown = self.get(); shown && earned) grant(*shown);
  });
}

// An offer panel of one video: `BtnMask`, `Offset/BtnClose` and `Offset/BtnAD`.
template <class Data>
class VideoOfferPanel : public PanelOf<Data> {
 protected:
  virtual ERewardVideoType Kind() const = 0;
  // The reward, once the video was watched; the offer then closes.
  virtual void Grant() = 0;
  // What the offer shows when it opens.
  virtual void OnOffer() {}

  void OnSetup() override {
    for (const char* path : {"BtnMask", "Offset/BtnClose"})
      if (auto* button = this->template Control<engine::Button>(path)) button->onClick.AddListener([this] { this->Close(); });
    if (auto* video = this->template Control<engine::Button>("Offset/BtnAD"))
      video->onClick.AddListener([this] {
        WatchRewardedVideo<VideoOfferPanel>(*this, Kind(), [](VideoOfferPanel& offer) {
          offer.Grant();
          offer.Close();
        });
      });
  }
  void OnOpen(const std::shared_ptr<PanelData>&) override {
    OnOffer();
    ReportVideoOffer(Kind());
  }
};
