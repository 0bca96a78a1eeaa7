/*
 * Turns container bytes into an index plus files, and back. Read copies the zip entries into a
 * map, parses the index out of it, then moves out just the listed files, so unlisted ones are
 * dropped. The index helpers throw on bad data and Read turns that into its error text; ReadEntry
 * reports through its result and error instead. Write builds the archive in memory and gives an
 * empty string when the archive cannot be opened, closed or read back.
 */
#include "content/container/container_format.h"

#include <zip.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <unordered_set>

#include "content/file/resolve_under.h"

namespace container_format {

namespace {

// A fixed time for every entry, so that the same files always make the same bytes.
constexpr time_t kEntryTime = 315532800;  // 1980-01-01

// Discarding rather than closing fits an archive opened read-only: there is nothing to write back.
struct ZipCloser {
  void operator()(zip_t* archive) const { zip_discard(archive); }
};
struct EntryCloser {
  void operator()(zip_file_t* file) const { zip_fclose(file); }
};

bool IsHex32(const std::string& text) {
  if (text.size() != 32) return false;
  for (char c : text)
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  return true;
}

// A missing key gives an empty list, while a wrong type throws, which Read reports as a damaged
// index.
std::vector<std::string> Texts(const nlohmann::json& object, const char* key) {
  std::vector<std::string> texts;
  const auto at = object.find(key);
  if (at == object.end()) return texts;
  if (!at->is_array()) throw std::invalid_argument(std::string(key) + " is no list");
  for (const auto& item : *at) {
    if (!item.is_string()) throw std::invalid_argument(std::string(key) + " holds a value that is no text");
    texts.push_back(item.get<std::string>());
  }
  return texts;
}

Index ParseIndex(const std::string& text) {
  const nlohmann::json json = nlohmann::json::parse(text);
  if (!json.is_object()) throw std::invalid_argument("the index is no object");
  // A missing format reads as 0, which differs from kFormatVersion, so an index without one is
  // refused too.
  if (json.value("format", 0) != kFormatVersion) throw std::invalid_argument("unknown format");
  Index index;
  index.name = json.at("name").get<std::string>();
  if (index.name.empty()) throw std::invalid_argument("the index names no container");
  index.assets = Texts(json, "assets");
  index.scenes = Texts(json, "scenes");
  if (const auto main = json.find("main"); main != json.end()) index.main = main->get<std::string>();
  // An absent key leaves index.manifest unset, whereas an empty list sets it to an empty vector;
  // Write keeps the same difference.
  if (const auto manifest = json.find("manifest"); manifest != json.end()) {
    if (!manifest->is_array()) throw std::invalid_argument("the manifest is no list");
    std::vector<ManifestEntry> entries;
    for (const auto& item : *manifest) {
      ManifestEntry entry{item.at("name").get<std::string>(), item.at("hash").get<std::string>(), Texts(item, "dependencies")};
      if (entry.name.empty() || !IsHex32(entry.hash)) throw std::invalid_argument("a manifest entry is malformed");
      entries.push_back(std::move(entry));
    }
    index.manifest = std::move(entries);
  }
  return index;
}

// The whole entry, checked against its stated size; libzip checks the CRC at the end.
bool ReadEntry(zip_t* archive, zip_uint64_t at, std::string& bytes, std::string& error) {
  zip_stat_t stat;
  zip_stat_init(&stat);
  if (zip_stat_index(archive, at, 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE)) {
    error = "an entry has no size";
    return false;
  }
  std::unique_ptr<zip_file_t, EntryCloser> file(zip_fopen_index(archive, at, 0));
  if (!file) {
    error = std::string("an entry cannot be opened: ") + zip_strerror(archive);
    return false;
  }
  bytes.clear();
  char buffer[16384];
  for (;;) {
    const zip_int64_t got = zip_fread(file.get(), buffer, sizeof buffer);
    if (got < 0) {
      error = std::string("an entry is damaged: ") + zip_file_strerror(file.get());
      return false;
    }
    // Reading on until 0, even once the stated size is reached, is what brings libzip to the end
    // of the data, where it compares the CRC.
    if (got == 0) break;
    // Tested before the append, so bytes cannot grow past the stated size: with 20000 stated, a
    // first read of 16384 is taken and a second of 4000 fails, as 20384 is more.
    if (bytes.size() + static_cast<std::size_t>(got) > stat.size) {
      error = "an entry holds more than it states";
      return false;
    }
    bytes.append(buffer, static_cast<std::size_t>(got));
  }
  if (bytes.size() != stat.size) {
    error = "an entry holds less than it states";
    return false;
  }
  return true;
}

}  // namespace

std::string LowerCase(std::string_view text) {
  std::string lower(text);
  for (char& c : lower)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return lower;
}

std::optional<Contents> Read(std::string_view bytes, std::string& error) {
  zip_error_t zipError;
  zip_error_init(&zipError);
  // The buffer is not copied, and the 0 leaves freeing it to the caller, so bytes has to stay
  // valid while the archive is open; the archive is closed again before Read returns.
  zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &zipError);
  if (!source) {
    error = zip_error_strerror(&zipError);
    zip_error_fini(&zipError);
    return std::nullopt;
  }
  std::unique_ptr<zip_t, ZipCloser> archive(zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &zipError));
  if (!archive) {
    error = std::string("not a container: ") + zip_error_strerror(&zipError);
    // A failed open leaves the source with the caller. After a successful one the archive owns it
    // and it must not be freed here.
    zip_source_free(source);
    zip_error_fini(&zipError);
    return std::nullopt;
  }
  zip_error_fini(&zipError);

  std::unordered_map<std::string, std::string> entries;
  const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
  for (zip_int64_t i = 0; i < count; ++i) {
    const char* raw = zip_get_name(archive.get(), static_cast<zip_uint64_t>(i), ZIP_FL_ENC_RAW);
    const std::string name = raw ? raw : "";
    if (!IsSafeRelativeName(name) || name.back() == '/') {
      error = "an entry name leaves the container: \"" + name + "\"";
      return std::nullopt;
    }
    std::string data;
    if (!ReadEntry(archive.get(), static_cast<zip_uint64_t>(i), data, error)) return std::nullopt;
    if (!entries.emplace(name, std::move(data)).second) {
      error = "an entry repeats: " + name;
      return std::nullopt;
    }
  }

  const auto indexEntry = entries.find(std::string(kIndexEntry));
  if (indexEntry == entries.end()) {
    error = "the container has no index";
    return std::nullopt;
  }
  Contents contents;
  try {
    contents.index = ParseIndex(indexEntry->second);
  } catch (const std::exception& failure) {
    error = std::string("the index is damaged: ") + failure.what();
    return std::nullopt;
  }
  // Looks up the path in its exact case but stores it under lower case. The entry is erased once
  // taken, so a path listed twice, or as both asset and scene, fails the second time and is
  // reported as lacking.
  const auto take = [&](const std::string& path) {
    const auto found = entries.find(std::string(kFilesPrefix) + path);
    if (found == entries.end()) return false;
    contents.files[LowerCase(path)] = std::move(found->second);
    entries.erase(found);
    return true;
  };
  for (const auto* list : {&contents.index.assets, &contents.index.scenes})
    for (const std::string& path : *list)
      if (!IsSafeRelativeName(path) || !take(path)) {
        error = "the index lists a file the container lacks: " + path;
        return std::nullopt;
      }
  return contents;
}

