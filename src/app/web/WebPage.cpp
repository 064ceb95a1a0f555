/*
 * Mirrors the running game into window.slapstreet, an object the page must have made beforehand
 * with its attempts list and counters. The C++ functions at the end are thin calls into the
 * JavaScript bodies above them; text crosses as a C string and is parsed as JSON on the other
 * side. PageStarted has to come first, because it installs the syncStore function that SyncStore
 * calls. PageFrame then sends its numbers on each call and the heavier list of screens and buttons
 * on one frame in four.
 */
#include "app/web/WebPage.h"

#include "app/FrameWorkMeter.h"
#include "app/bot/ScreenDriver.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"

#include <emscripten.h>
#include <nlohmann/json.hpp>
#include <vector>

namespace app::web {

namespace {

// Frames between looks at the screens and buttons: a tap needs them fresh to a few frames.
constexpr int SCREEN_LOOK_FRAMES = 4;

// The page's side, kept as JavaScript is written.
// clang-format off
EM_JS(void, JsPageStarted, (), {
    var page = window.slapstreet;
    page.status = 'running';
    // Browsers start sound only after a gesture on the page.
    var resume = function() {
        // AL is Emscripten's OpenAL object; typeof lets the test pass quietly in a build or at a
        // moment where it does not exist.
        if (typeof AL == 'object' && AL.contexts) {
            for (var id in AL.contexts) {
                var context = AL.contexts[id];
                if (context && context.audioCtx && context.audioCtx.state != 'running') {
                    context.audioCtx.resume();
                }
            }
        }
    };
    ['pointerdown', 'touchend', 'keydown'].forEach(function(name) {
        // Listens in the capture phase, so a handler further down that stops the event cannot keep
        // the sound asleep. The listeners stay on, so a context suspended later wakes at the next
        // gesture.
        document.addEventListener(name, resume, {capture: true});
    });
    var syncing = false;
    var again = false;
    page.syncStore = function() {
        // A call during a copy only leaves a note. Three calls while one copy runs lead to a
        // single further copy, which takes in all their changes.
        if (syncing) {
            again = true;
            return;
        }
        syncing = true;
        // False copies from memory to IndexedDB; true would load the stored files over the ones in
        // memory.
        FS.syncfs(false, function(error) {
            syncing = false;
            if (error) {
                console.warn('slapstreet: the store did not reach IndexedDB (' + error + ')');
            } else {
                page.storeSynced += 1;
            }
            // Runs after a failed copy as well, so a change noted meanwhile still gets its own
            // attempt.
            if (again) {
                again = false;
                page.syncStore();
            }
        });
    };
    document.addEventListener('visibilitychange', function() {
        // A hidden page may be closed by the browser without another event, so the store is copied
        // already here.
        if (document.visibilityState == 'hidden') {
            page.syncStore();
        }
    });
    window.addEventListener('pagehide', function() { page.syncStore(); });
});

EM_JS(void, JsPageFrame, (int frames, double frameMs, int quality), {
    var page = window.slapstreet;
    if (page.frames == 0) {
        // Must be tested before page.frames is overwritten below; once a count above zero is
        // stored, the time stays fixed.
        page.firstFrameMs = performance.now();
    }
    page.frames = frames;
    page.frameMs = frameMs;
    page.quality = quality;
});

// Buttons come in screen pixels from the bottom left; the page wants CSS pixels of the canvas.
EM_JS(void, JsPageScreens, (const char* json), {
    var page = window.slapstreet;
    var seen = JSON.parse(UTF8ToString(json));
    var canvas = Module.canvas;
    var across = canvas.clientWidth / seen.width;
    var down = canvas.clientHeight / seen.height;
    page.screens = seen.screens;
    page.buttons = seen.buttons.map(function(button) {
        // Scales to the canvas and turns y over: on a 1000 pixel high screen shown 500 CSS pixels
        // high, a button at y 250 lands at (1000 - 250) * 0.5 = 375 from the top.
        return {name: button.name, x: button.x * across, y: (seen.height - button.y) * down};
    });
});

EM_JS(void, JsPageAttempt, (const char* line), {
    window.slapstreet.attempts.push(JSON.parse(UTF8ToString(line)));
});

EM_JS(void, JsPageStopped, (int exitCode), {
    window.slapstreet.status = 'stopped';
    window.slapstreet.exitCode = exitCode;
});

EM_JS(void, JsSyncStore, (), { window.slapstreet.syncStore(); });
// clang-format on

void AddShowing(const engine::Transform& parent, nlohmann::json& screens) {
    // Looks at direct children only; what lies deeper inside a panel is not listed.
    for (int i = 0; i < parent.childCount(); ++i) {
        const engine::GameObject& child = parent.GetChild(i)->gameObject();
        if (child.activeInHierarchy()) {
            screens.push_back(child.name);
        }
    }
}

// The canvases showing and the panels showing on each, as the bot looks for them.
std::string ScreensAndButtons(const engine::World& world) {
    nlohmann::json screens = nlohmann::json::array();
    std::vector<const engine::Transform*> ready;
    for (engine::GameObject* root : world.RootObjects()) {
        if (!root->activeInHierarchy() || root->GetComponent<engine::Canvas>() == nullptr) {
            continue;
        }
        screens.push_back(root->name);
        AddShowing(root->transform(), screens);
        bot::ScreenDriver::AddReadyButtons(root->transform(), ready);
    }
    nlohmann::json buttons = nlohmann::json::array();
    for (const engine::Transform* button : ready) {
        const glm::vec2 centre = bot::ScreenDriver::CentreOf(*button);
        buttons.push_back({{"name", button->gameObject().name}, {"x", centre.x}, {"y", centre.y}});
    }
    const nlohmann::json seen = {{"width", engine::Screen::width()},
                                 {"height", engine::Screen::height()},
                                 {"screens", screens},
                                 {"buttons", buttons}};
    // Names with broken UTF-8 get replacement characters; the default handler would throw from the
    // frame.
    return seen.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

} // namespace

void PageStarted() {
    JsPageStarted();
}

void PageFrame(const engine::World& world, const FrameWorkMeter& frameWork) {
    JsPageFrame(frameWork.frames(), frameWork.RecentMeanMilliseconds(),
                engine::QualitySettings::GetQualityLevel());
    // Remainder 1 picks frames 1, 5, 9 and so on, so the page has its buttons from the first frame
    // on.
    if (frameWork.frames() % SCREEN_LOOK_FRAMES == 1) {
        JsPageScreens(ScreensAndButtons(world).c_str());
    }
}

void PageAttempt(const std::string& line) {
    JsPageAttempt(line.c_str());
}

void PageStopped(const int exitCode) {
    JsPageStopped(exitCode);
}

void SyncStore() {
    JsSyncStore();
}

} // namespace app::web
