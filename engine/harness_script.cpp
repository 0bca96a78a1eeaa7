// The harness's script language: lines of words, what the layers add to it, tap
// targets, and the conditions `wait until` waits for.
#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <istream>
#include <mutex>
#include <nlohmann/json.hpp>

#include "engine/harness.h"
#include "engine/harness_registry.h"

namespace engine {
namespace harness_detail {

Registry& Get() {
  // Built once, on first use, with the engine's own entries in place before a layer can add any; a
  // layer that reuses a name therefore replaces the built-in. The two functions must fill r and
  // not call Get(), which would enter this initialisation again.
  static Registry registry = [] {
    Registry r;
    AddBuiltIns(r);
    AddEngineDumpsAndConditions(r);
    return r;
  }();
  return registry;
}

// The end is clamped to the number of words, so the default npos means "to the last one", and an
// empty range gives an empty text.
std::string Join(const std::vector<std::string>& words, size_t from, size_t to) {
  std::string out;
  for (size_t i = from; i < std::min(to, words.size()); ++i) out += (i > from ? " " : "") + words[i];
  return out;
}

// The whole text has to be used up, so "1.5x" and "" fail. from_chars also reads "inf" and "nan",
// which isfinite turns away. After a failure out may still have changed, as "1.5x" leaves 1.5 in
// it.
bool ParseFloat(const std::string& s, float& out) {
  const auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && ptr == s.data() + s.size() && std::isfinite(out);
}

std::string Shortened(std::string_view word) {
  constexpr std::size_t kShown = 40;
  // The limit counts bytes, not characters, and the ellipsis comes on top of it.
  if (word.size() <= kShown) return std::string(word);
  // Cut at a character's first byte, so that no UTF-8 sequence is left half.
  std::size_t end = kShown;
  while (end > 0 && (static_cast<unsigned char>(word[end]) & 0xC0) == 0x80) --end;
  // With a two-byte character at bytes 39 and 40, byte 40 is a continuation, so end steps back to
  // 39 and the whole character is dropped.
  return std::string(word.substr(0, end)) + "…";
}

// A number too large for int fails instead of wrapping. Negative ones pass, so a caller that wants
// an index checks the sign itself.
bool ParseInt(const std::string& s, int& out) {
  const auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && ptr == s.data() + s.size();
}

}  // namespace harness_detail

using namespace harness_detail;

namespace {

// The words of a line: blanks part them, "double quotes" keep blanks (\" and \\ inside),
// and # outside quotes starts a comment. False on a quote left open.
bool SplitWords(std::string_view line, std::vector<std::string>& words, std::string& error) {
  size_t i = 0;
  while (i < line.size()) {
    if (std::isspace(static_cast<unsigned char>(line[i]))) {
      ++i;
      continue;
    }
    // Reached only where a word would start, so the # in a#b is part of the word and begins no
    // comment.
    if (line[i] == '#') break;
    std::string word;
    if (line[i] == '"') {
      for (++i; i < line.size() && line[i] != '"'; ++i) {
        // A backslash takes the next character as it is, whichever it is: \" gives a quote and \n
        // gives the letter n.
        if (line[i] == '\\' && i + 1 < line.size()) ++i;
        word += line[i];
      }
      if (i >= line.size()) return error = "a quote is not closed", false;
      // Steps over the closing quote, which ends the word: "a"b gives the two words a and b, and
      // "" gives one empty word.
      ++i;
    } else {
      while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i]))) word += line[i++];
    }
    words.push_back(std::move(word));
  }
  return true;
}

bool ParseDouble(std::string_view s, double& out) {
  const auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && ptr == s.data() + s.size() && std::isfinite(out);
}

// A number, or a text that is one (coin amounts are kept as decimal texts).
bool AsNumber(const nlohmann::json& value, double& out) {
  // A boolean is no number here and is compared as the text true or false.
  if (value.is_number()) return out = value.get<double>(), true;
  return value.is_string() && ParseDouble(value.get_ref<const std::string&>(), out);
}

