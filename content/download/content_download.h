#pragma once
// The temporary side of one download: "<target>.download" beside the target, holding the
// body bytes received so far and, after a failed read, a trailer of 32 decimal digits
// with the server's last-modified time in ticks (100 ns units since 0001-01-01), so that
// the next attempt can ask whether the file is unchanged and go on from there. Used only
// under its download's lock.
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class ContentDownload {
 public:
  enum class ContentStateEnum { Downloading = 0, Canceling = 1, Completed = 2, Failed = 3 };
  using TimePoint = std::chrono::system_clock::time_point;

  static constexpr int BUFFER_SIZE = 1024;
  static constexpr int FILE_LAST_MODIFIED_SIZE = 32;
  static inline const std::string TEMP_EXTENSION_NAME = ".download";

  // The trailer of a time, and back; none for text that is no 32-digit tick count.
  static std::string TrailerOf(TimePoint time);
  static std::optional<TimePoint> TimeOfTrailer(std::string_view trailer);

  explicit ContentDownload(std::string fileFullName);
  ~ContentDownload();
  ContentDownload(const ContentDownload&) = delete;
  ContentDownload& operator=(const ContentDownload&) = delete;

  const std::string fileFullName;
  const std::string tempFileFullName;
  // Read back from a kept file's trailer; none when nothing is kept.
  std::optional<TimePoint> lastModified;
  std::int64_t lastTimeCompletedLength = 0;  // the kept length
  ContentStateEnum state = ContentStateEnum::Downloading;

  // Opens or creates the temporary file (see the download); false when there is none.
  bool OpenFile(bool isNew, bool failedRetry);
  bool hasFile() const { return fd_ >= 0; }
  // Nothing kept any more: the file emptied, the kept length 0.
  bool Restart();
  // Drops the trailer before a ranged answer is appended.
  bool CutToKept();

  // An answer is being written into the file; its last-modified time goes into the
  // trailer should the read fail.
  void Attach(std::optional<TimePoint> responseLastModified);
  bool attached() const { return attached_; }

  // Appends body bytes; 0, or the errno of the failed write.
  int Write(std::string_view bytes);
  std::int64_t position() const { return position_; }

  // Ends the file after a failure. With an answer attached the trailer goes after the
  // last byte received (the file is deleted when even that cannot be written); with none
  // the file is kept as it was when `keepUnattached`, deleted otherwise.
  void CloseFailed(bool keepUnattached);
  // Ends the file after the whole body. The temporary file takes the target's name only
  // when it holds what was expected (expectedLength 0: anything but nothing); otherwise
  // it is deleted and an existing target stays. Answers what the end check found.
  enum class Finish { Completed, FileMissing, UnmatchedLength };
  Finish CloseCompleted(std::int64_t expectedLength);

 private:
  void CloseFd();
  void RemoveTemp();

  int fd_ = -1;
  std::int64_t position_ = 0;
  bool attached_ = false;
  std::optional<TimePoint> responseLastModified_;
};
