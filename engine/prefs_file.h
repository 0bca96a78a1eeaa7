#pragma once
// The preference store's file on its own: reading it without writing to it while every
// row is checked, and replacing a damaged file by a fresh one holding what could be read.
#include <filesystem>
#include <string>
#include <vector>

namespace engine::prefs_file {

// Kinds as the file stores them. A row whose kind byte is damaged but whose key and value
// still read keeps its value under KindLost, which every typed read accepts.
enum RowKind { KindInt = 0, KindFloat = 1, KindString = 2, KindLost = 3 };

struct Row {
  std::string key;
  int kind = KindString;
  std::string value;
};

struct Reading {
  std::vector<Row> rows;              // every row that reads back, in key order
  std::vector<std::string> problems;  // what is damaged; empty when the file is sound
  // Why the file could not be read at all right now (a full disk, an I/O error): no sign
  // of damage, and no reason to set the file aside.
  std::string unreadable;
  int unreadableCode = 0;   // SQLite's extended result code
  int unreadableErrno = 0;  // and the system's error behind it, if any
};

// Checks the database (SQLite's integrity check) and reads every row, comparing each key
// with the one its index keeps: a row whose key was damaged is read under both keys.
// `frozen`: the file is on a read-only file system, so it is read as it lies on the disk,
// without the locks and the shared-memory file a write-ahead log needs.
Reading ReadChecked(const std::filesystem::path& file, bool frozen = false);

// Replaces `file` (and its write-ahead log) by a new store holding `rows`, flushed with its
// folder entry. False with `error` set when that fails; `file` is then as it was, unless
// the new store is already whole, which FinishRebuild then puts in place.
bool Rebuild(const std::filesystem::path& file, const std::vector<Row>& rows, std::string& error);
// Puts in place a whole new store that a rebuild made but a killed process did not get to
// swap in ("<file>.rebuilt"). True when there is none, or once it is in place.
bool FinishRebuild(const std::filesystem::path& file, std::string& error);

}  // namespace engine::prefs_file
