#include "port_state.h"

#include <new>
#include <string>

#include "api232/api232.h"
#include "api232/port_table.h"

namespace api232 {

port_registry& port_registry::instance() {
  // Built in static storage and never destroyed, so that a program may
  // still call in from an exit handler, whatever the order of destruction.
  // Once release_all() has run it holds nothing on the heap: unloading the
  // library leaves nothing behind.
  alignas(port_registry) static unsigned char storage[sizeof(port_registry)];
  static port_registry* const registry = new (storage) port_registry;
  return *registry;
}

long port_registry::open(long number) {
  std::lock_guard<std::mutex> hold(lock_);
  if (released_) return SIO_FAIL;
  if (ports_.count(number) != 0) return SIO_BUSY;
  const port_lookup found = look_up_port(number);
  if (found.status == port_status::unknown) return SIO_BADPORT;
  if (found.status == port_status::gone) return SIO_NODEVICE;

  auto port = std::make_shared<open_port>(number);
  const long result = port->line.open(found.device);
  if (result != SIO_OK) return result;
  ports_.emplace(number, std::move(port));
  return SIO_OK;
}

std::shared_ptr<open_port> port_registry::find(long number) {
  std::lock_guard<std::mutex> hold(lock_);
  const auto it = ports_.find(number);
  return it == ports_.end() ? nullptr : it->second;
}

std::shared_ptr<open_port> port_registry::take(long number) {
  std::lock_guard<std::mutex> hold(lock_);
  const auto it = ports_.find(number);
  if (it == ports_.end()) return nullptr;
  std::shared_ptr<open_port> port = std::move(it->second);
  ports_.erase(it);
  return port;
}

void port_registry::forget(const open_port& port) {
  std::lock_guard<std::mutex> hold(lock_);
  const auto it = ports_.find(port.number);
  // The number may have been closed and reopened meanwhile; the new port must stay.
  if (it != ports_.end() && it->second.get() == &port) ports_.erase(it);
}

void port_registry::release_all() {
  std::map<long, std::shared_ptr<open_port>> ports;
  {
    std::lock_guard<std::mutex> hold(lock_);
    released_ = true;
    ports.swap(ports_);
  }
  // A call still running on a port ends before the port is closed.
  for (const auto& [number, port] : ports) {
    std::lock_guard<std::mutex> hold(port->lock);
    port->line.close();
  }
}

}  // namespace api232
