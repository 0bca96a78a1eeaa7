/*
 * A text element that takes its content from a localisation key while IsOpenLocalize is set. It
 * listens for language switches between enabling and disabling, and also looks the key up whenever
 * its text is read.
 */
#include "frame/localization/localization_text.h"

#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/params.h"
#include "frame/localization/localization.h"
#include "frame/localization/localization_manager.h"

void LocalizationText::Configure(const engine::Params& params) {
  Text::Configure(params);
  // The current value is passed as the fallback, so a parameter that is left out changes nothing.
  KeyString = params.value("keyString", KeyString);
  IsOpenLocalize = params.value("isOpenLocalize", IsOpenLocalize);
  params.reference("customFont", CustomFont);
}

void LocalizationText::Awake() {
  Text::Awake();
  if (UIFont* font = CustomFont.get()) setFont(font->UseFont);
}

void LocalizationText::OnEnable() {
  Text::OnEnable();
  // An id of 0 means not registered; the check prevents a second listener if enabling runs twice.
  if (!IsOpenLocalize || listenerId_ != 0) return;
  const engine::Handle<LocalizationText> self = handle<LocalizationText>();
  listenerId_ = LocalizationManager::OnLocalize.AddListener([self] {
    if (LocalizationText* text = self.get()) text->OnLocalize();
  });
}

void LocalizationText::OnDisable() {
  Text::OnDisable();
  // Removed whatever IsOpenLocalize says now, so no listener outlives its element.
  if (listenerId_ == 0) return;
  LocalizationManager::OnLocalize.RemoveListener(listenerId_);
  listenerId_ = 0;
}

const std::string& LocalizationText::text() {
  if (!IsOpenLocalize) return text_;
  std::string current = Localization::Get(KeyString);
  // Layout is marked dirty only when the text really differs, so repeated reads do not force a new
  // layout each time.
  if (current != text_) {
    text_ = std::move(current);
    SetLayoutDirty();
  }
  return text_;
}

void LocalizationText::OnLocalize() {
  // Checked again because the flag may have been turned off since the listener was added.
  if (IsOpenLocalize) setText(Localization::Get(KeyString));
}
