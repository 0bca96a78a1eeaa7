// Paths of the harness's scripts and dumps: copies of one template share their name, so
// the second and later among their siblings are told apart as NAME[2], NAME[3]...
#include <algorithm>
#include <charconv>
#include <vector>

#include "engine/harness.h"
#include "engine/world.h"

namespace engine {
namespace {

struct Segment {
  std::string_view name;
  int copy = 1;  // counting from 1 among the siblings of that name
};

// "Hud_hint[2]" is the second copy; a segment without a well-formed number is a plain name.
Segment Parse(std::string_view part) {
  const size_t open = part.rfind('[');
  if (open == std::string_view::npos || open == 0 || !part.ends_with(']')) return {part};
  int copy = 0;
  const std::string_view digits = part.substr(open + 1, part.size() - open - 2);
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), copy);
  if (error != std::errc() || end != digits.data() + digits.size() || copy < 1) return {part};
  return {part.substr(0, open), copy};
}

std::vector<std::string_view> Split(std::string_view path) {
  std::vector<std::string_view> parts;
  while (!path.empty()) {
    const size_t slash = path.find('/');
    parts.push_back(path.substr(0, slash));
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return parts;
}

bool Numbered(std::string_view part) { return Parse(part).name.size() != part.size(); }

GameObject* Among(const std::vector<std::shared_ptr<GameObject>>& siblings, Segment segment) {
  int seen = 0;
  for (const auto& sibling : siblings)
    if (!sibling->isDestroyed() && sibling->name() == segment.name && ++seen == segment.copy) return sibling.get();
  return nullptr;
}

GameObject* Walk(GameObject* at, const std::vector<std::string_view>& parts, size_t from) {
  for (size_t i = from; at && i < parts.size(); ++i) at = Among(at->children(), Parse(parts[i]));
  return at;
}

}  // namespace

std::string Harness::CopyName(const GameObject& object) {
  const auto& siblings = object.parent() ? object.parent()->children() : World::Roots();
  int copy = 0;
  for (const auto& sibling : siblings) {
    if (sibling->isDestroyed() || sibling->name() != object.name()) continue;
    ++copy;
    if (sibling.get() == &object) break;
  }
  return copy > 1 ? object.name() + "[" + std::to_string(copy) + "]" : object.name();
}

GameObject* Harness::FindCopy(std::string_view path, bool includeInactive) {
  const std::vector<std::string_view> parts = Split(path.starts_with('/') ? path.substr(1) : path);
  size_t first = 0;
  while (first < parts.size() && !Numbered(parts[first])) ++first;
  // Without a copy number the world's own search holds, wherever the path starts.
  if (first == parts.size()) return includeInactive ? World::FindIncludingInactive(path) : World::Find(path);
  GameObject* found = nullptr;
  if (first == 0) {
    found = Walk(Among(World::Roots(), Parse(parts[0])), parts, 1);
  } else {
    std::string head = path.starts_with('/') ? "/" : "";
    for (size_t i = 0; i < first; ++i) head += std::string(parts[i]) + (i + 1 < first ? "/" : "");
    found = Walk(World::FindIncludingInactive(head), parts, first);
  }
  return found && (includeInactive || found->activeInHierarchy()) ? found : nullptr;
}

GameObject* Harness::FindCopyBelow(GameObject& from, std::string_view path) {
  const std::vector<std::string_view> parts = Split(path);
  if (std::none_of(parts.begin(), parts.end(), Numbered)) return from.Find(path);
  return Walk(&from, parts, 0);
}

}  // namespace engine
