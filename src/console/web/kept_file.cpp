// Keeping the captain's log in the browser's storage.
#include "console/web/kept_file.h"

#include <fstream>
#include <iterator>

#include "console/web/web_page.h"

namespace vurn {

namespace {

constexpr double checkEveryMs = 250;

}  // namespace

KeptFile::~KeptFile() { keepWhenChanged(); }

void KeptFile::check(double realMs) {
  if (path_.empty() || realMs < nextCheckMs_) return;
  nextCheckMs_ = realMs + checkEveryMs;
  keepWhenChanged();
}

// A sinking writes the log in the page's memory; the storage gets it within a quarter of a
// second, so closing the page right after keeps it. The log is small (2,880 bytes), and its
// size and time stamp (whole seconds) may stay the same through a write, so its bytes are
// compared. The first look writes it too: a log just copied from the delivered one is kept
// from the start.
void KeptFile::keepWhenChanged() {
  if (path_.empty()) return;
  std::ifstream file(path_, std::ios::binary);
  if (!file) return;
  std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  if (keptBytes_ && *keptBytes_ == bytes) return;
  keptBytes_ = std::move(bytes);
  vurn_web_keep_files();
}

}  // namespace vurn
