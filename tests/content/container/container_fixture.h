/*
 * Builds archives in memory and returns them as byte strings, so tests can load, publish or damage
 * them without touching the disk. RawZip talks to libzip directly and takes names as given,
 * SampleContainer fills an index and goes through the format's writer, and PatchZipField alters
 * finished bytes.
 */
#pragma once
// Archives for container tests: well-formed containers through the format's own writer,
// and raw zips with whatever entry names a hostile file might carry.
#include <zip.h>

#include <string>
#include <utility>
#include <vector>

#include "content/container/container_format.h"

inline std::string RawZip(const std::vector<std::pair<std::string, std::string>>& entries, bool store = false) {
  zip_error_t error;
  zip_error_init(&error);
  zip_source_t* target = zip_source_buffer_create(nullptr, 0, 0, &error);
  zip_t* archive = zip_open_from_source(target, ZIP_TRUNCATE, &error);
  // zip_close gives up the archive's reference to the target. The extra one keeps the buffer alive
  // to be read back, and zip_source_free releases it at the end.
  zip_source_keep(target);
  for (const auto& [name, bytes] : entries) {
    // The last argument 0 means that libzip neither copies nor frees the bytes. They are read at
    // zip_close, so entries must live until then.
    zip_source_t* source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
    const zip_int64_t at = zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_RAW);
    if (store) zip_set_file_compression(archive, static_cast<zip_uint64_t>(at), ZIP_CM_STORE, 0);
  }
  zip_close(archive);
  std::string bytes;
  zip_source_open(target);
  zip_source_seek(target, 0, SEEK_END);
  bytes.resize(static_cast<std::size_t>(zip_source_tell(target)));
  zip_source_seek(target, 0, SEEK_SET);
  zip_source_read(target, bytes.data(), bytes.size());
  zip_source_close(target);
  zip_source_free(target);
  zip_error_fini(&error);
  return bytes;
}

inline std::string SampleContainer(const std::string& name = "mainapp_ui") {
  container_format::Index index;
  index.name = name;
  index.assets = {"assets/mainapp/ui/readme.txt", "assets/mainapp/ui/panel.prefab", "assets/mainapp/ui/click.wav"};
  index.scenes = {"assets/mainapp/scenes/Town.scene"};
  index.main = "assets/mainapp/ui/panel.prefab";
  return container_format::Write(
      index, {{"assets/mainapp/ui/readme.txt", "read me"},
              {"assets/mainapp/ui/panel.prefab", R"({"name":"Panel","components":[]})"},
              {"assets/mainapp/ui/click.wav", "RIFF fake wave"},
              {"assets/mainapp/scenes/Town.scene", R"({"name":"Town","objects":[]})"}});
}

// Sets a little-endian 32-bit field of every zip record with that signature.
inline std::string PatchZipField(std::string zip, std::string_view signature, std::size_t offset, std::uint32_t value) {
  // Writes the lowest byte first: the value 60 becomes 3C 00 00 00. The offset counts from the
  // start of the signature.
  for (auto at = zip.find(signature); at != std::string::npos; at = zip.find(signature, at + 1))
    for (int i = 0; i < 4; ++i) zip[at + offset + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
  return zip;
}
