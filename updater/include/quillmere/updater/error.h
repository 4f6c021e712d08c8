#pragma once

#include <stdexcept>

namespace quillmere::updater {

// A failure whose text the page receives unchanged.
class UpdaterError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace quillmere::updater
