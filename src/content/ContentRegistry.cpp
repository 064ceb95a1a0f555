#include "content/ContentRegistry.h"
#include "content/demo/DemoScene.h"
#include "content/gallery/GalleryScene.h"
#include "content/player/PlayerTemplate.h"
#include "content/scenes/GameScenes.h"
#include "content/uidemo/UiDemoScene.h"

namespace content {

void RegisterContent() {
    demo::RegisterDemoScene();
    gallery::RegisterGalleryScene();
    player::RegisterPlayerTemplate();
    RegisterGameScenes();
    uidemo::RegisterUiDemoScene();
}

} // namespace content
