#pragma once

// Small functions shared by the whole game: table-cell splitters, the countdown clock
// text, exponent notation written out as digits, and a draw of random integers.
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/clock.h"
#include "engine/math.h"
#include "frame/crypto/bytes.h"
#include "frame/serialization/closed_binary_format.h"

namespace engine {
class Camera;
class GameObject;
class SkeletonAnimation;
class SkeletonGraphic;
}  // namespace engine

class GameCommon {
 public:
  // An interface skeleton: shown, given the time scale, put back to its set-up pose, its
  // tracks cleared and the animation started on the track.
  static void ShowGLUISkeleton(engine::SkeletonGraphic& skeleton, std::string_view animationName, bool isLoop,
                               int trackIndex, float timeScale);
  // The interface skeleton on an interface element; an element without one is logged.
  static void ShowGLUISkeleton(engine::GameObject& element, std::string_view animationName, bool isLoop,
                               int trackIndex, float timeScale);
  // A world skeleton: set-up pose, then, when it has an animation state, its tracks
  // cleared and the animation started on track 0. Neither shown nor re-timed.
  static void ShowSkeletonAnimation(engine::SkeletonAnimation& skeleton, std::string_view animationName,
                                    bool isLoop);
  static void ShowSkeletonAnimation(engine::GameObject& figure, std::string_view animationName, bool isLoop);
  // A world skeleton with a "biaoqing" part puts on one of its six expressions,
  // "biaoqing1" to "biaoqing6", drawn from the game's random source; any other is left alone.
  static void ChangeCustomBiaoqing(engine::SkeletonAnimation& skeleton);

  // The pieces between every "," (or ":"), empty pieces kept: "" gives {""}.
  static std::vector<std::string> StringToList_comma(std::string_view s);
  static std::vector<std::string> StringToList_colon(std::string_view s);

  // A text holding an upper-case "E" read as a 96-bit scaled decimal and written as plain
  // digits ("1.5E+10" -> "15000000000"); any other text unchanged. Throws
  // std::invalid_argument for a text that is no number, std::overflow_error beyond the
  // decimal's range.
  static std::string ScientificNotationChangeToD(std::string_view strData);

  // "mm:ss", or "hh:mm:ss" from one hour on when isShowHour. Negative or not-a-number
  // seconds read as 0.
  static std::string TransTimeSecondIntToString(float second, bool isShowHour);

  // ResultCount integers drawn uniformly from the bounds, in drawing order; with isSame
  // false no number repeats, and the draw stops early once every number is taken.
  static std::vector<int> GetRandom(int minNum, bool isIncludeMinNum, int maxNum, bool isIncludeMaxNum,
                                    int ResultCount, std::mt19937& rm, bool isSame);

  // --- helpers the game itself does not call ---------------------------------------

  // One suffix per power of one thousand: "", K, M, B, T, aa ... zz, AA ... FF.
  static const std::array<std::string, 37> unitStr;

  // Base64 of the UTF-8 bytes, and back; the empty text for an empty one. A text that is
  // no Base64 throws CryptError.
  static std::string ToBase64String(std::string_view value);
  static std::string UnBase64String(std::string_view value);
  // A gzip stream of the bytes, and its content back; a damaged stream throws
  // std::runtime_error.
  static Bytes CompressGZip(ByteView rawData);
  static Bytes UnGZip(ByteView byteArray);

  // Values in the closed binary format (closed_binary_format.h), never a general object
  // graph: bytes that are damaged or of another kind read back as none.
  template <class T>
  static std::string SerializeObject(const T& obj) {
    return ToBase64(Encoded("object", ClosedBinaryFormat::Json(obj)));
  }
  template <class T>
  static std::optional<T> DeserializeObject(std::string_view str) {
    return Decoded<T>("object", FromBase64(str));
  }
  // None for an empty dictionary or list.
  template <class V>
  static std::optional<Bytes> SerializeDic(const std::map<std::string, V>& dic) {
    if (dic.empty()) return std::nullopt;
    return AsByteArray(Encoded("dictionary", ClosedBinaryFormat::Json(dic)));
  }
  template <class V>
  static std::optional<Bytes> SerializeList(const std::vector<V>& list) {
    if (list.empty()) return std::nullopt;
    return AsByteArray(Encoded("list", ClosedBinaryFormat::Json(list)));
  }
  template <class V>
  static std::optional<std::map<std::string, V>> DeserializeDic(const std::optional<Bytes>& bytes) {
    if (!bytes) return std::nullopt;
    return Decoded<std::map<std::string, V>>("dictionary", AsText(*bytes));
  }
  template <class V>
  static std::optional<std::vector<V>> DeserializeList(const std::optional<Bytes>& bytes) {
    if (!bytes) return std::nullopt;
    return Decoded<std::vector<V>>("list", AsText(*bytes));
  }

