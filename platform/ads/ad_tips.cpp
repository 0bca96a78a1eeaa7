/*
 * Keeps one process-wide opener in a function-local static, built on first use, so a later
 * SetOpener replaces the earlier one.
 */
#include "platform/ads/ad_tips.h"

#include <utility>

#include "engine/log.h"

namespace {

AdTips::Opener& Installed() {
  static AdTips::Opener opener;
  return opener;
}

}  // namespace

void AdTips::SetOpener(Opener opener) { Installed() = std::move(opener); }

void AdTips::Show(const std::string& textKey) {
  if (Installed())
    Installed()(textKey);
  else
    engine::Log::Warning("no toast opener for the ads manager; text key " + textKey);
}
