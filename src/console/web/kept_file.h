// A file of the page's file system that must outlive the page (the captain's log): written to
// the browser's storage whenever its bytes change, and once more when the run ends.
#pragma once

#include <optional>
#include <string>

namespace vurn {

class KeptFile {
 public:
  // `path` empty: nothing is kept.
  explicit KeptFile(std::string path) : path_(std::move(path)) {}
  ~KeptFile();
  KeptFile(const KeptFile&) = delete;
  KeptFile& operator=(const KeptFile&) = delete;

  // Looks at the file at most every quarter of a second of the real clock (`realMs`) and
  // writes it to the storage when it changed.
  void check(double realMs);

 private:
  void keepWhenChanged();

  std::string path_;
  double nextCheckMs_ = 0;
  std::optional<std::string> keptBytes_;  // the file as last written to the storage
};

}  // namespace vurn