// Compares a dumped value with a literal: numbers as numbers, anything else as text.
std::optional<bool> Compare(const nlohmann::json& value, const std::string& op, const std::string& literal,
                            std::string& error) {
  double v = 0, n = 0;
  if (AsNumber(value, v) && ParseDouble(literal, n)) {
    // The tolerance grows with the literal: 1e-6 up to a size of 1, but 1 for a literal of
    // 1000000. The ordering operators below compare exactly.
    if (op == "==") return std::fabs(v - n) <= 1e-6 * std::max(1.0, std::fabs(n));
    if (op == "!=") return std::fabs(v - n) > 1e-6 * std::max(1.0, std::fabs(n));
    if (op == "<") return v < n;
    if (op == "<=") return v <= n;
    if (op == ">") return v > n;
    // Only >= is left, since Term lets no operator through that is not in kOperators.
    return v >= n;
  }
  // No value instead of false, so that a wait ends here rather than running out its time.
  if (op != "==" && op != "!=") return error = op + " compares numbers; the value " + value.dump() + " is none", std::nullopt;
  // A string is taken without the quotes dump() would put round it; null, booleans, lists and
  // objects are compared in their JSON spelling.
  const std::string text = value.is_string() ? value.get<std::string>() : value.dump();
  // Equality is flipped for !=: two different texts give false == false, which is true.
  return (text == literal) == (op == "==");
}

// "record.monkDatas.3.state": a dump's value by field names and list positions; "length"
// after a list or object is its size.
const nlohmann::json* Walk(const nlohmann::json& from, std::string_view path, nlohmann::json& scratch) {
  // The result points into from or into scratch, so both must outlive its use.
  const nlohmann::json* at = &from;
  while (!path.empty()) {
    const size_t dot = path.find('.');
    const std::string part(path.substr(0, dot));
    path = dot == std::string_view::npos ? std::string_view{} : path.substr(dot + 1);
    int index = -1;
    // A real field goes first, so an object's own "length" field wins over its size. The contains
    // check is needed because [] on a const object must not be given a missing key.
    if (at->is_object() && at->contains(part)) {
      at = &(*at)[part];
    } else if (at->is_array() && ParseInt(part, index) && index >= 0 && static_cast<size_t>(index) < at->size()) {
      at = &(*at)[static_cast<size_t>(index)];
    } else if (part == "length" && path.empty() && (at->is_array() || at->is_object())) {
      scratch = at->size();
      return &scratch;
    } else {
      return nullptr;
    }
  }
  return at;
}

constexpr std::string_view kOperators[] = {"==", "!=", "<=", ">=", "<", ">"};
// Each `not` and each nested `call` is a level of recursion: bounded, a runaway script
// is refused before it takes the memory or the stack.
constexpr std::size_t kMaxConditionWords = 200;
constexpr std::size_t kMaxCallDepth = 64;

