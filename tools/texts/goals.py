# -*- coding: utf-8 -*-
# What to do next in each act: one short sentence in both languages, shown in
# the HUD's knowledge panel, so that a player coming back after a while knows
# where to go. Keyed by scene (its path without "Scenes/"); each scene lists
# its goals in the act's order, and the last whose "when" holds is the one
# shown (no "when": from the act's start). A "when" names the story's fields
# as tools/facts/game_facts.py does ("CABLE_FOR_BENZO", "GARDEN_PAINT",
# {"hasItem": "BRASS_KEY"}) or as the scene files do ("isColFollowing").
# A new act adds its line here:
#   goal("Chapter6Act1", "English sentence.", "Deutscher Satz.")
# Read by tools/texts_source.py (the texts, section "HUD") and by
# tools/scenes/story_world.py (the conditions, into the HUD's scene).

GOALS = []


def goal(scene, en, de, when=None):
    n = sum(1 for g in GOALS if g[0] == scene)
    key = "goal" + scene + ("" if n == 0 else "bcdefgh"[n - 1])
    GOALS.append((scene, key, when))
    put("HUD", key, en, de)


put("HUD", "goalTitle", "What next", "Wie es weitergeht")

# Chapter 1: the gray city.
goal("Chapter1Act1", "Follow the road down the hill.", "Folge der Straße den Hügel hinunter.")
goal("Chapter1Act2", "Talk to Benzo by the dead relay mast.", "Sprich mit Benzo am toten Relaismast.")
goal("Chapter1Act2", "Follow the road on, out at the bottom.", "Folge der Straße weiter, unten hinaus.",
     when={"CABLE_FOR_BENZO": [">=", 1]})
goal("Chapter1Act3", "Get past the wired gate, or go round by the back alley.",
     "Komm am zugedrahteten Tor vorbei, oder nimm den Umweg durch die Gasse.")
goal("Chapter1Act3", "Go up to the open door of the post hall.", "Geh hinauf zur offenen Tür der Posthalle.",
     when={"WIRE_CUT": [">=", 1]})
goal("Chapter1Act4", "Search the letter shelves for a sign of Mira.",
     "Durchsuche die Briefregale nach einem Zeichen von Mira.")
goal("Chapter1Act4", "Leave by the main entrance at the bottom.", "Geh unten durch den Haupteingang hinaus.",
     when={"LETTER_READ": 1})
goal("Chapter1Act5", "Cross the square to Colorful's painted wall without being counted.",
     "Überquere den Platz bis zu Colorfuls bunter Mauer, ohne gezählt zu werden.")
goal("Chapter1Act5", "Take Colorful along through her workshop door.",
     "Geh mit Colorful durch die Tür ihrer Werkstatt.", when={"isColFollowing": 1})
goal("Chapter1Act6", "Talk to Colorful at her cupboard.", "Sprich mit Colorful an ihrem Schrank.")
goal("Chapter1Act6", "Go out by the back door, through the yard.", "Geh durch die Hintertür über den Hof hinaus.",
     when={"PACKET_PAINTED": [">=", 1]})
goal("Chapter1Act7", "Help Cuda: get rid of the glitch mite at her garage.",
     "Hilf Cuda: Werde die Störmilbe an ihrer Garage los.")
goal("Chapter1Act7", "Go on up the tower street.", "Geh weiter die Turmstraße hinauf.", when={"MITE_GONE": 1})
goal("Chapter1Act8", "Talk to Benzo and Cuda, then choose who guides you through the maze.",
     "Sprich mit Benzo und Cuda, dann wähle, wer dich durch das Labyrinth führt.")
goal("Chapter1Act8", "Go into the black arch of the maze.", "Geh in den schwarzen Bogen des Labyrinths.",
     when={"GUIDE": [">=", 1]})
goal("Chapter1Act8a", "Find the thought-transfer table in the cellar's corner.",
     "Finde den Tisch aus Messing und Glas in der Ecke des Kellers.")

# Chapter 2: the archive and the night shift.
goal("Chapter2Act1", "Look round the courtyard for a way into the archive.",
     "Sieh dich im Hof nach einem Weg ins Archiv um.")
goal("Chapter2Act1", "Open the archive's door with the brass key.", "Öffne die Tür des Archivs mit dem Messingschlüssel.",
     when={"hasItem": "BRASS_KEY"})
goal("Chapter2Act2", "Find Mira's record card in the card index.", "Finde Miras Karteikarte in der Kartei.")
goal("Chapter2Act2", "Go on through the hall's far door.", "Geh weiter durch die hintere Tür der Halle.",
     when={"CARD_READ": 1})
goal("Chapter2Act3", "Talk to the night clerk at his desk.", "Sprich mit dem Schreiber am Nachtschalter.")
goal("Chapter2Act3", "Climb the stair up to the roof.", "Steig die Treppe zum Dach hinauf.",
     when={"CLERK_SPOKE": 1})

