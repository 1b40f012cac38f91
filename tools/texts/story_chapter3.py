# -*- coding: utf-8 -*-
# Chapter 3 of the story: the upper bridges, the market under them with its
# lift, and the last bridge to Vektor's gate. docs/story.md tells where each
# text is said. Keys as in story.py: "...Text" opens the story box, "say..."
# a speech bubble, "choice..." the two-button question.

# The item prompt's question for Mira's badge (the prompt reads its texts
# from the courtyard's section).
put("Chapter2Act1", "item7ExistMessage",
    "Mira's courier badge, brass and red enamel. Show it?",
    "Miras Botenabzeichen, Messing und rotes Email. Zeigen?")
put("Chapter2Act1", "item7MissingMessage",
    "You have no courier's badge to show.",
    "Du hast kein Botenabzeichen, das du zeigen könntest.")

# --- Act 1: the upper bridges -----------------------------------------------
S = "Chapter3Act1"
put(S, "storyText",
    "Behind Gyri's roof the hatch opens onto the upper bridges. Planks and rope rails are strung "
    "from tower to tower, and far below them the deep city glitters like spilled coins. The wind "
    "tugs at your coat. Somewhere down there, Mira went on.",
    "Hinter Gyris Dach öffnet sich die Luke zu den oberen Brücken. Planken und Seilgeländer "
    "spannen sich von Turm zu Turm, und tief unter ihnen glitzert die untere Stadt wie verstreute "
    "Münzen. Der Wind zerrt an deinem Mantel. Irgendwo dort unten ist Mira weitergegangen.")
put(S, "sayCudaLit",
    "Look, the lamps are burning! That's Benzo's relay. Your cable is lighting our way.",
    "Schau, die Lampen brennen! Das ist Benzos Relais. Dein Kabel leuchtet uns den Weg.")
put(S, "sayColorfulDark",
    "Every lamp is dark. Benzo's relay never got its cable. Watch your step, both of you.",
    "Jede Lampe ist dunkel. Benzos Relais hat sein Kabel nie bekommen. Passt auf, wohin ihr tretet.")
put(S, "lampLitText",
    "A bridge lamp, humming softly. Its wire runs back along the rail, all the way to the outer "
    "road and Benzo's relay.",
    "Eine Brückenlampe, die leise summt. Ihr Draht läuft am Geländer zurück, bis zur äußeren "
    "Straße und zu Benzos Relais.")
put(S, "lampDarkText",
    "A bridge lamp, cold and dark. Its wire runs back along the rail toward the outer road, where "
    "Benzo's relay stands without a cable.",
    "Eine Brückenlampe, kalt und dunkel. Ihr Draht läuft am Geländer zurück zur äußeren Straße, "
    "wo Benzos Relais ohne Kabel steht.")
put(S, "knotText",
    "Where the rope rail was torn, someone has tied it together with a red cord. A courier's knot, "
    "pulled tight, a month of wind and rain in it. You know that red. It is the red of Mira's "
    "badge.",
    "Wo das Seilgeländer gerissen war, hat jemand es mit einer roten Schnur zusammengebunden. Ein "
    "Botenknoten, fest gezogen, ein Monat Wind und Regen darin. Du kennst dieses Rot. Es ist das "
    "Rot von Miras Abzeichen.")
put(S, "sayColorfulKnot",
    "She mended the rail for whoever came after her. That's Mira all over. She crossed here, "
    "and she didn't fall.",
    "Sie hat das Geländer für den geflickt, der nach ihr kommt. Das ist typisch Mira. Sie ist "
    "hier hinüber, und sie ist nicht gefallen.")
put(S, "knotAgainText",
    "Mira's red knot holds the rail together.",
    "Miras roter Knoten hält das Geländer zusammen.")
put(S, "noticeText",
    "A notice nailed to the tower: VEKTOR'S BRIDGES. NO COUNTING. NO THROWING. NO FALLING. Below "
    "it, in red chalk, a small M.",
    "Ein Schild am Turm: VEKTORS BRÜCKEN. ZÄHLEN VERBOTEN. WERFEN VERBOTEN. FALLEN VERBOTEN. "
    "Darunter, in roter Kreide, ein kleines M.")
put(S, "sayLookFirst",
    "The bridge just stops. Before I try anything, I want to know how Mira got across.",
    "Die Brücke hört einfach auf. Bevor ich etwas versuche, will ich wissen, wie Mira "
    "hinübergekommen ist.")
put(S, "gapText",
    "The bridge breaks off above the deep city. Two long steps of nothing, then the planks go on. "
    "Below you the awnings of a market glow. A rope ladder hangs down beside the break.",
    "Die Brücke bricht über der unteren Stadt ab. Zwei lange Schritte Nichts, dann gehen die "
    "Planken weiter. Unter dir leuchten die Markisen eines Marktes. Neben der Bruchstelle hängt "
    "eine Strickleiter hinab.")
