#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <optional>
#include <string>

// The host's D-Bus services. Private to the platform layer.
namespace wexa {

struct BusObject {
  QDBusConnection::BusType bus;
  QString service;
  QString path;
  QString interface;
};

// Nothing on a host without that bus.
std::optional<QDBusConnection> FindBus(QDBusConnection::BusType bus);

// The reply's values; nothing when the service is absent, refuses or takes too long.
std::optional<QVariantList> CallBus(const BusObject& object, const char* method,
                                    const QVariantList& arguments = {});

// The same without waiting for a reply.
void NotifyBus(const BusObject& object, const char* method, const QVariantList& arguments = {});

// A notice sent again and again, as NotifyBus would send it: the message and the connection are
// made once, and the connection found again when the bus's address changes or the bus goes.
// Used by one thread at a time.
class RepeatedNotice {
 public:
  RepeatedNotice(const BusObject& object, const char* method);
  void Send();

 private:
  QDBusConnection::BusType bus_type_;
  QDBusMessage message_;
  std::string address_;  // of `bus_`, or of the bus that was missing
  std::optional<QDBusConnection> bus_;
};

}  // namespace wexa
