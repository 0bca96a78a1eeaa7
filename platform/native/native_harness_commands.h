#pragma once
// Script commands that play the device's part, through the desktop native library:
//   video earned|not-earned|none|live   how the next rewarded videos end: earned at once,
//                                       closed at once, none ready, or as the stand-in plays
//   network on|off                      whether the device has a network
void RegisterNativeHarnessCommands();
