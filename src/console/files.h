// The game's files: sequential input of comma- or line-separated fields and whole lines,
// and random-access files of fixed-length records with named fields. Every fault stops
// the program with a ConsoleError that names the file and the fault.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vurn {

class SequentialFile {
 public:
  // Opens `path` for input; `name` is how messages call it. Missing: "file not found".
  SequentialFile(std::string name, std::string path);
  bool eof() const;
  float readNumber();          // the next field as a number; "not a number" if it is not one
  std::string readString();    // the next field as text
  std::string readLine();      // the next whole line
  const std::string& name() const { return name_; }

 private:
  void beginItem();
  void endItem();

  std::string name_;
  std::string text_;
  std::size_t at_ = 0;
  int itemsRead_ = 0;
};

// How a random-access file is opened: to read and write (created when missing), or only to
// read (a missing file is "file not found", and a file the user may not write still opens).
enum class RandomAccess { readWrite, readOnly };

class RandomFile {
 public:
  // Opens `path` as records of `recordLength` bytes; to read and write, it is created when missing.
  RandomFile(std::string name, std::string path, int recordLength,
             RandomAccess access = RandomAccess::readWrite);
  ~RandomFile();
  RandomFile(RandomFile&&) noexcept;
  RandomFile& operator=(RandomFile&&) noexcept;

  // Divides the record buffer into named fields of the given widths, in order.
  void field(const std::vector<std::pair<std::string, int>>& fields);
  // Left-justified assignment: padded with spaces, cut to the field's width.
  void lset(std::string_view field, std::string_view value);
  std::string fieldValue(std::string_view field) const;
  void get(int record);        // records past the end read as zeros
  void put(int record);        // written whole before anything else runs; not when read-only
  void close();
  const std::string& name() const { return name_; }

 private:
  const std::pair<int, int>& findField(std::string_view field) const;
  void seekRecord(int record);
  off_t length() const;  // the file's length in bytes; -1 if it cannot be told

  std::string name_;
  std::string path_;
  int recordLength_ = 0;
  RandomAccess access_ = RandomAccess::readWrite;
  std::FILE* file_ = nullptr;
  std::string buffer_;
  std::map<std::string, std::pair<int, int>, std::less<>> fields_;  // offset, width
};

// 16-bit little-endian integers to and from two-byte strings.
std::string mki(int value);
int cvi(std::string_view bytes);

}  // namespace vurn
