/*
 * Checks the primary screen before anything else is set up, records the comm port setting and the
 * console model, and shows the console window. It returns false, after a warning box, when the
 * screen is refused. The warning blocks until the user answers, and the caller then ends the
 * program.
 */
#include "startup/startup.h"

#include "console_large/main_frm_big.h"
#include "link/program_state.h"
#include "link/user_comm_port.h"
#include "platform/prompter.h"
#include "platform/screen_metrics.h"
#include "platform/services.h"

#include <cstring>

namespace startup {

QString wrongDensityMessage()
{
    return QStringLiteral("Keep your computer current DPI change 96DPI, in order to avoid the "
                          "software displays an exception, click OK to exit this application.");
}

QString screenTooSmallMessage()
{
    return QStringLiteral("Your computer monitor resolution is too low, at least 930 * 560 to the "
                          "normal display of the program interface, click OK to exit.");
}

namespace {
// Compares the raw bits, so only a value of exactly 15.0f passes; 14.999999f or a NaN does not.
bool sameBits(float a, float b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}
} // namespace

// At 120 dpi tppX is 12, so the result is WrongDensity before the size is looked at.
ScreenCheck checkScreen(const platform::ScreenMetrics &screen)
{
    const float tppX = screen.twipsPerPixelX();
    if (!sameBits(tppX, 15.0f))
        return ScreenCheck::WrongDensity;
    // Twips back to pixels: a 1920 × 1080 screen at 15 twips per pixel gives 28800 / 15 = 1920 and
    // 16200 / 15 = 1080, so it fits.
    const float widthPixels = screen.screenWidthTwips() / tppX;
    const float heightPixels = screen.screenHeightTwips() / screen.twipsPerPixelY();
    if (widthPixels < 930.0f || heightPixels < 560.0f)
        return ScreenCheck::TooSmall;
    return ScreenCheck::Fits;
}

bool Main()
{
    return Main(1, [] { return new console_large::MainFrm_Big(); });
}

bool Main(int consoleModel, const std::function<QWidget *()> &makeConsole)
{
    // Nothing in the program state changes before this check passes.
    switch (checkScreen(platform::screen())) {
    case ScreenCheck::WrongDensity:
        platform::prompter().warning(wrongDensityMessage());
        return false;
    case ScreenCheck::TooSmall:
        platform::prompter().warning(screenTooSmallMessage());
        return false;
    case ScreenCheck::Fits:
        break;
    }

    comm::ProgramState &state = comm::programState();
    state.userCommPort = 0;
    state.userCommPort = static_cast<qint16>(comm::readUserCommPortSetting());
    state.consoleModel = static_cast<quint8>(consoleModel);

    // The window lives until its own unload ends the program; it is never
    // deleted on close, so no handler suspended in a wait outlives it.
    QWidget *console = makeConsole();
    console->show();
    return true;
}

} // namespace startup
