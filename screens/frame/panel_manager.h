#pragma once
// Opens, finds, shows, hides and closes the game's panels. A panel class is registered
// under its class name, which names both its template ("UI/Prefab/<Class>") and the
// scene object it lives on. At most one instance of a class exists; a second opening
// shows the same instance again and runs its open step with the data of its first
// opening. The interface root (canvas, event system, interface camera and the layer
// containers -3 to 7) is made on first use and belongs to the scene.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/component_registry.h"
#include "engine/handle.h"
#include "frame/singletons/base_singleton.h"
#include "screens/frame/panel.h"
#include "screens/frame/panel_layer.h"

namespace engine {
class CanvasScaler;
class InterfaceCamera;
class UiRoot;
}  // namespace engine

class PanelManager : public BaseSingleton<PanelManager> {
 public:
  // Every panel but these is hidden when the tutorial takes the screen.
  static const std::vector<std::string> kHomePanels;

  template <class T>
  static void Register(const std::string& className) {
    engine::ComponentRegistry::Register<T>(className);
    RegisterName(typeid(T), className);
  }

  // Every registered panel class, each with its template under asset_names::kPanelTemplates.
  static std::vector<std::string> ClassNames();

  // Null when the class is not registered, its template is missing or broken, or the
  // panel closed itself while opening. A layer outside -3..7 is an error; layer 0 is used.
  template <class T>
  T* Open(int layer = PanelLayer::Common, std::shared_ptr<PanelData> data = nullptr, bool popIn = false) {
    const std::string* name = NameOf(typeid(T));
    return name ? dynamic_cast<T*>(Open(*name, layer, std::move(data), popIn)) : nullptr;
  }
  Panel* Open(const std::string& className, int layer = PanelLayer::Common, std::shared_ptr<PanelData> data = nullptr,
              bool popIn = false);

  // The registered panel (shown or hidden), or null.
  template <class T>
  T* Get() const {
    const std::string* name = NameOf(typeid(T));
    return name ? dynamic_cast<T*>(Get(*name)) : nullptr;
  }
  Panel* Get(std::string_view className) const;

  template <class T>
  void Close() { CallByType<T>(&PanelManager::Close); }
  void Close(std::string_view className);
  template <class T>
  void Show() { CallByType<T>(&PanelManager::Show); }
  void Show(std::string_view className);
  template <class T>
  void Hide() { CallByType<T>(&PanelManager::Hide); }
  void Hide(std::string_view className);
  // Runs the open step again, without data.
  template <class T>
  void Reopen() { CallByType<T>(&PanelManager::Reopen); }
  void Reopen(std::string_view className);
  void HideAllExcept(const std::vector<std::string>& keep);

  // Registered panels in the order they were opened.
  std::vector<Panel*> Registered() const;

  engine::UiRoot& Root();
  engine::InterfaceCamera& UICamera();
  engine::CanvasScaler& Scaler();

 private:
  struct Entry {
    engine::Handle<Panel> panel;
    long order = 0;
  };

  static void RegisterName(std::type_index type, const std::string& className);
  static const std::string* NameOf(std::type_index type);
  template <class T>
  void CallByType(void (PanelManager::*call)(std::string_view)) {
    if (const std::string* name = NameOf(typeid(T))) (this->*call)(*name);
  }
  Panel* Create(const std::string& className, int layer);
  void StartPopIn(Panel& panel);
  void ShowPanel(Panel& panel);

  mutable std::map<std::string, Entry, std::less<>> panels_;
  long opened_ = 0;
  engine::Handle<engine::UiRoot> root_;
};
