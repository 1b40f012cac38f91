# -*- coding: utf-8 -*-
# Chapter 2 of the story after the courtyard: the record hall and the night
# desk under the archive's roof. docs/story.md tells where each text is said.
# Keys as in story.py: "...Text" opens the story box, "say..." a speech
# bubble, "choice..." the two-button question.

# --- Act 2: the record hall -------------------------------------------------
S = "Chapter2Act2"
put(S, "storyText",
    "The stair from the counting floor ends in the archive's record hall. Cabinet after cabinet, "
    "drawer after drawer: every courier who ever came to Quorvantel has a card in here. "
    "Somewhere among them is Mira's.",
    "Die Treppe vom Zählsaal endet in der Aktenhalle des Archivs. Schrank an Schrank, Schublade "
    "an Schublade: Jeder Bote, der je nach Quorvantel kam, hat hier eine Karte. Irgendwo "
    "dazwischen liegt Miras.")
put(S, "sayCudaHall",
    "I ran through these halls as a kid. The card index is on the left, the old drawers below "
    "it. Quick now!",
    "Als Kind bin ich durch diese Hallen gerannt. Die Kartei steht links, die alten Schubladen "
    "darunter. Schnell, bevor die Schreiber wieder vorbeikommen.")
put(S, "sayColorfulHall",
    "So many drawers. Benzo would know which one is Mira's, but Benzo isn't here. Let's try the "
    "card index first.",
    "So viele Schubladen. Benzo wüsste, welche Miras ist, aber Benzo ist nicht hier. Versuchen "
    "wir es zuerst mit der Kartei.")
put(S, "cardText",
    "The card index smells of dust and ink. Under M, worn at the corners: COURIER M. COUNTED ON "
    "THE GREAT SQUARE. SENT UP TO THE ROOF, TO GYRI. Below, in pencil, in Mira's quick hand: "
    "\"Not counted. Only written down.\"",
    "Die Kartei riecht nach Staub und Tinte. Unter M, mit abgegriffenen Ecken: BOTIN M. GEZÄHLT "
    "AUF DEM GROSSEN PLATZ. HINAUFGESCHICKT AUFS DACH, ZU GYRI. Darunter, mit Bleistift, in Miras "
    "schneller Schrift: \"Nicht gezählt. Nur aufgeschrieben.\"")
put(S, "cardQuestion",
    "\"Take the card,\" whispers Colorful, \"and nobody down here can count her again. Or leave "
    "it, and nobody will know we were here.\"",
    "\"Nimm die Karte mit\", flüstert Colorful, \"dann kann sie hier unten niemand mehr zählen. "
    "Oder lass sie da, dann weiß keiner, dass wir hier waren.\"")
put(S, "choiceTake", "Take it", "Mitnehmen")
put(S, "choiceLeave", "Leave it", "Dalassen")
put(S, "sayCardTaken",
    "Good. Now she belongs to nobody's list. Let's go before they miss it.",
    "Gut. Jetzt steht sie auf keiner Liste mehr. Gehen wir, bevor sie es merken.")
put(S, "sayCardLeft",
    "Fine. We know where she went, and they don't know we know. That's worth something too.",
    "Na gut. Wir wissen, wohin sie ging, und sie wissen nicht, dass wir es wissen. Das ist auch "
    "etwas wert.")
put(S, "cardAgainText",
    "The card index. Under M: sent up to the roof, to Gyri.",
    "Die Kartei. Unter M: hinaufgeschickt aufs Dach, zu Gyri.")
put(S, "drawerText",
    "A drawer of its own below the index, with a brass lock and a scratched M on the front.",
    "Eine eigene Schublade unter der Kartei, mit einem Messingschloss und einem eingeritzten M "
    "vorne.")
put(S, "badgeText",
    "The key fits. Inside lies a courier's badge of brass and red enamel, polished bright. On "
    "the back, scratched with a needle: for the one after me. You pin it inside your coat.",
    "Der Schlüssel passt. Darin liegt ein Botenabzeichen aus Messing und rotem Email, blank "
    "poliert. Hinten, mit einer Nadel eingeritzt: für den, der nach mir kommt. Du steckst es "
    "innen an deinen Mantel.")
put(S, "drawerEmptyText",
    "Mira's drawer is empty now. Her badge is in your bag.",
    "Miras Schublade ist jetzt leer. Ihr Abzeichen steckt in deiner Tasche.")
