#pragma once

namespace engine {

// The size of the drawable area in pixels. Headless runs report the --window size.
class Screen {
public:
    static int width();
    static int height();
    static float dpi();

    // Set by the window on creation and resize, and by headless runs from their options.
    static void SetSize(int width, int height);
    static void SetDpi(float dotsPerInch);
};

} // namespace engine
