#include "app/companions/lumbra/lumbra_record.h"

#include <cmath>

namespace App {

namespace {

// The largest integer not above size × factor, taken exactly. Lumbra sizes its
// windows this way, so a 1080-pixel screen and 0.6 give 647: the double
// nearest 0.6 lies just below it, which a rounded product (648) would hide.
int32_t TruncatedProduct(int32_t size, double factor) {
    const double rounded = std::floor(size * factor);
    const bool roundedUp = std::fma(static_cast<double>(size), factor, -rounded) < 0.0;
    return static_cast<int32_t>(roundedUp ? rounded - 1.0 : rounded);
}

void SizeWindowsForScreen(lumbra_parms_struct& parms, const Platform::ScreenMetrics& screen) {
    parms.Wp.top = screen.WorkArea.Top + 10;
    parms.Wp.left = screen.WorkArea.Left + 10;
    parms.Wp.height = TruncatedProduct(screen.Height, 0.6);
    parms.Wp.width = TruncatedProduct(screen.Width, 0.6);
    parms.Panel_Width.fill(parms.Wp.width / 2);
    const int32_t networkWidth = TruncatedProduct(screen.Width, 0.4);
    parms.Network_Wp.top = 10;
    parms.Network_Wp.left = screen.Width - networkWidth;
    parms.Network_Wp.height = TruncatedProduct(screen.Height, 0.4);
    parms.Network_Wp.width = networkWidth;
}

}  // namespace

void SetDefaults(lumbra_parms_struct& parms, const Platform::ScreenMetrics& screen) {
    parms = lumbra_parms_struct{};
    SizeWindowsForScreen(parms, screen);
}

}  // namespace App
