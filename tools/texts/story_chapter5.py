# -*- coding: utf-8 -*-
# Chapter 5 of the story: the loud lower city, its race street, the workshop
# under the flyover where Cuda's bike is mended and Mira's bag hangs, and the
# start line where Cuda's level begins. docs/story.md tells where each text
# is said. Keys as in story.py: "...Text" opens the story box, "say..." a
# speech bubble, "choice..." the two-button question.

# --- Act 1: the race street -------------------------------------------------
S = "Chapter5Act1"
put(S, "storyText",
    "The stair from the garden ends in noise. Engines howl, neon hums pink and blue, and crowds "
    "press against the tape on both sides of the street. Far up ahead, the flyover throws its "
    "shadow over everything. This is the loud lower city.",
    "Die Treppe aus dem Garten endet im Lärm. Motoren heulen, Neon summt rosa und blau, und zu "
    "beiden Seiten der Straße drängt sich die Menge gegen das Absperrband. Weit vorn wirft die "
    "Hochstraße ihren Schatten über alles. Das ist die laute untere Stadt.")
put(S, "sayCudaHome",
    "Smell that? Oil and hot tyres. I grew up on this street. Stay close, courier, nobody "
    "brakes here.",
    "Riechst du das? Öl und heiße Reifen. Ich bin auf dieser Straße groß geworden. Bleib dicht "
    "bei mir, Bote, hier bremst keiner.")
put(S, "sayCrew",
    "Cuda! Look who's back! The whole crew said you'd gone soft up in the towers.",
    "Cuda! Schaut mal, wer wieder da ist! Die ganze Truppe hat gesagt, du bist oben in den "
    "Türmen weich geworden.")
put(S, "sayCudaCrew",
    "Soft? Line me up tonight and we'll see who's soft.",
    "Weich? Stell mich heute Abend an den Start, dann sehen wir, wer hier weich ist.")
put(S, "sayCrewMira",
    "A courier came through here last month. Red coat, quick eyes. She asked for your brother "
    "and nobody else.",
    "Letzten Monat kam hier eine Botin durch. Roter Mantel, wache Augen. Sie hat nach deinem "
    "Bruder gefragt und nach niemandem sonst.")
put(S, "sayCrewBadge",
    "She wore a red badge like the one on your coat. Same courier office, I bet.",
    "Sie trug ein rotes Abzeichen wie das an deinem Mantel. Dasselbe Botenamt, wette ich.")
put(S, "sayCrewFlyover",
    "Your brother's in the workshop under the flyover, as always. Go on through the underpass.",
    "Dein Bruder ist in der Werkstatt unter der Hochstraße, wie immer. Geht durch die "
    "Unterführung.")
put(S, "sayCrewAgain",
    "Under the flyover, Cuda. And tell your brother he still owes me a wheel.",
    "Unter der Hochstraße, Cuda. Und sag deinem Bruder, er schuldet mir noch ein Rad.")
put(S, "sayCrewRev",
    "Vroom! Sorry, courier. Habit.",
    "Wrumm! Entschuldige, Bote. Macht der Gewohnheit.")
put(S, "posterText",
    "A poster glows on the wall in letters of neon: TONIGHT. THE FLYOVER RUN. ANYONE WHO DARES. "
    "Below, in chalk, someone has added a tiny red M.",
    "An der Wand leuchtet ein Plakat in Neonbuchstaben: HEUTE NACHT. DAS HOCHSTRASSENRENNEN. "
    "WER SICH TRAUT. Darunter hat jemand mit Kreide ein winziges rotes M ergänzt.")
put(S, "sayColorfulNeonFinished",
    "Pink, blue, pink, blue. After Mira's painting in gold, this neon looks awfully thin to me.",
    "Rosa, blau, rosa, blau. Nach Miras Bild in Gold wirkt dieses Neon ziemlich dünn auf mich.")
put(S, "sayColorfulNeonKept",
    "All this neon, and I keep thinking of Mira's gray pencil lines. Quieter, somehow. Truer.",
    "So viel Neon, und ich denke die ganze Zeit an Miras graue Bleistiftlinien. Leiser "
    "irgendwie. Ehrlicher.")
put(S, "sayCrewFirst",
    "The underpass. But Cuda's old crew wanted a word first.",
    "Die Unterführung. Aber Cudas alte Truppe wollte uns erst noch etwas sagen.")
put(S, "sayFlyover",
    "Into the shadow, then. Mind your head.",
    "Also hinein in den Schatten. Kopf einziehen.")

# --- Act 2: the workshop under the flyover -----------------------------------
S = "Chapter5Act2"
put(S, "storyText",
    "Under the flyover the traffic rumbles overhead like thunder. Between the concrete pillars "
    "stands a workshop of corrugated iron, full of tools, tyres and the smell of oil. In the "
    "middle waits Cuda's bike, red and dusty.",
    "Unter der Hochstraße rumpelt der Verkehr wie Donner über euren Köpfen. Zwischen den "
    "Betonpfeilern steht eine Werkstatt aus Wellblech, voller Werkzeug, Reifen und Ölgeruch. "
    "In der Mitte wartet Cudas Rad, rot und verstaubt.")
