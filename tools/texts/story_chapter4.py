# -*- coding: utf-8 -*-
# Chapter 4 of the story: Colorful's garden of glass, its glass gate and
# hedge maze, the glasshouse with Mira's easel, and the pond terrace where
# Colorful's level begins. docs/story.md tells where each text is said. Keys
# as in story.py: "...Text" opens the story box, "say..." a speech bubble,
# "choice..." the two-button question.

# The item prompt's question for the sealed packet (the prompt reads its
# texts from the courtyard's section).
put("Chapter2Act1", "item4ExistMessage",
    "The sealed packet you carry for the core. Take it out here?",
    "Das versiegelte Paket, das du zum Kern trägst. Hier herausholen?")
put("Chapter2Act1", "item4MissingMessage",
    "Your bag holds no sealed packet.",
    "In deiner Tasche ist kein versiegeltes Paket.")

# --- Act 1: the glass gate --------------------------------------------------
S = "Chapter4Act1"
put(S, "storyText",
    "Beyond Vektor's last bridge the iron ends, and a gravel walk begins. Lawns, flower beds, "
    "clipped hedges, and at the top a wall of coloured glass that catches the light like a "
    "church window. This is the garden of glass. Somewhere inside it, Colorful is painting "
    "the leaves.",
    "Hinter Vektors letzter Brücke endet das Eisen, und ein Kiesweg beginnt. Rasen, Blumenbeete, "
    "geschnittene Hecken, und oben eine Mauer aus buntem Glas, die das Licht fängt wie ein "
    "Kirchenfenster. Das ist der Garten aus Glas. Irgendwo darin bemalt Colorful die Blätter.")
put(S, "sayCudaAhead",
    "Colorful ran off the moment Vektor stepped aside. \"Meet me in the glasshouse!\" Typical. "
    "Come on, courier.",
    "Colorful ist sofort losgerannt, als Vektor zur Seite getreten ist. \"Wir sehen uns im Glashaus!\" "
    "Typisch. Komm, Bote.")
put(S, "sayGardener",
    "I used to count packets in Gyra's tower. Now I paint petals for Colorful. Nobody counts "
    "colours, you know.",
    "Früher habe ich in Gyras Turm Pakete gezählt. Jetzt male ich Blütenblätter für Colorful. "
    "Farben zählt niemand, weißt du.")
put(S, "sayGardenerBadge",
    "That red badge on your coat! The courier who came before you wore the same one.",
    "Das rote Abzeichen an deinem Mantel! Die Botin vor dir trug genau so eins.")
put(S, "sayGardenerNoBadge",
    "Another courier? The one before you had a red badge. You look a bit bare without one.",
    "Noch ein Bote? Die vor dir hatte ein rotes Abzeichen. Ohne eins siehst du etwas nackt aus.")
put(S, "sayGardenerMira",
    "Mira, that was her name. She didn't just pass through. She stayed in the glasshouse, and "
    "she painted.",
    "Mira hieß sie. Sie ist nicht einfach durchgegangen. Sie ist im Glashaus geblieben und hat "
    "gemalt.")
put(S, "sayGardenerHum",
    "Mm, a little more red here. Mind the wet petals, courier.",
    "Hm, hier noch etwas mehr Rot. Vorsicht, die Blüten sind noch nass, Bote.")
put(S, "lockText",
    "Beside the glass gate sits a round lock of six coloured wedges. There is no keyhole, only "
    "a small hollow the size of a packet. In the corner of one pane someone has painted a tiny "
    "red M.",
    "Neben dem Glastor sitzt ein rundes Schloss aus sechs bunten Keilen. Es hat kein "
    "Schlüsselloch, nur eine kleine Mulde, so groß wie ein Paket. In die Ecke einer Scheibe hat "
    "jemand ein winziges rotes M gemalt.")
put(S, "lockPaintedText",
    "You lay the packet in the hollow. Colorful's flowers on its paper begin to glow, and the "
    "wedges turn to match them, one colour after another. With a sound like a finger on a "
    "glass, the gate swings open.",
    "Du legst das Paket in die Mulde. Colorfuls Blumen auf dem Papier beginnen zu leuchten, und "
    "die Keile drehen sich passend dazu, eine Farbe nach der anderen. Mit einem Klang wie ein "
    "Finger auf einem Glas schwingt das Tor auf.")
