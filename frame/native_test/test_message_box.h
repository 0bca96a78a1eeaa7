#pragma once
// A plain message box for trying the native bridge by hand: a text and an OK button,
// stacked under the scene's "UIRoot", the newest on top.
#include <functional>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/handle.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

class TestMessageBox : public engine::Component {
 public:
  static constexpr const char* kTemplate = "UI/Prefabs/TestMessageBox";

  engine::Handle<engine::Text> messageText;
  engine::Handle<engine::Button> okBtn;

  static inline engine::Handle<engine::GameObject> UIRoot{};
  static inline std::vector<engine::Handle<engine::GameObject>> uistack{};

  // Opens a box under "UIRoot" (found on the first call); nothing when the template does
  // not make an object.
  static void Show(const std::string& msg, std::function<void()> onOK);
  // Closes the newest box; nothing when none is open.
  static void Close();
  // Forgets the root and the open boxes.
  static void Reset();

  void Configure(const engine::Params& params) override;
};
