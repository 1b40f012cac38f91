# -*- coding: utf-8 -*-
# The endings (chapter 7) and the credits roll. Keys as in story.py:
# "...Text" opens the story box, "say..." a speech bubble. Each closing scene
# answers what the player chose across the chapters: the cable for Benzo,
# the painted packet, Mira's card, the guide of Gyra's maze and how it went,
# Mira's painting, the race, and Mira woken or left to keep her light.
# docs/story.md tells which ending is played.

# Lines about Gyra's maze, said by Cuda in every ending: whom the courier
# trusted to guide it, and how it went.
MAZE = [
    ("sayMazeCudaWon",
     "And Gyra's maze! You trusted me to lead, and we ran it clean.",
     "Und Gyras Labyrinth! Du hast mir die Führung anvertraut, und wir sind glatt durchgekommen."),
    ("sayMazeCudaLost",
     "You trusted me in Gyra's maze, and I got us lost. You never blamed me. I won't forget that.",
     "In Gyras Labyrinth hast du mir vertraut. Ich habe uns verirrt, und du warst nie böse. Das "
     "vergesse ich nicht."),
    ("sayMazeBenzoWon",
     "Benzo still tells everyone how he led you through Gyra's maze. Every time it gets longer.",
     "Benzo erzählt immer noch allen, wie er dich durch Gyras Labyrinth geführt hat. Jedes Mal "
     "wird die Geschichte länger."),
    ("sayMazeBenzoLost",
     "Benzo swears Gyra's maze moved its walls when you two went in. Maybe it did.",
     "Benzo schwört, das Labyrinth hat geschummelt. Seine Wände sind gewandert, sagt er. "
     "Vielleicht stimmt es."),
]

# --- Lights of Quorvantel: the roof of Gyra's tower at dawn ------------------
S = "Chapter7Act1"
put(S, "storyText",
    "Dawn over Quorvantel. Nullus is gone, and the core beats like a heart again. From the roof "
    "of Gyra's tower you see the whole city below: the bridges, the garden of glass, the loud "
    "streets under the flyover. Every window is lit.",
    "Morgengrauen über Quorvantel. Nullus ist fort, und der Kern schlägt wieder wie ein Herz. "
    "Vom Dach von Gyras Turm siehst du die ganze Stadt unter dir: die Brücken, den Garten aus "
    "Glas, die lauten Straßen unter der Hochstraße. Jedes Fenster leuchtet.")
put(S, "lampsText",
    "Far out on the outer road a row of lamps glows too. Benzo's relay is running on your cable.",
    "Weit draußen an der äußeren Straße leuchtet auch eine Reihe Lampen. Benzos Relais läuft mit "
    "deinem Kabel.")
put(S, "sayMira",
    "So you're the courier after me. You carried the spark all the way to the core and woke me "
    "with it. Thank you.",
    "Du bist also der Bote nach mir. Du hast den Funken bis in den Kern getragen und mich damit "
    "geweckt. Danke.")
put(S, "sayMiraPainted",
    "And in colour, too! Colorful's paint is still on my fingers.",
    "Und auch noch bunt! Colorfuls Farbe klebt mir noch an den Fingern.")
put(S, "sayMiraPlain",
    "A plain gray packet, and still it held enough light for a whole city.",
    "Ein schlichtes graues Paket, und trotzdem steckte darin genug Licht für eine ganze Stadt.")
put(S, "sayMiraCard",
    "Someone tells me you took my record card from the archive. Good. Nobody should count me "
    "ever again.",
    "Wie ich höre, hast du meine Karteikarte aus dem Archiv mitgenommen. Gut so. Niemand soll "
    "mich je wieder zählen.")
put(S, "sayMiraBadge",
    "And you wore my badge. Keep it. Quorvantel needs a courier who doesn't give up.",
    "Und du hast mein Abzeichen getragen. Behalte es. Quorvantel braucht einen Boten, der nicht "
    "aufgibt.")
put(S, "sayMiraLamp",
    "Rotor's lamp is still burning in my pocket. It really never goes out.",
    "Rotors Lampe brennt immer noch in meiner Tasche. Sie geht wirklich nie aus.")
