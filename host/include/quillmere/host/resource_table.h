#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>

namespace quillmere::host {

// A host object that pages name by resource id (an update record, a
// downloaded archive).
class Resource {
 public:
  virtual ~Resource() = default;
};

// What a command that outlives its page learns when it adds a resource.
class PageGone : public std::runtime_error {
 public:
  PageGone() : std::runtime_error("The page that made this call has gone") {}
};

// The resources of one page load of a web view. Locked only around insert,
// lookup and removal, never while a resource is used.
class ResourceTable {
 public:
  // Throws PageGone, with `resource` released, once the table is retired.
  std::uint32_t add(std::shared_ptr<Resource> resource);
  std::shared_ptr<Resource> get(std::uint32_t id) const;
  template <typename T>
  std::shared_ptr<T> getAs(std::uint32_t id) const {
    return std::dynamic_pointer_cast<T>(get(id));
  }
  // Replaces the resource under an existing id; false when the id is unknown.
  bool replace(std::uint32_t id, std::shared_ptr<Resource> resource);
  // False when no resource had that id.
  bool close(std::uint32_t id);
  // The page that owned the table has gone: every resource is dropped, and
  // one that a command still running for that page adds later is dropped at
  // once, never handed to the next page, which gets a table of its own.
  void retire();
  bool retired() const;
  std::size_t size() const;

 private:
  mutable std::mutex mutex_;
  bool retired_ = false;
  std::map<std::uint32_t, std::shared_ptr<Resource>> resources_;
  std::uint32_t nextId_ = 1;
};

}  // namespace quillmere::host
