#pragma once
// A small file system of the test's own (a tmpfs mounted on a fresh folder) to run the
// store on a disk that fills up or turns read-only for real. Mounting needs the right to
// (root, where the machine allows it); without it available() is false and the test falls
// back to an injected fault.
#include <cstddef>
#include <filesystem>
#include <string>

namespace test_support {

class SmallFileSystem {
 public:
  explicit SmallFileSystem(std::size_t bytes);
  ~SmallFileSystem();
  SmallFileSystem(const SmallFileSystem&) = delete;
  SmallFileSystem& operator=(const SmallFileSystem&) = delete;

  bool available() const { return mounted_; }
  const std::filesystem::path& path() const { return path_; }
  // Fills all but about `leave` bytes with a file of its own; Free removes it.
  void Fill(std::size_t leave = 0);
  void Free();
  bool SetReadOnly(bool readOnly);

 private:
  std::filesystem::path path_;
  std::string options_;
  bool mounted_ = false;
};

}  // namespace test_support
