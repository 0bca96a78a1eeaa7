#pragma once
// A scene loader that nothing calls: loads the game scene unless the active scene is
// the test scene.
class InitializeOnLoad {
 private:
  static void Initialize();
};
