/*
 * Authors the shop's contents: the categories with their pages, and the items on sale. Catalogue
 * builds both on its first call; Items turns each accessory row and each skin paint into an item
 * config, with Compose filling in what an accessory wears and Config the fields both kinds share.
 * Models are referred to by name, and those names are the ones RegisterShopModels registers, so a
 * rename has to be made on both sides.
 */
#include "content/shop/ShopCatalogue.h"

#include "content/shop/ShopModels.h"
#include "content/shop/ShopSkins.h"
#include "content/shop/ShopSounds.h"
#include "game/economy/SkinComposition.h"

#include <string>
#include <vector>

namespace content::shop {

namespace {

namespace model = game::Palvex::Shop;
using model::Label;

// Page ids: the first accessory page is 0 and the first skin page 1, as stored progress
// names them; later pages follow.
constexpr int HATS_PAGE = 0;
constexpr int COLOURS_PAGE = 1;
constexpr int PATTERNS_PAGE = 2;
constexpr int HANDS_PAGE = 3;
constexpr int COSTUMES_PAGE = 4;
// The first id of each kind of item. The 24 accessories take 1 to 24, and up to 100 fit before
// they would run into the skins at 101.
constexpr int ACCESSORY_IDS = 1;
constexpr int SKIN_IDS = 101;

// Where worn objects sit on the holders of the head and the hands.
constexpr glm::vec3 HAT_OFFSET{0.0f, 0.07f, -0.03f};
constexpr glm::vec3 HELD_OFFSET{0.0f, -0.08f, 0.06f};
constexpr glm::vec3 HELD_TURN{0.0f, 0.0f, 0.0f};

constexpr float RUNNER_FRAME_SCALE = 1.1f;
constexpr glm::vec3 RUNNER_FRAME_POSITION{0.0f, 0.9f, 6.0f};

// One row of the accessory table. The hat and hand fields name shop models, and an empty name
// means no object; none may be null, since PreviewModel builds a std::string from them.
struct Accessory {
    const char* name;
    const char* emoji;
    const char* hat;
    const char* right;
    const char* left;
    // Set in the rows that put an object in both hands. It is one flag for the pair, so a row
    // cannot hide a single glove.
    bool hideGloves;
    // Points into what Sounds() returns, which has to live as long as the static table below. Null
    // leaves the item's audio untouched.
    const std::vector<game::SoundInfo>* sounds;
    // Owned from the start.
    bool owned = false;
};

// Row order decides the ids, counted up from 1: Classic is 1, Cap 2, Crown 3. A row put in the
// middle shifts the id of every row after it, while one added at the end shifts none.
const std::vector<Accessory>& Accessories() {
    const ShopSounds& sounds = Sounds();
    static const std::vector<Accessory> accessories{
        // The runner's own look: bare head, boxing gloves.
        {"Classic", "🥊", "", "", "", false, nullptr, true},
        {"Cap", "🧢", "Hat Cap", "", "", false, nullptr},
        {"Crown", "👑", "Hat Crown", "", "", false, nullptr},
        {"Top Hat", "🎩", "Hat Top", "", "", false, nullptr},
        {"Party Hat", "🥳", "Hat Party", "", "", false, nullptr},
        {"Chef", "🧑‍🍳", "Hat Chef", "Held Pan", "", false, &sounds.pan},
        {"Viking", "🛡️", "Hat Viking", "", "", false, nullptr},
        {"Cowboy", "🤠", "Hat Cowboy", "", "", false, nullptr},
        {"Ninja", "🥷", "Hat Ninja", "", "", false, nullptr},
        {"Fish Slapper", "🐟", "", "Held Fish", "Held Fish", true, &sounds.fish},
        {"Frying Pan", "🍳", "", "Held Pan", "", false, &sounds.pan},
        {"Baguette", "🥖", "", "Held Baguette", "Held Baguette", true, nullptr},
        {"Foam Hands", "🖐️", "", "Held Foam Hand", "Held Foam Hand", true, &sounds.squeak},
        {"Rubber Chicken", "🐔", "", "Held Chicken", "", false, &sounds.squeak},
        {"Banana", "🍌", "", "Held Banana", "Held Banana", true, nullptr},
        {"Magic Wand", "🪄", "Hat Top", "Held Wand", "", false, nullptr},
        {"Robot", "🤖", "Hat Robot", "", "", false, &sounds.pan},
        {"Alien", "👽", "Hat Alien", "", "", false, nullptr},
        {"Zombie", "🧟", "Hat Zombie", "", "", false, &sounds.fish},
        {"Clown", "🤡", "Hat Clown", "Held Chicken", "", false, &sounds.squeak},
        {"Vampire", "🧛", "Hat Vampire", "", "", false, nullptr},
        {"Astronaut", "🧑‍🚀", "Hat Astronaut", "", "", false, nullptr},
        {"King", "🤴", "Hat Crown", "Held Wand", "", false, nullptr},
        {"Fishmonger", "🎣", "Hat Cap", "Held Fish", "Held Fish", true, &sounds.fish},
    };
    return accessories;
}

// The first of a worn composition's objects, for its preview.
std::string PreviewModel(const Accessory& accessory) {
    // The hat wins over the hands and the right hand over the left: Chef previews its hat and not
    // its pan, while Fish Slapper, with no hat, previews the fish from its right hand.
    for (const char* model : {accessory.hat, accessory.right, accessory.left}) {
        if (std::string(model).size() > 0) {
            return model;
        }
    }
    return {};
}

// Turns a table row into the composition the game wears. The offsets are filled in even for a slot
// with no object, and both hands share one offset and turn.
std::shared_ptr<game::SkinCompoScriptable> Compose(const Accessory& accessory) {
    auto compo = std::make_shared<game::SkinCompoScriptable>();
    game::SkinComposition& worn = compo->m_Composition;
    worn._HideOriginalRenderer = accessory.hideGloves;
    worn._Hat = accessory.hat;
    worn._HatOffsetPosition = HAT_OFFSET;
    worn._WeaponRight = accessory.right;
    worn._WeaponOffsetPositionRight = HELD_OFFSET;
    worn._WeaponOffsetRotationRight = HELD_TURN;
    worn._WeaponLeft = accessory.left;
    worn._WeaponOffsetPositionLeft = HELD_OFFSET;
    worn._WeaponOffsetRotationLeft = HELD_TURN;
    if (accessory.sounds != nullptr) {
        worn._Audio = *accessory.sounds;
    }
    compo->m_ShopPreview._3dPreview = PreviewModel(accessory);
    return compo;
}

// Fills the fields that accessories and skins have in common. Ownership is stored as a number: an
// owned item starts with a base value of 1, the others with 0.
model::ItemConfigPointer Config(std::string name, const int id, const Label tag,
                                engine::Sprite icon,
                                std::shared_ptr<const model::ItemsComposition> compo,
                                const bool owned) {
    auto config = std::make_shared<model::ItemConfig>();
    config->name = std::move(name);
    config->id = id;
    config->tags = {tag};
    config->icon = std::move(icon);
    config->composition = std::move(compo);
    config->baseValue = owned ? 1.0 : 0.0;
    return config;
}

std::vector<model::ItemConfigPointer> Items() {
    std::vector<model::ItemConfigPointer> items;
    int id = ACCESSORY_IDS;
    for (const Accessory& accessory : Accessories()) {
        items.push_back(Config(accessory.name, id++, Label::Accessories,
                               engine::Sprite::Emoji(accessory.emoji), Compose(accessory),
                               accessory.owned));
    }
    // Skins restart the count at 101 and follow the order of SkinPaints. Whichever paint comes
    // first there is the one owned from the start, so reordering the paints changes both the ids
    // and the free skin.
    id = SKIN_IDS;
    bool first = true;
    for (const SkinPaint& paint : SkinPaints()) {
        auto compo = std::make_shared<game::SkinMatCompositionScriptable>();
        compo->m_SkinMaterial = paint.material;
        // The name comes from the same function that RegisterShopModels uses, which keeps the item
        // and its preview template in step.
        compo->m_ShopPreview._3dPreview = SkinPreviewTemplate(paint.name);
        // Every runner is the same size: one framing fits them all.
        compo->m_ShopPreview._AutoPoSc = false;
        compo->m_ShopPreview._CameraScale = RUNNER_FRAME_SCALE;
        compo->m_ShopPreview._CameraPosition = RUNNER_FRAME_POSITION;
        items.push_back(Config(paint.name, id++, Label::Skins, paint.swatch, compo, first));
        first = false;
    }
    return items;
}

// Makes a page that sells for coins. The payment object is used without being created here, so a
// new Page has to come with one.
model::PagePointer MakePage(std::string name, const int identifier) {
    auto page = std::make_shared<model::Page>();
    page->name = std::move(name);
    page->identifier = identifier;
    page->payment->usePayment = true;
    page->payment->paymentType = model::PaymentType::Coin;
    page->payment->paymentIcon = engine::Sprite::Emoji("🪙");
    return page;
}

model::CategoryPointer MakeCategory(std::string name, const char* emoji,
                                    std::vector<model::PagePointer> pages) {
    auto category = std::make_shared<model::Category>();
    category->name = std::move(name);
    category->icon = engine::Sprite::Emoji(emoji);
    category->pages = std::move(pages);
    return category;
}

} // namespace

// The static local is filled by the first call and shared by all later ones, so the shared
// pointers stay valid for the whole process.
const ShopCatalogue& Catalogue() {
    static const ShopCatalogue catalogue = [] {
        auto structure = std::make_shared<model::ShopStructureScriptable>();
        structure->uniqueId = 1;
        // Pages are placed by this list and not by their ids: Skins holds pages 1 and 2,
        // Accessories 0, 3 and 4.
        structure->shopStructure.categories = {
            MakeCategory("Skins", "👕",
                         {MakePage("Colours", COLOURS_PAGE), MakePage("Patterns", PATTERNS_PAGE)}),
            MakeCategory("Accessories", "🎩",
                         {MakePage("Hats", HATS_PAGE), MakePage("In Hand", HANDS_PAGE),
                          MakePage("Costumes", COSTUMES_PAGE)})};
        auto items = std::make_shared<model::Items<model::ItemConfig>>();
        items->id = 1;
        items->items = Items();
        return ShopCatalogue{structure, items};
    }();
    return catalogue;
}

} // namespace content::shop