put(S, "gapQuestion",
    "\"I can make that,\" says Cuda and backs up for a run. Colorful is already holding the rope "
    "ladder. \"Or we climb. Slowly. Like people who want to get old.\"",
    "\"Das schaffe ich\", sagt Cuda und geht ein paar Schritte zurück, um Anlauf zu nehmen. "
    "Colorful hält schon die Strickleiter. \"Oder wir klettern. Langsam. Wie Leute, die alt "
    "werden wollen.\"")
put(S, "choiceJump", "Jump", "Springen")
put(S, "choiceLadder", "Climb down", "Hinabklettern")
put(S, "sayJump",
    "On three! One, two... Don't look down, just land on the awnings!",
    "Auf drei! Eins, zwei... Nicht nach unten schauen, einfach auf den Markisen landen!")
put(S, "sayLadder",
    "Thank you. One rung at a time. Cuda, you're next, and no sliding!",
    "Danke. Eine Sprosse nach der anderen. Cuda, du bist die Nächste, und nicht rutschen!")

# --- Act 2: the market under the bridges ------------------------------------
S = "Chapter3Act2"
put(S, "storyJumpText",
    "You land on a striped awning, roll off and come down on a heap of sacks. Cuda lands beside "
    "you, laughing. This is the market under the bridges: stalls and lanterns between the beams, "
    "and a rattling lift that goes down to the last bridge.",
    "Du landest auf einer gestreiften Markise, rollst herunter und fällst auf einen Haufen Säcke. "
    "Cuda landet lachend neben dir. Das ist der Markt unter den Brücken: Stände und Laternen "
    "zwischen den Balken und ein ratternder Aufzug, der zur letzten Brücke hinunterfährt.")
put(S, "storyLadderText",
    "The rope ladder ends on a wooden deck between the beams. This is the market under the "
    "bridges: stalls and lanterns, the smell of roasted nuts, and a rattling lift that goes down "
    "to the last bridge.",
    "Die Strickleiter endet auf einem Holzdeck zwischen den Balken. Das ist der Markt unter den "
    "Brücken: Stände und Laternen, der Duft gerösteter Nüsse und ein ratternder Aufzug, der zur "
    "letzten Brücke hinunterfährt.")
put(S, "signText",
    "Chalked on the pillar, in red: an M, and an arrow pointing down to the lift. Under it, "
    "smaller: \"The last bridge. Then the garden.\" Mira left it for you.",
    "Auf den Pfeiler gekreidet, in Rot: ein M und ein Pfeil, der nach unten zum Aufzug zeigt. "
    "Darunter, kleiner: \"Die letzte Brücke. Dann der Garten.\" Mira hat es für dich "
    "hinterlassen.")
put(S, "sayKeeper",
    "My lift goes down to the last bridge, and Vektor's gate. Couriers only. Show me you are one.",
    "Mein Aufzug fährt hinunter zur letzten Brücke und zu Vektors Tor. Nur für Boten. Zeig mir, "
    "dass du einer bist.")
put(S, "sayKeeperJumped",
    "And next time, use the ladder. You bent my best awning.",
    "Und nächstes Mal nimm die Leiter. Du hast meine beste Markise verbogen.")
put(S, "sayKeeperBadge",
    "That's Mira's badge! She said the one after her would bring it. Get in, all three of you.",
    "Das ist Miras Abzeichen! Sie hat gesagt, der nach ihr würde es bringen. Steigt ein, alle drei.")
put(S, "sayKeeperMira",
    "She rode my lift a month ago. She chalked that sign and said: \"If Vektor lets me pass, I go "
    "on to the glass garden.\"",
    "Sie ist vor einem Monat mit meinem Aufzug gefahren. Sie hat das Zeichen gekreidet und "
    "gesagt: \"Wenn Vektor mich durchlässt, gehe ich weiter zum Glasgarten.\"")
put(S, "sayKeeperNoBadge",
    "No badge, no lift. Take the back stair, courier. It's long, and it creaks.",
    "Kein Abzeichen, kein Aufzug. Nimm die Hintertreppe, Bote. Sie ist lang, und sie knarrt.")
put(S, "sayKeeperLift",
    "The cage is open. Mind your fingers.",
    "Der Korb ist offen. Pass auf deine Finger auf.")
put(S, "sayKeeperStair",
    "The back stair is down in the corner. I don't run the lift for strangers.",
    "Die Hintertreppe ist unten in der Ecke. Für Fremde fahre ich den Aufzug nicht.")
put(S, "sayLiftShut",
    "The cage is shut, and the keeper has her hand on the lever.",
    "Der Korb ist zu, und die Wärterin hat die Hand am Hebel.")
put(S, "sayLift",
    "Down to the last bridge, then. Hold on to something.",
    "Also hinunter zur letzten Brücke. Haltet euch irgendwo fest.")
put(S, "sayKeeperFirst",
    "A stair going down. I should ask the lift keeper first.",
    "Eine Treppe nach unten. Ich sollte zuerst die Aufzugwärterin fragen.")
