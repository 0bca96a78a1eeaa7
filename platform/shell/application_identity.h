#pragma once
// The game's identity, its package identifier and version, from the resource
// "Settings/ApplicationSettings": the hosts hand it to the engine at start-up.
//
//   {"identifier": "com.example.game", "version": "1.0.0"}

// False, with a line logged and the engine's identity left as it was, when the resource
// is missing or lacks a non-empty text for either (a host may run a test scene from
// resources of its own).
bool ApplyApplicationIdentity();