put(S, "sayBenzoHello",
    "Courier! After you won Gyra's maze I couldn't sit still by my relay. So here I am, with "
    "my whole toolbox.",
    "Bote! Nachdem du Gyras Labyrinth gewonnen hast, hielt es mich nicht mehr an meinem Relais. "
    "Also bin ich hier, mit meinem ganzen Werkzeugkasten.")
put(S, "bagText",
    "On a hook hangs a courier's bag, its strap worn thin. It is empty but for a stub of red "
    "chalk and a note: \"Back for it after the core. M.\"",
    "An einem Haken hängt eine Botentasche, der Riemen dünn gescheuert. Sie ist leer bis auf "
    "einen Stummel rote Kreide und einen Zettel: \"Ich hole sie nach dem Kern. M.\"")
put(S, "sayColorfulBag",
    "Mira never went anywhere without her bag. She must have meant to travel very light.",
    "Mira ist nie ohne ihre Tasche irgendwohin gegangen. Sie wollte wohl sehr leicht reisen.")
put(S, "sayBrother",
    "Little sister! And friends. I'm Rotor. If it has wheels, I've raced it.",
    "Schwesterchen! Und Freunde. Ich bin Rotor. Was Räder hat, bin ich schon gefahren.")
put(S, "sayBrotherBadge",
    "That red badge! Mira wore one just like it. You're her relief, then.",
    "So ein rotes Abzeichen trug Mira auch. Dann bist du ihre Ablösung.")
put(S, "sayBrotherMira",
    "Mira wanted the way to the core. I drew it for her on the back of a parts list. She left "
    "her bag here and took only a lamp.",
    "Mira wollte den Weg zum Kern. Ich habe ihn ihr auf die Rückseite einer Teileliste "
    "gezeichnet. Ihre Tasche ließ sie hier und nahm nur eine Lampe mit.")
put(S, "sayBrotherLamp",
    "She took my lamp, the one that never goes out.",
    "Sie nahm meine Lampe, die nie ausgeht.")
put(S, "sayBrotherDoor",
    "Its light at the core's door was the last anyone saw of her. Then the door closed.",
    "Ihr Licht an der Tür des Kerns war das Letzte, was man von ihr sah. Dann schloss sich "
    "die Tür.")
put(S, "sayCudaLamp",
    "Then that's where we go. The road to the core runs straight through tonight's race.",
    "Dann gehen wir dorthin. Der Weg zum Kern führt mitten durch das Rennen heute Nacht.")
put(S, "bikeText",
    "Cuda's bike. The frame is sound, but the ignition lead is torn and its ends hang loose "
    "and burnt.",
    "Cudas Rad. Der Rahmen ist heil, aber das Zündkabel ist gerissen, und seine Enden hängen "
    "lose und verbrannt herab.")
put(S, "sayBikeBenzo",
    "A torn lead, that's all. Hand me something to mend it with and she'll purr.",
    "Nur ein gerissenes Kabel. Gib mir etwas, womit ich es flicken kann, dann schnurrt sie "
    "wieder.")
put(S, "sayBikeMechanic",
    "Torn lead. I can try, but I'm no wizard. Got anything useful in that bag?",
    "Kabel gerissen. Ich kann es versuchen, aber ich bin kein Zauberer. Hast du was Brauchbares "
    "in der Tasche?")
put(S, "sayMendedBenzo",
    "There. Clean joints, tight and neat. Listen to that engine sing!",
    "So. Saubere Verbindungen, fest und ordentlich. Hör nur, wie der Motor singt!")
put(S, "sayMendedMechanic",
    "Done. It's not pretty, but the spark gets through. She'll run.",
    "Fertig. Schön ist es nicht, aber der Funke kommt durch. Sie wird laufen.")
put(S, "sayPatchedBenzo",
    "No? Then tape it is. It'll hold for one race, if you don't lean on it too hard.",
    "Nein? Dann eben Klebeband. Für ein Rennen hält es, wenn du sie nicht zu hart rannimmst.")
put(S, "sayPatchedMechanic",
    "Nothing? Then tape and hope. She'll cough, but she'll go.",
    "Nichts? Dann Klebeband und Hoffnung. Sie wird husten, aber sie fährt.")
put(S, "sayRaceOffer",
    "One more thing. The old counting hall is a shortcut. The counters will see you, but "
    "you'd win by a mile.",
    "Noch etwas. Die alte Zählhalle ist eine Abkürzung. Die Zähler sehen euch, aber ihr "
    "würdet haushoch gewinnen.")
