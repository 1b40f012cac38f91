# -*- coding: utf-8 -*-
# Chapter 6 of the story: the core of Quorvantel, its dark outer ring, the
# memory vault where Mira sleeps beside Rotor's lamp, and the heart where
# Nullus waits and his level begins. docs/story.md tells where each text is
# said. Keys as in story.py: "...Text" opens the story box, "say..." a speech
# bubble, "choice..." the two-button question.

# --- Act 1: the outer ring --------------------------------------------------
S = "Chapter6Act1"
put(S, "storyText",
    "The core's door groans shut behind you. No neon here, no engines, no sky. Only dark halls "
    "of cold metal plates, and somewhere deep inside, a slow beat, like a heart that has "
    "forgotten why it beats.",
    "Die Tür des Kerns schließt sich ächzend hinter euch. Kein Neon, keine Motoren, kein "
    "Himmel. Nur dunkle Hallen aus kalten Metallplatten, und irgendwo tief drinnen ein "
    "langsamer Schlag, wie ein Herz, das vergessen hat, wofür es schlägt.")
put(S, "sayColorfulPainting",
    "Wait. I brought something. Mira's painting, the one we finished together. Look at the "
    "gold!",
    "Wartet. Ich habe etwas mitgebracht. Miras Bild, das wir zusammen fertig gemalt haben. "
    "Seht euch das Gold an!")
put(S, "paintLightText",
    "Colorful holds up the painting, and its colours begin to glow: gold, pink and green light "
    "spills across the plates and climbs the walls. The dark steps back.",
    "Colorful hält das Bild hoch, und seine Farben beginnen zu leuchten: goldenes, rosa und "
    "grünes Licht fließt über die Platten und klettert die Wände hinauf. Das Dunkel weicht "
    "zurück.")
put(S, "sayCudaLamp",
    "Can't see my own hands. Hold on, I've got the lamp off my bike.",
    "Ich sehe meine eigenen Hände nicht. Moment, ich habe die Lampe von meinem Rad dabei.")
put(S, "lampLightText",
    "Cuda's lamp clicks on. A small warm circle of light wanders ahead of you over the plates. "
    "Everything beyond it stays black.",
    "Cudas Lampe klickt an. Ein kleiner warmer Lichtkreis wandert vor euch über die Platten. "
    "Alles dahinter bleibt schwarz.")
put(S, "sayCudaBikeMended",
    "My bike's parked at the door, lead mended and tight. She'll be there when we come back.",
    "Mein Rad steht an der Tür, das Zündkabel fest geflickt. Es wartet auf uns, wenn wir "
    "zurückkommen.")
put(S, "sayCudaBikePatched",
    "My bike's parked at the door. If that tape holds, she'll take us home again.",
    "Mein Rad steht an der Tür. Wenn das Klebeband hält, bringt es uns wieder nach Hause.")
put(S, "socketText",
    "A light socket in the wall, its glass dark and cold. Every light in these halls has been "
    "put out, one by one, and not long ago.",
    "Eine Lichtfassung in der Wand, ihr Glas dunkel und kalt. Jedes Licht in diesen Hallen "
    "wurde gelöscht, eines nach dem anderen, und das ist noch nicht lange her.")
put(S, "traceBenzoText",
    "Yet along the floor runs a thin blue thread of light. Far above, Benzo's relay still hums "
    "on Mira's cable, and its current reaches even here.",
    "Doch über den Boden läuft ein dünner blauer Lichtfaden. Weit oben summt Benzos Relais "
    "noch immer an Miras Kabel, und sein Strom reicht bis hierher.")
put(S, "traceDarkText",
    "The circuit lines in the floor are dead too. Nothing reaches down here from the city "
    "above.",
    "Auch die Leiterbahnen im Boden sind tot. Nichts von der Stadt dort oben reicht bis "
    "hierher.")
put(S, "sayColorfulSocket",
    "Someone didn't just switch them off. He unmade them. That's Nullus, isn't it?",
    "Die hat nicht einfach jemand ausgeschaltet. Er hat sie ausgelöscht. Das ist Nullus, "
    "oder?")
put(S, "countersText",
    "Two counters in long coats stand by the circuit lines, slates in hand. They have been "
    "waiting for you since the counting hall.",
    "Zwei Zähler in langen Mänteln stehen an den Leiterbahnen, die Tafeln in der Hand. Sie "
    "warten seit der Zählhalle auf dich.")
