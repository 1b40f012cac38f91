# -*- coding: utf-8 -*-
# Chapter 1 of the story: the acts from the memory gate to the cellar under
# Gyra's tower. One section per scene; docs/story.md tells where each text is
# said. Keys: "storyText..." and "...Text" open the story box, "say..." is a
# speech bubble over the speaker (pages of about 50 characters), "choice..."
# belongs to the two-button question. The item prompt reads its messages from
# "Chapter2Act1" (item<N>ExistMessage / item<N>MissingMessage).

# The main menu's way into the story.
put("GameMenue", "storyButton", "Story", "Geschichte")

# --- Act 1: beyond the memory gate ------------------------------------------
S = "Chapter1Act1"
put(S, "storyText",
    "The memory gate falls shut behind you, and the hum of Ramo's hall fades away. You are Suriv, "
    "a courier, and in your bag lies a sealed packet for the core of Quorvantel. Nobody knows what "
    "is inside. Nobody has come back from the city in a long time, either. Mira, the courier before "
    "you, set out a month ago. Since then: silence.",
    "Das Gedächtnistor fällt hinter dir ins Schloss, und das Summen in Ramos Halle verklingt. Du bist "
    "Suriv, ein Bote, und in deiner Tasche liegt ein versiegeltes Paket für den Kern von Quorvantel. "
    "Niemand weiß, was darin ist. Aus der Stadt ist auch schon lange niemand mehr zurückgekommen. "
    "Mira, die Botin vor dir, ist vor einem Monat aufgebrochen. Seitdem: Stille.")
put(S, "sayNewLife",
    "So this is it... My new life. In the distance, I see a gigantic gray city. So it is decided.",
    "Das ist es also... Mein neues Leben. In der Ferne erkenne ich eine gigantische graue Stadt. "
    "Es ist also beschlossen.")
put(S, "walkHint",
    "Hold a finger on the screen (or the mouse button) and Suriv walks toward it; the arrow keys "
    "work too. Walk up to people and things to talk to them or look at them.",
    "Halte einen Finger auf dem Bildschirm (oder die Maustaste gedrückt), dann geht Suriv dorthin; "
    "mit den Pfeiltasten geht es auch. Geh zu Leuten und Dingen hin, um mit ihnen zu reden oder "
    "sie dir anzusehen.")
put(S, "cartText",
    "A courier's cart lies tipped over in the grass. A name is burnt into its side: MIRA. Her bags "
    "are gone, but under the seat you find a coil of copper cable. You take it with you.",
    "Im Gras liegt ein umgekippter Botenkarren. In seine Seite ist ein Name gebrannt: MIRA. Ihre "
    "Taschen sind fort, aber unter dem Sitz findest du eine Rolle Kupferkabel. Du nimmst sie mit.")
put(S, "cartEmptyText",
    "Mira's cart. There is nothing left in it.",
    "Miras Karren. Es ist nichts mehr darin.")
put(S, "signText",
    "A signpost, its paint flaking off: QUORVANTEL, OUTER ROAD. Someone has scratched a line "
    "beneath it: Do not let them count you.",
    "Ein Wegweiser, die Farbe blättert ab: QUORVANTEL, ÄUSSERE STRASSE. Darunter hat jemand eine "
    "Zeile geritzt: Lass dich nicht zählen.")
put(S, "gateText",
    "The gate does not open from this side. There is only the way down.",
    "Von dieser Seite öffnet sich das Tor nicht. Es bleibt nur der Weg hinunter.")
put(S, "sayRoad",
    "The road leads down into the valley. Off I go.",
    "Die Straße führt hinunter ins Tal. Los geht's.")

# --- Act 2: the old relay ---------------------------------------------------
S = "Chapter1Act2"
put(S, "storyText",
    "The outer road runs on between the fields. Beside a dead relay mast, a broad man with oily "
    "hands is cursing at a tangle of wires. The lamps along the road are all dark, and night is "
    "not far off.",
    "Die äußere Straße führt weiter zwischen den Feldern hindurch. Neben einem toten Relaismast "
    "flucht ein breiter Mann mit öligen Händen über ein Gewirr aus Drähten. Die Lampen entlang der "
    "Straße sind alle dunkel, und die Nacht ist nicht mehr fern.")
