#pragma once

// A stored save that could not be read is never simply dropped: its raw text goes to a
// side file next to the preference store, out of reach of the start-up wipe, so it can
// be recovered by hand.
#include <filesystem>
#include <optional>
#include <string_view>

// The file written ("unreadable-save-<local time>.txt" in the preference store's folder),
// or none when the store has no folder (`error` 0) or the file cannot be written (`error`
// the system's error), logged.
std::optional<std::filesystem::path> KeepUnreadableSave(std::string_view storedText, int& error);
