#include "platform/FontConfig.h"

#include <fontconfig/fontconfig.h>
#include <future>
#include <system_error>

namespace {

std::future<void> &reading()
{
    static std::future<void> f;
    return f;
}

} // namespace

void startReadingFontConfiguration()
{
    if (reading().valid())
        return;
    try {
        reading() = std::async(std::launch::async, [] { FcInit(); });
    } catch (const std::system_error &) {
        // No thread to spare: Qt reads it when it needs it.
    }
}

void finishReadingFontConfiguration()
{
    if (reading().valid())
        reading().wait();
}
