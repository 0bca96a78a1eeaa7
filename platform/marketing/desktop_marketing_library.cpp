/*
 * Formats a marketing call into one info log line; an empty argument list leaves bare parentheses
 * after the method name.
 */
#include "platform/marketing/desktop_marketing_library.h"

#include <fmt/format.h>

#include "engine/log.h"

void DesktopMarketingLibrary::CallStatic(const std::string& className, const std::string& method,
                                         const std::vector<std::string>& arguments) {
  engine::Log::Info(fmt::format("{}.{}({})", className, method, fmt::join(arguments, ", ")));
}
