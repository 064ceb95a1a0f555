/*
 * Keeps one process-wide drawable size and pixel density, with phone-like defaults until a setter
 * replaces them.
 */
#include "engine/render/Screen.h"

#include <algorithm>

namespace engine {

namespace {

struct ScreenState {
    int width = 540;
    int height = 1110;
    // A phone's baseline density; windows report the display's own.
    float dpi = 160.0f;
};

ScreenState screen;

} // namespace

int Screen::width() {
    return screen.width;
}

int Screen::height() {
    return screen.height;
}

float Screen::dpi() {
    return screen.dpi;
}

// Each side is at least 1, so an aspect ratio never divides by zero.
void Screen::SetSize(int width, int height) {
    screen.width = std::max(1, width);
    screen.height = std::max(1, height);
}

void Screen::SetDpi(float dotsPerInch) {
    if (dotsPerInch > 0.0f) {
        screen.dpi = dotsPerInch;
    }
}

} // namespace engine
