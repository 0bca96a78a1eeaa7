// The harness's own script commands and its "world" tap target.
#include <fmt/format.h>

#include <cctype>
#include <cmath>
#include <nlohmann/json.hpp>
#include <ostream>
#include <sstream>

#include "engine/harness.h"
#include "engine/harness_registry.h"

namespace engine::harness_detail {
namespace {

constexpr float kDefaultWaitSeconds = 30;
constexpr int kMaxFingers = 5;
constexpr float kMaxStepSeconds = 1;  // as the hosts' --step

bool Floats(const std::vector<std::string>& args, size_t count, std::vector<float>& out, std::string& error) {
  // The comma sets the message first and then returns what follows it; the other commands fail in
  // the same way.
  if (args.size() != count) return error = fmt::format("expects {} numbers", count), false;
  // Sized before parsing, so after a failure `out` holds the numbers read so far; callers use it
  // only on success.
  out.resize(count);
  for (size_t i = 0; i < count; ++i)
    if (!ParseFloat(args[i], out[i])) return error = "not a number: " + args[i], false;
  return true;
}

bool OnOff(const std::vector<std::string>& args, bool& out, std::string& error) {
  if (args.size() == 1 && (args[0] == "on" || args[0] == "off")) {
    // Written only when the word is valid; on failure `out` keeps what the caller put there.
    out = args[0] == "on";
    return true;
  }
  return error = "expects on or off", false;
}

bool Seconds(const std::string& word, float& out, std::string& error) {
  if (!ParseFloat(word, out) || out < 0) return error = "expects seconds, not " + Shortened(word), false;
  return true;
}

// Seconds of game time that this harness can run: their frames must fit the count.
bool RunnableSeconds(const Harness& h, const std::string& word, float& out, std::string& error) {
  if (!Seconds(word, out, error)) return false;
  // Tests whether there is a count, not whether it is zero: 0 seconds gives an optional holding 0,
  // which passes.
  if (h.FramesIn(out)) return true;
  return error = fmt::format("{} s would run more than {} frames at this step (at most {:g} s)", Shortened(word),
                             Harness::kMaxFrames, static_cast<double>(Harness::kMaxFrames) * h.step()),
         false;
}

// One entry of the dump a line, each on one line: short enough to read, easy to compare.
std::string Layout(const nlohmann::json& dump) {
  // Plain values and empty containers have no entries to lay out and are printed whole.
  if ((!dump.is_object() && !dump.is_array()) || dump.empty()) return dump.dump();
  std::string out = dump.is_object() ? "{\n" : "[\n";
  bool first = true;
  for (auto it = dump.begin(); it != dump.end(); ++it) {
    // The separator goes before each entry but the first, so no comma trails and the text stays
    // valid JSON.
    out += first ? "  " : ",\n  ";
    // The key is dumped as a JSON string so that quotes and backslashes in it are escaped.
    if (dump.is_object()) out += nlohmann::json(it.key()).dump() + ": ";
    out += it->dump();
    first = false;
  }
  return out + (dump.is_object() ? "\n}" : "\n]");
}

// "dump NAME as LABEL": one JSON document that names the moment, so that a test reads
// its dumps by label rather than by their place in the output; a dump printed as text
// is the value's text.
bool LabelledDump(const std::vector<std::string>& args, std::ostream& out, Harness& h, std::string& error) {
  // Dump has checked that there are three words with "as" in the middle, so args[0] and args[2]
  // can be read here.
  const std::string& what = args[0];
  nlohmann::json value;
  if (const auto it = Get().dumps.find(what); it != Get().dumps.end()) {
    try {
      // Uses the JSON form even when the dump also has a text form, and does not wait: a dump that
      // throws fails at once, unlike one without a label.
      value = it->second.json();
    } catch (const std::exception& e) {
      return error = what + " cannot be dumped now: " + e.what(), false;
    }
  } else if (const auto command = Get().commands.find("dump " + what); command != Get().commands.end()) {
    // The command prints into a string, which becomes the JSON value; on failure nothing of it
    // reaches `out`.
    std::ostringstream text;
    if (!command->second(h, {}, text, error)) return false;
    value = text.str();
  } else {
    return error = "unknown dump '" + Shortened(what) + "'", false;
  }
  out << "{\"as\": " << nlohmann::json(args[2]).dump() << ", \"dump\": " << nlohmann::json(what).dump()
      << ", \"value\": " << Layout(value) << "}\n";
  return true;
}

bool Dump(const std::vector<std::string>& args, std::ostream& out, Harness& h, std::string& error) {
  const std::string what = args.empty() ? "" : args[0];
  if (args.size() == 3 && args[1] == "as") return LabelledDump(args, out, h, error);
  // Catches "as" with no label or with too many words after it, before those words could be passed
  // on as a command's arguments.
  if (args.size() >= 2 && args[1] == "as") return error = "expects 'dump NAME as LABEL'", false;
  // Registered dumps take no arguments; with further words the search goes on among the "dump
  // NAME" commands.
  if (const auto it = Get().dumps.find(what); it != Get().dumps.end() && args.size() == 1) {
    // What is not there yet (the save record, before the store has started some frames
    // in) is waited for, as long as a wait's default bound.
    const int frames = h.FramesFor(kDefaultWaitSeconds);
    // Tries first and then steps, so a dump that is ready costs no frame. At 1/60 s and scale 1
    // the bound is 1800 frames, which makes at most 1801 tries.
    for (int i = 0;; ++i) {
      try {
        // The whole text is made before any of it is written, so a try that throws leaves nothing
        // half printed.
        out << (it->second.text ? it->second.text() : Layout(it->second.json())) << "\n";
        return true;
      } catch (const std::exception& e) {
        // After a quit Frames steps nothing, so further tries would see the same state; the wait
        // ends early.
        if (i >= frames || h.quitRequested())
          return error = fmt::format("{} cannot be dumped after {:g} s: {}", what, kDefaultWaitSeconds, e.what()), false;
      }
      h.Frames(1);
    }
  }
  if (const auto it = Get().commands.find("dump " + what); it != Get().commands.end())
    return it->second(h, {args.begin() + 1, args.end()}, out, error);
  std::string known;
  for (const auto& [name, dump] : Get().dumps) known += " " + name;
  // The command table also holds commands that are not dumps, so only names with the prefix are
  // listed, with its five characters cut off: "dump scene" shows as "scene".
  for (const auto& [name, command] : Get().commands)
    if (name.starts_with("dump ")) known += " " + name.substr(5);
  return error = "unknown dump '" + Shortened(what) + "' (there are:" + known + ")", false;
}

}  // namespace

// Fills the registry's tables by name. Each command checks its words before it touches the harness
// and returns false, with `error` set, when it refuses or fails. The entries whose names start
// with "dump " are found by Dump, which puts that prefix before the word it was given.
void AddBuiltIns(Registry& r) {
  auto& c = r.commands;
  c["frames"] = [](Harness& h, const auto& args, std::ostream&, std::string& error) {
    // 0 is accepted and runs nothing.
    int n = 0;
    if (args.size() != 1 || !ParseInt(args[0], n) || n < 0)
      return error = fmt::format("expects a frame count from 0 to {}", Harness::kMaxFrames), false;
    h.Frames(n);
    return true;
  };
  c["seconds"] = [](Harness& h, const auto& args, std::ostream&, std::string& error) {
    float s = 0;
    // With the wrong number of words the parse is skipped and `error` is still empty, so the usage
    // text fills in; a bad value keeps its own message. This relies on `error` being empty on
    // entry.
    if (args.size() != 1 || !RunnableSeconds(h, args[0], s, error))
      return error = error.empty() ? "expects seconds" : error, false;
    h.Seconds(s);
    return true;
  };
  // A coarser step runs long stretches of game time in fewer frames.
  c["step"] = [](Harness& h, const auto& args, std::ostream&, std::string& error) {
    float s = 0;
    // Written as a negated range so that NaN, which fails both comparisons, is refused too.
    if (args.size() != 1 || !ParseFloat(args[0], s) || !(s > 0 && s <= kMaxStepSeconds))
      return error = fmt::format("expects the seconds of one frame, more than 0 and at most {:g}", kMaxStepSeconds), false;
    h.SetStep(s);
    return true;
  };
  c["clock"] = [](Harness& h, const auto& args, std::ostream&, std::string& error) {
    float s = 0;
    // Time away runs forward only: "+-500" is a typing slip, not a clock turned back.
    if (args.size() != 1 || args[0].size() < 2 || args[0][0] != '+' || !std::isdigit(static_cast<unsigned char>(args[0][1])) ||
        !ParseFloat(args[0].substr(1), s))
      return error = "expects +SECONDS, a time forward", false;
    // Past what the clock can count it would wrap round to another century.
    if (const double room = Harness::ClockRoomSeconds(); static_cast<double>(s) > room)
      return error = fmt::format("{} would move the clock beyond what it can count (at most {:.0f} s from now)",
                                 Shortened(args[0]), room),
             false;
    // Only the wall clock moves; game time stays where it is until a later command runs frames.
    h.MoveClock(s);
    return true;
  };
  c["tap"] = [](Harness& h, const auto& args, std::ostream&, std::string& error) {
    // Locate gives the reason in `error` when it finds no point, so this only passes the failure
    // on.
    const auto at = h.Locate(args, error);
    if (at) h.TapAt(*at);
    return at.has_value();
  };
  c["longpress"] = [](Harness& h, const auto& args, std::ostream&, std::string& error) {
    float s = 0;
    if (args.empty() || !RunnableSeconds(h, args[0], s, error))
      return error = error.empty() ? "expects SECONDS and a target" : error, false;
    // The first word was the time; all the others together name the target.
    const auto at = h.Locate({args.begin() + 1, args.end()}, error);
    if (at) h.LongPressAt(*at, s);
    return at.has_value();
  };
  c["pinch"] = [](Harness& h, const auto& args, std::ostream&, std::string& error) {
    float scale = 0, s = 0;
    if (args.size() < 2 || !ParseFloat(args[0], scale) || scale <= 0 || !RunnableSeconds(h, args[1], s, error))
      return error = error.empty() ? "expects SCALE (above 0) SECONDS [target]" : error, false;
    // The middle of the 1080 × 1920 reference screen, used when no target is named. A target that
    // cannot be found replaces it with none, so the pinch fails rather than landing in the middle.
    std::optional<Vector2> at = h.ToScreen(540, 960);
    if (args.size() > 2) at = h.Locate({args.begin() + 2, args.end()}, error);
    if (at) h.PinchAt(*at, scale, s);
    return at.has_value();
  };
  c["drag"] = [](Harness& h, const auto& args, std::ostream&, std::string& error) {
    std::vector<float> v;
    int fingers = 1;
    // Checked ahead of the rest so that a bad finger count gets its own message and not the
    // general usage text.
    if (args.size() == 6 && (!ParseInt(args[5], fingers) || fingers < 1 || fingers > kMaxFingers))
      return error = fmt::format("FINGERS is 1 to {}", kMaxFingers), false;
    // Hands over at most the first five words, leaving a sixth for FINGERS. The min keeps the
    // range inside `args` when there are fewer, and Floats then refuses the count.
    if (!Floats({args.begin(), args.begin() + std::min<long>(5, static_cast<long>(args.size()))}, 5, v, error) ||
        args.size() > 6)
      return error = "expects X1 Y1 X2 Y2 FRAMES [FINGERS]", false;
    // FRAMES is read as a float with the coordinates and loses its fraction in the cast below:
    // 10.7 runs 10. Below 1 is refused because a drag over 0 frames would send no move.
    if (v[4] < 1 || v[4] > static_cast<float>(Harness::kMaxFrames))
      return error = fmt::format("drag takes 1 to {} frames", Harness::kMaxFrames), false;
    h.Drag(v[0], v[1], v[2], v[3], static_cast<int>(v[4]), fingers);
    return true;
  };
  c["key"] = [](Harness& h, const auto& args, std::ostream&, std::string& error) {
    if (args.size() != 1 || args[0] != "back") return error = "only 'key back' is known", false;
    h.BackKey();
    return true;
  };
  c["focus"] = [](Harness& h, const auto& args, std::ostream&, std::string& error) {
    bool on = false;
    if (!OnOff(args, on, error)) return false;
    h.Focus(on);
    return true;
  };
  c["pause"] = [](Harness& h, const auto& args, std::ostream&, std::string& error) {
    bool on = false;
    if (!OnOff(args, on, error)) return false;
    h.Pause(on);
    return true;
  };
  c["quit"] = [](Harness& h, const auto&, std::ostream&, std::string&) {
    // Counts as a success; the harness remembers it, and quitRequested tells the host.
    h.Quit();
    return true;
  };
  c["wait"] = [](Harness& h, const auto& args, std::ostream&, std::string& error) {
    if (args.size() < 2 || args[0] != "until") return error = "expects 'until CONDITION [within SECONDS]'", false;
    std::vector<std::string> condition(args.begin() + 1, args.end());
    float bound = kDefaultWaitSeconds;
    // "within" counts only as the last word but one, so elsewhere it stays part of the condition.
    // "until panel UIMainPanel shown within 5" waits for "panel UIMainPanel shown" with a bound of
    // 5 s.
    if (condition.size() >= 2 && condition[condition.size() - 2] == "within") {
      // Must come before the resize below, which removes the word being read.
      if (!RunnableSeconds(h, condition.back(), bound, error)) return false;
      condition.resize(condition.size() - 2);
    }
    return h.WaitUntil(condition, bound, error);
  };
  // What the player must see at this point of the script: the run stops here when it
  // does not hold, without waiting.
  c["expect"] = [](Harness& h, const auto& args, std::ostream&, std::string& error) {
    if (args.empty()) return error = "expects a condition", false;
    std::string note;
    // Three outcomes: none when the words are malformed, with the reason in `note`; false when the
    // condition does not hold; true when it does. The first two both fail the command, with
    // different messages.
    const auto holds = h.Holds(args, note);
    if (!holds) return error = note, false;
    // The note on how things stand is added in brackets, but only when there is one.
    if (!*holds) error = fmt::format("\"{}\" does not hold{}", Join(args), note.empty() ? "" : " (" + note + ")");
    return *holds;
  };
  c["dump"] = [](Harness& h, const auto& args, std::ostream& out, std::string& error) {
    // Dump chooses between the labelled form, the registered dumps and the "dump NAME" commands
    // below.
    return Dump(args, out, h, error);
  };
  c["dump scene"] = [](Harness&, const auto& args, std::ostream& out, std::string& error) {
    // Extra words arrive here because Dump passes on all that follow the name; they are refused
    // rather than ignored.
    if (!args.empty()) return error = "dump scene takes no arguments", false;
    out << Harness::DumpScene();
    return true;
  };
  c["dump prefs"] = [](Harness&, const auto& args, std::ostream& out, std::string& error) {
    if (!args.empty()) return error = "dump prefs takes no arguments", false;
    out << Harness::DumpPrefs();
    return true;
  };
  // The window host draws; without a window there is nothing to take a picture of.
  c["screenshot"] = [](Harness&, const auto&, std::ostream&, std::string& error) {
    return error = "screenshots are taken by the window host (build/bin/temple --script)", false;
  };

  // All the words are joined into one path, and the reason for a miss comes from
  // ScreenPointOfObject.
  r.targets["world"] = [](Harness&, const std::vector<std::string>& words, std::string& error) {
    // The empty optional is spelt out because a lambda without a declared return type needs the
    // same type from each return, and std::nullopt has its own.
    if (words.empty()) return error = "expects the path of a world object", std::optional<Vector2>{};
    return Harness::ScreenPointOfObject(Join(words), error);
  };
}

}  // namespace engine::harness_detail