# Chapter 3: the bridges of the lower districts.
goal("Chapter3Act1", "Look along the bridge's rails for a sign of Mira.",
     "Such an den Geländern der Brücke nach einem Zeichen von Mira.")
goal("Chapter3Act1", "Cross at the broken bridge: jump, or climb down the ladder.",
     "Komm an der gebrochenen Brücke hinüber: Spring, oder steig die Leiter hinab.",
     when={"KNOT_FOUND": 1})
goal("Chapter3Act2", "Talk to the lift keeper at her lever.", "Sprich mit der Wärterin am Hebel des Aufzugs.")
goal("Chapter3Act2", "Take the back stair down in the corner.", "Nimm die hintere Treppe in der Ecke nach unten.",
     when={"KEEPER_SPOKE": 1, "BADGE_SHOWN": 0})
goal("Chapter3Act3", "Talk to the warden in his booth by the gate.",
     "Sprich mit dem Wärter in seinem Häuschen am Tor.")
goal("Chapter3Act3", "Go through Vektor's gate.", "Geh durch Vektors Tor.", when={"WARDEN_SPOKE": 1})

# Chapter 4: Colorful's garden of glass.
goal("Chapter4Act1", "Get into the garden: try the colour lock of the glass gate.",
     "Komm in den Garten: Versuch es am Farbschloss des Glastors.")
goal("Chapter4Act1", "Find your way through the hedge maze on the left.",
     "Finde deinen Weg durch das Heckenlabyrinth links.", when={"LOCK_TRIED": 1})
goal("Chapter4Act2", "Look at Mira's easel beside Colorful.", "Sieh dir Miras Staffelei neben Colorful an.")
goal("Chapter4Act2", "Go out through the terrace door.", "Geh durch die Tür auf die Terrasse hinaus.",
     when={"GARDEN_PAINT": [">=", 1]})
goal("Chapter4Act3", "Talk to Colorful by her paint pots.", "Sprich mit Colorful bei ihren Farbtöpfen.")
goal("Chapter4Act3", "Step up to the paint pots: Colorful is waiting.",
     "Tritt an die Farbtöpfe: Colorful wartet schon.", when={"TERRACE_SPOKE": 1})

# Chapter 5: the loud lower city.
goal("Chapter5Act1", "Talk to Cuda's old crew on the left.", "Sprich links mit Cudas alter Truppe.")
goal("Chapter5Act1", "Go on through the underpass of the flyover.", "Geh weiter durch die Unterführung der Hochstraße.",
     when={"CREW_SPOKE": 1})
goal("Chapter5Act2", "Get Cuda's bike going again.", "Bring Cudas Rad wieder zum Laufen.")
goal("Chapter5Act2", "Go out through the back wall to the start line.",
     "Geh durch die hintere Wand hinaus zur Startlinie.", when={"RACE_FAIR": [">=", 1]})
goal("Chapter5Act3", "Talk to Cuda beside her bike.", "Sprich mit Cuda neben ihrem Rad.")
goal("Chapter5Act3", "Step onto the checkered start line.", "Stell dich auf die karierte Startlinie.",
     when={"START_SPOKE": 1})

# Chapter 6: the core of Quorvantel.
goal("Chapter6Act1", "Find your way through the dark outer ring to the vault's arch.",
     "Finde den Weg durch den dunklen äußeren Ring zum Bogen des Gewölbes.")
goal("Chapter6Act2", "Go to the sleeping courier in the middle of the vault.",
     "Geh zu der schlafenden Botin in der Mitte des Gewölbes.")
goal("Chapter6Act2", "Go on through the arch in the back wall to the heart.",
     "Geh durch den Bogen in der hinteren Wand weiter zum Herzen.", when={"MIRA_WAKE": [">=", 1]})
goal("Chapter6Act3", "Face the shadow that waits before the heart.", "Stell dich dem Schatten vor dem Herzen.")
goal("Chapter6Act3", "Step up to the heart: Nullus is waiting.", "Tritt an das Herz: Nullus wartet.",
     when={"HEART_SPOKE": 1})

# The endings: whichever closing scene the answers chose.
goal("Chapter7Act1", "Say goodbye to your friends on the roof.", "Verabschiede dich auf dem Dach von deinen Freunden.")
goal("Chapter7Act1", "Step to the edge of the roof and look out over the city.",
     "Tritt an den Rand des Dachs und schau über die Stadt.", when={"FAREWELL_SAID": 1})
goal("Chapter7Act2", "Say goodbye to Colorful and Cuda.", "Verabschiede dich von Colorful und Cuda.")
goal("Chapter7Act2", "Sit down beside Mira's light.", "Setz dich zu Miras Licht.", when={"FAREWELL_SAID": 1})
goal("Chapter7Act3", "Say goodbye to Colorful and Cuda.", "Verabschiede dich von Colorful und Cuda.")
goal("Chapter7Act3", "Leave through the memory gate.", "Geh durch das Gedächtnistor hinaus.",
     when={"FAREWELL_SAID": 1})
