// AnimData::ShowDebug: what a tween has been given, as the fields that differ from a
// freshly made one.
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/game_object.h"
#include "engine/log.h"
#include "frame/tween/anim_data.h"

namespace {

std::string Text(float v) { return fmt::format("{}", v); }
std::string Text(int v) { return std::to_string(v); }
std::string Text(bool v) { return v ? "True" : "False"; }
std::string Text(const std::string& v) { return v; }
std::string Text(engine::Vector2 v) { return fmt::format("({}, {})", v.x, v.y); }
std::string Text(engine::Vector3 v) { return fmt::format("({}, {}, {})", v.x, v.y, v.z); }
std::string Text(engine::Vector4 v) { return fmt::format("({}, {}, {}, {})", v.x, v.y, v.z, v.w); }
std::string Text(engine::Quaternion q) { return fmt::format("({}, {}, {}, {})", q.x, q.y, q.z, q.w); }
std::string Text(engine::Color c) { return fmt::format("RGBA({}, {}, {}, {})", c.r, c.g, c.b, c.a); }
std::string Text(const engine::Handle<engine::GameObject>& h) { return h ? h->name() : "none"; }
template <class E>
  requires std::is_enum_v<E>
std::string Text(E e) {
  return std::to_string(static_cast<int>(e));
}
template <class T>
std::string Count(const std::vector<T>& list) {
  return std::to_string(list.size()) + " entries";
}

bool Same(engine::Quaternion a, engine::Quaternion b) { return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w; }
template <class T>
bool Same(const T& a, const T& b) {
  return a == b;
}
bool Same(const engine::Handle<engine::GameObject>& a, const engine::Handle<engine::GameObject>& b) {
  return a.get() == b.get();
}

}  // namespace

void AnimData::ShowDebug() const {
  const AnimData fresh;
  std::vector<std::string> lines;
  const auto field = [&](const char* name, const auto& now, const auto& before) {
    if (!Same(now, before)) lines.push_back(std::string(name) + ": " + Text(now));
  };
  const auto listField = [&](const char* name, const auto& now) {
    if (!now.empty()) lines.push_back(std::string(name) + ": " + Count(now));
  };
  const auto setField = [&](const char* name, bool set) {
    if (set) lines.push_back(std::string(name) + ": set");
  };
  field("m_animGameObejct", m_animGameObejct, fresh.m_animGameObejct);
  field("m_animType", m_animType, fresh.m_animType);
  field("m_interpolationType", m_interpolationType, fresh.m_interpolationType);
  field("m_pathType", m_pathType, fresh.m_pathType);
  field("m_repeatType", m_repeatType, fresh.m_repeatType);
  field("m_ignoreTimeScale", m_ignoreTimeScale, fresh.m_ignoreTimeScale);
  field("m_delayTime", m_delayTime, fresh.m_delayTime);
  field("m_isDone", m_isDone, fresh.m_isDone);
  field("m_currentTime", m_currentTime, fresh.m_currentTime);
  field("m_totalTime", m_totalTime, fresh.m_totalTime);
  field("m_repeatCount", m_repeatCount, fresh.m_repeatCount);
  field("m_fromQ4", m_fromQ4, fresh.m_fromQ4);
  field("m_toQ4", m_toQ4, fresh.m_toQ4);
  field("m_fromV4", m_fromV4, fresh.m_fromV4);
  field("m_toV4", m_toV4, fresh.m_toV4);
  field("m_fromV3", m_fromV3, fresh.m_fromV3);
  field("m_toV3", m_toV3, fresh.m_toV3);
  field("m_fromV2", m_fromV2, fresh.m_fromV2);
  field("m_toV2", m_toV2, fresh.m_toV2);
  field("m_fromFloat", m_fromFloat, fresh.m_fromFloat);
  field("m_toFloat", m_toFloat, fresh.m_toFloat);
  field("m_toTransform", m_toTransform, fresh.m_toTransform);
  field("m_fromColor", m_fromColor, fresh.m_fromColor);
  field("m_toColor", m_toColor, fresh.m_toColor);
  listField("m_oldColor", m_oldColor);
  listField("m_parameter", m_parameter);
  setField("m_callBack", static_cast<bool>(m_callBack));
  field("m_space", m_space, fresh.m_space);
  field("m_timer", m_timer, fresh.m_timer);
  field("m_isChild", m_isChild, fresh.m_isChild);
  field("m_isLocal", m_isLocal, fresh.m_isLocal);
  listField("m_v3Contral", m_v3Contral);
  listField("m_floatContral", m_floatContral);
  setField("m_customMethodV4", static_cast<bool>(m_customMethodV4));
  setField("m_customMethodV3", static_cast<bool>(m_customMethodV3));
  setField("m_customMethodV2", static_cast<bool>(m_customMethodV2));
  setField("m_customMethodFloat", static_cast<bool>(m_customMethodFloat));
  field("gameObjectName", gameObjectName, fresh.gameObjectName);
  field("m_id", m_id, fresh.m_id);
  listField("m_graphicList_Image", m_graphicList_Image);
  listField("m_animObjectList_TextMeshList", m_animObjectList_TextMeshList);
  for (const std::string& line : lines) engine::Log::Info("AnimData " + line);
}
