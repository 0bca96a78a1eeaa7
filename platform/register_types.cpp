/*
 * Makes the shell and the sound player creatable by name, then adds the journal's harness dump,
 * the native harness commands and the platform's reset steps.
 */
#include "platform/register_types.h"

#include "engine/component_registry.h"
#include "platform/analytics/analytics_journal.h"
#include "platform/native/native_harness_commands.h"
#include "platform/shell/rx_application.h"
#include "platform/sound/rx_sound2d.h"

void RegisterPlatformTypes() {
  engine::ComponentRegistry::Register<RXApplication>("RXApplication");
  engine::ComponentRegistry::Register<RXSound2D>("RXSound2D");
  AnalyticsJournal::RegisterHarnessDump();
  RegisterNativeHarnessCommands();
  RegisterPlatformResets();
}
