#pragma once

#include <stdexcept>

namespace quillmere::updater {

// A failure whose text the page receives unchanged.
class UpdaterError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A transfer ended because its stop was requested: the application is
// closing, so nothing else is tried.
class TransferStopped : public UpdaterError {
 public:
  using UpdaterError::UpdaterError;
};

}  // namespace quillmere::updater