put(S, "sayBenzo1",
    "Careful there, courier! That wire bites like a dog. I'm Benzo. I keep this old relay "
    "going, or I try.",
    "Vorsicht, Bote! Der Draht da beißt, und zwar kräftig. Ich bin Benzo. Ich halte das "
    "Relais am Laufen.")
put(S, "sayBenzo2",
    "The main cable is torn right through, all the way. Without light on this road, the "
    "counters find you before you find the city.",
    "Das Hauptkabel ist glatt durchgerissen, ganz und gar. Ohne Licht auf dieser Straße "
    "finden dich die Zähler, bevor du die Stadt findest.")
put(S, "sayBenzoThanks",
    "Copper! Real copper! Look, the lamps are back on. Here, take my pliers. You will need "
    "them in town.",
    "Kupfer! Echtes Kupfer! Sieh nur, die Lampen gehen wieder an. Hier, nimm meine Zange. Die "
    "wirst du in der Stadt brauchen.")
put(S, "sayBenzoMira",
    "Mira? Yes, a courier came by here, a month ago now. She went on to Gyra's tower. "
    "Everyone goes there, in the end.",
    "Mira? Ja, vor einem Monat kam hier eine Botin vorbei. Sie ging weiter zu Gyras Turm. Am "
    "Ende gehen alle zum Turm.")
put(S, "sayBenzoShrug",
    "Suit yourself, courier. The dark road it is, then. Mind the ditches.",
    "Wie du meinst. Dann eben die dunkle Straße, Bote. Pass auf die Gräben auf.")
put(S, "sayBenzoBusy",
    "Still here? The city is that way. Down the road.",
    "Noch da? Die Stadt liegt da lang. Die Straße runter.")
put(S, "toolboxText",
    "Behind the shed stands a half-open toolbox. On top lies a pair of pliers, and Benzo is not "
    "looking. You slip them into your bag.",
    "Hinter dem Schuppen steht ein halb offener Werkzeugkasten. Obenauf liegt eine Zange, und "
    "Benzo schaut nicht her. Du steckst sie ein.")
put(S, "toolboxEmptyText",
    "Only bent nails and a rusty spring are left in the toolbox.",
    "Im Werkzeugkasten liegen nur noch krumme Nägel und eine rostige Feder.")
put(S, "sayBenzoFirst",
    "That man by the mast looks like he knows this road. I'll ask him first.",
    "Der Mann am Mast sieht aus, als kenne er diese Straße. Ich frage ihn zuerst.")
put(S, "sayRoadDark",
    "It's pitch dark down there. Well, I'll feel my way.",
    "Da unten ist alles stockdunkel, kein einziges Licht. Na gut, ich taste mich vor.")

# --- Act 3: the gray streets ------------------------------------------------
S = "Chapter1Act3"
put(S, "storyText",
    "The city is gray. Gray walls, gray windows, gray dust that rises with every step. Nobody is "
    "out in the streets, only two counters, clerks of the counting tower, asleep on their feet "
    "in the dust.",
    "Die Stadt ist grau. Graue Mauern, graue Fenster, grauer Staub, der bei jedem Schritt "
    "aufwirbelt. Niemand ist auf den Straßen, nur zwei Zähler, Schreiber des Zählturms, die im "
    "Stehen im Staub schlafen.")
put(S, "sayClerkSleep",
    "Four thousand six... four thousand seven... mmh...",
    "Viertausendsechs... viertausendsieben... mmh...")
put(S, "gateText",
    "A narrow gate, wired shut. Behind it a lane leads to a house whose door stands open.",
    "Ein schmales Tor, mit Draht verschlossen. Dahinter führt eine Gasse zu einem Haus, dessen "
    "Tür offen steht.")
put(S, "sayGateOpen",
    "Snip, snip. The way is clear.",
    "Schnipp, schnapp. Der Weg ist frei.")
put(S, "sayLongWay",
    "Then I'll take the long way round, through the back alley on the right.",
    "Dann nehme ich eben den langen Weg, durch die Hintergasse rechts.")
put(S, "gloveText",
    "In the back alley lies a courier's glove, gray with dust. Stitched inside: M. Mira came "
    "this way too.",
    "In der Hintergasse liegt ein Botenhandschuh, grau vor Staub. Innen ist ein M. eingestickt. "
    "Mira ist auch hier entlanggekommen.")
put(S, "sayOpenDoor",
    "An open door. I'll go inside!",
    "Eine offene Tür. Ich werde mal hinein gehen!")

