// Written by tools/facts/write_facts.py from tools/facts/game_facts.py: edit those and run it.
// CI checks that this file is what they write.
#pragma once

namespace qv::facts {

// The chapter levels, 0 to CHAPTERS - 1; `chapter` CHAPTERS means the game is won.
inline constexpr int CHAPTERS = 7;
// The acts of a chapter's story, 1 to LAST_ACT at most.
inline constexpr int LAST_ACT = 8;

// The items the story hands out (an inventory slot holds 0 or one of them).
namespace item {
inline constexpr int BRASS_KEY = 1;  // the brass key, found in the archive (chapter 2)
inline constexpr int CABLE = 2;  // the cable, found on the outer road (act 1), handed to Benzo in act 2
inline constexpr int PLIERS = 3;  // the pliers, from Benzo or his toolbox (act 2), for the wired gate (act 3)
inline constexpr int PACKET = 4;  // the sealed packet the courier carries from the first act (painted or not in act 6)
inline constexpr int LETTER = 5;  // Mira's letter, found on the shelf of the open house (act 4)
inline constexpr int DRAWING = 6;  // Mira's drawing of the maze, from Colorful (act 6)
inline constexpr int BADGE = 7;  // Mira's courier badge, from her drawer in the record hall (chapter 2, act 2)
inline constexpr int LAST = 7;
}  // namespace item

struct ValueRange {
    int lo;
    int hi;
};

// The entries of `decisions`, and the values the code tests.
namespace decision {
inline constexpr int BRIDGE_WAY = 0;  // chapter 3, act 1: 1 the courier jumped the broken bridge, 2 climbed down the rope ladder
inline constexpr int BRIDGE_WAY_JUMP = 1;
inline constexpr int BRIDGE_WAY_LADDER = 2;
inline constexpr int WENT_INSIDE = 1;  // 1 by the open-door sentence (act 3)
inline constexpr int GUIDE = 2;  // act 8 choice: 1 Cuda, 2 Benzo
inline constexpr int GUIDE_CUDA = 1;
inline constexpr int GUIDE_BENZO = 2;
inline constexpr int MAZE = 3;  // maze result screen: 1 won, 2 lost; later the thought-transfer result
inline constexpr int MAZE_WON = 1;
inline constexpr int MAZE_LOST = 2;
inline constexpr int CABLE_FOR_BENZO = 4;  // act 2: 1 cable given to Benzo, 2 not
inline constexpr int WIRE_CUT = 5;  // act 3: 1 wire cut, 2 the long way round
inline constexpr int PACKET_PAINTED = 6;  // act 6: 1 Colorful painted the packet, 2 not
inline constexpr int THOUGHT_SENT = 7;  // act 8a: 1 when the thought-transfer table is used
inline constexpr int LETTER_READ = 8;  // act 4: 1 once Mira's letter is read (cleared on entering)
inline constexpr int COUNTED = 9;  // act 5: 1 when a clerk has counted the courier (cleared on entering)
inline constexpr int MITE_GONE = 10;  // act 7: 1 when the glitch mite is gone (cleared on entering)
inline constexpr int TALKED_BENZO = 11;  // act 8: 1 once Benzo has spoken (cleared on entering)
inline constexpr int TALKED_CUDA = 12;  // act 8: 1 once Cuda has spoken (cleared on entering)
inline constexpr int LIVES = 13;  // act 8a: the lives the maze left plus one, noted on the first entry
inline constexpr int ARCHIVE_CARD = 14;  // chapter 2, act 2: 1 Mira's record card taken, 2 left
inline constexpr int ARCHIVE_CARD_TAKEN = 1;
inline constexpr int ARCHIVE_CARD_LEFT = 2;
// Later acts' marks, in entries whose chapter 1 marks are cleared on entering.
inline constexpr int CARD_READ = 8;  // chapter 2, act 2: 1 once Mira's card is read (cleared on entering)
inline constexpr int CLERK_SPOKE = 9;  // chapter 2, act 3: 1 once the night clerk has spoken (cleared on entering)
inline constexpr int KNOT_FOUND = 10;  // chapter 3, act 1: 1 once Mira's knot on the rail is found (cleared on entering)
inline constexpr int BADGE_SHOWN = 11;  // chapter 3, act 2: 1 when the lift keeper has seen Mira's badge (cleared on entering)
inline constexpr int KEEPER_SPOKE = 12;  // chapter 3, act 2: 1 once the lift keeper has spoken (cleared on entering)
inline constexpr int WARDEN_SPOKE = 10;  // chapter 3, act 3: 1 once the gate warden has spoken (cleared on entering)
inline constexpr int LOCK_TRIED = 8;  // chapter 4, act 1: 1 once the colour lock has been tried (cleared on entering)
inline constexpr int GATE_OPENED = 9;  // chapter 4, act 1: 1 when the colour lock knew the painted packet (cleared on entering)
inline constexpr int TERRACE_SPOKE = 10;  // chapter 4, act 3: 1 once Colorful has spoken on the terrace (cleared on entering)
inline constexpr int CREW_SPOKE = 11;  // chapter 5, act 1: 1 once Cuda's old crew has spoken (cleared on entering)
inline constexpr int BIKE_MENDED = 13;  // chapter 5, act 2: 1 Cuda's bike mended with the cable or the pliers, 2 patched with tape (cleared on entering)
inline constexpr int START_SPOKE = 12;  // chapter 5, act 3: 1 once Cuda has spoken at the start line (cleared on entering)
inline constexpr int HEART_SPOKE = 11;  // chapter 6, act 3: 1 once Nullus has spoken before the heart (cleared on entering)
inline constexpr int FAREWELL_SAID = 8;  // an ending's closing scene: 1 once its last friend has spoken (cleared on entering)
inline constexpr int COUNT = 15;
}  // namespace decision

// The story's later choices, a list of the save's own after `decisions`.
namespace choice {
inline constexpr int GARDEN_PAINT = 0;  // chapter 4: 1 Mira's painting finished with Colorful, 2 kept as she left it
inline constexpr int GARDEN_PAINT_FINISHED = 1;
inline constexpr int GARDEN_PAINT_KEPT = 2;
inline constexpr int RACE_FAIR = 1;  // chapter 5: 1 Cuda raced fairly, 2 the shortcut through the counting hall
inline constexpr int RACE_FAIR_FAIR = 1;
inline constexpr int RACE_FAIR_SHORTCUT = 2;
inline constexpr int MIRA_WAKE = 2;  // chapter 6: 1 Mira woken in the memory vault, 2 she keeps the light
inline constexpr int MIRA_WAKE_WOKEN = 1;
inline constexpr int MIRA_WAKE_KEEPS_LIGHT = 2;
inline constexpr int COUNT = 10;
}  // namespace choice

// What each entry of `choices` may hold.
inline constexpr ValueRange CHOICE_RANGES[choice::COUNT] = {
    {0, 2},
    {0, 2},
    {0, 2},
    {0, 2},
    {0, 2},
    {0, 2},
    {0, 2},
    {0, 2},
    {0, 2},
    {0, 2},
};

// What each entry may hold; a saved value outside is a bad member.
inline constexpr ValueRange DECISION_RANGES[decision::COUNT] = {
    {0, 2},  // BRIDGE_WAY
    {0, 2},  // WENT_INSIDE
    {0, 2},  // GUIDE
    {0, 2},  // MAZE
    {0, 2},  // CABLE_FOR_BENZO
    {0, 2},  // WIRE_CUT
    {0, 2},  // PACKET_PAINTED
    {0, 1},  // THOUGHT_SENT
    {0, 1},  // LETTER_READ
    {0, 1},  // COUNTED
    {0, 1},  // MITE_GONE
    {0, 1},  // TALKED_BENZO
    {0, 1},  // TALKED_CUDA
    {0, 4},  // LIVES
    {0, 2},  // ARCHIVE_CARD
};

// The story's scenes in the order they are reached: a step is reached when
// `chapter` is at least `from`, acts[chapter - 1] is at least `act` (0:
// whatever it is) and the decision `mark` (-1: none) is not 0. The Story
// button opens the last one reached.
struct StoryStep {
    const char* scene;
    int from;
    int chapter;
    int act;
    int mark;
};
inline constexpr StoryStep STORY[] = {
    {"Scenes/Chapter1Act1", 1, 1, 1, -1},
    {"Scenes/Chapter1Act2", 1, 1, 2, -1},
    {"Scenes/Chapter1Act3", 1, 1, 3, -1},
    {"Scenes/Chapter1Act4", 1, 1, 4, -1},
    {"Scenes/Chapter1Act5", 1, 1, 5, -1},
    {"Scenes/Chapter1Act6", 1, 1, 6, -1},
    {"Scenes/Chapter1Act7", 1, 1, 7, -1},
    {"Scenes/Chapter1Act8", 1, 1, 8, -1},
    {"Scenes/Chapter1Act8a", 1, 1, 8, decision::MAZE},
    {"Scenes/Chapter2Act1", 1, 1, 0, decision::THOUGHT_SENT},
    {"Scenes/Chapter2Act2", 2, 2, 2, -1},
    {"Scenes/Chapter2Act3", 2, 2, 3, -1},
    {"Scenes/Chapter3Act1", 3, 3, 1, decision::ARCHIVE_CARD},
    {"Scenes/Chapter3Act2", 3, 3, 2, -1},
    {"Scenes/Chapter3Act3", 3, 3, 3, -1},
    {"Scenes/Chapter4Act1", 4, 4, 1, decision::BRIDGE_WAY},
    {"Scenes/Chapter4Act2", 4, 4, 2, -1},
    {"Scenes/Chapter4Act3", 4, 4, 3, -1},
    {"Scenes/Chapter5Act1", 5, 5, 1, decision::TERRACE_SPOKE},
    {"Scenes/Chapter5Act2", 5, 5, 2, -1},
    {"Scenes/Chapter5Act3", 5, 5, 3, -1},
    {"Scenes/Chapter6Act1", 6, 6, 1, decision::START_SPOKE},
    {"Scenes/Chapter6Act2", 6, 6, 2, -1},
    {"Scenes/Chapter6Act3", 6, 6, 3, -1},
};

// The endings, once every level is won: the Story button leads into the
// closing scene of the one ENDING_RULES choose, then into CREDITS_SCENE.
namespace ending {
inline constexpr int LIGHTS = 1;  // the bright one: the city lit, Mira, Colorful, Cuda and the courier on Gyra's tower at dawn
inline constexpr int KEEPER = 2;  // the quiet one: the courier stays in the core beside Mira; the gate open for the next courier
inline constexpr int COUNTED = 3;  // the gray one: Gyra's towers blink on; the courier leaves by the memory gate, Mira's badge on it
}  // namespace ending
struct Ending {
    int number;
    const char* name;
    const char* scene;
};
inline constexpr Ending ENDINGS[] = {
    {ending::LIGHTS, "LIGHTS", "Scenes/Chapter7Act1"},
    {ending::KEEPER, "KEEPER", "Scenes/Chapter7Act2"},
    {ending::COUNTED, "COUNTED", "Scenes/Chapter7Act3"},
};
inline constexpr const char* CREDITS_SCENE = "Scenes/Credits";
// An entry of `decisions` (choice false) or of `choices` holding a value.
struct EndingTerm {
    bool choice;
    int index;
    int value;
};
// The kind or bold answers the bright ending counts.
inline constexpr EndingTerm ENDING_KIND[] = {
    {false, decision::CABLE_FOR_BENZO, 1},  // the cable handed to Benzo
    {false, decision::PACKET_PAINTED, 1},  // the packet painted
    {false, decision::ARCHIVE_CARD, 1},  // Mira's card taken
    {true, choice::GARDEN_PAINT, 1},  // Mira's painting finished
    {true, choice::RACE_FAIR, 1},  // the race run fair
};
// The first rule that holds chooses: each of its `count` terms holds and
// at least `kind` of ENDING_KIND do.
struct EndingRule {
    int ending;
    int kind;
    int count;
    EndingTerm terms[2];
};
inline constexpr EndingRule ENDING_RULES[] = {
    {ending::KEEPER, 0, 1, {{true, choice::MIRA_WAKE, 2}}},
    {ending::COUNTED, 0, 2, {{true, choice::RACE_FAIR, 2}, {false, decision::PACKET_PAINTED, 2}}},
    {ending::LIGHTS, 3, 1, {{true, choice::MIRA_WAKE, 1}}},
    {ending::COUNTED, 0, 0, {}},
};

// The entries a question of the story sets, by their names in code (the
// bot's --answers): `decisions` (choice false) or `choices`, the index
// and the values it may hold.
struct Named {
    const char* name;
    bool choice;
    int index;
    ValueRange range;
};
inline constexpr Named NAMED[] = {
    {"BRIDGE_WAY", false, 0, {0, 2}},
    {"WENT_INSIDE", false, 1, {0, 2}},
    {"GUIDE", false, 2, {0, 2}},
    {"MAZE", false, 3, {0, 2}},
    {"CABLE_FOR_BENZO", false, 4, {0, 2}},
    {"WIRE_CUT", false, 5, {0, 2}},
    {"PACKET_PAINTED", false, 6, {0, 2}},
    {"THOUGHT_SENT", false, 7, {0, 1}},
    {"LETTER_READ", false, 8, {0, 1}},
    {"COUNTED", false, 9, {0, 1}},
    {"MITE_GONE", false, 10, {0, 1}},
    {"TALKED_BENZO", false, 11, {0, 1}},
    {"TALKED_CUDA", false, 12, {0, 1}},
    {"LIVES", false, 13, {0, 4}},
    {"ARCHIVE_CARD", false, 14, {0, 2}},
    {"CARD_READ", false, 8, {0, 1}},
    {"CLERK_SPOKE", false, 9, {0, 1}},
    {"KNOT_FOUND", false, 10, {0, 1}},
    {"BADGE_SHOWN", false, 11, {0, 1}},
    {"KEEPER_SPOKE", false, 12, {0, 1}},
    {"WARDEN_SPOKE", false, 10, {0, 1}},
    {"LOCK_TRIED", false, 8, {0, 1}},
    {"GATE_OPENED", false, 9, {0, 1}},
    {"TERRACE_SPOKE", false, 10, {0, 1}},
    {"CREW_SPOKE", false, 11, {0, 1}},
    {"BIKE_MENDED", false, 13, {0, 2}},
    {"START_SPOKE", false, 12, {0, 1}},
    {"HEART_SPOKE", false, 11, {0, 1}},
    {"FAREWELL_SAID", false, 8, {0, 1}},
    {"GARDEN_PAINT", true, 0, {0, 2}},
    {"RACE_FAIR", true, 1, {0, 2}},
    {"MIRA_WAKE", true, 2, {0, 2}},
};

// A chapter's story is told (and its level waits) once
// acts[counter - 1] reaches `act`.
struct StoryDone {
    int chapter;
    int counter;
    int act;
};
inline constexpr StoryDone STORY_DONE[] = {
    {1, 2, 2},
    {2, 2, 4},
    {3, 3, 4},
    {4, 4, 4},
    {5, 5, 4},
    {6, 6, 4},
    {7, 7, 2},
};

// Where the courier stands on the HUD's map: by `chapter` and `acts[0]`
// (chapter 1's act counter, read in every chapter), in panel pixels.
struct MapMarker {
    int chapter;
    int act;
    int x;
    int y;
};
inline constexpr MapMarker MAP_MARKERS[] = {
    {1, 1, 33, 203},
    {1, 2, 47, 225},
    {1, 3, 51, 225},
    {1, 4, 51, 225},
    {1, 5, 59, 225},
    {1, 6, 62, 220},
    {1, 7, 62, 214},
    {1, 8, 66, 209},
    {2, 1, 62, 203},
};

// The music tracks, as the game asks for them.
inline constexpr const char* TRACKS[] = {
    "Assets/Sound/Music/ram1.mp3",
    "Assets/Sound/Music/ram2.mp3",
    "Assets/Sound/Music/gpu.mp3",
    "Assets/Sound/Music/colorfulshouse.mp3",
    "Assets/Sound/Music/cudaAlternative.mp3",
    "Assets/Sound/Music/outerRoad.mp3",
    "Assets/Sound/Music/archive.mp3",
    "Assets/Sound/Music/bridges.mp3",
    "Assets/Sound/Music/garden.mp3",
    "Assets/Sound/Music/lowcity.mp3",
    "Assets/Sound/Music/core.mp3",
    "Assets/Sound/Music/dawn.mp3",
    "Assets/Sound/Music/MiniGames/miniGame1.mp3",
};
inline constexpr const char* MENU_TRACK = "Assets/Sound/Music/ram1.mp3";
inline constexpr const char* RESULT_TRACK = "Assets/Sound/Music/ram2.mp3";
inline constexpr const char* CREDITS_TRACK = "Assets/Sound/Music/outerRoad.mp3";

}  // namespace qv::facts
