/*
 * Runs the screen saver, login manager and Bluetooth code against a private dbus-daemon whose
 * socket lies in a temporary device folder. One fake object stands in for the services and notes
 * the calls it gets. Qt hands it messages on the test's own thread, and only while ServeUntil
 * processes events, so code that waits for a reply has to run on another thread. The environment
 * variables with the bus addresses decide where the tested code connects, and they are set before
 * it is meant to find a bus.
 */
#include <gmock/gmock.h>

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusVirtualObject>
#include <algorithm>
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

  // Answers calls it does not know with an empty reply too, so that no caller is left waiting for
  // its time-out.
  bool handleMessage(const QDBusMessage& call, const QDBusConnection& bus) override {
    QDBusMessage reply = call.createReply();
    if (call.member() == "GetManagedObjects") {
      // Built from `powered` at each call, so a Set shows in the next answer. The first object
      // listed has no interfaces, and a client must look past it to find the adapter.
      const Interfaces adapter{{"org.bluez.Adapter1", {{"Powered", powered}}}};
      reply << QVariant::fromValue(ManagedObjects{{QDBusObjectPath("/org/bluez"), {}},
                                                  {QDBusObjectPath("/org/bluez/hci1"), adapter}});
    } else if (call.member() == "Set" && call.path() == "/org/bluez/hci1") {
      // The arguments of a property Set are interface, property name and value; the value comes
      // wrapped in a QDBusVariant and has to be unwrapped twice.
      powered = call.arguments().at(2).value<QDBusVariant>().variant().toBool();
    } else {
      // Noted as the member, a space and the first argument. A call without arguments gives an
      // empty string there, which is why "SimulateUserActivity " is expected with its trailing
      // space.
      calls.push_back((call.member() + ' ' + call.arguments().value(0).toString()).toStdString());
      // The number is the cookie of the inhibition. It turns up again in "UnInhibit 77", which
      // proves that the caller kept it and gave it back.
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

// The hold counts as held even if no screen saver hears of it, while a radio that cannot be
// reached is absent and refuses to switch. The watcher's callback fails the test if it ever runs.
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
  // The daemon prints its address once it listens, so any output means that the socket is ready
  // for connections.
  ASSERT_TRUE(Eventually([&] { return !daemon.Output().empty(); })) << daemon.Errors();
  // One daemon plays both the session bus and the system bus.
  setenv("DBUS_SESSION_BUS_ADDRESS", address.c_str(), 1);
  setenv("DBUS_SYSTEM_BUS_ADDRESS", address.c_str(), 1);

  // QCoreApplication keeps a reference to this count, so the variable has to outlive it.
  int argument_count = 0;
  const QCoreApplication application(argument_count, nullptr);
  // Qt can only put these nested maps into a message once their types are registered; the reply to
  // GetManagedObjects depends on it.
  qDBusRegisterMetaType<Interfaces>();
  qDBusRegisterMetaType<ManagedObjects>();
  FakeServices services;
  QDBusConnection bus = QDBusConnection::connectToBus(address.c_str(), "services");
  // SubPath lets the one object answer for the paths below the root as well, such as
  // /org/bluez/hci1.
  ASSERT_TRUE(bus.registerVirtualObject("/", &services, QDBusConnection::SubPath));
  for (const char* name : {"org.bluez", "org.freedesktop.ScreenSaver", "org.freedesktop.login1"}) {
    ASSERT_TRUE(bus.registerService(name));
  }

  std::atomic<int> resumes = 0;
  const ResumeWatcher watcher([&] { ++resumes; });
  // The radio's answers come from this thread's event loop, so asking for them here would block
  // the very thread that has to reply.
  const auto program = std::async(std::launch::async, [] {
    BluetoothRadio& radio = HostBluetoothRadio();
    EXPECT_TRUE(radio.IsPresent() && !radio.IsOn());
    EXPECT_TRUE(radio.Switch(true) && radio.IsOn());
    // The second hold changes nothing: three calls lead to one Inhibit and one UnInhibit.
    for (const bool hold : {true, true, false}) HoldBacklight(hold);
    ResetIdleTimer();
  });
  EXPECT_TRUE(ServeUntil([&] { return services.calls.size() >= 3; }));
  EXPECT_THAT(services.calls,
              testing::ElementsAre("Inhibit WexaVelmora", "UnInhibit 77", "SimulateUserActivity "));

  // The signal carries true before the machine sleeps and false after it wakes. Two signals are
  // sent and one resume is expected.
  for (const bool falling_asleep : {true, false}) {
    bus.send(QDBusMessage::createSignal("/org/freedesktop/login1", "org.freedesktop.login1.Manager",
                                        "PrepareForSleep")
             << falling_asleep);
  }
  EXPECT_TRUE(ServeUntil([&] { return resumes == 1; }));
}

// A bus daemon of its own at `name` in the device folder, with the fake services on it.
class TestBus {
 public:
  // The configuration is written while `daemon_` is being initialised, so it exists before the
  // daemon starts. The checks are EXPECT because ASSERT returns from its function, which a
  // constructor does not allow.
  TestBus(const TempDevice& device, const std::string& name)
      : address_(AddressIn(device, name)),
        daemon_({"dbus-daemon", "--print-address", "--config-file", WriteConfig(device, name)}) {
    EXPECT_TRUE(Eventually([&] { return !daemon_.Output().empty(); })) << daemon_.Errors();
    bus_ = QDBusConnection::connectToBus(address_.c_str(), ("services " + name).c_str());
    EXPECT_TRUE(bus_.registerVirtualObject("/", &services_, QDBusConnection::SubPath));
    EXPECT_TRUE(bus_.registerService("org.freedesktop.ScreenSaver"));
  }
  // Qt keeps connections by name for the whole process. Without this, a later bus of the same name
  // would be handed the old, dead connection.
  ~TestBus() { QDBusConnection::disconnectFromBus(bus_.name()); }

  static std::string AddressIn(const TempDevice& device, const std::string& name) {
    return "unix:path=" + device.Root() + "/" + name;
  }

  // Resets the idle timer as the power thread does, once a second, until this bus has heard it.
  bool HearsIdleTimerResets() {
    // The reset is sent anew at each poll, so one that is lost while the connection is still being
    // made does no harm.
    return ServeUntil([&] {
      ResetIdleTimer();
      return std::ranges::count(services_.calls, "SimulateUserActivity ") > 0;
    });
  }

 private:
  // Static because it runs before the members are complete.
  static std::string WriteConfig(const TempDevice& device, const std::string& name) {
    const std::wstring config = L"\\" + std::wstring(name.begin(), name.end()) + L".conf";
    device.Write(config, "<busconfig><listen>" + AddressIn(device, name) + R"(</listen>
        <policy context="default"><allow own="*"/><allow send_destination="*"/>
        <allow receive_sender="*"/></policy></busconfig>)");
    return device.HostPath(config);
  }

  std::string address_;
  ChildProcess daemon_;
  FakeServices services_;
  // QDBusConnection has no default constructor; this placeholder is replaced once the daemon is
  // up.
  QDBusConnection bus_{""};
};

// The reset is made once and sent every second: it must still find the bus when the bus comes,
// goes, comes back or moves.
TEST(BusServicesTest, TheIdleTimerResetFollowsTheBus) {
#ifdef __SANITIZE_THREAD__
  GTEST_SKIP() << "The sanitizer cannot see the locks of Qt's bus thread.";
#endif
  const TempDevice device;
  int argument_count = 0;
  const QCoreApplication application(argument_count, nullptr);
  setenv("DBUS_SESSION_BUS_ADDRESS", TestBus::AddressIn(device, "first").c_str(), 1);
  // Sent while no daemon runs yet: a failed first attempt must not settle the matter for later
  // ones.
  ResetIdleTimer();
  {
    TestBus first(device, "first");
    EXPECT_TRUE(first.HearsIdleTimerResets()) << "once it is there";
  }
  // The first daemon ended with the block above, so this one listens afresh on the same socket
  // path.
  TestBus again(device, "first");
  EXPECT_TRUE(again.HearsIdleTimerResets()) << "at the same address again";
  // `again` stays alive, so the old connection still works and only the changed variable can lead
  // the reset to the new bus.
  TestBus second(device, "second");
  setenv("DBUS_SESSION_BUS_ADDRESS", TestBus::AddressIn(device, "second").c_str(), 1);
  EXPECT_TRUE(second.HearsIdleTimerResets()) << "at another address, while the first still runs";
}

}  // namespace
}  // namespace wexa