put(S, "sayCounter",
    "Courier. Counted in the hall. Counted again at the door. Two hundred and six steps since.",
    "Bote. Gezählt in der Halle. Noch einmal gezählt an der Tür. Zweihundertsechs Schritte "
    "seitdem.")
put(S, "sayCounterTwo",
    "Two hundred and seven.",
    "Zweihundertsieben.")
put(S, "sayCudaCounters",
    "The shortcut. I knew they'd remember us. Keep walking, courier, don't let them slow you.",
    "Die Abkürzung. Ich wusste, dass sie sich an uns erinnern. Geh weiter, Bote, lass dich "
    "nicht aufhalten.")
put(S, "sayCounterNullus",
    "Nullus counts the lights that go out. We count everything else. Soon there is only one "
    "left to count.",
    "Nullus zählt die Lichter, die ausgehen. Wir zählen alles andere. Bald bleibt nur noch "
    "eines zu zählen.")
put(S, "markText",
    "Beside the vault's arch, low on the wall, someone has drawn a small red M in chalk and an "
    "arrow pointing inside.",
    "Neben dem Bogen des Gewölbes hat jemand unten an die Wand ein kleines rotes M mit Kreide "
    "gemalt, dazu einen Pfeil nach drinnen.")
put(S, "sayColorfulMark",
    "Her chalk! The stub in her bag was worn down to nothing. She wanted us to find her.",
    "Ihre Kreide! Der Stummel in ihrer Tasche war fast aufgebraucht. Sie wollte, dass wir sie "
    "finden.")
put(S, "sayCudaMarkBadge",
    "Same red as the badge on your coat, courier. She's close.",
    "Dasselbe Rot wie das Abzeichen an deinem Mantel, Bote. Sie ist nah.")
put(S, "sayVault",
    "Through the arch, then. Mira's waiting.",
    "Also durch den Bogen. Mira wartet.")

# --- Act 2: the memory vault ------------------------------------------------
S = "Chapter6Act2"
put(S, "storyText",
    "Beyond the arch lies a round vault, its walls lined with shelves of crystals. Each one "
    "holds a memory of the city, and every one of them is dark. Every one but a single small "
    "light in the middle of the room.",
    "Hinter dem Bogen liegt ein rundes Gewölbe, seine Wände voller Regale mit Kristallen. "
    "Jeder hält eine Erinnerung der Stadt, und jeder ist dunkel. Alle bis auf ein einziges "
    "kleines Licht in der Mitte des Raums.")
put(S, "shelvesText",
    "Rows of crystals, each labelled in a clerk's neat hand: a street, a market day, a song. "
    "One slot is marked with a courier's number. Mira's.",
    "Reihen von Kristallen, jeder in sauberer Schreiberschrift beschriftet: eine Straße, ein "
    "Markttag, ein Lied. Ein Fach trägt die Nummer einer Botin. Miras.")
put(S, "cardTakenText",
    "Her slot is empty. Her record card hangs in Colorful's garden now, where nobody can count "
    "it.",
    "Ihr Fach ist leer. Ihre Karteikarte hängt jetzt in Colorfuls Garten, wo niemand sie "
    "zählen kann.")
put(S, "cardLeftText",
    "A copy of her record card sits in the slot, stamped COUNTED, the same card you left in "
    "the archive.",
    "Im Fach steckt eine Abschrift ihrer Karteikarte, gestempelt GEZÄHLT, dieselbe Karte, die "
    "du im Archiv gelassen hast.")
put(S, "sayColorfulShelves",
    "The whole city is sleeping in here. Every memory it ever had.",
    "Die ganze Stadt schläft hier drin. Jede Erinnerung, die sie je hatte.")
put(S, "miraText",
    "On the floor, her back against a crystal, sits a courier in a red coat, fast asleep. "
    "Beside her burns Rotor's lamp, the one that never goes out. It is the only light left in "
    "the core.",
    "Auf dem Boden, den Rücken an einen Kristall gelehnt, sitzt eine Botin im roten Mantel und "
    "schläft tief. Neben ihr brennt Rotors Lampe, die nie ausgeht. Sie ist das letzte Licht "
    "im Kern.")
put(S, "sayCudaRotorsLamp",
    "My brother's lamp. Still burning, after all this time.",
    "Die Lampe meines Bruders. Sie brennt noch, nach all der Zeit.")
put(S, "sayColorfulMira",
    "Mira! It's her. She's breathing... she's only asleep. She looks so tired.",
    "Mira! Sie ist es. Sie atmet... sie schläft nur. Sie sieht so müde aus.")