put(S, "sayCudaFair",
    "We won that race fair and square. My old crew will be telling it for years.",
    "Das Rennen haben wir ehrlich gewonnen. Meine alte Truppe wird noch jahrelang davon erzählen.")
put(S, "sayCudaShortcut",
    "We cut through the counting hall. Not my proudest lap. But look, even the counters are "
    "watching the sunrise.",
    "Wir haben durch die Zählhalle abgekürzt. Nicht meine stolzeste Runde. Aber schau, sogar die "
    "Zähler sehen sich den Sonnenaufgang an.")
put(S, "sayColorfulFinished",
    "Mira's painting of the core hangs finished in my glasshouse now, all in gold. It looks just "
    "like this.",
    "Miras Bild vom Kern hängt jetzt fertig in meinem Glashaus, ganz in Gold. Genau wie das "
    "hier.")
put(S, "sayColorfulKept",
    "I kept Mira's pencil lines just as she left them. Now she can finish the painting herself.",
    "Ich habe Miras Bleistiftlinien so gelassen, wie sie waren. Jetzt kann sie das Bild selbst "
    "fertig malen.")
put(S, "sayColorfulBenzo",
    "Benzo sends his best from the outer road. He says the lamps are yours as much as his.",
    "Benzo grüßt dich von draußen. Er sagt, die Lampen dort gehören dir genauso wie ihm.")
put(S, "sayColorfulAgain",
    "Go on, courier. Look at your city.",
    "Nur zu, Bote. Sieh dir deine Stadt an.")
put(S, "sayEdgeFirst",
    "Not yet. My friends are still waiting for a word.",
    "Noch nicht. Meine Freunde warten noch auf ein Wort.")
put(S, "dawnText",
    "The four of you stand at the parapet as the sun comes up over Quorvantel. The packet is "
    "delivered. Down below, the city is waking, and not one of its lights is counted.",
    "Ihr vier steht an der Brüstung, während die Sonne über Quorvantel aufgeht. Das Paket ist "
    "zugestellt. Unten erwacht die Stadt, und keines ihrer Lichter wird gezählt.")
put(S, "sayDawn",
    "Lights of Quorvantel. I think this is what Mira meant all along.",
    "Die Lichter von Quorvantel. Ich glaube, das hat Mira die ganze Zeit gemeint.")
for key, en, de in MAZE:
    put(S, key, en, de)

# --- The keeper of the light: the memory vault in the core -------------------
S = "Chapter7Act2"
put(S, "storyText",
    "Nullus is gone, and the core is quiet. In the memory vault Mira sleeps on beside the one "
    "light she kept burning all this time. Through the open gate, its glow runs out along "
    "every wire into the city.",
    "Nullus ist fort, und im Kern ist es still. Im Gedächtnisgewölbe schläft Mira neben dem "
    "einen Licht, das sie die ganze Zeit am Brennen gehalten hat. Durch das offene Tor läuft "
    "sein Schein über jeden Draht hinaus in die Stadt.")
put(S, "shelvesText",
    "On the shelves the city's memories glow like jars of fireflies. Some of them are yours.",
    "In den Regalen leuchten die Erinnerungen der Stadt wie Gläser voller Glühwürmchen. Einige "
    "davon sind deine.")
put(S, "memoryPainted",
    "A packet painted in every colour, and Colorful laughing with paint on her nose.",
    "Ein Paket in allen Farben bemalt, und Colorful, die mit Farbe auf der Nase lacht.")
put(S, "memoryPlain",
    "A plain gray packet, carried carefully through a gray city.",
    "Ein schlichtes graues Paket, vorsichtig durch eine graue Stadt getragen.")
put(S, "memoryCable",
    "A row of lamps flickering on along the outer road, and Benzo waving.",
    "Eine Reihe Lampen, die an der äußeren Straße aufflackern, und Benzo, der winkt.")
put(S, "memoryCableKept",
    "A copper cable, kept in the bag until Cuda's bike needed it.",
    "Ein Kupferkabel, in der Tasche aufbewahrt, bis Cudas Rad es brauchte.")
put(S, "memoryCard",
    "A record card taken from the archive, so that nobody counts Mira again.",
    "Eine Karteikarte, aus dem Archiv mitgenommen, damit niemand Mira je wieder zählt.")
