// A limit on the size of the files the test process writes, standing in for a full disk: a
// write past it fails with EFBIG (SIGXFSZ is ignored meanwhile). Lifted when it goes out of
// scope.
#pragma once

#include <sys/resource.h>

#include <csignal>

namespace vurn {

class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) : previous_(std::signal(SIGXFSZ, SIG_IGN)) {
    getrlimit(RLIMIT_FSIZE, &before_);
    struct rlimit limit = before_;
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &before_);
    std::signal(SIGXFSZ, previous_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  struct rlimit before_ {};
  void (*previous_)(int);
};

}  // namespace vurn
