#include "platform/SessionBus.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QGuiApplication>
#include <future>
#include <system_error>

namespace {

std::future<void> &connecting()
{
    static std::future<void> f;
    return f;
}

// The platforms whose accessibility bridge speaks AT-SPI on the session bus.
bool bridgeUsesSessionBus()
{
    const QString platform = QGuiApplication::platformName();
    return platform.startsWith(QLatin1String("xcb"))
           || platform.startsWith(QLatin1String("wayland"));
}

} // namespace

void startConnectingSessionBus()
{
    if (connecting().valid() || !QCoreApplication::instance() || !bridgeUsesSessionBus())
        return;
    try {
        // Qt keeps the connection, made or failed, for whoever asks next.
        connecting() = std::async(std::launch::async, [] { QDBusConnection::sessionBus(); });
    } catch (const std::system_error &) {
        return; // no thread to spare: the bridge connects when it needs to
    }
    qAddPostRoutine([] {
        if (connecting().valid())
            connecting().wait();
    });
}