// There are three answers: true, false for what may still become true, and no value for a
// condition that waiting cannot mend. The note explains the answer in each case where there is
// something to tell.
std::optional<bool> Term(const std::vector<std::string>& words, std::string& note) {
  if (words.empty()) return note = "a condition is missing", std::nullopt;
  if (words[0] == "not") {
    std::string inner;
    const auto holds = Term({words.begin() + 1, words.end()}, inner);
    // A malformed inner term stays malformed and is not negated. A false one is, so "not" before a
    // comparison holds while the value compared is not there.
    if (!holds) return note = inner, std::nullopt;
    note = inner.empty() ? "" : "not: " + inner;
    return !*holds;
  }
  // Three words with an operator in the middle are a comparison, even if the first is also a
  // condition's keyword. A literal with blanks has to be quoted to count as one word.
  if (words.size() == 3 && std::find(std::begin(kOperators), std::end(kOperators), words[1]) != std::end(kOperators)) {
    // Told before any value is read, which may not be there yet: waiting would not mend it.
    if (double literal = 0; words[1] != "==" && words[1] != "!=" && !ParseDouble(words[2], literal))
      return note = words[1] + " compares numbers; '" + Shortened(words[2]) + "' is none", std::nullopt;
    const std::string& path = words[0];
    const size_t dot = path.find('.');
    // "clock.frameCount" asks the dump "clock" and walks on with "frameCount"; without a dot the
    // whole document is compared.
    const auto dump = Get().dumps.find(path.substr(0, dot));
    if (dump == Get().dumps.end()) return note = "no dump '" + path.substr(0, dot) + "'", std::nullopt;
    nlohmann::json document;
    try {
      // A dump that throws may work a few frames later, so the failure counts as false and its
      // text goes into the note.
      document = dump->second.json();
    } catch (const std::exception& e) {
      note = path.substr(0, dot) + " cannot be read now: " + e.what();
      return false;
    }
    nlohmann::json scratch;
    const nlohmann::json* value =
        dot == std::string::npos ? &document : Walk(document, std::string_view(path).substr(dot + 1), scratch);
    if (!value) {
      note = path + " is not there";
      return false;
    }
    note = path + " is " + value->dump();
    // A number not filled in yet (null) may be before long: waited for, as one not there.
    if (value->is_null() && words[1] != "==" && words[1] != "!=") return false;
    std::string error;
    const auto result = Compare(*value, words[1], words[2], error);
    // What is wrong with the comparison replaces the note about the current value.
    if (!result) note = error;
    return result;
  }
  const auto condition = Get().conditions.find(words[0]);
  if (condition == Get().conditions.end()) return note = "unknown condition '" + words[0] + "'", std::nullopt;
  // The condition gets the words after its keyword, as commands and targets do.
  return condition->second({words.begin() + 1, words.end()}, note);
}

std::mutex runningLineMutex;
std::string runningLine;

void SetRunningLine(std::string line) {
  const std::lock_guard lock(runningLineMutex);
  runningLine = std::move(line);
}

}  // namespace

std::string Harness::RunningLine() {
  // The copy is made while the lock is held, so a reader on another thread cannot meet a line that
  // is being replaced.
  const std::lock_guard lock(runningLineMutex);
  return runningLine;
}

void Harness::AddCommand(const std::string& name, Command command) { Get().commands[name] = std::move(command); }
void Harness::AddTarget(const std::string& keyword, Target target) { Get().targets[keyword] = std::move(target); }
void Harness::AddCondition(const std::string& keyword, Condition condition) {
  Get().conditions[keyword] = std::move(condition);
}
void Harness::AddDump(const std::string& name, Dump dump, std::function<std::string()> text) {
  Get().dumps[name] = {std::move(dump), std::move(text)};
}

std::optional<Vector2> Harness::Locate(const std::vector<std::string>& words, std::string& error) {
  float x = 0, y = 0;
  // Both words must be numbers; otherwise a two-word target such as a keyword and a name gets its
  // turn below.
  if (words.size() == 2 && ParseFloat(words[0], x) && ParseFloat(words[1], y)) return ToScreen(x, y);
  if (words.empty()) return error = "expects X Y or a target", std::nullopt;
  const auto target = Get().targets.find(words[0]);
  if (target == Get().targets.end()) {
    std::string known;
    for (const auto& [keyword, t] : Get().targets) known += ", " + keyword + " ...";
    return error = "expects X Y" + known + ", not '" + Join(words) + "'", std::nullopt;
  }
  return target->second(*this, {words.begin() + 1, words.end()}, error);
}

std::optional<bool> Harness::Holds(const std::vector<std::string>& words, std::string& note) {
  // Terms joined by "and" all hold; the note is that of the first that does not.
  if (words.size() > kMaxConditionWords)
    return note = fmt::format("a condition has at most {} words, not {}", kMaxConditionWords, words.size()), std::nullopt;
  bool all = true;
  std::string first;
  // Running up to and including words.size() lets Term see the empty term of an empty condition or
  // after a trailing "and", and refuse it. For the single word "a", end is 1 and start becomes 2,
  // which ends the loop.
  for (size_t start = 0; start <= words.size();) {
    const size_t end = std::find(words.begin() + static_cast<long>(start), words.end(), "and") - words.begin();
    std::string termNote;
    const auto holds = Term({words.begin() + static_cast<long>(start), words.begin() + static_cast<long>(end)}, termNote);
    if (!holds) return note = termNote, std::nullopt;
    // The loop goes on after a false term, so a malformed one further along is still reported.
    if (!*holds && all) {
      all = false;
      first = termNote;
    }
    start = end + 1;
  }
  note = first;
  return all;
}