std::string Write(const Index& index, const std::vector<File>& files) {
  nlohmann::json json{{"format", kFormatVersion}, {"name", index.name}, {"assets", index.assets}, {"scenes", index.scenes}};
  if (!index.main.empty()) json["main"] = index.main;
  if (index.manifest) {
    nlohmann::json entries = nlohmann::json::array();
    for (const ManifestEntry& entry : *index.manifest)
      entries.push_back({{"name", entry.name}, {"hash", entry.hash}, {"dependencies", entry.dependencies}});
    json["manifest"] = std::move(entries);
  }
  // The default JSON object keeps its keys sorted, so the text does not depend on the order in
  // which they were set.
  const std::string indexText = json.dump(1);

  zip_error_t zipError;
  zip_error_init(&zipError);
  zip_source_t* target = zip_source_buffer_create(nullptr, 0, 0, &zipError);
  zip_t* archive = zip_open_from_source(target, ZIP_TRUNCATE, &zipError);
  zip_error_fini(&zipError);
  if (!archive) {
    zip_source_free(target);
    return {};
  }
  // Closing or discarding the archive gives up its reference to target; this extra one keeps the
  // buffer alive so that the finished bytes can be read from it below.
  zip_source_keep(target);
  // zip_source_buffer does not copy the data, and libzip reads it as late as zip_close, so
  // indexText and files must stay unchanged until then.
  const auto add = [&](const std::string& name, const std::string& data) {
    zip_source_t* source = zip_source_buffer(archive, data.data(), data.size(), 0);
    const zip_int64_t at = source ? zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8) : -1;
    if (at < 0) {
      zip_source_free(source);
      return;
    }
    zip_file_set_mtime(archive, static_cast<zip_uint64_t>(at), kEntryTime, 0);
  };
  add(std::string(kIndexEntry), indexText);
  for (const File& file : files) add(std::string(kFilesPrefix) + file.path, file.bytes);
  std::string bytes;
  // A failed zip_close leaves the archive open, so it still has to be discarded.
  if (zip_close(archive) != 0) {
    zip_discard(archive);
  } else if (zip_source_open(target) == 0) {
    // The size is found by seeking to the end, and the seek back to 0 has to come before the read.
    // A short read gives the empty result instead of part of an archive.
    zip_source_seek(target, 0, SEEK_END);
    const zip_int64_t size = zip_source_tell(target);
    zip_source_seek(target, 0, SEEK_SET);
    if (size > 0) {
      bytes.resize(static_cast<std::size_t>(size));
      if (zip_source_read(target, bytes.data(), static_cast<zip_uint64_t>(size)) != size) bytes.clear();
    }
    zip_source_close(target);
  }
  zip_source_free(target);
  return bytes;
}

}  // namespace container_format