  // Creates or truncates the file; throws std::runtime_error when it cannot be written.
  static void WriteByteToFile(ByteView data, const std::string& path);
  // None, with "读取失败！不存在此文件" logged, when there is no such file.
  static std::optional<Bytes> ReadByteToFile(const std::string& path);
  // A built-in resource by path; none when there is no such resource.
  static const nlohmann::json* GetResource(std::string_view path);
  // "1,2|3.5,-4" -> [[1, 2], [3.5, -4]]; at a field that is no number the failure is
  // logged and the pairs read so far are returned.
  static std::vector<std::vector<float>> ParseConfigPositionList(std::string_view val);

  // Seconds (bflag) or milliseconds since 1970 UTC, rounded half to even.
  static std::int64_t GetTimeStamp(bool bflag);
  static engine::CivilTime GetDateTime(double totalMilliseconds);

  // Whether the main camera sees the point within 100 pixels of the screen; false
  // without a main camera.
  static bool IsPositionInScreen(engine::Vector3 pos);
  static engine::Vector3 WorldPosToUIPos(const engine::Camera& worldCamera, const engine::Camera& uiCamera,
                                         engine::Vector3 pos);

  // "1.23 K", "1.00 T"; below 1000 the rounded number itself. Past the last suffix the
  // number keeps growing in front of "FF"; not-a-number and the infinities give "NaN",
  // "Infinity" and "-Infinity".
  static std::string Double2UnitString(double d);
  // The stored form "1.5,K" -> 1500. Anything else (not two pieces, a suffix that is no
  // unit, a number that does not read) logs the error and gives 0.
  static double UnitString2Double(std::string_view unitString);
  static std::string ToString_Tolvane(double d) { return Double2UnitString(d); }
  static double ToDouble_Tolvane(std::string_view str) { return UnitString2Double(str); }
  // The stored form as shown: every "," a blank.
  static std::string ToString_Tolvane(std::string_view str);

  // The pieces between ", ", empty ones dropped.
  static std::vector<std::string> StringToList_commaSpace(std::string_view s);
  // Inserts `value` after the first `interval` characters and again after every further
  // `interval` characters of the original text ("1234567", 3, "," -> "123,456,7"). An
  // interval below 1 leaves the text as it is.
  static std::string InsertFormat(std::string_view input, int interval, std::string_view value);
  // A uniformly drawn element; 0 or "" for an empty array.
  static int GetRandom(const std::vector<int>& arr);
  static std::string GetRandom(const std::vector<std::string>& arr);

 private:
  static std::string Encoded(const std::string& kind, const ClosedBinaryFormat::Json& value);
  static std::optional<ClosedBinaryFormat::Json> DecodedJson(const std::string& kind, std::string_view bytes);
  template <class T>
  static std::optional<T> Decoded(const std::string& kind, std::string_view bytes) {
    const auto json = DecodedJson(kind, bytes);
    if (!json) return std::nullopt;
    try {
      return json->template get<T>();
    } catch (const nlohmann::json::exception&) {
      return std::nullopt;  // a value of another kind
    }
  }
  static std::string ToBase64(const std::string& bytes);
  static std::string FromBase64(std::string_view text);
  static Bytes AsByteArray(const std::string& bytes) { return Bytes(bytes.begin(), bytes.end()); }
};

// The class's self-tests, which write their results to the log.
class GameCommonTest {
 public:
  static void Base64Test();
  static void SerializeDicTest();
  static void GZipTest();
};