put(S, "sayClerkHall",
    "Quiet in the hall. Cards are for reading, not for taking.",
    "Ruhe in der Halle. Karten sind zum Lesen da, nicht zum Mitnehmen.")
put(S, "sayReadFirst",
    "Mira's card must be somewhere in here. I'm not leaving without it.",
    "Miras Karte muss hier irgendwo sein. Ohne sie gehe ich nicht weiter.")

# --- Act 3: the night desk --------------------------------------------------
S = "Chapter2Act3"
put(S, "storyText",
    "The far door opens onto the night desk under the archive's roof. A single lamp swings above "
    "the clerk's ledger. Behind him a narrow stair climbs to a hatch in the roof, and through "
    "it comes the whistle of the wind.",
    "Die hintere Tür führt zum Nachtschalter unter dem Dach des Archivs. Eine einzelne Lampe "
    "schaukelt über dem Buch des Schreibers. Hinter ihm steigt eine schmale Treppe zu einer Luke "
    "im Dach hinauf, und durch sie pfeift der Wind.")
put(S, "sayNightClerk",
    "Late visitors. Name, purpose, packet. The night shift writes everything down.",
    "Späte Besucher. Name, Zweck, Paket. Die Nachtschicht schreibt alles auf.")
put(S, "sayPacketPainted",
    "Bread with flowers on it? No need to write that down. Next.",
    "Brot mit Blumen drauf? Das muss ich nicht aufschreiben. Der Nächste.")
put(S, "sayPacketSeen",
    "A sealed courier's packet! That goes in the ledger, and then straight to Gyra...",
    "Ein versiegeltes Botenpaket! Das kommt ins Buch, und dann gleich zu Gyra...")
put(S, "sayColorfulDistracts",
    "Oh no, your lamp is dripping oil on the ledger! Quick, the pages!",
    "Oh nein, deine Lampe tropft Öl aufs Buch! Schnell, die Seiten!")
put(S, "sayCardMissing",
    "A card is missing from the index downstairs. Gyri will hear of it, mark my words.",
    "Unten in der Kartei fehlt eine Karte. Gyri wird davon hören, das sage ich dir.")
put(S, "sayCardsInPlace",
    "All cards in their places downstairs. Good. I like a quiet night.",
    "Unten sind alle Karten an ihrem Platz. Gut. Ich mag ruhige Nächte.")
put(S, "sayMiraRoof",
    "A courier with a red badge came through here a month ago. Gyri let her up onto the bridges. "
    "Nobody else gets past Gyri's arms.",
    "Vor einem Monat kam hier eine Botin mit einem roten Abzeichen durch. Gyri hat sie auf die "
    "Brücken gelassen. An Gyris Armen kommt sonst keiner vorbei.")
put(S, "sayNightClerkAgain",
    "The stair is behind me. Gyri does not count, courier. She throws.",
    "Die Treppe ist hinter mir. Gyri zählt nicht, Bote. Sie wirft.")
put(S, "boardCutText",
    "The report board: GRAY STREETS, WIRE GATE CUT. SEARCH ALL COURIERS FOR PLIERS. Someone has "
    "drawn a small flower beside it.",
    "Die Meldetafel: GRAUE STRASSEN, DRAHTTOR DURCHTRENNT. ALLE BOTEN AUF ZANGEN DURCHSUCHEN. "
    "Jemand hat eine kleine Blume daneben gemalt.")
put(S, "boardLongText",
    "The report board: A COURIER TOOK THE LONG WAY ROUND THE GRAY STREETS. NOTHING BROKEN. "
    "Somebody has underlined NOTHING twice.",
    "Die Meldetafel: EIN BOTE NAHM DEN LANGEN WEG UM DIE GRAUEN STRASSEN. NICHTS KAPUTT. "
    "Jemand hat NICHTS zweimal unterstrichen.")
put(S, "sayNightFirst",
    "Not past the night desk without a word. That would only make them count harder.",
    "Nicht ohne ein Wort am Nachtschalter vorbei. Dann zählen sie nur noch genauer.")
put(S, "sayRoof",
    "Up to the roof, then. If Mira got past Gyri, so can I.",
    "Also hinauf aufs Dach. Wenn Mira an Gyri vorbeikam, schaffe ich das auch.")
