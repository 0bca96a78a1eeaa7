#pragma once
// Raising a field or a workbench one level: what the level before costs in coins, the
// incense it asks the player to have (a threshold, never spent), red while short. Its
// confirm refuses too little incense first ("5067", over everything), then asks the coin
// manager for the coins (its own toast when short), then raises the level, runs the
// caller's callback and closes.
#include <functional>
#include <optional>
#include <string>

#include "frame/currency/item_source_type.h"
#include "screens/frame/panel.h"

namespace engine {
class RectTransform;
}  // namespace engine

class LevelUpPanelBase {
 public:
  struct Price {
    int money = 0;
    int star = 0;
  };

  // The controls every level-up template has, each panel's own paths to them.
  struct Controls {
    ui_paths::Node<engine::RectTransform, engine::Image, engine::Button> mask, close, ok;
    ui_paths::Node<engine::RectTransform, engine::Text> description, needStar;
  };

 protected:
  static void Bind(Panel& panel, const Controls& controls, std::function<void()> buy);
  static void ShowPrice(Panel& panel, const Controls& controls, const std::string& description, const Price& price);
  // True once the price is paid; false (with its toast) when incense or coins are short.
  static bool Pay(const Price& price, UseItemSourceType spending);
};

template <class Data>
class LevelUpPanel : public PanelOf<Data>, protected LevelUpPanelBase {
 public:
  void Buy() {
    if (!Pay(price_, Spending()) || !RaiseLevel()) return;
    const std::function<void()> callback = this->data().Callback;
    if (callback) callback();
    this->Close();
    Announce();
  }

 protected:
  // The price of the next level, from the record's level row; none closes the panel.
  virtual std::optional<Price> NextPrice() = 0;
  virtual std::string Description(const Price& price) const = 0;
  virtual UseItemSourceType Spending() const = 0;
  // The record one level up; false when the record is gone.
  virtual bool RaiseLevel() = 0;
  // The report, the toast and the redraw of the room's looks.
  virtual void Announce() = 0;
  virtual const Controls& Paths() const = 0;

  void OnSetup() override { Bind(*this, Paths(), [this] { Buy(); }); }
  void OnOpen(const std::shared_ptr<PanelData>&) override {
    const std::optional<Price> price = NextPrice();
    if (!price) return this->Close();
    price_ = *price;
    ShowPrice(*this, Paths(), Description(price_), price_);
  }

 private:
  Price price_;
};