put(S, "raceQuestion",
    "Cuda looks at you. \"You're riding with me. Do we race the street like everyone else, or "
    "cut through the counting hall?\"",
    "Cuda sieht dich an. \"Du fährst mit mir. Fahren wir die Straße wie alle anderen, oder "
    "kürzen wir durch die Zählhalle ab?\"")
put(S, "choiceFair", "Race fair", "Ehrlich")
put(S, "choiceShortcut", "Shortcut", "Abkürzen")
put(S, "sayFair",
    "The long way, the honest way. Good. I want to beat them, not trick them.",
    "Der lange Weg, der ehrliche. Gut. Ich will sie schlagen, nicht austricksen.")
put(S, "sayShortcut",
    "The counting hall... Fine. But Gyra's counters don't forget a face, remember that.",
    "Die Zählhalle... Na gut. Aber Gyras Zähler vergessen kein Gesicht, denk daran.")
put(S, "sayBrotherGo",
    "The start line is out the back, past the pillars. Bring my sister home in one piece.",
    "Die Startlinie ist hinten raus, hinter den Pfeilern. Bring mir meine Schwester heil "
    "zurück.")
put(S, "bikeMendedText",
    "Cuda's bike, its ignition lead mended and tight. It ticks softly as it cools.",
    "Cudas Rad, das Zündkabel geflickt und fest. Es tickt leise, während es abkühlt.")
put(S, "bikePatchedText",
    "Cuda's bike, its ignition lead wrapped in a fat ball of tape. It will have to do.",
    "Cudas Rad, das Zündkabel in einen dicken Klumpen Klebeband gewickelt. Es muss reichen.")
put(S, "sayBikeFirst",
    "The way to the start line. But Cuda's bike isn't ready yet.",
    "Der Weg zur Startlinie. Aber Cudas Rad ist noch nicht bereit.")

# --- Act 3: the start line --------------------------------------------------
S = "Chapter5Act3"
put(S, "storyText",
    "Behind the workshop the street opens wide. A checkered line is painted across the asphalt, "
    "and the crowd roars when Cuda wheels her bike up to it. To the right looms the counting "
    "hall, gray and silent.",
    "Hinter der Werkstatt wird die Straße breit. Eine karierte Linie ist quer über den Asphalt "
    "gemalt, und die Menge brüllt, als Cuda ihr Rad dorthin schiebt. Rechts ragt die Zählhalle "
    "auf, grau und still.")
put(S, "hallFairText",
    "The counting hall's door is shut. Behind it something clicks and counts, but tonight it "
    "will not count you.",
    "Die Tür der Zählhalle ist zu. Dahinter klickt und zählt etwas, aber heute Nacht wird es "
    "dich nicht zählen.")
put(S, "hallShortcutText",
    "The counting hall's door stands ajar for the shortcut. Above it a row of red lights blinks "
    "awake, one after another, and turns toward you.",
    "Die Tür der Zählhalle steht für die Abkürzung einen Spalt offen. Darüber erwacht eine "
    "Reihe roter Lichter, eines nach dem anderen, und dreht sich zu dir.")
put(S, "sayColorfulHall",
    "They've seen us already. I hope that shortcut is worth it.",
    "Sie haben uns schon gesehen. Ich hoffe, die Abkürzung lohnt sich.")
put(S, "sayCudaStart",
    "Here we are. The flyover run. Whoever reaches the core road first goes through.",
    "Da sind wir. Das Hochstraßenrennen. Wer zuerst die Straße zum Kern erreicht, kommt durch.")
put(S, "sayCudaFair",
    "The whole street, every corner. Keep up with me and nobody can say we cheated.",
    "Die ganze Straße, jede Kurve. Halt mit mir mit, und niemand kann sagen, wir hätten "
    "geschummelt.")
put(S, "sayCudaShortcut",
    "The hall it is. Heads down, and don't look into the red lights.",
    "Also durch die Halle. Kopf runter, und nicht in die roten Lichter schauen.")
put(S, "sayCudaMended",
    "And hear her? Not a cough. Whoever mended that lead knew their craft.",
    "Und hörst du sie? Kein einziges Husten. Wer das Kabel geflickt hat, versteht sein "
    "Handwerk.")
put(S, "sayCudaPatched",
    "She's coughing on that tape. I'll have to nurse her round every corner.",
    "Sie hustet wegen des Klebebands. Ich muss sie durch jede Kurve päppeln.")
put(S, "sayCudaMira",
    "Mira went this way with my brother's lamp. We'll find her light, courier.",
    "Mira ging mit der Lampe meines Bruders hier entlang. Wir finden ihr Licht, Bote.")
put(S, "sayCudaAgain",
    "What are you waiting for? The line is right there.",
    "Worauf wartest du? Die Linie ist gleich da.")
put(S, "sayCudaFirst",
    "The start line. Cuda should have her say before we go.",
    "Die Startlinie. Cuda sollte erst noch etwas sagen, bevor wir losfahren.")
put(S, "sayLineGo",
    "Ready, Cuda. Let's go!",
    "Bereit, Cuda. Los geht's!")
