#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <optional>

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

}  // namespace wexa
