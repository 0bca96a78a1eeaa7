#pragma once
// Small helpers of the base library over collections, texts, folders, dates, numbers,
// scene objects, interface rectangles, textures and buttons.
#include <any>
#include <array>
#include <functional>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "engine/clock.h"
#include "engine/game_object.h"
#include "engine/random.h"
#include "engine/texture/texture2d.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/rect.h"

namespace engine {
class Camera;
class Material;
class RectTransform;
}  // namespace engine

class Extensions {
 public:
  // A missing collection counts as empty.
  template <class C>
  static bool IsEmpty(const C* collection) {
    return collection == nullptr || std::empty(*collection);
  }
  template <class C>
  static bool IsEmpty(const C& collection) {
    return std::empty(collection);
  }
  template <class C>
  static bool IsNotEmpty(const C* collection) {
    return !IsEmpty(collection);
  }
  template <class C>
  static bool IsNotEmpty(const C& collection) {
    return !IsEmpty(collection);
  }

  // Moves every file below `source` to the same relative path below `target` (folders
  // made as needed, a file already there replaced), then deletes `source` with whatever
  // is left in it. Trailing "/", "\" and blanks of either path are ignored. Throws
  // std::filesystem::filesystem_error when a move fails.
  static void MoveDirectory(const std::string& source, const std::string& target);

  // "20240305140709": the year unpadded, then month, day, hour, minute and second with two
  // digits each.
  static std::string GetOstrelDateString(const engine::CivilTime& time);

  // 2, 4, 8 ... 8192.
  static constexpr int mPowerLength = 13;
  static constexpr std::array<int, mPowerLength> mPowerOfTwo = {2,    4,    8,    16,   32,   64,  128,
                                                                256,  512,  1024, 2048, 4096, 8192};

  // --- collections ---
  // In source order, the first element of each key.
  template <class T, class KeySelector>
  static std::vector<T> DistinctBy(const std::vector<T>& source, KeySelector keySelector) {
    std::vector<T> kept;
    std::unordered_set<std::decay_t<decltype(keySelector(source.front()))>> seen;
    for (const T& item : source) {
      if (seen.insert(keySelector(item)).second) kept.push_back(item);
    }
    return kept;
  }
  // The default value for an empty list.
  template <class T>
  static T GetRandom(const std::vector<T>& list) {
    if (list.empty()) return T{};
    return list[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(list.size())))];
  }
  // Throws std::out_of_range when the range runs outside the array.
  template <class T>
  static std::vector<T> SubArray(const std::vector<T>& array, int offset, int length) {
    if (offset < 0 || length < 0 || static_cast<std::size_t>(offset) + static_cast<std::size_t>(length) > array.size()) {
      throw std::out_of_range("sub-array outside the array");
    }
    return std::vector<T>(array.begin() + offset, array.begin() + offset + length);
  }
  // Each entry that is exactly a texture, else none.
  static std::vector<engine::Texture2DRef> ToTextureArray(const std::vector<std::any>& list);

  // --- texts: pieces split at every delimiter (empty ones kept); a piece that is no
  // number throws std::invalid_argument ---
  static std::vector<float> ToFloatArray(std::string_view str, char delimiter);
  static std::vector<float> ToFloatArray(std::string_view str, std::string_view delimiter);
  static std::vector<int> ToIntArray(std::string_view str, char delimiter);
  static std::vector<int> ToIntArray(std::string_view str, std::string_view delimiter);

  // --- files ---
  // Deletes the folder with everything in it, read-only files included.
  static void DeleteDirectory(const std::string& target_dir);

  // --- numbers ---
  static bool IsPowerOfTwo(int value);
  // Positive and a multiple of four.
  static bool IsPowerOfFour(int value);

  // --- scene objects ---
  // "A/B/C" from the root down; the transform's form starts with "/".
  static std::string GetHierarchyPath(const engine::GameObject* object);
  static std::string GetHierarchyPath(const engine::Transform* transform);
  // The root of that name, then each further piece among the children reached; none as
  // soon as a step finds nothing (so a leading "/" finds nothing).
  static engine::GameObject* FindByHierarchyPath(std::string_view path);
  template <class T>
  static T* GetOrAddComponent(engine::Component* script) {
    engine::GameObject& object = script->gameObject();
    if (T* found = object.GetComponent<T>()) return found;
    return object.AddComponent<T>();
  }

  // --- interface rectangles ---
  // From the larger minimum corner to the smaller maximum corner: negative sizes when the
  // two do not overlap.
  static engine::Rect IntersectionWith(const engine::Rect& rect, const engine::Rect& other);
  // How many of the element's world corners the camera sees on the screen.
  static int CountCornersVisibleFrom(const engine::RectTransform& rectTransform, const engine::Camera& camera);
  static bool IsFullyVisibleFrom(const engine::RectTransform& rectTransform, const engine::Camera& camera);
  static bool IsVisibleFrom(const engine::RectTransform& rectTransform, const engine::Camera& camera);
  // The centred rectangle of the texture's aspect fitted into width x height.
  static engine::Rect BestFit(const engine::Texture2D& tex, float width, float height, float scale, bool isRotate);

  // --- textures (rows counted from the bottom, as the atlas tools write them) ---
  // Below 1 a smaller copy; 1 the source itself; above 1 the source after the error
  // "Error scale".
  static engine::Texture2DRef Scale(const engine::Texture2DRef& src, float scale, const engine::Material* mat);
  // A filtered copy of the given size with the source's name; none for no source. Our
  // materials carry no pixel program, so `mat` leaves the picture as it is.
  static engine::Texture2DRef Resize(const engine::Texture2DRef& src, int targetX, int targetY,
                                     const engine::Material* mat);
  // The rectangle cut out of an atlas of fullWidth x fullHeight, its edges held inside;
  // none when nothing is left.
  static engine::Texture2DRef CreateTextureFromAtlas(const engine::Texture2D& mainTexture, engine::Rect rect,
                                                     int fullWidth, int fullHeight);
  static std::string SafeEncodePNG(const engine::Texture2D& tex);
  struct TrimMargins {
    int up = 0, down = 0, left = 0, right = 0;
  };
  // The transparent margins around what has alpha; a picture without any gives margins
  // as large as the picture.
  static TrimMargins GetTrimMaxValue(const engine::Texture2D& texture);
  // Without the margins; -1 takes that margin from GetTrimMaxValue. Throws
  // std::invalid_argument when nothing would be left.
  static engine::Texture2DRef TrimCustom(const engine::Texture2D& src, int up, int down, int left, int right);

  // --- buttons ---
  using ClickHandler = std::function<void(engine::GameObject* go, const engine::PointerEventData& event)>;
  // A button that shrinks on press (with doScale), springs back after release and reports
  // the click 0.2 s after the release, unless another such button tween still plays.
  static void OnUpClick(engine::GameObject* go, ClickHandler onClick, bool doScale);
};