put(S, "sayLiftWaits",
    "The lift is waiting for us. No need for the stairs.",
    "Der Aufzug wartet auf uns. Die Treppe brauchen wir nicht.")
put(S, "sayStair",
    "Stairs. Fine. Race you to the bottom!",
    "Treppen. Na gut. Wer zuerst unten ist!")

# --- Act 3: the last bridge -------------------------------------------------
S = "Chapter3Act3"
put(S, "storyLiftText",
    "The lift stops with a jolt at the foot of the last bridge. It climbs over the deep city to a "
    "tower of iron, and at its top a gate with five stripes waits: Vektor's gate.",
    "Der Aufzug hält mit einem Ruck am Fuß der letzten Brücke. Sie steigt über die untere Stadt "
    "zu einem eisernen Turm hinauf, und oben wartet ein Tor mit fünf Streifen: Vektors Tor.")
put(S, "storyStairText",
    "After four hundred creaking steps the back stair ends at the foot of the last bridge. It "
    "climbs over the deep city to a tower of iron, and at its top a gate with five stripes "
    "waits: Vektor's gate.",
    "Nach vierhundert knarrenden Stufen endet die Hintertreppe am Fuß der letzten Brücke. Sie "
    "steigt über die untere Stadt zu einem eisernen Turm hinauf, und oben wartet ein Tor mit "
    "fünf Streifen: Vektors Tor.")
put(S, "sayWarden",
    "Halt. Nobody walks through Vektor's gate. They fly his five lanes, or they go home.",
    "Halt. Durch Vektors Tor geht niemand zu Fuß. Man fliegt durch seine fünf Spuren, oder man "
    "geht nach Hause.")
put(S, "sayWardenBadge",
    "The lift keeper rang ahead. A courier with Mira's badge, she said. Vektor wants to see you.",
    "Die Aufzugwärterin hat angerufen. Ein Bote mit Miras Abzeichen, hat sie gesagt. Vektor "
    "will dich sehen.")
put(S, "sayWardenStair",
    "Up the back stair, like a thief? The keeper didn't ring. Vektor likes to know who comes.",
    "Die Hintertreppe herauf, wie ein Dieb? Die Wärterin hat nicht angerufen. Vektor weiß gern, "
    "wer kommt.")
put(S, "sayCardHeard",
    "Vektor has heard a card went missing from Gyra's archive. He'd like to meet whoever took it.",
    "Vektor hat gehört, dass in Gyras Archiv eine Karte fehlt. Er würde gern wissen, wer sie "
    "genommen hat.")
put(S, "sayCardUnheard",
    "Gyri's roof sent no word about you. Not a card out of place. Vektor hates what he can't see.",
    "Von Gyris Dach kam kein Wort über dich. Keine Karte am falschen Platz. Vektor hasst, was er "
    "nicht sieht.")
put(S, "sayWardenPainted",
    "Flowers on a courier's packet? Now that he has never seen.",
    "Blumen auf einem Botenpaket? Das hat er noch nie gesehen.")
put(S, "sayWardenJumped",
    "I felt the ropes shake all the way up here when you jumped the broken bridge.",
    "Als ihr über die kaputte Brücke gesprungen seid, haben die Seile bis hier oben gewackelt.")
put(S, "sayWardenClimbed",
    "You took the rope ladder at the broken bridge. Sensible. Mira jumped.",
    "Ihr habt an der kaputten Brücke die Strickleiter genommen. Vernünftig. Mira ist gesprungen.")
put(S, "sayWardenMira",
    "Mira flew his lanes a month ago and didn't fall once. Beyond them lies the glass garden. "
    "That's where she went.",
    "Mira ist vor einem Monat durch seine Spuren geflogen und nicht ein einziges Mal gefallen. Dahinter liegt "
    "der Glasgarten. Dorthin ist sie gegangen.")
put(S, "sayCudaGate",
    "After that jump, five lanes are nothing. Go on, courier!",
    "Nach dem Sprung sind fünf Spuren gar nichts, Bote.")
put(S, "sayColorfulGate",
    "The glass garden! If Mira is there, I know every leaf of it. We'll wait for you beyond the "
    "gate.",
    "Der Glasgarten! Wenn Mira dort ist, kenne ich jedes Blatt davon. Wir warten hinter dem Tor "
    "auf dich.")
put(S, "sayWardenAgain",
    "The gate is behind me. Five lanes, courier. Don't fall.",
    "Das Tor ist hinter mir. Fünf Spuren, Bote. Fall nicht.")
put(S, "sayWardenFirst",
    "A gate of iron, shut tight. The warden in the booth will know how to open it.",
    "Ein Tor aus Eisen, fest verschlossen. Der Wärter im Häuschen weiß sicher, wie es aufgeht.")
put(S, "sayGate",
    "Mira flew these lanes. So will I. The garden waits.",
    "Mira ist durch diese Spuren geflogen. Das schaffe ich auch. Der Garten wartet.")
