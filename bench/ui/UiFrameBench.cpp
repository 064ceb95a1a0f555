/*
 * Measures the CPU side of a UI frame: input, text changes, layout and mesh building, with no
 * window or renderer. Screen builds the whole element tree in its constructor and keeps the
 * scripted finger and the changing labels for BM_UiFrame to drive. Each iteration moves the finger
 * and rewrites those labels first, then steps the world, updates the canvases and builds the mesh,
 * so the mesh reflects that frame's changes.
 */
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiMesh.h"
#include "engine/ui/UiObjects.h"
#include "engine/ui/UiService.h"
#include "engine/ui/VerticalLayoutGroup.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int COLUMNS = 5;
constexpr int ROWS = 20;

// A leaderboard-like screen: five columns of twenty rows, each row a button with a rounded
// background, an emoji and a label: 300 elements, laid out by vertical groups.
struct Screen {
    engine::World world;
    // Shared with the world's Input service, so the benchmark can go on moving the pointer after
    // the constructor has handed it over.
    std::shared_ptr<engine::ScriptedInput> finger = std::make_shared<engine::ScriptedInput>();
    // Labels that get new text each frame. They are plain pointers to components that belong to
    // the world.
    std::vector<engine::Text*> counters;

    Screen() {
        engine::Screen::SetSize(540, 1110);
        world.GetService<engine::Input>().UseScript(finger);
        engine::EnsureEventSystem(world);
        engine::Canvas& canvas = engine::CreateCanvas(world);
        for (int column = 0; column < COLUMNS; ++column) {
            engine::RectTransform& panel = engine::CreateUiObject("Column", canvas.transform());
            panel.SetSizeDelta({200, 2000});
            // Offsets run -440, -220, 0, 220, 440, centred on the canvas. With columns 200 wide
            // this leaves a gap of 20 between them.
            panel.SetAnchoredPosition({-440.0f + 220.0f * static_cast<float>(column), 0.0f});
            auto* layout = panel.gameObject().AddComponent<engine::VerticalLayoutGroup>();
            // Twenty rows of 90 with 19 gaps of 8 take 1952, which fits in the column height of
            // 2000.
            layout->spacing = 8;
            layout->childControlWidth = true;
            layout->childForceExpandWidth = true;
            for (int row = 0; row < ROWS; ++row) {
                AddRow(panel, column * ROWS + row);
            }
        }
    }

    // Adds one row. Its index counts through all columns, so column 2, row 3 is index 43, and the
    // label, the emoji and the choice of counters follow from it.
    void AddRow(engine::RectTransform& panel, int index) {
        engine::RectTransform& row = engine::CreateUiObject("Row", panel.transform());
        row.SetSizeDelta({200, 90});
        auto* background = row.gameObject().AddComponent<engine::Image>();
        background->cornerRadius = 24;
        row.gameObject().AddComponent<engine::Button>();
        engine::RectTransform& icon = engine::CreateUiObject("Icon", row.transform());
        // Both anchors sit at the middle of the row's left edge, so the icon keeps its size and
        // place whatever width the layout gives the row.
        icon.SetAnchors({0, 0.5f}, {0, 0.5f});
        icon.SetSizeDelta({64, 64});
        icon.SetAnchoredPosition({40, 0});
        auto* emoji = icon.gameObject().AddComponent<engine::Image>();
        emoji->sprite = engine::Sprite::Emoji(index % 2 == 0 ? "🪙" : "⭐");
        emoji->preserveAspect = true;
        engine::RectTransform& text = engine::CreateUiObject("Label", row.transform());
        // The label fills the row except for the 80 on the left that holds the icon.
        text.Stretch({80, 0}, {0, 0});
        auto* label = text.gameObject().AddComponent<engine::Text>();
        label->SetText("Player " + std::to_string(index));
        label->fontSize = 32;
        label->alignment = engine::TextAnchor::MiddleLeft;
        label->outlineWidth = 3;
        // Picks the labels with index 0, 30, 60 and 90, so the text changes touch several columns
        // while the other rows stay the same.
        if (index % 30 == 0) {
            counters.push_back(label);
        }
    }
};

// One frame of the screen as the game sees it: the pointer moving over the buttons (so every
// frame hit-tests), ten counters changing their text, layout, events, the controls' updates,
// and the mesh the overlay pass would draw.
void BM_UiFrame(benchmark::State& state) {
    Screen screen;
    engine::UiService& ui = screen.world.GetService<engine::UiService>();
    engine::UiMesh mesh;
    screen.finger->Press({100, 500});
    // The finger goes down and two frames pass before timing, so the first layout is not measured.
    screen.world.StepFixed(2);
    int frame = 0;
    for (auto _ : state) {
        ++frame;
        // The pointer sweeps x from 100 to 399 one unit per frame and then jumps back: frame 299
        // is at 399, frame 300 at 100.
        screen.finger->Move({100.0f + static_cast<float>(frame % 300), 500.0f});
        for (engine::Text* counter : screen.counters) {
            // The frame number differs each time, so the new text is never equal to the old one.
            counter->SetText(std::to_string(frame));
        }
        screen.world.StepFixed();
        ui.UpdateCanvases();
        ui.BuildMesh(mesh);
        // Makes the compiler treat the mesh as used, so the work of building it cannot be dropped.
        benchmark::DoNotOptimize(mesh.vertices().data());
    }
    // Taken from the mesh of the last iteration, not summed over the run.
    state.counters["vertices"] = static_cast<double>(mesh.vertices().size());
}
BENCHMARK(BM_UiFrame)->Unit(benchmark::kMicrosecond);

} // namespace
