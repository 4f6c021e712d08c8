#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>

namespace quillmere::host {

// A host object that pages name by resource id (an update record, a
// downloaded archive).
class Resource {
 public:
  virtual ~Resource() = default;
};

// The resources of one web view. Locked only around insert, lookup and
// removal, never while a resource is used.
class ResourceTable {
 public:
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
  // Drops every resource: a new page load starts with an empty table.
  void clear();
  std::size_t size() const;

 private:
  mutable std::mutex mutex_;
  std::map<std::uint32_t, std::shared_ptr<Resource>> resources_;
  std::uint32_t nextId_ = 1;
};

}  // namespace quillmere::host