put(S, "memoryCardLeft",
    "A record card left in its drawer, among a thousand others.",
    "Eine Karteikarte, in ihrer Schublade gelassen, zwischen tausend anderen.")
put(S, "sayCudaStay",
    "You're staying, aren't you? I can see it on your face.",
    "Du bleibst hier, oder? Ich sehe es dir an.")
put(S, "sayCudaFair",
    "We raced fair to get here. I'll race fair for you out there too.",
    "Wir sind ehrlich hierher gefahren. Da draußen fahre ich auch für dich ehrlich.")
put(S, "sayCudaShortcut",
    "We cut through the counting hall to get here. From now on I'll take the long way, for both "
    "of us.",
    "Wir haben durch die Zählhalle abgekürzt, um herzukommen. Ab jetzt nehme ich den langen Weg, "
    "für uns beide.")
put(S, "sayCudaBye",
    "I'll tell Rotor his lamp is in good hands.",
    "Ich sage Rotor, dass seine Lampe in guten Händen ist.")
put(S, "sayColorfulFinished",
    "I'll hang Mira's finished painting by the gate, so she sees it when she wakes.",
    "Ich hänge Miras fertiges Bild ans Tor, damit sie es sieht, wenn sie aufwacht.")
put(S, "sayColorfulKept",
    "I'll bring Mira's unfinished painting down here. She can finish it when she wakes.",
    "Ich bringe Miras unfertiges Bild hier herunter. Sie kann es fertig malen, wenn sie aufwacht.")
put(S, "sayColorfulGate",
    "We'll leave the gate open. One day another courier will come, and find you both.",
    "Wir lassen das Tor offen. Eines Tages kommt ein anderer Bote und findet euch beide.")
put(S, "sayColorfulAgain",
    "Keep it burning, courier.",
    "Halte es am Brennen, Bote.")
put(S, "sayLightFirst",
    "Not yet. I should say goodbye to the others first.",
    "Noch nicht. Erst sollte ich mich von den anderen verabschieden.")
put(S, "lightText",
    "You sit down beside Mira, close to her light. It is small, but every lamp in Quorvantel "
    "starts here. Someone has to keep it until she wakes.",
    "Du setzt dich neben Mira, dicht an ihr Licht. Es ist klein, aber jede Lampe in Quorvantel "
    "beginnt hier. Jemand muss es hüten, bis sie aufwacht.")
put(S, "sayStay",
    "I'll keep it for you, Mira. When you wake, you won't be alone.",
    "Ich hüte es für dich, Mira. Wenn du aufwachst, bist du nicht allein.")
for key, en, de in MAZE:
    put(S, key, en, de)

# --- Counted: the hill below the memory gate ---------------------------------
S = "Chapter7Act3"
put(S, "storyText",
    "The core is lit again, but not the way Mira dreamed. Across the city Gyra's towers blink "
    "awake one after another, and every light is counted. You walk back up the old road to the "
    "memory gate, where it all began.",
    "Der Kern leuchtet wieder, aber nicht so, wie Mira es sich erträumt hat. Überall in der Stadt "
    "blinken Gyras Türme einer nach dem anderen auf, und jedes Licht wird gezählt. Du gehst die "
    "alte Straße hinauf zum Gedächtnistor, wo alles begann.")
put(S, "sayColorfulPlain",
    "A gray packet for a gray city. Maybe we should have painted it after all.",
    "Ein graues Paket für eine graue Stadt. Vielleicht hätten wir es doch bemalen sollen.")
put(S, "sayColorfulPainted",
    "Our packet was painted in every colour. The towers counted it anyway.",
    "Unser Paket war in allen Farben bemalt. Die Türme haben es trotzdem gezählt.")
put(S, "sayColorfulFinished",
    "At least Mira's painting is finished. Gold lasts, even in a counted city.",
    "Wenigstens ist Miras Bild fertig. Gold hält, sogar in einer gezählten Stadt.")
put(S, "sayColorfulKept",
    "I'll keep Mira's pencil lines. Someone has to remember how it could have looked.",
    "Ich bewahre Miras Bleistiftlinien auf. Jemand muss sich daran erinnern, wie es hätte "
    "aussehen können.")
