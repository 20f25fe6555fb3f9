/*
 * Holds the screen size and safe area as file-level state shared by all callers, with a flag that
 * tells whether the area was set explicitly.
 */
#include "engine/Screen.h"

namespace Engine {
namespace {

int screenWidth = 540;
int screenHeight = 960;
bool explicitSafeArea = false;
Rect safeArea{0, 0, 540, 960};

} // namespace

int Screen::Width() {
    return screenWidth;
}

int Screen::Height() {
    return screenHeight;
}

Rect Screen::SafeArea() {
    return safeArea;
}

void Screen::SetSize(int width, int height) {
    screenWidth = width;
    screenHeight = height;
    // After SetSafeArea, a resize leaves the area untouched until ResetSafeArea clears the flag.
    if (!explicitSafeArea) safeArea = {0, 0, static_cast<float>(width), static_cast<float>(height)};
}

void Screen::SetSafeArea(Rect area) {
    explicitSafeArea = true;
    safeArea = area;
}

} // namespace Engine

namespace Engine {

void Screen::ResetSafeArea() {
    explicitSafeArea = false;
    safeArea = {0, 0, static_cast<float>(screenWidth), static_cast<float>(screenHeight)};
}

} // namespace Engine
