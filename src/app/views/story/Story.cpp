// The tale of the Hexwick lantern, in six stories. A picture's row gives its name, anchor, z, start and time,
// and then its entry, idle loop and exit.
#include "app/views/story/Story.h"

#include "app/data/Tables.h"
#include "app/model/Motions.h"

namespace hexwick {
namespace {

using Anchor::BOTTOM;
using Anchor::CENTER;
using Anchor::RIGHT;

// Fills the idle column of a row that goes on to name an exit, since the columns go by position. A
// row with neither simply stops after its entry.
constexpr std::nullopt_t STILL = std::nullopt;
constexpr bool MIRRORED = true;

// ---- Entries

StoryEntry slide(double seconds, Vec2 offset, double turned = 0) {
    // The row's start is where the picture appears, not where it rests: the map starts at {-450,
    // -40}, slides by {440, 0} and rests at {-10, -40}. `turned` is a lasting tilt that the slide
    // does not undo.
    return {.action = moveBy(seconds, offset), .rotation = turned};
}

StoryEntry grow(double seconds, double scale = 1) {
    // Starts at full width and no height, so a picture anchored at BOTTOM rises from its foot.
    return {.action = scaleTo(seconds, scale), .scale = {scale, 0}};
}

StoryEntry unfurl(double seconds) {
    // The sideways counterpart of grow(): full height and no width at first. Anchored at RIGHT,
    // the picture opens toward the left.
    return {.action = scaleTo(seconds, 1), .scale = {0, 1}};
}

StoryEntry scaleIn(double seconds) {
    return {.action = scaleTo(seconds, 1), .scale = {0, 0}};
}

StoryEntry fade(double seconds) {
    return {.action = fadeIn(seconds), .opacity = 0};
}

StoryEntry spin(double seconds) {
    // 720 degrees are two whole turns, so the picture ends level.
    return {.action = spawn(stampIn(seconds), rotateBy(seconds, 720)), .scale = {0, 0}, .opacity = 0};
}

StoryEntry tip(double seconds, Vec2 offset, double turned) {
    // Starts tilted by `turned` and turns back by the same amount, so it ends upright. Skarrow
    // lies at -90 degrees at {-240, -195} and stands up at {-185, -195}, pivoting on his BOTTOM
    // anchor.
    return {.action = spawn(moveBy(seconds, offset), rotateBy(seconds, -turned)), .rotation = turned};
}

// ---- Idle loops and exits

Action stretch(double seconds, Vec2 peak) {
    // Comes back to a scale of 1 and not to the scale it began with, so it suits only pictures
    // whose entry ends at full size.
    return repeatForever(sequence(scaleTo(seconds, peak.x, peak.y), scaleTo(seconds, 1)));
}

Action swing(double seconds, double degrees) {
    // The three turns add up to nothing, so the loop does not creep. With 0.3 s and 25 degrees it
    // goes to 25, across to -25 and back to 0 in 1.2 s, and the double time of the middle turn
    // keeps the speed even.
    return repeatForever(sequence(rotateBy(seconds, degrees), rotateBy(2 * seconds, -2 * degrees),
                                  rotateBy(seconds, degrees)));
}

Action roll(double seconds, Vec2 offset, double degrees) {
    return spawn(moveBy(seconds, offset), rotateBy(seconds, degrees));
}

Action rock(double seconds, Vec2 offset, double degrees) {
    // Goes out to one side and returns, undoing both the move and the turn before it repeats.
    return repeatForever(sequence(roll(seconds, offset, degrees), roll(seconds, -offset, -degrees)));
}

Action drift() {
    // Over the four legs the x steps (150, 150, -150, -150), the y steps and the turns each add up
    // to zero, so the loop closes after 16 s. At its far end the picture is 300 to the right and
    // turned by 44 degrees.
    return repeatForever(sequence(roll(4, {150, 30}, 22), roll(4, {150, -30}, 22), roll(4, {-150, 30}, -22),
                                  roll(4, {-150, -30}, -22)));
}

Action leave(double seconds, Vec2 offset) {
    // The offset counts from wherever the picture stands when it leaves. It is removed at the end
    // of the move, so nothing of it is left for later stages.
    return sequence(moveBy(seconds, offset), removeSelf());
}

// ---- The stories

StoryPicture wave(int z, std::optional<Action> exit = {}) {
    // Comes to rest at {-8, -65} before it starts to sway. The z is the caller's choice, as the
    // wave lies at a different depth in each scene; without an exit it stays until the panel goes.
    return {"1_1_wave", CENTER, z, {-600, -100}, 0, slide(1, {592, 35}), sway(2, {53, 4}), std::move(exit)};
}

// clang-format off
std::vector<StoryStage> storyOne() {
    // Takes back the slide of 440 that brought in the map and the two marks on it, so all three
    // return to their starts together.
    const Action offLeft = leave(0.5, {-440, 0});
    // For the pieces that fell in from above: they leave to the side while the map goes the other
    // way.
    const Action offRight = leave(0.5, {350, 0});
    return {
        {.pictures = {
             wave(201, leave(2, {600, 50})),
             {"1_1_wave", CENTER, 200, {637, -21}, 0, slide(1, {-592, -35}, -9), sway(2, {-53, -4}),
              leave(2, {-600, -50}), MIRRORED},
             {"1_1_title", CENTER, 300, {0, 50}, 1, spin(1), STILL, sequence(fadeOut(2), removeSelf())}}},
        {.clearing = Clearing::WithCaption,
         .pictures = {
             {"1_2_map", CENTER, 200, {-450, -40}, 0, slide(1, {440, 0}), STILL, offLeft},
             {"1_2_x", CENTER, 210, {-500, -115}, 0, slide(1, {440, 0}), pulse(1, 1.1), offLeft},
             {"1_2_kulou", CENTER, 210, {-395, 45}, 0, slide(1, {440, 0}), pulse(1, 1.1), offLeft},
             {"1_2_stone", CENTER, 220, {90, 500}, 1, slide(0.4, {0, -620}), STILL, offRight},
             {"1_2_compass_1", CENTER, 220, {150, 600}, 1.4, slide(0.6, {0, -570}), STILL, offRight},
             {"1_2_compass_2", CENTER, 225, {140, 600}, 1.4, slide(0.6, {0, -570}), swing(0.3, 25), offRight},
             {"1_2_skarrow", BOTTOM, 250, {-240, -195}, 2, tip(0.3, {55, 0}, -90), STILL,
              leave(0.5, {-300, 0})}},
         .caption = "Every night the Hexwick lantern guided our ships home. Last night it vanished!"},
        {.caption = "The thief dropped his map. \"Six islands? I'll be back for tea,\" said Skarrow."},
        {.clearing = Clearing::WithCaption,
         .pictures = {
             {"1_3_scene", CENTER, 200, {500, -25}, 0, slide(1, {-500, 0})},
             wave(300),
             {"1_3_ship", CENTER, 250, {60, 0}, 1, fade(1), sway(1, {5, 30})},
             {"1_3_baozha", BOTTOM, 260, {-160, -140}, 2, scaleIn(1), pulse(1, 0.8)},
             {"1_3_baozha", BOTTOM, 260, {110, -130}, 2, scaleIn(1), pulse(1, 0.8)},
             {"1_3_fire", BOTTOM, 260, {-10, -110}, 2, scaleIn(1), pulse(1, 0.8)}},
         .caption = "BOOM! There went Captain Pinch the crab, with the lantern on his ship!"},
        {.caption = "His cannons filled the sea with bubbles and trapped our ocean friends inside."},
        {.caption = "\"Hold on, friends! I'll pop every last one.\nAnchors aweigh!\""},
    };
}

// Nothing but the raft has an exit, so the one clearing stage takes it alone. That exit flattens
// it onto its BOTTOM anchor in 1 s, and AfterCaption keeps it whole until the boast about it has
// faded. The cloud rests at x = -150 after its entry, and drift() then carries it as far as 150
// and back.
std::vector<StoryStage> storyTwo() {
    return {
        {.pictures = {
             {"2_1_land1", BOTTOM, 200, {10, -210}, 0, grow(1)},
             {"2_1_land2", BOTTOM, 400, {0, -220}, 0, grow(1)},
             {"2_1_wave1", BOTTOM, 450, {-610, -215}, 1, slide(1, {500, 0}), sway(2, {20, 7})},
             {"2_1_wave1", BOTTOM, 450, {-400, -220}, 1, slide(1, {500, 20}), sway(2, {20, 7})},
             {"2_1_wave2", BOTTOM, 460, {510, -200}, 1, slide(1, {-500, 0}), sway(2, {-20, -7})},
             {"2_1_stone", BOTTOM, 470, {670, -180}, 1, slide(1, {-500, 0})},
             {"2_1_cloud", CENTER, 170, {-450, 70}, 2, slide(0.8, {300, 0}), drift()}},
         .caption = "Skarrow found the first island at sunset. So did the bottom of the boat."},
        {.caption = "No boat, no supper, and Captain Pinch was getting away."},
        {.pictures = {
             {"2_2_people1", BOTTOM, 270, {-90, -150}, 0, grow(1), rock(3, {10, 12}, 15)},
             {"2_2_people2", BOTTOM, 270, {60, -140}, 0, grow(1), rock(3, {-20, 5}, -10)}},
         .caption = "\"What a lovely hole!\" said Granny Tock, the shipwright. \"Give me a week.\""},
        {.pictures = {{"2_3_wood", BOTTOM, 500, {0, -205}, 0, grow(1), sway(1.5, {20, 0}), scaleTo(1, 1, 0)}},
         .caption = "\"A week? I can build a raft in a minute. Look, my spare shirt is the sail!\""},
        {.clearing = Clearing::AfterCaption,
         .caption = "Glug, glug, glug. It had been a very good shirt."},
        {.caption = "\"Take the jungle path, dear. I'll mend your boat and catch you up.\""},
    };
}

// No stage clears, so the pictures pile up on one scene. The trees start at 1.6 s, just as the
// stone arrives (1 + 0.6). The bird's idle loop waits 0.2 s after its 0.5 s entry so that it
// begins at 0.7 s, the moment the music has unfurled and starts to pulse.
std::vector<StoryStage> storyThree() {
    return {
        {.pictures = {
             {"3_1_land", BOTTOM, 200, {0, -200}, 0, grow(1)},
             {"3_1_stone", BOTTOM, 250, {412, -140}, 1, slide(0.6, {-400, 0})},
             {"3_1_tree1", BOTTOM, 300, {-190, -205}, 1.6, grow(0.7)},
             {"3_1_tree2", BOTTOM, 300, {-160, -205}, 1.6, grow(0.7)},
             {"3_1_tree3", BOTTOM, 300, {-70, -205}, 1.6, grow(0.7)},
             {"3_1_tree1", BOTTOM, 300, {180, -200}, 1.6, grow(0.7), STILL, {}, MIRRORED}},
         .caption = "Deep in the jungle, Skarrow passed the same stone face for the third time."},
        {.pictures = {
             {"3_2_bird", BOTTOM, 220, {110, 10}, 0, slide(0.5, {-120, 0}),
              sequence(wait(0.2), stretch(1, {1, 1.1}))},
             {"3_2_music", RIGHT, 310, {-50, 70}, 0.5, unfurl(0.2), pulse(1, 1.1)}},
         .caption = "Out hopped a parrot. \"Crab went by! Crab went by! Off to where the thunders fly!\""},
        {.caption = "Skarrow paid for the song with the last biscuit, and hurried on."},
    };
}

// Depth is set by z and not by the order of rows: the mountains and cloud at 150 to 155 lie behind
// the land at 200, then come the ship at 250, the wave at 300 and the stone at 310. A stage of
// only a caption leaves the scene as it is and takes 1 s, half to fade the old words and half to
// bring in the new.
std::vector<StoryStage> storyFour() {
    return {
        {.pictures = {
             wave(300),
             {"4_1_land", BOTTOM, 200, {0, -190}, 1, grow(0.7)},
             {"4_1_stone", BOTTOM, 310, {-200, -215}, 1, grow(0.7)},
             {"4_1_mountain1", BOTTOM, 155, {-160, -160}, 1.7, fade(1.5)},
             {"4_1_mountain2", BOTTOM, 150, {-90, -210}, 1.7, fade(1.5)},
             {"4_1_cloud", RIGHT, 150, {180, 80}, 1.7, unfurl(0.3), stretch(1, {1.1, 1})}},
         .caption = "The path ended at Thunder Cape, under the grumpiest cloud in the world."},
        {.caption = "The waves were too tall to swim, and Skarrow was all out of shirts."},
        {.caption = "But what was that in the spyglass? A sail, with a patch on it!"},
        {.pictures = {{"4_2_ship", CENTER, 250, {240, -120}, 0, slide(0.7, {-200, 70}), sway(2, {-30, 20})}},
         .caption = "\"One week, as promised!\" called Granny Tock. \"Hop in, and hold on to your hat!\""},
    };
}

// In the first stage each picture starts as the one before it arrives: 0.6, 0.6 + 0.5 = 1.1, 1.1 +
// 0.6 = 1.7 and 1.7 + 1.5 = 3.2 s. The start times are written out, so changing one duration means
// moving all the later ones by hand. The caption follows at 4.2 s.
std::vector<StoryStage> storyFive() {
    return {
        {.pictures = {
             {"5_1_land", BOTTOM, 200, {0, -200}, 0, grow(0.6)},
             {"5_1_tree", BOTTOM, 210, {-195, -200}, 0.6, grow(0.5)},
             {"5_1_stone", BOTTOM, 220, {-190, 490}, 1.1, slide(0.6, {0, -700})},
             {"5_1_snow2", CENTER, 400, {0, 0}, 1.7, fade(1.5), blink(1.5)},
             {"5_1_snow1", CENTER, 205, {-10, -66}, 3.2, fade(1)}},
         .caption = "The storm blew Skarrow to the top of Mount Shiver. Getting down was quick."},
        {.caption = "Sideways footprints, and a snow crab in a hat. Pinch had been here!"},
        {.pictures = {{"5_1_du", BOTTOM, 210, {-20, -170}, 0, scaleIn(0.8), pulse(1, 1.1)}},
         .caption = "\"You look cold, dearie,\" cackled Madam Murk. \"Do try my bubble soup.\""},
        {.caption = "Skarrow sniffed. Good soup does not usually have little skulls in it. Poison!"},
        {.caption = "\"Bah! Pinch promised me a night light if I stopped you. Have it all, then!\""},
        {.caption = "\"No, thank you,\" said Skarrow politely, and took very careful aim."},
    };
}

// The starfish grows to 0.6 of its size, and its pulse must be given the same 0.6 as its resting
// scale, or it would jump when the loop begins. Its stage also pauses for 0.5 s, so the caption
// starts 1 s after the starfish does.
std::vector<StoryStage> storySix() {
    return {
        {.pictures = {
             {"6_1_water", BOTTOM, 200, {0, -200}, 0, grow(0.5)},
             {"6_1_land1", BOTTOM, 300, {-420, -50}, 0.5, slide(0.5, {300, 0})},
             {"6_1_land2", BOTTOM, 300, {540, -50}, 0.5, slide(0.5, {-300, 0})},
             {"6_1_stone", BOTTOM, 200, {-220, -200}, 1, grow(0.3)},
             {"6_1_ice1", CENTER, 200, {-30, -50}, 1.3, fade(1)},
             {"6_1_ice2", CENTER, 200, {70, -60}, 1.3, fade(1)},
             {"6_1_ice3", CENTER, 200, {30, -130}, 1.3, fade(1)}},
         .caption = "Beyond the last ice floe, a golden light shone on a volcano. The Hexwick!"},
        {.pictures = {{"6_1_penguin", BOTTOM, 400, {335, -160}, 0, slide(0.3, {-150, 0}), pulse(1, 1.1)}},
         .caption = "\"Pinch never lets it go out,\" whispered a penguin. \"He's afraid of the dark.\""},
        {.pictures = {{"6_2_haixing", BOTTOM, 500, {-200, -200}, 0, grow(0.5, 0.6), pulse(1, 0.8, 0.6)}},
         .pause = 0.5,
         .caption = "\"And mind us starfish!\" giggled a voice. \"We do love to hug a bubble.\""},
        {.caption = "\"Then he can come and live by the lighthouse,\" said Skarrow. \"Onward!\""},
    };
}
// clang-format on

constexpr std::array STORIES{storyOne, storyTwo, storyThree, storyFour, storyFive, storySix};

}  // namespace

// The order of STORIES gives the stories their numbers. Every call builds a new table, which the
// caller may keep or move from.
std::vector<StoryStage> getStoryStages(int story) {
    const auto* build = findRow(STORIES, story);
    return build ? (*build)() : std::vector<StoryStage>{};
}

}  // namespace hexwick
