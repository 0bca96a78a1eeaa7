#pragma once
// Scene configuration records of a pack. Nothing reads a scene configuration file yet,
// so the object records carry no fields.
#include <memory>
#include <string>
#include <vector>

#include "content/pack/load_pattern.h"

struct SceneConfigData {
  struct Vector3 {};
  struct Quaternion {};
  struct SceneObject {};
  std::vector<SceneObject> SceneObjects;
};

struct SceneConfig {
  SceneConfigData Data;
};

// The order of containers a web build loads; the desktop and phone builds have none.
struct WebGLAssetBundleOrder {};

class SceneResourcesManager {
 public:
  static inline const std::string MAIN_APP_SCENE_PREFIX = "MainApp_";
  static ILoadPattern& LoadPattern() {
    static DefaultLoadPattern pattern;
    return pattern;
  }
};