# --- Act 4: the old post hall -----------------------------------------------
S = "Chapter1Act4"
put(S, "storyText",
    "Inside it smells of paper and dust. It is an old post hall: shelf after shelf of letters "
    "that were never delivered. Couriers like you once sorted them here.",
    "Drinnen riecht es nach Papier und Staub. Es ist eine alte Posthalle: Regal um Regal voller "
    "Briefe, die nie zugestellt wurden. Hier haben einmal Boten wie du sie sortiert.")
put(S, "shelf1Text",
    "Letters for the harbour district, yellow with age. None of them is for you.",
    "Briefe für das Hafenviertel, vergilbt vom Alter. Keiner davon ist für dich.")
put(S, "shelf2Text",
    "Letters for the tower. Every one of them is stamped in red: COUNTED.",
    "Briefe für den Turm. Jeder einzelne trägt einen roten Stempel: GEZÄHLT.")
put(S, "letterText",
    "One letter is newer than the rest. On the envelope: For the courier after me. Inside, in "
    "quick handwriting: \"If you are reading this, the gate let you in as well. Do not go to the "
    "tower alone. The counters count everyone who crosses the square, and whoever is counted "
    "belongs to Gyra. Find Colorful, the painter. She knows the way underneath. And whatever you "
    "carry: do not hand it to anyone. Mira\"",
    "Ein Brief ist neuer als die anderen. Auf dem Umschlag: Für den Boten nach mir. Darin, in "
    "eiliger Schrift: \"Wenn du das liest, hat dich das Tor auch hereingelassen. Geh nicht allein "
    "zum Turm. Die Zähler zählen jeden, der den Platz überquert, und wer gezählt ist, gehört Gyra. "
    "Such Colorful, die Malerin. Sie kennt den Weg unter der Stadt hindurch. Und was du auch trägst: Gib es "
    "niemandem. Mira\"")
put(S, "letterAgainText",
    "Nothing else lies on the shelf. Mira's letter is in your bag now: open the inventory to read "
    "it again.",
    "Sonst liegt nichts mehr im Regal. Miras Brief steckt jetzt in deiner Tasche: Im Inventar "
    "kannst du ihn noch einmal lesen.")
put(S, "sayLookFirst",
    "Mira came through here. Maybe she left something on the shelves.",
    "Mira ist hier durchgekommen. Vielleicht hat sie in den Regalen etwas hinterlassen.")
put(S, "sayMainEntrance",
    "The main entrance faces a large square...",
    "Der Haupteingang zeigt zu einem großen Platz...")

# --- Act 5: the great square ------------------------------------------------
S = "Chapter1Act5"
put(S, "storyText",
    "The square is vast and empty, and yet it is not quiet: clerks of the counting tower stride "
    "across it in straight lines, murmuring numbers. Do not let them touch you. At the far end, "
    "a single wall glows with color.",
    "Der Platz ist riesig und leer, und doch ist er nicht still: Schreiber des Zählturms "
    "schreiten in geraden Linien über ihn und murmeln Zahlen. Lass dich nicht von ihnen "
    "berühren. Ganz am Ende leuchtet eine einzige Mauer in Farbe.")
put(S, "sayCounted",
    "Four thousand and nine. Counted. Gyra thanks you.",
    "Viertausendneun. Gezählt. Gyra dankt dir.")
put(S, "sayColorful1",
    "Oh! Someone who isn't gray! I'm Colorful, the painter. I paint this wall every night, "
    "and every morning the counters paint it gray again.",
    "Oh! Jemand, der nicht grau ist! Ich bin Colorful. Ich bemale diese Mauer jede Nacht, und "
    "jeden Morgen streichen die Zähler sie wieder grau.")
put(S, "sayColorfulCounted",
    "They counted you, didn't they? Then Gyra knows your number. We'd better hurry.",
    "Sie haben dich gezählt, stimmt's? Dann kennt Gyra deine Nummer. Wir sollten uns beeilen.")
put(S, "sayColorfulClean",
    "And you crossed the square without being counted? I like you already.",
    "Und du bist rübergekommen, ohne gezählt zu werden? Du gefällst mir jetzt schon.")
put(S, "sayColorful2",
    "Mira sent you? She stayed with me before she went to the tower. Come, my workshop is the "
    "door on the right, along this wall.",
    "Mira schickt dich? Sie hat eine Weile bei mir gewohnt. Komm, meine Werkstatt ist die Tür "
    "rechts an der Mauer.")
