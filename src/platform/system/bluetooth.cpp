#include "platform/system/bluetooth.h"

#include <QDBusArgument>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QMap>

#include "platform/system/bus.h"

namespace wexa {
namespace {

constexpr const char* kService = "org.bluez";
constexpr const char* kAdapterInterface = "org.bluez.Adapter1";
constexpr const char* kPowered = "Powered";

struct Adapter {
  QString path;
  bool powered;
};

std::optional<Adapter> FindAdapter() {
  const auto reply =
      CallBus({QDBusConnection::SystemBus, kService, "/", "org.freedesktop.DBus.ObjectManager"},
              "GetManagedObjects");
  if (!reply || reply->isEmpty()) return std::nullopt;
  const auto objects = qdbus_cast<QMap<QDBusObjectPath, QMap<QString, QVariantMap>>>(reply->at(0));
  for (auto object = objects.begin(); object != objects.end(); ++object) {
    if (!object->contains(kAdapterInterface)) continue;
    return Adapter{object.key().path(), object->value(kAdapterInterface).value(kPowered).toBool()};
  }
  return std::nullopt;
}

class BluezRadio : public BluetoothRadio {
 public:
  bool IsPresent() override { return FindAdapter().has_value(); }

  bool IsOn() override {
    const std::optional<Adapter> adapter = FindAdapter();
    return adapter && adapter->powered;
  }

  bool Switch(bool on) override {
    const std::optional<Adapter> adapter = FindAdapter();
    if (!adapter) return false;
    const BusObject properties{QDBusConnection::SystemBus, kService, adapter->path,
                               "org.freedesktop.DBus.Properties"};
    const QVariant value = QVariant::fromValue(QDBusVariant(on));
    return CallBus(properties, "Set", {kAdapterInterface, kPowered, value}).has_value();
  }
};

}  // namespace

BluetoothRadio& HostBluetoothRadio() {
  static BluezRadio radio;
  return radio;
}

}  // namespace wexa