put(S, "badgeText",
    "You kneel beside her and lay her red badge in her open hand. Her fingers close round it "
    "in her sleep.",
    "Du kniest dich neben sie und legst ihr rotes Abzeichen in ihre offene Hand. Im Schlaf "
    "schließen sich ihre Finger darum.")
put(S, "sayMiraSleep",
    "Not yet... one light, only one. If I let it go, he has them all. Did you bring the spark?",
    "Noch nicht... ein Licht, nur eines. Wenn ich es loslasse, hat er sie alle. Hast du den "
    "Funken mitgebracht?")
put(S, "packetPaintedText",
    "You break the seal. Out of the packet rises a spark in Colorful's colours, and it flies "
    "from shelf to shelf. The crystals wake, one after another, pink and gold and blue.",
    "Du brichst das Siegel. Aus dem Paket steigt ein Funke in Colorfuls Farben und fliegt von "
    "Regal zu Regal. Die Kristalle erwachen, einer nach dem anderen, rosa, golden und blau.")
put(S, "packetPlainText",
    "You break the seal. A pale white spark rises out of the packet and drifts along the "
    "shelves. The crystals wake, one after another, cold and bright.",
    "Du brichst das Siegel. Ein blasser weißer Funke steigt aus dem Paket und treibt an den "
    "Regalen entlang. Die Kristalle erwachen, einer nach dem anderen, kühl und hell.")
put(S, "sayMiraSpark",
    "There it is... the city remembers again. Thank you, courier.",
    "Da ist er... die Stadt erinnert sich. Danke, Bote.")
put(S, "sayColorfulSpark",
    "So that's what you carried all this way. Not a letter. A light.",
    "Das hast du also den ganzen Weg getragen. Keinen Brief. Ein Licht.")
put(S, "sayPacketKept",
    "Not here. This spark is for the heart, and for Nullus.",
    "Den Funken hebe ich für das Herz auf, und für Nullus.")
put(S, "sayColorfulWake",
    "She's held that light alone for a month. We could wake her now... or let her hold it a "
    "little longer.",
    "Sie hält das Licht seit einem Monat allein. Wir könnten sie jetzt wecken... oder sie "
    "es noch ein wenig halten lassen.")
put(S, "wakeQuestion",
    "Mira's hand rests on the lamp. Wake her, and the lamp is only a lamp again. Let her sleep, "
    "and its light stays with the core to the end.",
    "Miras Hand liegt auf der Lampe. Weckst du sie, ist die Lampe wieder nur eine Lampe. Lässt "
    "du sie schlafen, bleibt ihr Licht beim Kern bis zum Ende.")
put(S, "choiceWake", "Wake her", "Wecken")
put(S, "choiceKeep", "Let her sleep", "Nicht wecken")
put(S, "sayMiraAwake",
    "Courier? You came! And you brought Colorful, and... Cuda? I've been dreaming of the dark "
    "for so long.",
    "Bote? Du bist gekommen! Und Colorful hast du mitgebracht, und... Cuda? Ich habe so lange "
    "vom Dunkel geträumt.")
put(S, "sayMiraNullus",
    "Nullus is in the heart. He put out every light but mine. Now we go to him together.",
    "Nullus ist im Herzen. Er hat jedes Licht gelöscht außer meinem. Jetzt gehen wir zusammen "
    "zu ihm.")
put(S, "sayCudaMira",
    "Rotor says hello. And you owe him a lamp.",
    "Rotor lässt grüßen. Und du schuldest ihm eine Lampe.")
put(S, "sayKeep",
    "Sleep, Mira. Hold it a little longer. We'll finish this.",
    "Schlaf, Mira. Halt es noch ein wenig. Wir bringen das zu Ende.")
put(S, "sayMiraKeep",
    "Mm... a little longer. Go to the heart. I'll keep it lit for you.",
    "Mm... noch ein wenig. Geh zum Herzen. Ich lasse es für dich brennen.")
put(S, "sayColorfulKeep",
    "Then her light goes with us all the same. Come on.",
    "Dann geht ihr Licht trotzdem mit uns. Komm.")
put(S, "lampWokenText",
    "Rotor's lamp stands where Mira sat, burning steadily. Just a lamp now, and a good one.",
    "Rotors Lampe steht, wo Mira saß, und brennt ruhig. Jetzt nur noch eine Lampe, und eine "
    "gute.")
put(S, "lampKeptText",
    "Mira sleeps on beside Rotor's lamp. Its flame leans toward the heart, as if listening.",
    "Mira schläft weiter neben Rotors Lampe. Ihre Flamme neigt sich zum Herzen, als lausche "
    "sie.")
