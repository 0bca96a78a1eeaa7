#pragma once
// Base of every screen and popup. The panel manager runs the steps: the data step and
// the set-up step once, at the first opening; the open step at every opening; show and
// hide; the close step before the panel is destroyed. A panel finds its controls by
// their paths below its root, the constants generated from its template.
//
//   class UIBagPanelData : public PanelData { public: int tab = 0; };
//   class UIBagPanel : public PanelOf<UIBagPanelData> {
//    protected:
//     void OnSetup() override {
//       Control<engine::Button>(ui_paths::UIBagPanel::Offset::BtnClose)->onClick.AddListener([this] { Close(); });
//     }
//     void OnOpen(const std::shared_ptr<PanelData>&) override { Fill(data().tab); }
//   };
#include <memory>
#include <string>
#include <string_view>

#include "engine/component.h"
#include "engine/game_object.h"
#include "screens/frame/controls.h"
#include "screens/frame/panel_data.h"

class Panel : public engine::Component {
 public:
  const std::string& className() const { return className_; }
  int layer() const { return layer_; }
  bool isShown() const { return gameObject().activeSelf(); }

  // The panel closes itself (nothing when it is no longer the registered one).
  void Close();

  void OnDestroy() override;

  // The object at `node` below the panel's root; null, with an error naming the panel and
  // the path, when the template has none (screens/frame/controls.h).
  template <class... Cs>
  engine::GameObject* FindControl(ui_paths::Node<Cs...> node) const {
    return controls::Find(gameObject(), className_, node.path, node.within);
  }
  // Component T of the object at `node`; null, with an error, when either is missing.
  template <class T, class... Cs>
  T* Control(ui_paths::Node<Cs...> node) const {
    static_assert(ui_paths::kCarries<T, Cs...>, "the template gives this node no such component");
    engine::GameObject* object = FindControl(node);
    T* control = object ? object->GetComponent<T>() : nullptr;
    if (object && !control) controls::ReportMissingComponent(className_, node.path, typeid(T));
    return control;
  }
  // The same for a path given as text (one computed at run time, which a test holds to
  // the template).
  engine::GameObject* FindControl(std::string_view path) const { return controls::Find(gameObject(), className_, path); }
  template <class T>
  T* Control(std::string_view path) const {
    engine::GameObject* object = FindControl(path);
    T* control = object ? object->GetComponent<T>() : nullptr;
    if (object && !control) controls::ReportMissingComponent(className_, path, typeid(T));
    return control;
  }

  // Each of the buttons closes the panel when tapped.
  template <class... Buttons>
  void CloseOnTap(Buttons... buttons) {
    for (engine::Button* button : {Control<engine::Button>(buttons)...})
      if (button) button->onClick.AddListener([this] { Close(); });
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