put(S, "sayFindColorful",
    "That must be Colorful, there at the painted wall.",
    "Das muss Colorful sein, da an der bemalten Mauer.")

# --- Act 6: Colorful's workshop ---------------------------------------------
S = "Chapter1Act6"
put(S, "storyText",
    "Colorful's workshop is the brightest place you have seen since the gate: pots of paint on "
    "every shelf, brushes in every jar, and on the walls, pictures of a city that is not gray "
    "at all.",
    "Colorfuls Werkstatt ist der hellste Ort, den du seit dem Tor gesehen hast: Farbtöpfe auf "
    "jedem Regal, Pinsel in jedem Glas, und an den Wänden Bilder einer Stadt, die überhaupt nicht "
    "grau ist.")
put(S, "sayColorful1",
    "The way underneath starts in a maze below the tower. The counters built it. Mira went "
    "in, and she never came out on my side.",
    "Der Weg unter der Stadt beginnt im Labyrinth. Mira ging hinein. Auf meiner Seite "
    "kam sie nie heraus.")
put(S, "sayColorfulKey",
    "Here. Mira drew the maze for me, what she saw of it. First the left is blocked, then the "
    "middle, then the right. Remember it.",
    "Hier, das hat Mira mir vom Labyrinth aufgezeichnet. Erst ist links versperrt, dann die "
    "Mitte, dann rechts. Merk dir das.")
put(S, "choiceQuestion",
    "\"And your packet,\" says Colorful. \"Shall I paint it? Then no counter will see that it is "
    "a courier's packet.\"",
    "\"Und dein Paket\", sagt Colorful. \"Soll ich es bemalen? Dann sieht kein Zähler mehr, dass "
    "es ein Botenpaket ist.\"")
put(S, "choiceYes", "Paint it", "Bemalen")
put(S, "choiceNo", "Keep it", "Lieber nicht")
put(S, "sayPainted",
    "There. Now it looks like bread with flowers on it.",
    "So. Jetzt sieht es aus wie Brot mit Blumen drauf.")
put(S, "sayNotPainted",
    "As you wish. But keep it hidden under your coat.",
    "Wie du willst. Aber halt es unter deinem Mantel versteckt.")
put(S, "sayColorfulGo",
    "That back door down there is the way to the tower. Cuda has her garage at its foot. "
    "Come!",
    "Die Hintertür da unten ist der kürzeste Weg zum Turm. Cuda hat an seinem Fuß ihre "
    "Garage. Komm!")
put(S, "paintText",
    "Pots of every color: sunset orange, moss green, a blue like deep water. Not a single gray.",
    "Töpfe in jeder Farbe: Abendrot, Moosgrün, ein Blau wie tiefes Wasser. Kein einziges Grau.")
put(S, "sayClerk",
    "Mmh? The painter's yard. Nothing here worth counting.",
    "Mmh? Der Hof der Malerin. Hier gibt es nichts zu zählen.")
put(S, "saySpeakFirst",
    "I should talk to Colorful first.",
    "Ich sollte erst mit Colorful reden.")

# --- Act 7: the foot of the tower -------------------------------------------
S = "Chapter1Act7"
put(S, "storyText",
    "Gyra's tower rises above the rooftops, so tall that its top is lost in the haze. Its windows "
    "blink in a steady rhythm: counting, counting. In a garage at its foot, someone is kicking an "
    "engine.",
    "Gyras Turm ragt über die Dächer, so hoch, dass seine Spitze im Dunst verschwindet. Seine "
    "Fenster blinken in einem gleichmäßigen Takt: zählen, zählen. In einer Garage an seinem Fuß "
    "tritt jemand gegen einen Motor.")
put(S, "sayClerkPainted",
    "A packet? I see bread with flowers on it. Move along.",
    "Ein Paket? Ich sehe Brot mit Blumen drauf. Weitergehen.")
put(S, "sayClerkPacket",
    "A courier's packet. Counted. Gyra will want to see that.",
    "Ein Botenpaket. Gezählt. Das wird Gyra sehen wollen.")
put(S, "sayCuda1",
    "Don't just stand there! A glitch mite is chewing my fuel line and it's too fast for me. "
    "Stamp on it!",
    "Steh nicht so rum! Eine Störmilbe frisst an meiner Treibstoffleitung, und sie ist zu "
    "schnell für mich. Tritt drauf!")
