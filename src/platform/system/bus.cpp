#include "platform/system/bus.h"

#include <unistd.h>

#include <QFileInfo>
#include <cstdlib>

namespace wexa {
namespace {

constexpr int kReplyTimeoutMs = 3000;

// The address that the bus's own library would take, read at each call.
QString AddressOf(QDBusConnection::BusType bus) {
  const QString path_prefix = "unix:path=";
  return bus == QDBusConnection::SystemBus
             ? qEnvironmentVariable("DBUS_SYSTEM_BUS_ADDRESS",
                                    path_prefix + "/run/dbus/system_bus_socket")
             : qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS",
                                    path_prefix + qEnvironmentVariable("XDG_RUNTIME_DIR") + "/bus");
}

// The same, cheaply, for a comparison with the last one.
std::string RawAddressOf(QDBusConnection::BusType bus) {
  const char* address = std::getenv(bus == QDBusConnection::SystemBus ? "DBUS_SYSTEM_BUS_ADDRESS"
                                                                      : "DBUS_SESSION_BUS_ADDRESS");
  if (address) return address;
  if (bus == QDBusConnection::SystemBus) return "unix:path=/run/dbus/system_bus_socket";
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  return std::string("unix:path=") + (runtime ? runtime : "") + "/bus";
}

// Looking first spares a host without a bus Qt's bus thread, and an attempt to launch one.
bool MayExist(const QString& address) {
  const QString path_prefix = "unix:path=";
  return !address.startsWith(path_prefix) ||
         QFileInfo::exists(address.mid(path_prefix.size()).section(',', 0, 0));
}

bool MayExist(const std::string& address) {
  constexpr std::string_view kPathPrefix = "unix:path=";
  if (!address.starts_with(kPathPrefix)) return true;
  const std::string path =
      address.substr(kPathPrefix.size(), address.find(',') - kPathPrefix.size());
  return access(path.c_str(), F_OK) == 0;
}

QDBusMessage MethodCall(const BusObject& object, const char* method,
                        const QVariantList& arguments) {
  auto call = QDBusMessage::createMethodCall(object.service, object.path, object.interface, method);
  call.setArguments(arguments);
  call.setAutoStartService(object.bus == QDBusConnection::SessionBus);
  return call;
}

}  // namespace

// The bus's library reads the address once in a process, and the sound library may have been
// first; a connection of our own, named for its address, follows the address that holds now.
std::optional<QDBusConnection> FindBus(QDBusConnection::BusType bus) {
  const QString address = AddressOf(bus);
  if (!MayExist(address)) return std::nullopt;
  const QString name = "wexa " + address;
  const QDBusConnection connection = QDBusConnection::connectToBus(address, name);
  if (connection.isConnected()) return connection;
  // Else Qt would keep the failed connection under that name, and the next call could not retry.
  QDBusConnection::disconnectFromBus(name);
  return std::nullopt;
}

std::optional<QVariantList> CallBus(const BusObject& object, const char* method,
                                    const QVariantList& arguments) {
  const std::optional<QDBusConnection> bus = FindBus(object.bus);
  if (!bus) return std::nullopt;
  const QDBusMessage reply =
      bus->call(MethodCall(object, method, arguments), QDBus::Block, kReplyTimeoutMs);
  if (reply.type() != QDBusMessage::ReplyMessage) return std::nullopt;
  return reply.arguments();
}

void NotifyBus(const BusObject& object, const char* method, const QVariantList& arguments) {
  if (const auto bus = FindBus(object.bus)) bus->send(MethodCall(object, method, arguments));
}

RepeatedNotice::RepeatedNotice(const BusObject& object, const char* method)
    : bus_type_(object.bus), message_(MethodCall(object, method, {})) {}

void RepeatedNotice::Send() {
  std::string address = RawAddressOf(bus_type_);
  if (address != address_ || !bus_ || !bus_->isConnected()) {
    // A missing bus costs a look at its socket, until it is there.
    if (address == address_ && !bus_ && !MayExist(address)) return;
    address_ = std::move(address);
    bus_ = FindBus(bus_type_);
    if (!bus_) return;
  }
  bus_->send(message_);
}

}  // namespace wexa