put(S, "lockPlainText",
    "You lay the packet in the hollow. The wedges wait for a colour, but the paper is plain and "
    "gray. The lock stays dark, and the gate stays shut.",
    "Du legst das Paket in die Mulde. Die Keile warten auf eine Farbe, aber das Papier ist "
    "schlicht und grau. Das Schloss bleibt dunkel, und das Tor bleibt zu.")
put(S, "sayCudaHedgesGuided",
    "I got you through Gyra's maze, I can get you through some hedges. The way in is down on "
    "the left.",
    "Ich habe dich durch Gyras Labyrinth gebracht, da schaffe ich auch ein paar Hecken. Der "
    "Eingang ist unten links.")
put(S, "sayCudaHedges",
    "No Benzo to guide us this time. The hedges, then. The way in is down on the left.",
    "Diesmal führt uns kein Benzo. Also die Hecken. Der Eingang ist unten links.")
put(S, "sayGateOpen",
    "It knew Colorful's colours. Come on, Cuda!",
    "Es kannte Colorfuls Farben. Komm, Cuda!")
put(S, "mazeDrawingText",
    "A maze of clipped hedges winds up toward the wall. You unfold Mira's drawing: next to "
    "Gyra's maze she sketched this one too, with a dotted line to a gap in the glass.",
    "Ein Labyrinth aus geschnittenen Hecken windet sich zur Mauer hinauf. Du faltest Miras "
    "Zeichnung auf: Neben Gyras Labyrinth hat sie auch dieses skizziert, mit einer gepunkteten "
    "Linie zu einer Lücke im Glas.")
put(S, "mazeText",
    "A maze of clipped hedges winds up toward the wall. Somewhere at its end there must be a "
    "way in.",
    "Ein Labyrinth aus geschnittenen Hecken windet sich zur Mauer hinauf. Irgendwo an seinem "
    "Ende muss es einen Weg hinein geben.")
put(S, "sayMazeEnd",
    "A gap in the glass, just wide enough for a courier. The long way, but we're in.",
    "Eine Lücke im Glas, gerade breit genug für einen Boten. Der lange Weg, aber wir sind drin.")

# --- Act 2: the glasshouse --------------------------------------------------
S = "Chapter4Act2"
put(S, "storyGateText",
    "The gate closes behind you with a soft chime. Inside the glasshouse the air is warm and "
    "smells of paint and wet earth. Light falls through the roof in every colour at once.",
    "Das Tor schließt sich hinter dir mit einem leisen Klingen. Im Glashaus ist die Luft warm "
    "und riecht nach Farbe und feuchter Erde. Das Licht fällt in allen Farben zugleich durch "
    "das Dach.")
put(S, "storyMazeText",
    "You squeeze through the gap, leaves in your hair. Inside the glasshouse the air is warm "
    "and smells of paint and wet earth. Light falls through the roof in every colour at once.",
    "Du zwängst dich durch die Lücke, Blätter im Haar. Im Glashaus ist die Luft warm und riecht "
    "nach Farbe und feuchter Erde. Das Licht fällt in allen Farben zugleich durch das Dach.")
put(S, "sayColorfulHello",
    "There you are! Come and see. Mira left something here, and I haven't dared to touch it.",
    "Da seid ihr ja! Kommt und seht. Mira hat hier etwas gelassen, und ich habe mich nicht "
    "getraut, es anzufassen.")
put(S, "tallyText",
    "Seven red strokes are scratched into a pane, one beside the other. Under the seventh, "
    "small letters: \"Enough. The core won't paint itself.\"",
    "Sieben rote Striche sind in eine Scheibe geritzt, einer neben dem anderen. Unter dem "
    "siebten, in kleinen Buchstaben: \"Genug. Der Kern malt sich nicht selbst.\"")
put(S, "cardHungText",
    "A little frame hangs on the glass. You slip Mira's record card from the archive into it. "
    "It fits as if it had been made for it.",
    "Ein kleiner Rahmen hängt am Glas. Du schiebst Miras Karteikarte aus dem Archiv hinein. Sie "
    "passt, als wäre er für sie gemacht.")
put(S, "sayCardHung",
    "Gyra counted her, and now she belongs to the garden. No one will file her away again.",
    "Gyra hat sie gezählt, und jetzt gehört sie dem Garten. Niemand legt sie je wieder ab.")