put(S, "sayMiraFirst",
    "The way to the heart. But we can't leave Mira like this without a word.",
    "Der Weg zum Herzen. Aber wir können Mira nicht einfach so zurücklassen.")
put(S, "sayHeartGo",
    "The beat is louder here. The heart is close.",
    "Der Schlag ist hier lauter. Das Herz ist nah.")

# --- Act 3: the heart -------------------------------------------------------
S = "Chapter6Act3"
put(S, "storyText",
    "The last hall is warm and red. Veins of dull light run across the floor toward a great "
    "dark heart of iron, beating slowly. In front of it hovers a shadow with two white eyes.",
    "Die letzte Halle ist warm und rot. Adern aus trübem Licht laufen über den Boden zu einem "
    "großen dunklen Herzen aus Eisen, das langsam schlägt. Davor schwebt ein Schatten mit "
    "zwei weißen Augen.")
put(S, "sayNullus",
    "Visitors. How rare. I am Nullus. I keep the core quiet, and quiet is dark.",
    "Besuch. Wie selten. Ich bin Nullus. Ich halte den Kern still, und still ist dunkel.")
put(S, "sayNullusPacket",
    "And you carry a sealed packet. A spark, for me? How thoughtful. I'll drink it slowly.",
    "Und du trägst ein versiegeltes Paket. Einen Funken, für mich? Wie aufmerksam. Ich werde "
    "ihn langsam trinken.")
put(S, "sayPacketHeld",
    "It isn't yours. It's for the heart, and you're standing in its way.",
    "Er gehört dir nicht. Er ist für das Herz, und du stehst ihm im Weg.")
put(S, "sayNullusVault",
    "You woke my vault. I felt every memory flicker on. Irritating. I'll put them out again.",
    "Ihr habt mein Gewölbe geweckt. Ich habe jede Erinnerung aufflackern gespürt. Lästig. Ich "
    "lösche sie wieder.")
put(S, "sayMiraHeart",
    "You kept me dreaming in the dark, Nullus. Not any more. I'm awake, and I'm not alone.",
    "Du hast mich im Dunkeln träumen lassen, Nullus. Damit ist Schluss. Ich bin wach, und ich "
    "bin nicht allein.")
put(S, "sayNullusKeeper",
    "Your friend in the vault still holds her little lamp. When you fall, it goes out too.",
    "Deine Freundin im Gewölbe hält noch immer ihre kleine Lampe. Wenn du fällst, geht auch "
    "sie aus.")
put(S, "sayCudaFair",
    "We raced fair all the way here, and we'll beat you fair too.",
    "Wir sind ehrlich bis hierher gefahren, und wir schlagen dich auch ehrlich.")
put(S, "sayCudaShortcut",
    "Your counters saw us coming. Fine. Let them count how fast you go out.",
    "Deine Zähler haben uns kommen sehen. Schön. Sollen sie zählen, wie schnell du erlischst.")
put(S, "sayCudaGuided",
    "I got you through Gyra's maze, courier. I'll get you through this.",
    "Ich habe dich durch Gyras Labyrinth gebracht, Bote. Ich bringe dich auch hier durch.")
put(S, "sayCudaBenzoGuided",
    "Benzo got you through Gyra's maze. This time it's my turn to watch your back.",
    "Benzo hat dich durch Gyras Labyrinth gebracht. Diesmal passe ich auf dich auf.")
put(S, "sayColorfulFinished",
    "Mira's painting is still glowing out there. You can't put out colours, Nullus.",
    "Miras Bild leuchtet da draußen noch immer. Farben kannst du nicht löschen, Nullus.")
put(S, "sayColorfulKept",
    "Mira's painting is still waiting for its colours. We'll finish it when this is over.",
    "Miras Bild wartet noch auf seine Farben. Wir malen es fertig, wenn das hier vorbei ist.")
put(S, "sayNullusLast",
    "Brave words. Come to the heart, then, and see how long your light lasts.",
    "Mutige Worte. Dann kommt zum Herzen und seht, wie lange euer Licht hält.")
put(S, "sayNullusAgain",
    "Still here? The heart is right behind me.",
    "Noch da? Das Herz ist gleich hinter mir.")
put(S, "sayNullusFirst",
    "The heart is right there, but the shadow in front of it is watching us.",
    "Das Herz ist gleich da, aber der Schatten davor beobachtet uns.")
put(S, "sayHeartGo",
    "Stay close, all of you. Here we go!",
    "Bleibt dicht bei mir, alle. Los geht's!")
