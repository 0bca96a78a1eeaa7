// AnimData::ShowDebug: what a tween has been given, as the fields that differ from a
// freshly made one.
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/game_object.h"
#include "engine/log.h"
#include "frame/tween/anim_data.h"

namespace {

// These overloads let one generic lambda in ShowDebug print the plain fields; the field's type
// picks the text. A field of a new type needs an overload here, and one of Same if it cannot be
// compared with ==.
std::string Text(float v) { return fmt::format("{}", v); }
std::string Text(int v) { return std::to_string(v); }
// Without its own overload a bool would be promoted to int and print as 1 or 0.
std::string Text(bool v) { return v ? "True" : "False"; }
std::string Text(const std::string& v) { return v; }
std::string Text(engine::Vector2 v) { return fmt::format("({}, {})", v.x, v.y); }
std::string Text(engine::Vector3 v) { return fmt::format("({}, {}, {})", v.x, v.y, v.z); }
std::string Text(engine::Vector4 v) { return fmt::format("({}, {}, {}, {})", v.x, v.y, v.z, v.w); }
std::string Text(engine::Quaternion q) { return fmt::format("({}, {}, {}, {})", q.x, q.y, q.z, q.w); }
std::string Text(engine::Color c) { return fmt::format("RGBA({}, {}, {}, {})", c.r, c.g, c.b, c.a); }
// Tested first, as an empty handle has no object to ask for a name.
std::string Text(const engine::Handle<engine::GameObject>& h) { return h ? h->name() : "none"; }
// Enumerations print as their number. The constraint keeps this cast off other types.
template <class E>
  requires std::is_enum_v<E>
std::string Text(E e) {
  return std::to_string(static_cast<int>(e));
}
// Lists are given by size alone, so their elements need no Text overload.
template <class T>
std::string Count(const std::vector<T>& list) {
  return std::to_string(list.size()) + " entries";
}

// Exact comparison of the four components; being no template, it is preferred to the general one
// below for quaternions.
bool Same(engine::Quaternion a, engine::Quaternion b) { return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w; }
template <class T>
bool Same(const T& a, const T& b) {
  return a == b;
}
// Two handles are the same when they give the same object, so two empty ones are equal too.
bool Same(const engine::Handle<engine::GameObject>& a, const engine::Handle<engine::GameObject>& b) {
  return a.get() == b.get();
}

}  // namespace

void AnimData::ShowDebug() const {
  // The defaults come from the class itself, so a changed default needs no change here:
  // repeatCount_ starts at -1, so -1 is passed over and 5 gives "m_repeatCount: 5".
  const AnimData fresh;
  std::vector<std::string> lines;
  const auto field = [&](const char* name, const auto& now, const auto& before) {
    if (!Same(now, before)) lines.push_back(std::string(name) + ": " + Text(now));
  };
  // A fresh tween's lists are empty, so being non-empty is the whole test.
  const auto listField = [&](const char* name, const auto& now) {
    if (!now.empty()) lines.push_back(std::string(name) + ": " + Count(now));
  };
  // Callables are reported by presence alone, with no comparison against the fresh tween.
  const auto setField = [&](const char* name, bool set) {
    if (set) lines.push_back(std::string(name) + ": set");
  };
  field("m_animGameObejct", animGameObejct_, fresh.animGameObejct_);
  field("m_animType", animType_, fresh.animType_);
  field("m_interpolationType", interpolationType_, fresh.interpolationType_);
  field("m_pathType", pathType_, fresh.pathType_);
  field("m_repeatType", repeatType_, fresh.repeatType_);
  field("m_ignoreTimeScale", ignoreTimeScale_, fresh.ignoreTimeScale_);
  field("m_delayTime", delayTime_, fresh.delayTime_);
  // isDone_ and currentTime_ change as the tween plays, so on a running tween these two lines show
  // progress rather than settings.
  field("m_isDone", isDone_, fresh.isDone_);
  field("m_currentTime", currentTime_, fresh.currentTime_);
  field("m_totalTime", totalTime_, fresh.totalTime_);
  field("m_repeatCount", repeatCount_, fresh.repeatCount_);
  field("m_fromQ4", fromQ4_, fresh.fromQ4_);
  field("m_toQ4", toQ4_, fresh.toQ4_);
  field("m_fromV4", fromV4_, fresh.fromV4_);
  field("m_toV4", toV4_, fresh.toV4_);
  field("m_fromV3", fromV3_, fresh.fromV3_);
  field("m_toV3", toV3_, fresh.toV3_);
  field("m_fromV2", fromV2_, fresh.fromV2_);
  field("m_toV2", toV2_, fresh.toV2_);
  field("m_fromFloat", fromFloat_, fresh.fromFloat_);
  field("m_toFloat", toFloat_, fresh.toFloat_);
  field("m_toTransform", toTransform_, fresh.toTransform_);
  field("m_fromColor", fromColor_, fresh.fromColor_);
  field("m_toColor", toColor_, fresh.toColor_);
  listField("m_oldColor", oldColor_);
  listField("m_parameter", parameter_);
  setField("m_callBack", static_cast<bool>(callBack_));
  field("m_space", space_, fresh.space_);
  field("m_timer", timer_, fresh.timer_);
  field("m_isChild", isChild_, fresh.isChild_);
  field("m_isLocal", isLocal_, fresh.isLocal_);
  listField("m_v3Contral", v3Contral_);
  listField("m_floatContral", floatContral_);
  setField("m_customMethodV4", static_cast<bool>(customMethodV4_));
  setField("m_customMethodV3", static_cast<bool>(customMethodV3_));
  setField("m_customMethodV2", static_cast<bool>(customMethodV2_));
  setField("m_customMethodFloat", static_cast<bool>(customMethodFloat_));
  field("gameObjectName", gameObjectName, fresh.gameObjectName);
  field("m_id", id_, fresh.id_);
  listField("m_graphicList_Image", graphicList_Image_);
  listField("m_animObjectList_TextMeshList", animObjectList_TextMeshList_);
  // Nothing is logged for a tween whose listed fields are still at their defaults.
  for (const std::string& line : lines) engine::Log::Info("AnimData " + line);
}