put(S, "sayMiteGone",
    "Got it! That's one glitch mite less.",
    "Erwischt! Eine Störmilbe weniger.")
put(S, "sayCuda2",
    "Ha! Not bad. I'm Cuda. I know the tunnels under the city, and nobody gets through Gyra's "
    "maze faster than me. Meet me at the tower gate.",
    "Ha! Nicht schlecht. Ich bin Cuda. Keiner kommt schneller durch Gyras Labyrinth als ich. "
    "Wir treffen uns am Turmtor.")
put(S, "sayCudaWait",
    "The tower gate is up the street, at the very top. Go on, I'll catch up.",
    "Das Turmtor ist ganz oben, am Ende dieser Straße. Geh schon, ich hole dich ein.")
put(S, "sayHelpCuda",
    "Someone in that garage needs help first.",
    "Jemand in der Garage braucht erst Hilfe.")

# --- Act 8: the tower gate --------------------------------------------------
S = "Chapter1Act8"
put(S, "storyText",
    "The tower gate is a black arch in the wall, and from deep inside comes the clatter of "
    "counting wheels. Cuda is waiting there. So, to your surprise, is Benzo.",
    "Das Turmtor ist ein schwarzer Bogen in der Mauer, und tief aus seinem Inneren klappern "
    "Zählräder. Cuda wartet schon. Und, zu deiner Überraschung, auch Benzo.")
put(S, "sayColorful",
    "I'm no good in mazes. I'll wait for you at the old archive. Remember Mira's drawing!",
    "Labyrinthe sind nichts für mich. Ich warte am alten Archiv auf dich. Denk an Miras "
    "Zeichnung!")
put(S, "sayBenzoKind",
    "You gave me light, courier, so let me guide you. Cuda runs ahead and forgets the ones "
    "behind.",
    "Du hast mir Licht gegeben, Bote. Jetzt führe ich dich. Cuda rennt voraus und lässt die "
    "Leute zurück.")
put(S, "sayBenzoCold",
    "No hard feelings about that cable of yours, courier. I know this tower. Cuda runs ahead "
    "and leaves people behind. Come with me.",
    "Wegen des Kabels bin ich dir nicht böse, mein Freund. Ich kenne diesen Turm. Cuda rennt "
    "voraus und lässt die Leute zurück. Komm mit mir.")
put(S, "sayCuda",
    "Benzo? Nobody knows where he goes at night, courier. I know the maze. Stay close and "
    "don't stop.",
    "Benzo? Keiner weiß, wo der sich nachts herumtreibt. Ich kenne das Labyrinth. Bleib dicht "
    "bei mir!")
put(S, "choiceQuestion",
    "Two guides, one maze. Who goes in with you?",
    "Zwei Begleiter, ein Labyrinth. Wer geht mit dir hinein?")
put(S, "choiceCuda", "Cuda", "Cuda")
put(S, "choiceBenzo", "Benzo", "Benzo")
put(S, "sayCudaGo",
    "Then let's go. Try to keep up!",
    "Dann los. Versuch mitzuhalten!")
put(S, "sayCudaAlone",
    "Your loss. See you on the other side. Maybe.",
    "Dein Pech. Wir sehen uns drüben. Vielleicht.")
put(S, "sayBenzoGo",
    "Good choice. Walk on, I'm right behind you.",
    "Gute Wahl. Geh nur, ich bin direkt hinter dir.")
put(S, "sayTalkFirst",
    "I'd better talk to both of them before I go in.",
    "Ich rede besser mit beiden, bevor ich hineingehe.")
put(S, "sayArch",
    "Into the maze. Don't stop.",
    "Hinein ins Labyrinth. Nicht anhalten.")

# --- Act 8a: under the tower ------------------------------------------------
S = "Chapter1Act8a"
put(S, "storyTextWon",
    "The last counting wheel falls silent behind you. You stumble out of the maze into a cellar "
    "full of filing cabinets. You made it through.",
    "Das letzte Zählrad verstummt hinter dir. Du stolperst aus dem Labyrinth in einen Keller "
    "voller Aktenschränke. Du hast es geschafft.")
