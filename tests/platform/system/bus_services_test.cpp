#include <gmock/gmock.h>

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusVirtualObject>
#include <atomic>
#include <future>

#include "platform/system/bluetooth.h"
#include "platform/system/power.h"
#include "support/child_process.h"
#include "support/temp_device.h"

namespace wexa {
namespace {

using Interfaces = QMap<QString, QVariantMap>;
using ManagedObjects = QMap<QDBusObjectPath, Interfaces>;

// A screen saver and a Bluetooth daemon with one adapter.
class FakeServices : public QDBusVirtualObject {
 public:
  QString introspect(const QString&) const override { return {}; }

  bool handleMessage(const QDBusMessage& call, const QDBusConnection& bus) override {
    QDBusMessage reply = call.createReply();
    if (call.member() == "GetManagedObjects") {
      const Interfaces adapter{{"org.bluez.Adapter1", {{"Powered", powered}}}};
      reply << QVariant::fromValue(ManagedObjects{{QDBusObjectPath("/org/bluez"), {}},
                                                  {QDBusObjectPath("/org/bluez/hci1"), adapter}});
    } else if (call.member() == "Set" && call.path() == "/org/bluez/hci1") {
      powered = call.arguments().at(2).value<QDBusVariant>().variant().toBool();
    } else {
      calls.push_back((call.member() + ' ' + call.arguments().value(0).toString()).toStdString());
      if (call.member() == "Inhibit") reply << 77U;
    }
    return bus.send(reply);
  }

  bool powered = false;
  std::vector<std::string> calls;
};

// Serves the bus until `done` holds.
bool ServeUntil(const std::function<bool()>& done) {
  return Eventually([&] {
    QCoreApplication::processEvents();
    return done();
  });
}

TEST(BusServicesTest, AreQuietlyAbsentWithoutABus) {
  const TempDevice device;
  const ResumeWatcher watcher([] { ADD_FAILURE(); });
  ResetIdleTimer();
  HoldBacklight(true);
  EXPECT_TRUE(IsBacklightHeld());
  HoldBacklight(false);
  EXPECT_FALSE(HostBluetoothRadio().IsPresent());
  EXPECT_FALSE(HostBluetoothRadio().Switch(true));
}

TEST(BusServicesTest, ReachTheRadioTheScreenSaverAndTheLoginManager) {
#ifdef __SANITIZE_THREAD__
  GTEST_SKIP() << "The sanitizer cannot see the locks of Qt's bus thread.";
#endif
  const TempDevice device;
  const std::string address = "unix:path=" + device.Root() + "/bus";
  device.Write(L"\\bus.conf", "<busconfig><listen>" + address + R"(</listen>
      <policy context="default"><allow own="*"/><allow send_destination="*"/>
      <allow receive_sender="*"/></policy></busconfig>)");
  const ChildProcess daemon(
      {"dbus-daemon", "--print-address", "--config-file", device.HostPath(L"\\bus.conf")});
  ASSERT_TRUE(Eventually([&] { return !daemon.Output().empty(); })) << daemon.Errors();
  setenv("DBUS_SESSION_BUS_ADDRESS", address.c_str(), 1);
  setenv("DBUS_SYSTEM_BUS_ADDRESS", address.c_str(), 1);

  int argument_count = 0;
  const QCoreApplication application(argument_count, nullptr);
  qDBusRegisterMetaType<Interfaces>();
  qDBusRegisterMetaType<ManagedObjects>();
  FakeServices services;
  QDBusConnection bus = QDBusConnection::connectToBus(address.c_str(), "services");
  ASSERT_TRUE(bus.registerVirtualObject("/", &services, QDBusConnection::SubPath));
  for (const char* name : {"org.bluez", "org.freedesktop.ScreenSaver", "org.freedesktop.login1"}) {
    ASSERT_TRUE(bus.registerService(name));
  }

  std::atomic<int> resumes = 0;
  const ResumeWatcher watcher([&] { ++resumes; });
  const auto program = std::async(std::launch::async, [] {
    BluetoothRadio& radio = HostBluetoothRadio();
    EXPECT_TRUE(radio.IsPresent() && !radio.IsOn());
    EXPECT_TRUE(radio.Switch(true) && radio.IsOn());
    for (const bool hold : {true, true, false}) HoldBacklight(hold);
    ResetIdleTimer();
  });
  EXPECT_TRUE(ServeUntil([&] { return services.calls.size() >= 3; }));
  EXPECT_THAT(services.calls,
              testing::ElementsAre("Inhibit WexaVelmora", "UnInhibit 77", "SimulateUserActivity "));

  for (const bool falling_asleep : {true, false}) {
    bus.send(QDBusMessage::createSignal("/org/freedesktop/login1", "org.freedesktop.login1.Manager",
                                        "PrepareForSleep")
             << falling_asleep);
  }
  EXPECT_TRUE(ServeUntil([&] { return resumes == 1; }));
}

}  // namespace
}  // namespace wexa
