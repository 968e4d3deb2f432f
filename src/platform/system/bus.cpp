#include "platform/system/bus.h"

#include <QFileInfo>

namespace wexa {
namespace {

constexpr int kReplyTimeoutMs = 3000;

// Looking first spares a host without a bus Qt's bus thread, and an attempt to launch one.
bool MayExist(QDBusConnection::BusType bus) {
  const QString path_prefix = "unix:path=";
  const QString address =
      bus == QDBusConnection::SystemBus
          ? qEnvironmentVariable("DBUS_SYSTEM_BUS_ADDRESS",
                                 path_prefix + "/run/dbus/system_bus_socket")
          : qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS",
                                 path_prefix + qEnvironmentVariable("XDG_RUNTIME_DIR") + "/bus");
  return !address.startsWith(path_prefix) ||
         QFileInfo::exists(address.mid(path_prefix.size()).section(',', 0, 0));
}

QDBusMessage MethodCall(const BusObject& object, const char* method,
                        const QVariantList& arguments) {
  auto call = QDBusMessage::createMethodCall(object.service, object.path, object.interface, method);
  call.setArguments(arguments);
  call.setAutoStartService(object.bus == QDBusConnection::SessionBus);
  return call;
}

}  // namespace

std::optional<QDBusConnection> FindBus(QDBusConnection::BusType bus) {
  if (!MayExist(bus)) return std::nullopt;
  const QDBusConnection connection = bus == QDBusConnection::SystemBus
                                         ? QDBusConnection::systemBus()
                                         : QDBusConnection::sessionBus();
  if (!connection.isConnected()) return std::nullopt;
  return connection;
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

}  // namespace wexa
