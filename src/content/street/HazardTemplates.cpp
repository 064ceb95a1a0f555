/*
 * Connects template names to the builders that furnish them and registers the pairs with the
 * engine. Nothing is built here; the table just hands over the functions.
 */
#include "content/street/HazardTemplates.h"

#include "content/street/HazardTemplateBuilders.h"
#include "engine/core/Templates.h"

namespace content::street {

void RegisterHazardTemplates() {
    // A new template needs its name constant, its builder and a row here. The crates and the
    // barrel have rows of their own although BuildBarrierBoxes also calls their builders directly.
    const engine::Template templates[] = {
        {SAW_TEMPLATE, BuildSaw},
        {SPRING_GLOVE_TEMPLATE, BuildSpringGlove},
        {RAMP_TEMPLATE, BuildRamp},
        {GREEN_ARROW_TEMPLATE, BuildGreenArrow},
        {BOOSTER_TEMPLATE, BuildBooster},
        {SLOW_CRATE_TEMPLATE, BuildSlowCrate},
        {COIN_CRATE_TEMPLATE, BuildCoinCrate},
        {BARREL_TEMPLATE, BuildBarrel},
        {BOXES_TEMPLATE, BuildBarrierBoxes},
        {FENCE_TEMPLATE_0, BuildBarrierFence0},
        {FENCE_TEMPLATE_1, BuildBarrierFence1},
        {KEY_TEMPLATE, BuildChestKey},
        {COIN_TEMPLATE, BuildStreetCoin},
        {VASE_TEMPLATE, BuildVase},
        {CROWN_TEMPLATE, BuildCrown},
        {VEHICLE_TEMPLATE, BuildVehicle},
    };
    for (const engine::Template& blueprint : templates) {
        engine::Templates::Register(blueprint);
    }
}

} // namespace content::street
