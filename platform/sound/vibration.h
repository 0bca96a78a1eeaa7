#pragma once
// One short vibration of the device. The desktop has no motor: the pulse is logged.
class Vibration {
 public:
  static void Vibrate();
  static int count();  // pulses so far in this run
};