put(S, "cardFrameText",
    "A little frame hangs on the glass, empty. Just the size of an archive card.",
    "Ein kleiner Rahmen hängt am Glas, leer. Genau so groß wie eine Karteikarte.")
put(S, "sayCardLeft",
    "I made that frame for her record card. Still in Gyra's drawers, I suppose.",
    "Den Rahmen habe ich für ihre Karteikarte gemacht. Die liegt wohl noch in Gyras "
    "Schubladen.")
put(S, "potsText",
    "Colorful's paint pots, dozens of them. A few have small wings of wire and paper glued to "
    "their sides. One of them twitches.",
    "Colorfuls Farbtöpfe, Dutzende davon. Ein paar haben kleine Flügel aus Draht und Papier an "
    "den Seiten. Einer davon zuckt.")
put(S, "easelText",
    "Mira's easel. On it, a painting of the core of Quorvantel, a dark tower with one light at "
    "its heart. Half of it is painted, half is only gray pencil. Her brush still lies on the "
    "ledge, dry.",
    "Miras Staffelei. Darauf ein Bild vom Kern Quorvantels, ein dunkler Turm mit einem einzigen "
    "Licht in seinem Herzen. Die Hälfte ist gemalt, die andere Hälfte nur graue Bleistiftlinien. "
    "Ihr Pinsel liegt noch auf der Leiste, eingetrocknet.")
put(S, "sayColorfulEasel",
    "She painted the core from memory, every day for a week. I have her colours right here.",
    "Sie hat den Kern aus dem Gedächtnis gemalt, jeden Tag, eine Woche lang. Ihre Farben habe "
    "ich hier.")
put(S, "paintQuestion",
    "Colorful holds out a brush. \"We could finish it for her, you and I. Or we leave it just as "
    "she left it. Your call, courier.\"",
    "Colorful hält dir einen Pinsel hin. \"Wir könnten es für sie fertig malen, du und ich. Oder "
    "wir lassen es genau so, wie sie es gelassen hat. Du entscheidest, Bote.\"")
put(S, "choiceFinish", "Finish it", "Fertig malen")
put(S, "choiceKeep", "Keep it", "So lassen")
put(S, "sayFinish",
    "Gold for the light, blue for the halls. Look, it glows! Mira would laugh at us.",
    "Gold für das Licht, Blau für die Hallen. Schau, es leuchtet! Mira würde über uns lachen.")
put(S, "sayKeep",
    "You're right. It's hers, lines and all. We'll carry it as she left it.",
    "Du hast recht. Es ist ihres, mit allen Linien. Wir tragen es so, wie sie es gelassen hat.")
put(S, "sayColorfulMira",
    "On the seventh day she put down her brush. Then she went down to the loud city, to find a "
    "racer who knows the way to the core.",
    "Am siebten Tag hat sie den Pinsel hingelegt. Dann ging sie hinunter in die laute Stadt, zu "
    "einem Rennfahrer, der den Weg zum Kern kennt.")
put(S, "sayCudaBrother",
    "A racer who knows the way to the core? That's my brother. His workshop is down there, "
    "under the flyover.",
    "Ein Rennfahrer, der den Weg zum Kern kennt? Das ist mein Bruder. Seine Werkstatt ist da "
    "unten, unter der Hochstraße.")
put(S, "sayColorfulAhead",
    "Then that's our road too. I'll bring the painting out to the terrace. Meet me by the pond!",
    "Dann ist das auch unser Weg. Ich bringe das Bild auf die Terrasse. Wir treffen uns am "
    "Teich!")
put(S, "easelFinishedText",
    "The easel stands empty. Colorful has carried the finished painting out to the terrace.",
    "Die Staffelei ist leer. Colorful hat das fertige Bild auf die Terrasse getragen.")
put(S, "easelKeptText",
    "The easel stands empty. Colorful has carried Mira's painting out to the terrace, just as "
    "it was.",
    "Die Staffelei ist leer. Colorful hat Miras Bild auf die Terrasse getragen, so wie es war.")
put(S, "sayEaselFirst",
    "The terrace door. But Colorful wanted to show us something first.",
    "Die Tür zur Terrasse. Aber Colorful wollte uns zuerst etwas zeigen.")

