#pragma once
// Where the resource facade may look for an asset: the packs only, the built-in
// resources only, nowhere (the install's files are read by other means), or the packs
// and then the built-in resources.
enum class LoadPatternEnum { AssetBundle = 0, Original = 1, StreamingAssets = 2, All = 3 };

class ILoadPattern {
 public:
  virtual ~ILoadPattern() = default;
  virtual LoadPatternEnum ResourcesLoadPatternEnum() const = 0;
};

class AssetBundleLoadPattern : public ILoadPattern {
 public:
  LoadPatternEnum ResourcesLoadPatternEnum() const override { return LoadPatternEnum::AssetBundle; }
};

class OriginalResourcesLoadPattern : public ILoadPattern {
 public:
  LoadPatternEnum ResourcesLoadPatternEnum() const override { return LoadPatternEnum::Original; }
};

class StreamingResourcesLoadPattern : public ILoadPattern {
 public:
  LoadPatternEnum ResourcesLoadPatternEnum() const override { return LoadPatternEnum::StreamingAssets; }
};

class DefaultLoadPattern : public ILoadPattern {
 public:
  LoadPatternEnum ResourcesLoadPatternEnum() const override { return LoadPatternEnum::All; }
};
