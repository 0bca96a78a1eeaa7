/*
 * Turns text keys into texts through one installed function, and returns the key itself while none
 * is installed.
 */
#include "screens/frame/panel_texts.h"

namespace {

PanelTexts::Lookup& Installed() {
  static PanelTexts::Lookup lookup = nullptr;
  return lookup;
}

}  // namespace

void PanelTexts::SetLookup(Lookup lookup) { Installed() = lookup; }

std::string PanelTexts::Get(const std::string& key) { return Installed() ? Installed()(key) : key; }
