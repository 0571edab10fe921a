/*
 * Holds one optional screen for the whole process, which the three public functions share; while
 * it is empty, PrimaryScreen answers with the fallback.
 */
#include "platform/primary_screen.h"

#include <optional>

namespace Platform {

namespace {

constexpr ScreenMetrics FallbackScreen{1920, 1080, {0, 0, 1920, 1080}};

// Built on first use, so static initialisers in other files can call in.
std::optional<ScreenMetrics>& RegisteredScreen() {
    static std::optional<ScreenMetrics> screen;
    return screen;
}

}  // namespace

ScreenMetrics PrimaryScreen() { return RegisteredScreen().value_or(FallbackScreen); }

void SetPrimaryScreen(const ScreenMetrics& screen) { RegisteredScreen() = screen; }

void ForgetPrimaryScreen() { RegisteredScreen().reset(); }

}  // namespace Platform