put(S, "storyTextLost",
    "The counting wheels spit you out like a bad coin. You roll across a cold floor and lie "
    "still. When you look up, you are in a cellar full of filing cabinets.",
    "Die Zählräder spucken dich aus wie eine falsche Münze. Du rollst über einen kalten Boden "
    "und bleibst liegen. Als du aufblickst, bist du in einem Keller voller Aktenschränke.")
put(S, "sayCudaWon",
    "You kept up! Nobody keeps up. All right, courier: from now on we're a team.",
    "Du hast mitgehalten! Niemand hält mit. Na gut, Bote: Ab jetzt sind wir ein Team.")
put(S, "sayCudaLost",
    "There you are! I ran too far ahead, I'm sorry, courier. But I came back for you, didn't "
    "I?",
    "Da bist du ja! Ich war zu schnell, tut mir leid, Bote. Aber ich bin zurückgekommen, "
    "oder?")
put(S, "sayBenzoWon",
    "Well done, courier. Gyra will be... I mean: well done. Wait here, I'll find the way up.",
    "Gut gemacht, Bote. Gyra wird... ich meine: gut gemacht. Warte hier, ich suche den Weg "
    "nach oben.")
put(S, "sayBenzoLost",
    "Counted and caught. Gyra pays well for every courier I bring her, and Mira was "
    "worth a lot.",
    "Gezählt und gefangen, Bote. Gyra zahlt gut für jeden Boten, den ich ihr bringe. Mira war "
    "viel wert. Du bleibst hier.")
put(S, "benzoLeftText",
    "Benzo's steps fade up the stairs. A bolt slides shut. You are alone with the filing "
    "cabinets and the dark.",
    "Benzos Schritte verhallen auf der Treppe. Ein Riegel schnappt zu. Du bist allein mit den "
    "Aktenschränken und der Dunkelheit.")
put(S, "heartText",
    "A little heart lamp glows beside the maze exit. Couriers leave one burning for those who "
    "come after them.",
    "Neben dem Ausgang des Labyrinths glüht eine kleine Herzlampe. Boten lassen sie für die "
    "brennen, die nach ihnen kommen.")
put(S, "heartLostText",
    "A little heart lamp stood beside the maze exit. It flickered when you fell, and now it is "
    "gone.",
    "Neben dem Ausgang des Labyrinths stand eine kleine Herzlampe. Sie flackerte, als du "
    "stürztest, und jetzt ist sie erloschen.")
put(S, "tableText",
    "In the corner stands a table of brass and glass, wired into the walls. Scratched into its "
    "edge: \"M. sent her last thought from here. Think of the way, and the wires will carry it.\"",
    "In der Ecke steht ein Tisch aus Messing und Glas, mit Drähten in die Wände verbunden. In "
    "seinen Rand ist geritzt: \"M. hat von hier ihren letzten Gedanken geschickt. Denk an den Weg, "
    "und die Drähte tragen ihn.\"")
put(S, "sayTable",
    "Colorful is waiting at the archive, on the other side. If I send her the way, she can "
    "open it for me.",
    "Colorful wartet am Archiv. Wenn ich ihr den Weg schicke, kann sie ihn von der anderen "
    "Seite öffnen.")
put(S, "sayDoorLocked",
    "Bolted from the outside. There's no way through here.",
    "Von außen verriegelt. Hier komme ich nicht durch.")

# The item prompt's questions (its texts come from this section).
S = "Chapter2Act1"
# Asked at Benzo's relay (chapter 1, act 2) and at Cuda's torn ignition lead (chapter 5).
put(S, "item2ExistMessage",
    "A torn cable wants mending. You carry Mira's coil of copper cable. Hand it over?",
    "Ein gerissenes Kabel will geflickt werden. Du trägst Miras Rolle Kupferkabel bei dir. "
    "Gibst du sie her?")
put(S, "item2MissingMessage",
    "A torn cable wants mending. You have nothing that would do.",
    "Ein gerissenes Kabel will geflickt werden. Du hast nichts, was dafür taugt.")
# Asked at the wired gate (chapter 1, act 3) and at Cuda's torn ignition lead (chapter 5).
put(S, "item3ExistMessage",
    "Wire, twist upon twist. Your pliers would make short work of it. Use them?",
    "Draht, Windung um Windung. Deine Zange würde kurzen Prozess damit machen. Benutzen?")
put(S, "item3MissingMessage",
    "Wire, twist upon twist. Your bare hands are no match for it.",
    "Draht, Windung um Windung. Mit bloßen Händen hast du keine Chance.")