bool Harness::WaitUntil(const std::vector<std::string>& condition, float gameSeconds, std::string& error) {
  std::string note;
  // A malformed condition fails here, before any frame is run.
  if (!Holds(condition, note)) return error = note, false;
  const int frames = FramesFor(gameSeconds);
  // A term that turns out malformed once its value can be read (a text against a number)
  // ends the wait there and then.
  for (int i = 0; i <= frames; ++i) {
    const auto holds = Holds(condition, note);
    if (!holds) return error = note, false;
    if (*holds) return true;
    // With 3 frames the condition is checked four times, before the first frame and after each;
    // leaving here on the last round keeps a fourth frame from running.
    if (i == frames || quit_) break;
    Frames(1);
  }
  // The note is from the latest check, so the message shows the value as it stood at the end.
  error = fmt::format("\"{}\" still does not hold after {:g} s{}", Join(condition), gameSeconds,
                      note.empty() ? "" : " (" + note + ")");
  return false;
}

bool Harness::RunLines(std::istream& script, const std::string& source, const std::filesystem::path& folder,
                       std::ostream& out, std::string& error) {
  std::string line;
  for (int number = 1; std::getline(script, line); ++number) {
    std::vector<std::string> words;
    std::string why;
    const std::string where = source.empty() ? fmt::format("line {}", number) : fmt::format("{}:{}", source, number);
    if (!SplitWords(line, words, why)) return error = where + ": " + why, false;
    // Blank lines and comments are passed over before the check on quit_, so they may follow a
    // quit.
    if (words.empty()) continue;
    if (quit_) return error = fmt::format("{}: '{}' after quit", where, words[0]), false;
    if (words[0] == "call") {
      if (words.size() != 2) return error = where + ": call: expects one script file", false;
      // A relative name is looked up beside the calling script; an absolute one replaces the
      // folder. Each level puts its own place in front of the error, so the message reads as the
      // chain of calls.
      if (!RunScriptFile(folder / words[1], out, why)) return error = where + ": call " + words[1] + ": " + why, false;
      continue;
    }
    const auto it = Get().commands.find(words[0]);
    if (it == Get().commands.end())
      return error = fmt::format("{}: unknown command '{}'", where, Shortened(words[0])), false;
    SetRunningLine(where + ": " + Shortened(Join(words)));
    const bool ran = it->second(*this, {words.begin() + 1, words.end()}, out, why);
    // Cleared before the result is looked at, so a failed command does not stay behind as the
    // running line.
    SetRunningLine("");
    if (!ran) return error = fmt::format("{}: {}: {}", where, words[0], why), false;
  }
  return true;
}

bool Harness::RunScript(std::istream& script, std::ostream& out, std::string& error) {
  return RunLines(script, "", std::filesystem::current_path(), out, error);
}

bool Harness::RunScriptFile(const std::filesystem::path& file, std::ostream& out, std::string& error) {
  std::error_code ec;
  // Different spellings of one file, such as a/../b and b, have to compare equal for the check
  // below.
  const std::filesystem::path canonical = std::filesystem::weakly_canonical(file, ec);
  // calls_ holds only the scripts now running, so a script may be called twice in a row but not
  // from within itself.
  if (std::find(calls_.begin(), calls_.end(), canonical) != calls_.end())
    return error = file.string() + " calls itself", false;
  if (calls_.size() >= kMaxCallDepth)
    return error = fmt::format("calls nest at most {} scripts deep", kMaxCallDepth), false;
  std::ifstream in(file);
  // Opening a directory as a stream can succeed on some platforms, so that is checked separately.
  if (!in || std::filesystem::is_directory(file, ec)) return error = "cannot read " + file.string(), false;
  calls_.push_back(canonical);
  const bool ok = RunLines(in, file.string(), file.parent_path(), out, error);
  calls_.pop_back();
  return ok;
}

}  // namespace engine
