/*
 * Serves files from memory over httplib and spoils chosen answers on demand. Each GET is recorded,
 * shown to the hook, matched with a fault and a file, and then answered by status, date or range;
 * the body is sent later through a provider that applies the drop, chunk and pace faults. The
 * test's thread and the server's threads share the maps, the hook and the request list under
 * mutex_. Waiting handlers sleep on stopped_, so the destructor can wake them before it joins the
 * thread.
 */
#include "tests/support/static_file_server.h"

#include <httplib.h>

#include <charconv>
#include <ctime>
#include <stdexcept>

#include "tests/support/serve_on_loopback.h"

namespace test_support {

namespace {

// The largest piece written in one step; pace and a server stop take effect between pieces.
constexpr std::size_t kPiece = 16 * 1024;

struct Range {
  std::size_t first = 0;
  std::optional<std::size_t> last;
};

// "bytes=N-" or "bytes=N-M"; none for anything else.
std::optional<Range> ParseRange(const std::string& header) {
  if (!header.starts_with("bytes=")) return std::nullopt;
  const std::string_view spec = std::string_view(header).substr(6);
  const auto dash = spec.find('-');
  // A dash in front, as in "bytes=-500", is not supported and counts as no range, so the whole
  // file is sent.
  if (dash == std::string_view::npos || dash == 0) return std::nullopt;
  Range range;
  if (std::from_chars(spec.data(), spec.data() + dash, range.first).ec != std::errc{}) return std::nullopt;
  // "bytes=100-" leaves last unset, meaning up to the end of the file; "bytes=100-199" sets it to
  // 199.
  if (dash + 1 < spec.size()) {
    std::size_t last = 0;
    if (std::from_chars(spec.data() + dash + 1, spec.data() + spec.size(), last).ec != std::errc{}) return std::nullopt;
    range.last = last;
  }
  return range;
}

ReceivedRequest Record(const httplib::Request& req) {
  ReceivedRequest record;
  record.method = req.method;
  record.path = req.path;
  for (const auto& [name, value] : req.headers) record.headers.emplace(name, value);
  return record;
}

}  // namespace

// Works in whole seconds of UTC, so time 0 gives "Thu, 01 Jan 1970 00:00:00 GMT". The handler
// compares dates as this exact text.
std::string StaticFileServer::HttpDate(Clock::time_point when) {
  const std::time_t t = Clock::to_time_t(when);
  std::tm utc{};
  gmtime_r(&t, &utc);
  char text[64];
  std::strftime(text, sizeof text, "%a, %d %b %Y %H:%M:%S GMT", &utc);
  return text;
}

StaticFileServer::StaticFileServer() : server_(std::make_unique<httplib::Server>()) {
  // Every request gets a connection of its own, so a dropped one affects no later request.
  server_->set_keep_alive_max_count(1);
  server_->Get(".*", [this](const httplib::Request& req, httplib::Response& res) {
    // The server would otherwise cut every answer down to a requested range itself,
    // also the whole file an If-Range mismatch calls for; the ranges are answered here.
    const_cast<httplib::Request&>(req).ranges.clear();
    const ReceivedRequest record = Record(req);
    std::function<void(const ReceivedRequest&)> hook;
    {
      // The hook is copied and then run without the lock, so it may call Publish, Fault or
      // Received without a deadlock. As it runs before the lookups below, what it changes already
      // counts for this request.
      std::lock_guard lock(mutex_);
      received_.push_back(record);
      hook = hook_;
    }
    if (hook) hook(record);

    FileFault fault;
    std::optional<Served> file;
    {
      std::lock_guard lock(mutex_);
      if (auto found = faults_.find(req.path); found != faults_.end()) {
        // Copied before the count goes down, because erase destroys the entry. With times = 1 this
        // request still gets the fault and the next one does not; -1 is never counted down.
        fault = found->second;
        if (found->second.times > 0 && --found->second.times == 0) faults_.erase(found);
      }
      // A copy, so a later Publish or Remove does not change an answer under way.
      if (auto found = files_.find(req.path); found != files_.end()) file = found->second;
    }
    if (!Hold(fault.holdHead, fault.holdForever)) return;
    if (fault.status != 0) {
      res.status = fault.status;
      res.set_content("fault " + std::to_string(fault.status), "text/plain");
      return;
    }
    if (!file) {
      res.status = 404;
      res.set_content("no such file", "text/plain");
      return;
    }
    const std::string lastModified = HttpDate(file->lastModified);
    res.set_header("Last-Modified", lastModified);
    res.set_header("Accept-Ranges", "bytes");
    const std::size_t size = file->bytes.size();
    // An empty file has no last byte, and size - 1 would wrap around.
    std::size_t first = 0, last = size == 0 ? 0 : size - 1;
    res.status = 200;
    const auto range = req.has_header("Range") ? ParseRange(req.get_header_value("Range")) : std::nullopt;
    const bool rangeHolds = !req.has_header("If-Range") || req.get_header_value("If-Range") == lastModified;
    if (range && rangeHolds) {
      // For an empty file every range ends here, since first is at least 0.
      if (range->first >= size) {
        res.status = 416;
        res.set_header("Content-Range", "bytes */" + std::to_string(size));
        return;
      }
      first = range->first;
      // An end past the file is cut back: "bytes=900-2000" on 1000 bytes gives 900 to 999, a
      // length of 100.
      last = std::min(range->last.value_or(size - 1), size - 1);
      res.status = 206;
      res.set_header("Content-Range",
                     "bytes " + std::to_string(first) + "-" + std::to_string(last) + "/" + std::to_string(size));
    } else if (!range && req.has_header("If-Modified-Since") && req.get_header_value("If-Modified-Since") == lastModified) {
      res.status = 304;
      return;
    }
    const std::size_t length = size == 0 ? 0 : last - first + 1;
    if (length == 0 && !fault.chunked) {
      res.set_header("Content-Length", "0");
      return;
    }
    // The provider runs after this handler has returned, so its copies share ownership of the
    // body.
    auto body = std::make_shared<std::string>(file->bytes.substr(first, length));
    // Sends the piece at offset, which counts from the start of this answer's body and not of the
    // file. Returning false makes httplib close the connection. With 1000 bytes and dropAfter 600,
    // the first call writes 600 and the second, at offset 600, returns false, so the client is
    // left 400 bytes short.
    const auto provide = [this, body, fault](std::size_t offset, httplib::DataSink& sink) {
      std::size_t end = std::min(body->size(), offset + kPiece);
      if (fault.dropAfter) {
        if (offset >= *fault.dropAfter) return false;
        end = std::min(end, *fault.dropAfter);
      }
      if (end > offset && !sink.write(body->data() + offset, end - offset)) return false;
      if (fault.pace.count() > 0 && !Pause(fault.pace)) return false;
      // A chunked body has no length to reach, so done() is what ends it, also when the body is
      // empty.
      if (end >= body->size() && fault.chunked) sink.done();
      return true;
    };
    if (fault.chunked) {
      res.set_chunked_content_provider("application/octet-stream",
                                       [provide](std::size_t offset, httplib::DataSink& sink) { return provide(offset, sink); });
    } else {
      res.set_content_provider(length, "application/octet-stream",
                               [provide](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                 return provide(offset, sink);
                               });
    }
  });
  port_ = ServeOnLoopback(*server_, thread_, "static file server");
}

StaticFileServer::~StaticFileServer() {
  {
    // Set under the lock so that a handler cannot test stopping_, miss the notify and sleep on.
    // Handlers must be woken before the join, or a holdForever request would block it.
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  stopped_.notify_all();
  server_->stop();
  thread_.join();
}

std::string StaticFileServer::BaseUrl() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }

void StaticFileServer::Publish(const std::string& path, std::string bytes, Clock::time_point lastModified) {
  std::lock_guard lock(mutex_);
  files_[path] = Served{std::move(bytes), lastModified};
}

void StaticFileServer::Remove(const std::string& path) {
  std::lock_guard lock(mutex_);
  files_.erase(path);
}

void StaticFileServer::Fault(const std::string& path, FileFault fault) {
  std::lock_guard lock(mutex_);
  faults_[path] = fault;
}

void StaticFileServer::Heal(const std::string& path) {
  std::lock_guard lock(mutex_);
  faults_.erase(path);
}

void StaticFileServer::OnRequest(std::function<void(const ReceivedRequest&)> hook) {
  std::lock_guard lock(mutex_);
  hook_ = std::move(hook);
}

std::vector<ReceivedRequest> StaticFileServer::Received() const {
  std::lock_guard lock(mutex_);
  return received_;
}

std::vector<ReceivedRequest> StaticFileServer::ReceivedFor(const std::string& path) const {
  std::vector<ReceivedRequest> matching;
  // Received returns a copy, so the loop runs without the lock.
  for (const auto& request : Received())
    if (request.path == path) matching.push_back(request);
  return matching;
}

// Returns true when the delay has passed and false when the server is stopping, in which case the
// caller gives up its answer. The wait releases mutex_, so other requests and the test go on
// meanwhile.
bool StaticFileServer::Hold(std::chrono::milliseconds delay, bool forever) {
  std::unique_lock lock(mutex_);
  if (forever) {
    stopped_.wait(lock, [this] { return stopping_; });
    return false;
  }
  return !stopped_.wait_for(lock, delay, [this] { return stopping_; });
}

bool StaticFileServer::Pause(std::chrono::milliseconds delay) { return Hold(delay, false); }

}  // namespace test_support
