/*
 * Maps numeric ids to shared resources under one mutex. An id stays valid through replace until
 * close removes it, and closing does not hand the number out again. retire empties the table for
 * good: lookups then find nothing and add throws PageGone.
 */
#include "quillmere/host/resource_table.h"

namespace quillmere::host {

std::uint32_t ResourceTable::add(std::shared_ptr<Resource> resource) {
  {
    const std::lock_guard lock(mutex_);
    if (!retired_) {
      const std::uint32_t id = nextId_++;
      resources_.emplace(id, std::move(resource));
      return id;
    }
  }
  resource.reset();  // released outside the lock, like every dropped resource
  throw PageGone();
}

// The caller gets a share of its own, so the resource stays alive in its hands even if another
// thread closes the id meanwhile.
std::shared_ptr<Resource> ResourceTable::get(std::uint32_t id) const {
  const std::lock_guard lock(mutex_);
  const auto found = resources_.find(id);
  return found == resources_.end() ? nullptr : found->second;
}

bool ResourceTable::replace(std::uint32_t id, std::shared_ptr<Resource> resource) {
  const std::lock_guard lock(mutex_);
  const auto found = resources_.find(id);
  if (found == resources_.end()) return false;
  found->second = std::move(resource);
  return true;
}

bool ResourceTable::close(std::uint32_t id) {
  std::shared_ptr<Resource> closing;
  {
    const std::lock_guard lock(mutex_);
    const auto found = resources_.find(id);
    if (found == resources_.end()) return false;
    closing = std::move(found->second);
    resources_.erase(found);
  }
  return true;  // `closing` is released outside the lock
}

void ResourceTable::retire() {
  // Declared before the lock, so it is destroyed after it: the resources are released once the
  // mutex is free again.
  std::map<std::uint32_t, std::shared_ptr<Resource>> dropped;
  const std::lock_guard lock(mutex_);
  retired_ = true;
  dropped.swap(resources_);
}

bool ResourceTable::retired() const {
  const std::lock_guard lock(mutex_);
  return retired_;
}

std::size_t ResourceTable::size() const {
  const std::lock_guard lock(mutex_);
  return resources_.size();
}

}  // namespace quillmere::host
