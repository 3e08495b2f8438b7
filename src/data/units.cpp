/*
 * Holds the fixed catalogue of units and looks entries up by id. Ids start at 1 and match the row
 * order, which the compiler checks, so a lookup is a plain index and no search. unitEntry() hands
 * out the catalogue's own row, while squadSlotEntry() starts from that row and returns a copy in
 * which a few units differ. Nothing here changes at run time, so the functions share no mutable
 * state and can be called in any order.
 */
#include "data/units.h"

#include <algorithm>
#include <array>

namespace mirakosu {
namespace {

using enum Element;
using enum Rarity;

// Rows come in groups of ten, so a unit's id is ten times the number of groups before its own,
// plus its place in the group: the seventh unit of the seventh group is 6 * 10 + 7 = 67. Within a
// group the rarity never falls as the id rises, but the mix varies: the first eleven groups have
// four Rare, three SuperRare, two UltraRare and one MegaRare, while Winter Holiday has five Rare,
// five UltraRare and no MegaRare. The outer braces belong to std::array and the inner ones to the
// array inside it.
constexpr std::array<UnitEntry, unitCount> UnitCatalogue{{
    // Future Punk
    {1, "Byte-Sized Bo", Water, Rare, "Small download, big upgrade!"},
    {2, "Pixie Drizzle", Water, Rare, "Rain on the visor, wind in my wheels!"},
    {3, "Scrap Greta", Earth, Rare, "It's only junk until I fix it."},
    {4, "Blinkbot", Light, Rare, "*beep* Friendship installed."},
    {5, "Coolant Kade", Water, SuperRare, "Chill. I've got fans for that."},
    {6, "Zekko", Darkness, SuperRare, "Lights out, city. My turn to glow."},
    {7, "Turbo Roxa", Fire, SuperRare, "Red lights are just my colour!"},
    {8, "Agent Cascade", Water, UltraRare, "You were logged out ten seconds ago."},
    {9, "Glitch Mirren", Water, UltraRare, "N-n-now you see me, n-now you see three!"},
    {10, "Mainframe Nyra", Water, MegaRare, "Every stream in this city runs through me."},
    // World Element
    {11, "Spriglet", Earth, Rare, "I grew a whole leaf for this!"},
    {12, "Dewdrop Lula", Water, Rare, "Plip, plop, here comes the drop!"},
    {13, "Cinder Pim", Fire, Rare, "Careful, I'm still warm."},
    {14, "Pebblo", Earth, Rare, "I rock. That is all."},
    {15, "Dune Samira", Earth, SuperRare, "One grain at a time, I move deserts."},
    {16, "Eclipse Orun", Darkness, SuperRare, "Hush. Even the sun takes a break."},
    {17, "Voltessa", Light, SuperRare, "Count to three. I'm already there!"},
    {18, "Solka", Fire, UltraRare, "Stand back, I'm about to dawn!"},
    {19, "Glacier Ingrith", Water, UltraRare, "I am slow to anger. Ages slow."},
    {20, "Worldroot Oma", Earth, MegaRare, "Mountains are just my seedlings, dear."},
    // Japan Chronicle
    {21, "Taiko Genta", Fire, Rare, "Don, don! Feel it in your toes!"},
    {22, "Bamboo Koharu", Earth, Rare, "I bend, but I never break."},
    {23, "Miko Suzune", Light, Rare, "One ring of the bell for luck!"},
    {24, "Dango Ponta", Fire, Rare, "Three on a stick, and none for you!"},
    {25, "Ronin Shigure", Water, SuperRare, "My road ends where the rain does."},
    {26, "Hanabi Tetsu", Fire, SuperRare, "Look up! I made that one for you!"},
    {27, "Kunoichi Yoiko", Darkness, SuperRare, "You didn't see me. Good. Keep it up."},
    {28, "Akeha", Fire, UltraRare, "Shall we dance till the maples burn red?"},
    {29, "Kohane", Fire, UltraRare, "Nine tails, and a trick in every one~"},
    {30, "Shogun Homura", Fire, MegaRare, "History is watching. Stand tall!"},
    // Medieval Kingdom
    {31, "Squire Perrin", Light, Rare, "I polished the armour. Twice!"},
    {32, "Wellmaid Odette", Water, Rare, "Make a wish, then mind the bucket."},
    {33, "Friar Bramwell", Light, Rare, "Bless you! And bless this sandwich."},
    {34, "Smithy Brenna", Fire, Rare, "Hold still, this needs one more whack."},
    {35, "Jinglewick", Light, SuperRare, "A fool, am I? Then who just won?"},
    {36, "Archer Elowen", Light, SuperRare, "Pick a leaf. No, the one behind it."},
    {37, "Sir Alden", Earth, SuperRare, "My shield is yours, come what may."},
    {38, "Archmage Tolliver", Light, UltraRare, "Now where did I put that last spell"},
    {39, "Princess Isaude", Light, UltraRare, "Rescue me? I brought my own lance."},
    {40, "King Aurelan", Light, MegaRare, "While I stand, the dawn has a home."},
    // Demonic Nightmare
    {41, "Nibbs", Darkness, Rare, "I'm the thing under your bed. Hi!"},
    {42, "Drowsy Mara", Darkness, Rare, "*yawn* Can I scare you later?"},
    {43, "Grumgoyle", Earth, Rare, "I sat on a roof for this?"},
    {44, "Brimstone Bix", Fire, Rare, "I didn't start it! Okay, I did."},
    {45, "Bakumo", Darkness, SuperRare, "Your bad dream smells delicious"},
    {46, "Houndkeeper Raze", Fire, SuperRare, "Three heads, and all good boys."},
    {47, "Ferrywoman Lethe", Water, SuperRare, "All aboard. You won't remember the trip."},
    {48, "Duchess Malvora", Darkness, UltraRare, "Do scream in tune, darling."},
    {49, "Baron Insomnus", Darkness, UltraRare, "It is always three in the morning here."},
    {50, "Vorrin", Darkness, MegaRare, "Sweet dreams are cancelled."},
    // School Festival
    {51, "Tobin", Earth, Rare, "Class 2-B, follow my flag!"},
    {52, "Splash Noa", Water, Rare, "Three throws to dunk me. Good luck!"},
    {53, "Shutterbug Emi", Light, Rare, "Hold that pose! And... flash!"},
    {54, "Noodle Daichi", Fire, Rare, "Extra spicy, coming through!"},
    {55, "Beaker Priya", Water, SuperRare, "It's meant to fizz. Probably."},
    {56, "Slugger Marcus", Earth, SuperRare, "This one's going over the gym!"},
    {57, "Pompom Kiki", Fire, SuperRare, "Give me a W! I'll get the rest later!"},
    {58, "Sculptor Hugo", Earth, UltraRare, "Stand still, you're my masterpiece!"},
    {59, "Phantom Rei", Darkness, UltraRare, "The curtain falls when I say so."},
    {60, "President Ayame", Earth, MegaRare, "Fun is mandatory. I signed the form."},
    // Idol Popstar
    {61, "Trainee Poppy", Light, Rare, "First show! Is this thing on?"},
    {62, "Soda Minjun", Water, Rare, "This next one's extra fizzy!"},
    {63, "Breakbeat Dez", Earth, Rare, "The floor and I are old friends."},
    {64, "Cherry Chacha", Fire, Rare, "Clap till your hands are toasty!"},
    {65, "Velvet Noir", Darkness, SuperRare, "I only smile in the encore."},
    {66, "Twinklet", Light, SuperRare, "Downloading your applause~ ^_^"},
    {67, "Riff Ramona", Fire, SuperRare, "Turn it up until the ground shakes!"},
    {68, "Lumi", Water, UltraRare, "Catch my wink, it's just for you~"},
    {69, "Heartthrob Jace", Fire, UltraRare, "Is it hot in here, or is it my solo?"},
    {70, "Diva Fiammetta", Fire, MegaRare, "One more song? I have a thousand!"},
    // Haunted Spirit
    {71, "Wispin", Darkness, Rare, "Boo? Sorry, was that too loud?"},
    {72, "Sexton Mott", Earth, Rare, "Quiet neighbours. I like them."},
    {73, "Nora Nightgown", Darkness, Rare, "I've been up past bedtime since 1802."},
    {74, "Rattling Otis", Darkness, Rare, "These chains? Purely decorative."},
    {75, "Weeping Willa", Water, SuperRare, "*sniff* These are my happy tears."},
    {76, "Medium Zelphine", Darkness, SuperRare, "The spirits say... duck."},
    {77, "Talisman Jun", Darkness, SuperRare, "Hold this paper. No reason."},
    {78, "Lantern Tomoshi", Fire, UltraRare, "Follow my light. I know a way home."},
    {79, "Lady Evermourn", Darkness, UltraRare, "A century late, and still best dressed."},
    {80, "Reaper Vesperin", Darkness, MegaRare, "Not your time. I only came to play."},
    // Ocean Paradise
    {81, "Hang-ten Kai", Water, Rare, "Wave's here! Gotta go!"},
    {82, "Snorkel Bibi", Water, Rare, "Blub blub! That means charge!"},
    {83, "Pinchkin", Fire, Rare, "Sideways is the fastest way!"},
    {84, "Coco Leilani", Earth, Rare, "Mind your head, it's coconut season."},
    {85, "Finnegan Chomp", Water, SuperRare, "Relax! This is my friendly smile."},
    {86, "Jellibell", Light, SuperRare, "Just drifting by~ Zap!"},
    {87, "Captain Saltlock", Water, SuperRare, "X marks wherever I'm standing!"},
    {88, "Prince Nacre", Light, UltraRare, "A little grit, and look how I shine."},
    {89, "Marelle", Water, UltraRare, "The tide comes in when I call it."},
    {90, "Tidelord Nerio", Water, MegaRare, "Seven seas, and all on my side."},
    // Sunlight Zoo
    {91, "Chickadee Pia", Light, Rare, "Cheep cheep! I mean business!"},
    {92, "Panda Bao", Darkness, Rare, "Wake me when it's lunch."},
    {93, "Tamba", Earth, Rare, "Rawr! Did I do it right?"},
    {94, "Slowpaw Milo", Light, Rare, "Wait for me, I'm sprinting....."},
    {95, "Flamenca", Fire, SuperRare, "I can beat you on one leg!"},
    {96, "Keeper Amara", Light, SuperRare, "Feeding time! Form a nice queue."},
    {97, "Lofty Jiro", Light, SuperRare, "I can see the win from up here."},
    {98, "Tusker Tembo", Earth, UltraRare, "I never forget a friend. Or a foe."},
    {99, "Peacock Pavan", Light, UltraRare, "Go on, stare. I brought extra eyes."},
    {100, "Sunmane Leoma", Light, MegaRare, "The whole savanna wakes at my roar!"},
    // Spooky Halloween
    {101, "Pumpkin Patch Pete", Fire, Rare, "I carved this grin myself!"},
    {102, "Candycorn Cora", Fire, Rare, "Treat, please. You won't like my trick."},
    {103, "Mittens Midnight", Darkness, Rare, "I crossed your path. Twice. Meow."},
    {104, "Mummy Tuck", Earth, Rare, "Let's wrap this up!"},
    {105, "Strawjack", Fire, SuperRare, "The crows think I'm hilarious."},
    {106, "Hexie", Darkness, SuperRare, "A pinch of bat, a dash of BOOM!"},
    {107, "Howler Rudy", Fire, SuperRare, "Awoo! Who's got the toffee?"},
    {108, "Count Caramel", Darkness, UltraRare, "I vant to bite your bonbons!"},
    {109, "Cauldron Stitchy", Fire, UltraRare, "It's alive! And it's butterscotch!"},
    {110, "Queen Gourdelia", Fire, MegaRare, "Every porch light burns for me tonight!"},
    // Winter Holiday
    {111, "Nivi", Water, Rare, "I saved a snowball just for you!"},
    {112, "Tinselfir", Earth, Rare, "Do I look good in baubles?"},
    {113, "Ginger Snapp", Fire, Rare, "Fresh from the oven and ready to run!"},
    {114, "Carol Belle", Light, Rare, "Fa la la la LOOK OUT!"},
    {115, "Coalby", Darkness, Rare, "Naughty list? I'm the editor."},
    {116, "Flurry Anouk", Water, UltraRare, "No two of my pirouettes are alike."},
    {117, "Major Walnut", Earth, UltraRare, "No nut is too tough to crack!"},
    {118, "Sleighmaster Noel", Fire, UltraRare, "Special delivery, down the chimney!"},
    {119, "Starlit Lucia", Light, UltraRare, "The longest night needs only one candle."},
    {120, "Aurora Renn", Darkness, UltraRare, "I paint the sky while you sleep."},
    // Valentine Sweetheart
    {121, "Postboy Remy", Fire, Rare, "Sealed with a... um. Just take it!"},
    {122, "Truffle Mimi", Fire, Rare, "I only tasted half of them."},
    {123, "Cupid Arlo", Fire, SuperRare, "I never miss. I just surprise people."},
    {124, "Tango Valentina", Fire, UltraRare, "Try to keep up with my heartbeat!"},
    {125, "Swan Serenade", Water, UltraRare, "Every ripple is a love song."},
    {126, "Rosalind Thorne", Earth, UltraRare, "Loves me, loves me... of course you do."},
    {127, "Chef Fondant", Fire, UltraRare, "Everyone melts eventually."},
    {128, "Goldring", Light, UltraRare, "Catch the bouquet! Here it comes!"},
    {129, "Heartbreak Teddy", Darkness, UltraRare, "I'm fine. It's only stuffing."},
    {130, "Amorie", Neutral, MegaRare, "There's room in my heart for everyone!"},
    // Vinyl Fantasy
    {131, "Rockabilly Rook", Fire, Rare, "Mind the hair, daddy-o!"},
    {132, "Bluesy Mabel", Water, SuperRare, "I've got the blues, and I'm sharing."},
    {133, "Cassette Cass", Water, UltraRare, "Be kind, or I'll rewind you."},
    {134, "Dubwise Druid", Earth, UltraRare, "Deep roots, deeper bass."},
    {135, "Axelrod", Fire, UltraRare, "This solo slays actual dragons!"},
    {136, "Disco Paladin", Light, UltraRare, "By the power of the mirror ball!"},
    {137, "Crooner Bones", Darkness, UltraRare, "I've got no body, but I've got soul."},
    {138, "Siren Gramophona", Water, MegaRare, "Come closer. It sounds warmer on vinyl."},
    {139, "Jukebox Seraph", Light, MegaRare, "Drop a coin and pick your miracle."},
    {140, "B-Side Overlord", Darkness, MegaRare, "Flip the record. I dare you."},
    // Neon Lunatics
    {141, "Glowbug Gil", Light, Rare, "I ate a night light! No regrets!"},
    {142, "Topsy Turnip", Earth, SuperRare, "You're all upside down, you know."},
    {143, "Bubbaloon", Water, UltraRare, "There's a moon in every one! Pop!"},
    {144, "Strongman Crater", Earth, UltraRare, "I lifted the moon once. She giggled."},
    {145, "Fizzazz", Fire, UltraRare, "Fire for dinner, sparks for dessert!"},
    {146, "Mothilda", Light, UltraRare, "Lamp? LAMP! Oh, it's the moon."},
    {147, "Mister Moonhare", Darkness, UltraRare, "Pick a card! Wrong! Pick a carrot!"},
    {148, "Carousel Selene", Water, MegaRare, "Round and round the tides we go~"},
    {149, "Ringmaster Mania", Fire, MegaRare, "Roll up! The moon is loose tonight!"},
    {150, "Big Cheese Lunio", Earth, MegaRare, "Of course it's cheese. I took a bite!"},
    // Creation of Gacha
    {151, "Glassblower Otto", Fire, Rare, "Fresh capsules! Don't touch, they're hot!"},
    {152, "Inky Sumi", Darkness, SuperRare, "Every hero starts as a scribble."},
    {153, "Aquarelle", Water, UltraRare, "Hold still, you need more blue."},
    {154, "Whittler Amos", Earth, UltraRare, "There's a friend inside every block."},
    {155, "Crankshaft Tilly", Fire, UltraRare, "One good turn deserves another!"},
    {156, "Capsulina", Light, UltraRare, "Shake me! I might be rare!"},
    {157, "Oddsmith Fortuno", Darkness, UltraRare, "One in a hundred? I like those odds."},
    {158, "Claymother Adama", Earth, MegaRare, "I shaped you with these two hands."},
    {159, "Prisma the First", Light, MegaRare, "Let there be prizes!"},
    {160, "Unopened Nul", Darkness, MegaRare, "I am whatever you haven't pulled yet."},
    // Neutral Hope
    {161, "Pilgrim Wren", Neutral, Rare, "One more step. Then one more."},
    {162, "Origami Senba", Neutral, SuperRare, "Nine hundred ninety-nine... and you!"},
    {163, "Dovekeeper Paloma", Neutral, UltraRare, "They always find their way back."},
    {164, "Brother Stillwater", Neutral, UltraRare, "Breathe in. The storm can wait."},
    {165, "Dandelia", Neutral, UltraRare, "Make a wish, I'll carry it~"},
    {166, "Stargazer Ansel", Neutral, UltraRare, "It has to be dark to see this far."},
    {167, "Truce", Neutral, UltraRare, "I laid down my sword. I kept the shield."},
    {168, "Thousandfold Orizu", Neutral, MegaRare, "Every crease was somebody's wish."},
    {169, "Daystar Elpis", Neutral, MegaRare, "When all else is gone, I stay."},
    {170, "Saint Esperanza", Neutral, MegaRare, "Tomorrow is on its way. I've seen it."},
    // Quorvex Parade
    {171, "Bloop Piccolo", Water, SuperRare, "Take me to your bandleader!"},
    {172, "Snare Zib", Darkness, SuperRare, "Rat-a-tat! That's hello on Quorvex."},
    {173, "Twirla", Light, SuperRare, "Gravity is more of a suggestion."},
    {174, "Oompah Glorb", Water, UltraRare, "*BWOMP* Pardon me. That was the tuba."},
    {175, "Floatwright Moxx", Earth, UltraRare, "I grew this float from one seed!"},
    {176, "Krash Kazoom", Fire, UltraRare, "I only know one note. It's LOUD!"},
    {177, "Glimmer Glock", Light, UltraRare, "Ting! Greetings, tiny Earthlings!"},
    {178, "Bannerling Vuu", Darkness, UltraRare, "We come in peace. And in step."},
    {179, "Drum Major Xelo", Neutral, MegaRare, "Left, right, other left, other right!"},
    {180, "Empress Quorvia", Neutral, MegaRare, "The galaxy is one long parade. Join in!"},
}};

// Checks that the first row has id 1, the second id 2 and so on to the end. That rules out gaps,
// duplicates and swapped rows in one pass: with units 66 and 67 exchanged, the 66th row would hold
// 67 and the check would fail there. Being constexpr, it can run inside the static_assert below
// and costs nothing in the running game.
constexpr bool idsFollowTheRows() {
    // Starts at 0 because the comparison raises it before use, so the first row is compared with
    // 1.
    Int row = 0;
    // The count is captured by reference, so it carries on from row to row even if the algorithm
    // copies the lambda. The result depends on the rows being visited from first to last.
    return std::ranges::all_of(UnitCatalogue, [&](const auto& unit) { return unit.id == ++row; });
}
// unitEntry() finds a row by id - 1 and would return the wrong unit if this did not hold. It also
// catches a table with too few rows: std::array fills the remaining places with empty entries,
// whose ids do not continue the count. Too many rows do not compile in the first place. A new unit
// therefore goes at the end, with unitCount raised to match. That constant also sizes the "c"
// family of keys in transfer.cpp, where the sum of the fields has to agree with transferFieldCount
// again, and the fields behind that family move up.
static_assert(idsFollowTheRows());

}  // namespace

// The reference points into the constant table, so it stays valid for the whole run and the caller
// needs no copy. Use this one for the catalogue's own values; squadSlotEntry() gives other values
// for some ids.
const UnitEntry& unitEntry(Int id) {
    // Id 1 is at index 0 and id 180 at index 179. at() checks the index and throws
    // std::out_of_range for an id with no row: 181 asks for index 180, and 0 gives -1, which turns
    // into a huge unsigned index. With [] the same ids would read outside the table.
    return UnitCatalogue.at(id - 1);
}

// Gives the catalogue entry as it is, except for ids 38, 45, 58, 67 and 94. For those, one field
// is replaced after the copy, so editing that field in the table has no effect on what this
// returns; both places need the change. Name, rarity and id are the catalogue's for every unit.
UnitEntry squadSlotEntry(Int id) {
    // This has to be a copy, because the table is constant and unitEntry() must go on returning
    // the unaltered row. An id outside the catalogue throws here, before any of the comparisons.
    UnitEntry entry = unitEntry(id);
    // The catalogue lists 67 as Fire. Code that takes the element from here and code that takes it
    // from unitEntry() get different answers for this unit, so the choice of function matters
    // wherever elements are compared.
    if (id == 67) entry.element = Earth;
    // Differs from the catalogue's line by the full stop at the end.
    if (id == 38) entry.quote = "Now where did I put that last spell.";
    // Again the full stop is the whole difference.
    if (id == 45) entry.quote = "Your bad dream smells delicious.";
    // The other way round from the two above: the catalogue's line ends with an exclamation mark,
    // and this one has no closing mark.
    if (id == 58) entry.quote = "Stand still, you're my masterpiece";
    // Six dots here against five in the catalogue.
    if (id == 94) entry.quote = "Wait for me, I'm sprinting......";
    // Returned by value, so the caller owns the entry and may change it without touching the
    // catalogue or later calls.
    return entry;
}

}  // namespace mirakosu
