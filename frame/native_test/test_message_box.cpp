/*
 * Opens message boxes from a template and closes them newest first. Show and Close share the
 * static uistack, and Reset drops that state without destroying any object.
 */
#include "frame/native_test/test_message_box.h"

#include "engine/game_object.h"
#include "engine/params.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/world.h"

void TestMessageBox::Configure(const engine::Params& params) {
  Component::Configure(params);
  params.reference("messageText", messageText);
  params.reference("okBtn", okBtn);
}

void TestMessageBox::Show(const std::string& msg, std::function<void()> onOK) {
  // Looked up again on later calls for as long as no root has been found or the held one is gone.
  if (!UIRoot) {
    if (engine::GameObject* root = engine::World::Find("UIRoot")) UIRoot = root->handle();
  }
  engine::GameObject* box = engine::World::InstantiateResource(kTemplate, UIRoot.get());
  if (box == nullptr) return;
  auto* self = box->GetComponent<TestMessageBox>();
  if (self != nullptr) {
    if (engine::Text* text = self->messageText.get()) text->setText(msg);
    if (engine::Button* ok = self->okBtn.get()) ok->onClick.AddListener(std::move(onOK));
  }
  // Pushed even when the component is absent, so Close can still remove the object.
  uistack.push_back(box->handle());
}

void TestMessageBox::Close() {
  // Handles whose object is already gone are discarded until one live box is destroyed.
  while (!uistack.empty()) {
    engine::Handle<engine::GameObject> newest = uistack.back();
    uistack.pop_back();
    if (newest) {
      engine::World::Destroy(newest.get());
      return;
    }
  }
}

void TestMessageBox::Reset() {
  UIRoot = {};
  uistack.clear();
}
