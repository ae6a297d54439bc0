// A user without root's power over files, for tests of files the player may not write.
#pragma once

#include <grp.h>
#include <unistd.h>

#include <cstdlib>
#include <functional>
#include <iostream>
#include <sstream>

namespace vurn {

// Runs `body` in the child process of a death test as a user without root's power over
// files: nobody, when the tests run as root. What it wrote to `errors` goes to standard error.
[[noreturn]] inline void asOrdinaryUser(const std::function<int()>& body, const std::ostringstream& errors) {
  if (geteuid() == 0 && (setgroups(0, nullptr) != 0 || setgid(65534) != 0 || setuid(65534) != 0)) {
    std::cerr << "cannot become the user nobody\n";
    std::_Exit(99);
  }
  const int status = body();
  std::cerr << errors.str() << std::flush;
  std::_Exit(status);
}

}  // namespace vurn
