#include "platform/analytics/fendrake_event_text.h"

#include <fmt/format.h>

#include "platform/analytics/json_quote.h"

namespace {

class ObjectWriter {
 public:
  explicit ObjectWriter(std::string& out) : out_(out) { out_ += '{'; }
  ~ObjectWriter() { out_ += '}'; }
  ObjectWriter(const ObjectWriter&) = delete;
  ObjectWriter& operator=(const ObjectWriter&) = delete;

  void Quoted(std::string_view key, std::string_view value) {
    Key(key);
    AppendJsonQuoted(out_, value);
  }
  void Bare(std::string_view key, long long value) {
    Key(key);
    out_ += std::to_string(value);
  }
  std::string& Open(std::string_view key) {
    Key(key);
    return out_;
  }

 private:
  void Key(std::string_view key) {
    if (!first_) out_ += ',';
    first_ = false;
    AppendJsonQuoted(out_, key);
    out_ += ':';
  }

  std::string& out_;
  bool first_ = true;
};

void WriteProps(std::string& out, const FendrakeDeviceFacts& facts) {
  ObjectWriter props(out);
  props.Quoted("$os", facts.os);
  props.Quoted("$device_name", facts.deviceName);
  props.Quoted("$device_model", facts.deviceModel);
  props.Quoted("$cpu_type", facts.cpuType);
  props.Bare("$memory", facts.memoryMb);
  props.Quoted("$gpu_name", facts.gpuName);
  props.Bare("$gpu_memory", facts.gpuMemoryMb);
  props.Quoted("$gpu_type", facts.gpuType);
  props.Quoted("$gpu_version", facts.gpuVersion);
  props.Quoted("$language", facts.language);
  props.Bare("$screen_width", facts.screenWidth);
  props.Bare("$screen_height", facts.screenHeight);
}

const std::string& Param(const std::vector<FendrakeValue>& params, std::size_t index) {
  static const std::string empty;
  return index < params.size() ? params[index].text() : empty;
}

}  // namespace

std::string FendrakeEventText(std::string_view action, const std::vector<FendrakeValue>& params,
                              const FendrakeEventStamp& stamp, const FendrakeDeviceFacts* installFacts) {
  std::string out;
  {
    ObjectWriter event(out);
    event.Quoted("$action", action);
    event.Bare("$time", stamp.unixTime);
    event.Bare("$seq", stamp.seq);
    event.Quoted("$network_type", stamp.wifi ? "WIFI" : "4G");
    event.Quoted("$app_version", stamp.appVersion);
    event.Quoted("$conf_version", stamp.confVersion);
    if (action == "$pay") {
      event.Quoted("$revenue", Param(params, 0));
      event.Quoted("$currency", Param(params, 1));
      event.Quoted("$product_id", Param(params, 2));
      event.Quoted("$product_type", Param(params, 3));
      if (Param(params, 1) == "USD") event.Quoted("$revenue_usd", Param(params, 0));
    } else {
      for (std::size_t i = 0; i < params.size(); ++i) event.Quoted(fmt::format("v{}", i + 1), params[i].text());
    }
    if (installFacts) WriteProps(event.Open("$props"), *installFacts);
    event.Bare("level", stamp.level);
  }
  return out;
}
