// What both web programs do around their runs: the hand-over's link and the page's report
// of the end.
#include <filesystem>
#include <system_error>

#include "console/web/web_page.h"
#include "programs/web_runs.h"

namespace vurn {

void placeThisProgram(const std::string& program) {
  namespace fs = std::filesystem;
  std::error_code error;
  fs::create_directories("/proc/self", error);
  fs::create_symlink(fs::path(webDataFolder).parent_path() / program, "/proc/self/exe", error);
}

void reportEnd(int status, const std::string& error) {
  if (!error.empty()) reportToPage("error", error);
  vurn_web_report_number("ended", status);
}

}  // namespace vurn
