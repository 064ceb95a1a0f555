/*
 * Defines the cast as data: each character starts from the Man, Woman or Athlete preset, has a few
 * fields overridden and is then handed to MakeBodyStyle. A shape is only a draft, so changes to it
 * must come before that call. MakeBodies gathers the finished styles into one set, in an order
 * that lets later entries reuse earlier ones. Bodies builds the set on the first call and hands
 * out the same one from then on.
 */
#include "content/characters/CharacterBodies.h"

#include "content/characters/BodyShape.h"
#include "content/characters/DogBody.h"

namespace content::characters {

namespace {

constexpr glm::vec4 RGB(float r, float g, float b) {
    return {r, g, b, 1.0f};
}

// Skin tones, lightest to darkest.
constexpr glm::vec4 SKIN_LIGHT = RGB(0.98f, 0.82f, 0.68f);
constexpr glm::vec4 SKIN_MEDIUM = RGB(0.87f, 0.66f, 0.48f);
constexpr glm::vec4 SKIN_TAN = RGB(0.74f, 0.52f, 0.34f);
constexpr glm::vec4 SKIN_DARK = RGB(0.45f, 0.30f, 0.20f);

constexpr glm::vec4 HAIR_BROWN = RGB(0.35f, 0.22f, 0.12f);
// Also serves as a clothing colour, for the punk, pirate and ninja among others, so changing it
// recolours more than hair.
constexpr glm::vec4 HAIR_BLACK = RGB(0.10f, 0.09f, 0.09f);
constexpr glm::vec4 HAIR_BLOND = RGB(0.95f, 0.80f, 0.40f);
constexpr glm::vec4 HAIR_RED = RGB(0.75f, 0.30f, 0.12f);
constexpr glm::vec4 HAIR_GREY = RGB(0.75f, 0.75f, 0.75f);

constexpr glm::vec4 NAVY = RGB(0.10f, 0.16f, 0.40f);
constexpr glm::vec4 DENIM = RGB(0.22f, 0.34f, 0.60f);
constexpr glm::vec4 CHARCOAL = RGB(0.22f, 0.22f, 0.25f);
constexpr glm::vec4 WHITE = RGB(0.95f, 0.95f, 0.95f);

// Takes the colours in a different order from BodyPalette, where shoes come before hair. All of
// them are the same type, so two swapped arguments still compile. To set the shoes a caller must
// give the accent too. The accent shows on ties, gloves and headwear.
BodyPalette Colors(glm::vec4 skin, glm::vec4 shirt, glm::vec4 pants, glm::vec4 hair,
                   glm::vec4 accent = RGB(0.9f, 0.2f, 0.2f),
                   glm::vec4 shoes = RGB(0.18f, 0.16f, 0.16f)) {
    return {skin, shirt, pants, shoes, hair, accent};
}

// Keeps the defaults of BodyShape: average build, short hair, short sleeves and trousers.
BodyShape Man(std::string name, BodyPalette colors) {
    BodyShape shape;
    shape.name = std::move(name);
    shape.colors = colors;
    return shape;
}

BodyShape Woman(std::string name, BodyPalette colors, Hair hair = Hair::Long) {
    BodyShape shape;
    shape.name = std::move(name);
    shape.height = 0.94f;
    shape.shoulders = 0.86f;
    shape.hips = 1.12f;
    shape.limbs = 0.86f;
    shape.belly = 0.9f;
    shape.hair = hair;
    shape.colors = colors;
    return shape;
}

// Comes with bare arms and shorts, so a covered character built on it has to set both sleeves and
// legwear again.
BodyShape Athlete(std::string name, BodyPalette colors) {
    BodyShape shape = Man(std::move(name), colors);
    shape.shoulders = 1.22f;
    shape.limbs = 1.15f;
    shape.belly = 0.95f;
    shape.sleeves = Sleeves::None;
    shape.legwear = Legwear::Shorts;
    return shape;
}

// The general male looks. The plain "Man" style isn't among them, whereas Females does include its
// plain woman.
std::vector<game::BodyStylePointer> Males() {
    BodyShape hoodie =
        Man("Man Hoodie", Colors(SKIN_MEDIUM, RGB(0.35f, 0.70f, 0.35f), DENIM, HAIR_BLACK));
    hoodie.sleeves = Sleeves::Long;
    // The last colour is the accent, which here paints the tie.
    BodyShape office =
        Man("Man Office", Colors(SKIN_LIGHT, WHITE, CHARCOAL, HAIR_BROWN, RGB(0.75f, 0.1f, 0.15f)));
    office.sleeves = Sleeves::Long;
    office.tie = true;
    BodyShape heavy = Man("Man Heavy", Colors(SKIN_TAN, RGB(0.95f, 0.55f, 0.20f),
                                              RGB(0.45f, 0.35f, 0.25f), HAIR_BLACK));
    // Well above the 1.15 limit in AddTorso, so this one gets the round belly as well as a thicker
    // waist.
    heavy.belly = 1.4f;
    heavy.hips = 1.15f;
    heavy.limbs = 1.12f;
    BodyShape skinny =
        Man("Man Skinny", Colors(SKIN_LIGHT, RGB(0.55f, 0.30f, 0.75f), CHARCOAL, HAIR_RED));
    skinny.height = 1.06f;
    skinny.limbs = 0.8f;
    skinny.shoulders = 0.9f;
    skinny.hair = Hair::Spiky;
    BodyShape old = Man("Man Old", Colors(SKIN_MEDIUM, RGB(0.55f, 0.45f, 0.35f),
                                          RGB(0.35f, 0.30f, 0.28f), HAIR_GREY));
    old.sleeves = Sleeves::Long;
    old.height = 0.96f;
    // Below the 1.15 limit: the waist thickens by a tenth but no round belly is added.
    old.belly = 1.1f;
    // The fourth colour is hair, so the pink goes to the spikes while shirt and trousers are
    // black.
    BodyShape punk =
        Man("Man Punk", Colors(SKIN_LIGHT, HAIR_BLACK, HAIR_BLACK, RGB(0.90f, 0.15f, 0.55f)));
    punk.hair = Hair::Spiky;
    punk.sleeves = Sleeves::None;
    // The shorts show the skin colour on the legs, and the yellow accent paints the cap and its
    // visor.
    BodyShape tourist =
        Man("Man Tourist", Colors(SKIN_DARK, RGB(0.15f, 0.75f, 0.80f), RGB(0.85f, 0.75f, 0.55f),
                                  HAIR_BLACK, RGB(0.95f, 0.85f, 0.2f)));
    tourist.headwear = Headwear::Cap;
    tourist.legwear = Legwear::Shorts;
    std::vector<game::BodyStylePointer> styles;
    // The braces copy the shapes, so all edits must be done by this point. The order here is the
    // order of the returned list.
    for (const BodyShape& shape : {hoodie, office, heavy, skinny, old, punk, tourist}) {
        styles.push_back(MakeBodyStyle(shape));
    }
    return styles;
}

// Takes the finished plain woman and puts that same style first, so it is shared and not built
// twice.
std::vector<game::BodyStylePointer> Females(const game::BodyStylePointer& woman) {
    BodyShape ponytail =
        Woman("Woman Ponytail", Colors(SKIN_LIGHT, RGB(0.30f, 0.80f, 0.70f), DENIM, HAIR_BLOND),
              Hair::Ponytail);
    BodyShape bun =
        Woman("Woman Bun",
              Colors(SKIN_DARK, RGB(0.95f, 0.85f, 0.25f), RGB(0.25f, 0.25f, 0.30f), HAIR_BLACK),
              Hair::Bun);
    // A skirt bares the legs, so the skin colour shows on them too.
    bun.legwear = Legwear::Skirt;
    BodyShape business =
        Woman("Woman Business", Colors(SKIN_MEDIUM, CHARCOAL, CHARCOAL, HAIR_BROWN), Hair::Bun);
    business.sleeves = Sleeves::Long;
    BodyShape bob =
        Woman("Woman Short Hair",
              Colors(SKIN_TAN, RGB(0.85f, 0.30f, 0.30f), RGB(0.95f, 0.92f, 0.85f), HAIR_RED),
              Hair::Short);
    std::vector<game::BodyStylePointer> styles{woman};
    for (const BodyShape& shape : {ponytail, bun, business, bob}) {
        styles.push_back(MakeBodyStyle(shape));
    }
    return styles;
}

// Looks unlocked through play for the finish-line crowds: each a trade or a costume.
std::vector<game::BodyStylePointer> PedestrianSkins() {
    // Each shape is copied when pushed, so its fields must be set before the push. The order of
    // the pushes becomes the order of the skins.
    std::vector<BodyShape> shapes;
    // White is passed twice, once for the shirt and once as the accent that colours both pieces of
    // the hat.
    BodyShape chef = Man("Chef", Colors(SKIN_LIGHT, WHITE, CHARCOAL, HAIR_BROWN, WHITE));
    chef.headwear = Headwear::ChefHat;
    chef.belly = 1.25f;
    chef.sleeves = Sleeves::Long;
    shapes.push_back(chef);
    // White as the skin colour makes the face paint, but it also covers the neck, arms, hands and
    // nose. The last red is for the shoes.
    BodyShape clown = Man("Clown", Colors(WHITE, RGB(0.95f, 0.25f, 0.55f), RGB(0.20f, 0.55f, 0.95f),
                                          RGB(0.95f, 0.45f, 0.10f), RGB(0.95f, 0.1f, 0.1f),
                                          RGB(0.95f, 0.1f, 0.1f)));
    clown.hair = Hair::Spiky;
    clown.head = 1.1f;
    shapes.push_back(clown);
    BodyShape doctor =
        Man("Doctor", Colors(SKIN_MEDIUM, WHITE, RGB(0.35f, 0.70f, 0.70f), HAIR_BLACK));
    doctor.sleeves = Sleeves::Long;
    shapes.push_back(doctor);
    // Uses the athlete for the broad build, then covers the arms and legs that the preset leaves
    // bare.
    BodyShape firefighter =
        Athlete("Firefighter", Colors(SKIN_TAN, RGB(0.95f, 0.75f, 0.15f), RGB(0.20f, 0.20f, 0.22f),
                                      HAIR_BLACK, RGB(0.90f, 0.15f, 0.10f)));
    firefighter.sleeves = Sleeves::Long;
    firefighter.legwear = Legwear::Trousers;
    firefighter.headwear = Headwear::Cap;
    shapes.push_back(firefighter);
    BodyShape builder = Man("Builder", Colors(SKIN_DARK, RGB(1.0f, 0.55f, 0.05f), DENIM, HAIR_BLACK,
                                              RGB(1.0f, 0.85f, 0.1f)));
    builder.headwear = Headwear::Cap;
    // Exactly at the limit, which AddTorso tests with a strict comparison, so this widens the
    // waist without adding the round belly.
    builder.belly = 1.15f;
    shapes.push_back(builder);
    BodyShape painter = Woman("Painter",
                              Colors(SKIN_LIGHT, RGB(0.92f, 0.92f, 0.80f), RGB(0.92f, 0.92f, 0.80f),
                                     HAIR_RED, RGB(0.25f, 0.55f, 0.95f)),
                              Hair::Ponytail);
    painter.headwear = Headwear::Bandana;
    shapes.push_back(painter);
    BodyShape pirate = Man(
        "Pirate", Colors(SKIN_TAN, RGB(0.80f, 0.10f, 0.15f), HAIR_BLACK, HAIR_BLACK, HAIR_BLACK));
    pirate.headwear = Headwear::Bandana;
    pirate.sleeves = Sleeves::Long;
    shapes.push_back(pirate);
    // The suit is suggested by white clothes and shoes, thick limbs and a larger head. The upper
    // arm becomes 0.085 * 1.25 = 0.106 thick, while the hands keep their size.
    BodyShape astronaut = Man(
        "Astronaut", Colors(SKIN_LIGHT, WHITE, WHITE, HAIR_BLOND, RGB(0.2f, 0.4f, 0.9f), WHITE));
    astronaut.sleeves = Sleeves::Long;
    astronaut.limbs = 1.25f;
    astronaut.head = 1.15f;
    astronaut.headwear = Headwear::Beanie;
    shapes.push_back(astronaut);
    BodyShape farmer = Man("Farmer", Colors(SKIN_MEDIUM, RGB(0.85f, 0.25f, 0.20f), DENIM,
                                            HAIR_BLOND, RGB(0.95f, 0.85f, 0.45f)));
    farmer.headwear = Headwear::Cap;
    shapes.push_back(farmer);
    BodyShape rapper = Man("Rapper", Colors(SKIN_DARK, HAIR_BLACK, RGB(0.85f, 0.85f, 0.85f),
                                            HAIR_BLACK, RGB(0.95f, 0.80f, 0.15f), WHITE));
    rapper.headwear = Headwear::Beanie;
    rapper.sleeves = Sleeves::Long;
    shapes.push_back(rapper);
    BodyShape grandma =
        Woman("Grandma",
              Colors(SKIN_LIGHT, RGB(0.70f, 0.55f, 0.80f), RGB(0.55f, 0.40f, 0.60f), HAIR_GREY),
              Hair::Bun);
    // Replaces the 0.94 of the Woman preset; the two aren't multiplied.
    grandma.height = 0.88f;
    grandma.legwear = Legwear::Skirt;
    grandma.sleeves = Sleeves::Long;
    shapes.push_back(grandma);
    // The white is the skin colour, and with long sleeves and trousers it stays visible only on
    // the head, neck and hands.
    BodyShape mime = Man("Mime", Colors(WHITE, RGB(0.10f, 0.10f, 0.10f), HAIR_BLACK, HAIR_BLACK,
                                        RGB(0.9f, 0.1f, 0.2f)));
    mime.headwear = Headwear::Beanie;
    mime.sleeves = Sleeves::Long;
    mime.limbs = 0.85f;
    shapes.push_back(mime);
    BodyShape cowboy = Man("Cowboy", Colors(SKIN_TAN, RGB(0.75f, 0.50f, 0.30f), DENIM, HAIR_BROWN,
                                            RGB(0.55f, 0.35f, 0.20f)));
    // Borrows the police cap's shape. The brown accent colours its crown, but the visor keeps the
    // fixed dark detail colour.
    cowboy.headwear = Headwear::CopCap;
    shapes.push_back(cowboy);
    // All six colours are given so that the shoes can be black as well. The red accent is the
    // bandana.
    BodyShape ninja = Athlete("Ninja", Colors(SKIN_MEDIUM, HAIR_BLACK, HAIR_BLACK, HAIR_BLACK,
                                              RGB(0.85f, 0.1f, 0.1f), HAIR_BLACK));
    ninja.sleeves = Sleeves::Long;
    ninja.legwear = Legwear::Trousers;
    ninja.headwear = Headwear::Bandana;
    shapes.push_back(ninja);
    std::vector<game::BodyStylePointer> styles;
    for (const BodyShape& shape : shapes) {
        styles.push_back(MakeBodyStyle(shape));
    }
    return styles;
}

// Runs from start to end once. The order matters in two places: woman must exist before Females is
// called, and the player's shape must be complete before its two variants copy it.
game::CharacterBodies MakeBodies() {
    game::CharacterBodies bodies;
    bodies.man = MakeBodyStyle(
        Man("Man", Colors(SKIN_MEDIUM, RGB(0.25f, 0.55f, 0.95f), CHARCOAL, HAIR_BROWN)));
    bodies.woman = MakeBodyStyle(
        Woman("Woman", Colors(SKIN_LIGHT, RGB(0.95f, 0.45f, 0.65f), DENIM, HAIR_BROWN)));
    bodies.muscle = MakeBodyStyle(
        Athlete("Athletic", Colors(SKIN_TAN, RGB(0.95f, 0.30f, 0.25f), CHARCOAL, HAIR_BLACK)));

    // Navy is given as the accent too, so the cap matches the uniform.
    BodyShape cop = Man("Cop", Colors(SKIN_MEDIUM, NAVY, NAVY, HAIR_BLACK, NAVY));
    cop.headwear = Headwear::CopCap;
    cop.shoulders = 1.08f;
    bodies.cop = MakeBodyStyle(cop);
    BodyShape femaleCop =
        Woman("Cop Female", Colors(SKIN_LIGHT, NAVY, NAVY, HAIR_BLOND, NAVY), Hair::Bun);
    femaleCop.headwear = Headwear::CopCap;
    bodies.femaleCop = MakeBodyStyle(femaleCop);

    bodies.males = Males();
    bodies.females = Females(bodies.woman);

    BodyShape hoodieJogger = Man("Jogger Hoodie", Colors(SKIN_LIGHT, RGB(0.55f, 0.55f, 0.60f),
                                                         RGB(0.20f, 0.20f, 0.25f), HAIR_BLOND));
    hoodieJogger.sleeves = Sleeves::Long;
    hoodieJogger.legwear = Legwear::Shorts;
    BodyShape bandJogger = Woman(
        "Jogger Headband",
        Colors(SKIN_TAN, RGB(0.20f, 0.85f, 0.60f), CHARCOAL, HAIR_BLACK, RGB(0.95f, 0.35f, 0.65f)),
        Hair::Ponytail);
    bandJogger.headwear = Headwear::Headband;
    bandJogger.legwear = Legwear::Shorts;
    bandJogger.sleeves = Sleeves::None;
    bodies.joggers = {MakeBodyStyle(hoodieJogger), MakeBodyStyle(bandJogger)};

    BodyShape sprinter = Athlete("Runner Sprinter", Colors(SKIN_DARK, RGB(0.95f, 0.85f, 0.15f),
                                                           RGB(0.15f, 0.35f, 0.85f), HAIR_BLACK,
                                                           RGB(0.95f, 0.95f, 0.95f)));
    sprinter.headwear = Headwear::Headband;
    // Takes the athlete's 1.15 back to average for leaner arms and legs, keeping the broad
    // shoulders.
    sprinter.limbs = 1.0f;
    BodyShape marathon =
        Athlete("Runner Marathon", Colors(SKIN_LIGHT, RGB(0.95f, 0.40f, 0.10f), CHARCOAL, HAIR_RED,
                                          RGB(0.10f, 0.75f, 0.90f)));
    marathon.shoulders = 1.05f;
    marathon.limbs = 0.95f;
    marathon.headwear = Headwear::Cap;
    bodies.runners = {MakeBodyStyle(sprinter), MakeBodyStyle(marathon)};

    BodyShape delivery =
        Man("Delivery Man", Colors(SKIN_MEDIUM, RGB(0.55f, 0.38f, 0.20f), RGB(0.45f, 0.30f, 0.15f),
                                   HAIR_BLACK, RGB(0.95f, 0.75f, 0.15f)));
    delivery.headwear = Headwear::Cap;
    bodies.deliveryMan = MakeBodyStyle(delivery);

    BodyShape player =
        Man("Player", Colors(SKIN_LIGHT, RGB(1.0f, 0.85f, 0.10f), RGB(0.15f, 0.30f, 0.80f),
                             HAIR_BROWN, RGB(0.90f, 0.10f, 0.10f), WHITE));
    // Swaps the hands for big gloves, painted in the red accent.
    player.gloves = true;
    player.shoulders = 1.08f;
    bodies.player = MakeBodyStyle(player);
    // A copy of the shape, so gloves, shoulders and the other colours carry over and only the
    // differences are set. The name must change as well, because the style and its materials are
    // named after it.
    BodyShape alternative = player;
    alternative.name = "Player Alternative";
    alternative.sleeves = Sleeves::Long;
    alternative.headwear = Headwear::Beanie;
    alternative.colors.pants = CHARCOAL;
    bodies.playerAlternative = MakeBodyStyle(alternative);
    // Copied from the player and not from the alternative, so the ally has short sleeves and blue
    // trousers. The bandana takes the red of the gloves.
    BodyShape ally = player;
    ally.name = "Ally";
    ally.headwear = Headwear::Bandana;
    bodies.ally = MakeBodyStyle(ally);

    bodies.pedestrianSkins = PedestrianSkins();
    // The dog isn't a BodyShape and has its own builder.
    bodies.dog = MakeDogStyle("Dog", RGB(0.80f, 0.55f, 0.30f), RGB(0.95f, 0.90f, 0.80f));
    return bodies;
}

} // namespace

// The first caller pays for building every style. The static lives until the program exits, so the
// reference can be kept, and C++ guarantees a single initialisation even when threads race here.
const game::CharacterBodies& Bodies() {
    static const game::CharacterBodies bodies = MakeBodies();
    return bodies;
}

} // namespace content::characters