put(S, "sayCudaShortcut",
    "The counters saw us in that hall, courier. Now they count every lamp we lit.",
    "Die Zähler haben uns in der Halle gesehen, Bote. Jetzt zählen sie jede unserer Lampen.")
put(S, "sayCudaFair",
    "We raced fair, and they counted us anyway. Some cities you can't outrun.",
    "Wir sind ehrlich gefahren, und sie haben uns trotzdem gezählt. Manchen Städten fährt man "
    "nicht davon.")
put(S, "sayCudaBye",
    "Go on. I'll keep the bike warm, in case you ever come back.",
    "Geh ruhig. Ich halte das Rad warm, falls du je zurückkommst.")
put(S, "sayCudaAgain",
    "The gate, courier. Before the towers count us twice.",
    "Das Tor, Bote. Bevor die Türme uns zweimal zählen.")
put(S, "signText",
    "The old signpost still points to the outer road.",
    "Der alte Wegweiser zeigt immer noch zur äußeren Straße.")
put(S, "signLit",
    "Down there Benzo's lamps are burning. At least one light in Quorvantel counts nobody.",
    "Dort unten brennen Benzos Lampen. Wenigstens ein Licht in Quorvantel zählt niemanden.")
put(S, "signDark",
    "Down there the outer road lies dark. Benzo's relay never came back on.",
    "Dort unten liegt die äußere Straße im Dunkeln. Benzos Relais ist nie wieder angegangen.")
put(S, "sayMira",
    "Thank you for waking me. I wanted a free city, and we got a counted one. Still, it's lit.",
    "Danke, dass du mich geweckt hast. Ich wollte eine freie Stadt, und wir haben eine gezählte "
    "bekommen. Aber sie leuchtet.")
put(S, "sayMiraCard",
    "You took my card from the archive. They can't count what they can't find.",
    "Du hast meine Karte aus dem Archiv mitgenommen. Was sie nicht finden, können sie nicht "
    "zählen.")
put(S, "sayMiraCardLeft",
    "My card is still in the archive. They'll count me again by morning.",
    "Meine Karte liegt noch im Archiv. Bis zum Morgen haben sie mich wieder gezählt.")
put(S, "sayGateFirst",
    "Not yet. Cuda wanted a word before I go.",
    "Noch nicht, Cuda wollte mir noch etwas sagen.")
put(S, "gateText",
    "The memory gate. Beyond it lies the road you came by, long ago it seems.",
    "Das Gedächtnistor. Dahinter liegt die Straße, auf der du gekommen bist. Das scheint lange her.")
put(S, "gateBadge",
    "You pin Mira's red badge to the bars, where the next courier will find it.",
    "Du steckst Miras rotes Abzeichen an die Gitterstäbe, wo der nächste Bote es finden wird.")
put(S, "sayLeave",
    "Counted, then. But I remember every step. Next time I'll choose differently.",
    "Gezählt also. Aber ich erinnere mich an jeden Schritt. Nächstes Mal entscheide ich anders.")
for key, en, de in MAZE:
    put(S, key, en, de)

# --- The credits roll ---------------------------------------------------------
S = "Credits"
TEAM = ("The Quorvantel team", "Das Quorvantel-Team")
put(S, "title", "QUORVANTEL", "QUORVANTEL")
put(S, "subtitle", "a courier's story in seven chapters", "die Geschichte eines Boten in sieben Kapiteln")
for role, en, de in [("Story", "Story", "Geschichte"), ("Design", "Design", "Gestaltung"),
                     ("Programming", "Programming", "Programmierung"), ("Pixels", "Pixel art", "Pixelgrafik"),
                     ("Music", "Music and sound", "Musik und Klang"), ("Texts", "Texts in two languages",
                                                                         "Texte in zwei Sprachen")]:
    put(S, "role" + role, en, de)
    put(S, "names" + role, *TEAM)
put(S, "roleFont", "Font", "Schrift")
put(S, "namesFont", "A pixel font drawn for Quorvantel", "Eine eigens für Quorvantel gezeichnete Pixelschrift")
put(S, "thanks", "Thank you for carrying the packet all the way.",
    "Danke, dass du das Paket den ganzen Weg getragen hast.")
put(S, "theEnd", "The end", "Ende")
