#pragma once
// Base of every screen and popup. The panel manager runs the steps: the data step and
// the set-up step once, at the first opening; the open step at every opening; show and
// hide; the close step before the panel is destroyed. A panel finds its controls by
// their paths below its root, as its template names them.
//
//   class UIBagPanelData : public PanelData { public: int tab = 0; };
//   class UIBagPanel : public PanelOf<UIBagPanelData> {
//    protected:
//     void OnSetup() override {
//       Control<engine::Button>("Offset/BtnClose")->onClick.AddListener([this] { Close(); });
//     }
//     void OnOpen(const std::shared_ptr<PanelData>&) override { Fill(data().tab); }
//   };
#include <memory>
#include <string>
#include <string_view>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "screens/frame/panel_data.h"

class Panel : public engine::Component {
 public:
  const std::string& className() const { return className_; }
  int layer() const { return layer_; }
  bool isShown() const { return gameObject().activeSelf(); }

  // The panel closes itself (nothing when it is no longer the registered one).
  void Close();

  void OnDestroy() override;

  // The object at `path` below the panel's root; null, with an error naming the panel,
  // when the template has none.
  engine::GameObject* FindControl(std::string_view path) const;
  // Component T of the object at `path`; null, with an error, when either is missing.
  template <class T>
  T* Control(std::string_view path) const {
    engine::GameObject* object = FindControl(path);
    if (!object) return nullptr;
    T* control = object->GetComponent<T>();
    if (!control) engine::Log::Error(className_ + ": \"" + std::string(path) + "\" lacks the expected component");
    return control;
  }

 protected:
  // Data step: keep `data` when it is of the panel's own data class, else a new empty one.
  virtual void AcceptData(std::shared_ptr<PanelData> data) = 0;
  virtual void OnSetup() {}
  virtual void OnOpen(const std::shared_ptr<PanelData>& /*data*/) {}
  virtual void OnShow() {}
  virtual void OnHide() {}
  virtual void OnClose() {}

 private:
  friend class PanelManager;
  // Runs the close step once, when the set-up step has run.
  void CloseStep();

  std::string className_;
  int layer_ = 0;
  bool setUp_ = false;
};

template <class Data>
class PanelOf : public Panel {
 public:
  // The stored data, made empty on first use when none was stored.
  Data& data() {
    if (!data_) data_ = std::make_shared<Data>();
    return *data_;
  }

 protected:
  void AcceptData(std::shared_ptr<PanelData> data) override { StoreData(std::move(data)); }
  void StoreData(std::shared_ptr<PanelData> data) {
    data_ = std::dynamic_pointer_cast<Data>(std::move(data));
    if (!data_) data_ = std::make_shared<Data>();
  }

 private:
  std::shared_ptr<Data> data_;
};