# --- Act 3: the pond terrace ------------------------------------------------
S = "Chapter4Act3"
put(S, "storyText",
    "The terrace ends the garden high above the city. Stepping stones cross a pond full of "
    "lilies, and beyond the glass rail the lower districts roar and flicker. Colorful is "
    "waiting by her paint pots at the far end.",
    "Hoch über der Stadt endet der Garten in einer Terrasse. Trittsteine führen über einen Teich "
    "voller Seerosen, und hinter dem gläsernen Geländer dröhnen und flackern die unteren "
    "Viertel. Colorful wartet am anderen Ende bei ihren Farbtöpfen.")
put(S, "paintingDoneText",
    "Mira's painting, finished. The core's halls shine blue, and the light at its heart is "
    "gold. Even in daylight it glows a little.",
    "Miras Bild, fertig gemalt. Die Hallen des Kerns leuchten blau, und das Licht in seinem "
    "Herzen ist golden. Selbst bei Tag glüht es ein wenig.")
put(S, "paintingKeptText",
    "Mira's painting, as she left it. Half colour, half gray pencil. Where she stopped, the "
    "lines go on toward a door in the dark.",
    "Miras Bild, so wie sie es gelassen hat. Halb Farbe, halb grauer Bleistift. Wo sie "
    "aufgehört hat, laufen die Linien weiter auf eine Tür im Dunkeln zu.")
put(S, "viewText",
    "Below the rail the loud city sprawls: neon, engines, a flyover full of lights. A narrow "
    "stair winds down the cliff from the pond. Mira went this way.",
    "Unter dem Geländer breitet sich die laute Stadt aus: Neon, Motoren, eine Hochstraße voller "
    "Lichter. Eine schmale Treppe windet sich vom Teich die Klippe hinab. Hier ist Mira "
    "gegangen.")
put(S, "sayCudaView",
    "Hear that? The engines. I grew up down there. I never thought I'd go back.",
    "Hörst du das? Die Motoren. Da unten bin ich aufgewachsen. Ich dachte nie, dass ich "
    "zurückgehe.")
put(S, "sayFriend",
    "My friend the courier! You came all the way through my garden. Mira sat right here on her "
    "last evening.",
    "Mein Freund, der Bote! Du bist durch meinen ganzen Garten gekommen. An ihrem letzten Abend "
    "saß Mira genau hier.")
put(S, "sayHeardJump",
    "And Vektor told me you jumped his broken bridge. You're as mad as she was.",
    "Und Vektor hat mir erzählt, dass du über seine kaputte Brücke gesprungen bist. Du bist so "
    "verrückt wie sie.")
put(S, "sayHeardLadder",
    "And you climbed down at the broken bridge. Good. One mad courier was enough.",
    "Und an der kaputten Brücke bist du hinabgeklettert. Gut. Eine verrückte Botin hat "
    "gereicht.")
put(S, "sayTerraceFinished",
    "Look at our painting in the sun. Wherever it's dark down there, it will help us see.",
    "Sieh dir unser Bild in der Sonne an. Wo es da unten dunkel ist, wird es uns leuchten.")
put(S, "sayTerraceKept",
    "Her painting stays as it is. The rest of the way we'll have to find in the dark.",
    "Ihr Bild bleibt, wie es ist. Den Rest des Weges müssen wir im Dunkeln finden.")
put(S, "sayBadgeKeep",
    "You still wear her badge. Keep it on. She'll know you by it.",
    "Du trägst noch ihr Abzeichen. Lass es dran. Sie wird dich daran erkennen.")
put(S, "sayPots",
    "But first, my paint pots. They want to fly today. Get through them without a drop on "
    "you, and I'll show you the stair.",
    "Aber zuerst meine Farbtöpfe. Die wollen heute fliegen. Komm ohne einen Tropfen durch, und "
    "ich zeige dir die Treppe.")
put(S, "sayColorfulAgain",
    "The pots are waiting, courier. They get impatient.",
    "Die Töpfe warten, Bote. Sie werden ungeduldig.")
put(S, "sayColorfulFirst",
    "Colorful's paint pots, wings twitching. I should talk to her first.",
    "Colorfuls Farbtöpfe, die Flügel zucken. Ich sollte zuerst mit ihr reden.")
put(S, "sayPotsGo",
    "All right, Colorful. Let them fly.",
    "Also gut, Colorful. Lass sie fliegen.")
