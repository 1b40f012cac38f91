# -*- coding: utf-8 -*-
# Texts of the story world: the HUD's knowledge and inventory panels and the
# places of the chapter 2 courtyard. Read by tools/texts_source.py.

put("HUD", "knowColorful", "Colorful", "Colorful")
put("HUD", "knowCuda", "Cuda", "Cuda")
put("HUD", "knowBenzo", "Benzo", "Benzo")
put("HUD", "knowColorfulText",
    "Colorful paints the one bright wall on the great square, every night. Mira stayed with her.",
    "Colorful bemalt jede Nacht die einzige bunte Mauer am großen Platz. Mira hat bei ihr gewohnt.")
put("HUD", "knowCudaText",
    "Cuda knows the tunnels under the city. She runs ahead of everyone, and she comes back.",
    "Cuda kennt die Tunnel unter der Stadt. Sie rennt allen voraus, und sie kommt zurück.")
put("HUD", "knowBenzoText",
    "Benzo keeps the old relays running. And Gyra pays him for every courier he brings her.",
    "Benzo hält die alten Relais am Laufen. Und Gyra bezahlt ihn für jeden Boten, den er ihr bringt.")
put("HUD", "knowledgeEmpty", "You do not know anyone well enough yet.",
    "Du kennst noch niemanden gut genug.")
put("HUD", "inventoryEmpty", "Nothing yet.", "Noch nichts.")
put("HUD", "homeButton", "Home", "Menü")
put("HUD", "logTitle", "What was said", "Was gesagt wurde")
put("HUD", "logEmpty", "Nothing has been said yet.", "Bisher wurde noch nichts gesagt.")

put("Chapter2Act1", "sayThoughtWhole",
    "Your thought came through whole. I saw the way as if I had walked it myself, and I opened "
    "the grate for you.",
    "Dein Gedanke kam ganz bei mir an, Bote. Ich sah den Weg, als wäre ich ihn selbst gegangen, "
    "und habe dir das Gitter geöffnet.")
put("Chapter2Act1", "sayThoughtBroken",
    "Your thought reached me in pieces. I waited at the wrong grate half the night. Whoever listens "
    "on those wires heard the rest.",
    "Dein Gedanke kam nur in Stücken bei mir an. Die halbe Nacht habe ich am falschen Gitter "
    "gewartet. Wer an diesen Drähten lauscht, hat den Rest gehört.")
put("Chapter2Act1", "terminalText",
    "An old terminal glows by the wall. \"ARCHIVE CLOSED. KEYS AT THE NIGHT DESK.\" "
    "Someone has scratched a small arrow beside it, pointing at a crate marked in chalk.",
    "Ein altes Terminal leuchtet an der Wand. \"ARCHIV GESCHLOSSEN. SCHLÜSSEL AM NACHTSCHALTER.\" "
    "Jemand hat einen kleinen Pfeil daneben geritzt, der auf eine Kiste mit einem Kreidezeichen zeigt.")
put("Chapter2Act1", "keyFoundText",
    "A chalk M on the lid: Mira's mark. Behind the crate, in the dust, lies a brass key. You put it "
    "in your bag.",
    "Ein M aus Kreide auf dem Deckel: Miras Zeichen. Hinter der Kiste liegt im Staub ein "
    "Messingschlüssel. Du steckst ihn in deine Tasche.")
put("Chapter2Act1", "doorOpenText",
    "The key turns with a groan. Behind the door a stair leads down toward the hum of the fan, "
    "and toward the clatter of the night shift's counters.",
    "Der Schlüssel dreht sich mit einem Ächzen. Hinter der Tür führt eine Treppe hinunter, dem "
    "Summen des Lüfters entgegen und dem Klappern der Zähler der Nachtschicht.")
put("Chapter2Act1", "stairText",
    "The narrow stair ends at a rolled-down shutter. Faint light and voices come from below: "
    "the night shift is already there.",
    "Die schmale Treppe endet an einem heruntergelassenen Rolltor. Von unten kommen schwaches Licht "
    "und Stimmen: Die Nachtschicht ist schon da.")
put("Chapter2Act1", "pondText",
    "Look, the fish glow! Someone wired the pond to the archive's spare power.",
    "Schau, die Fische leuchten! Jemand hat den Teich an den Reservestrom des Archivs angeschlossen.")

# The inventory popup: each item's name and a line about it.
put("HUD", "itemKey", "Brass key", "Messingschlüssel")
put("HUD", "itemKeyText", "Found behind Mira's marked crate in the archive yard. Worn smooth, and heavy for its size.",
    "Hinter Miras markierter Kiste im Archivhof gefunden. Abgegriffen und schwer für seine Größe.")
put("HUD", "itemCables", "Cables", "Kabel")
put("HUD", "itemCablesText", "A coil of copper cable from under the seat of Mira's cart. Long enough to bridge a relay.",
    "Eine Rolle Kupferkabel, unter dem Sitz von Miras Karren gefunden. Lang genug für ein Relais.")
put("HUD", "itemPacket", "Sealed packet", "Versiegeltes Paket")
put("HUD", "itemPacketText", "For the core of Quorvantel. Nobody knows what is inside, not even you.",
    "Für den Kern von Quorvantel. Niemand weiß, was darin ist, nicht einmal du.")
put("HUD", "itemPacketPaintedText", "For the core of Quorvantel. Colorful's flowers hide the courier's seal.",
    "Für den Kern von Quorvantel. Colorfuls Blumen verdecken das Botensiegel.")
put("HUD", "itemLetter", "Mira's letter", "Miras Brief")
put("HUD", "itemLetterText", "\"Find Colorful, the painter. Do not let them count you. Mira\"",
    "\"Such Colorful, die Malerin. Lass dich nicht zählen. Mira\"")
put("HUD", "itemDrawing", "Mira's drawing", "Miras Zeichnung")
put("HUD", "itemDrawingText", "The maze as Mira saw it: first the left is blocked, then the middle, then the right.",
    "Das Labyrinth, wie Mira es sah: Erst ist links versperrt, dann die Mitte, dann rechts.")
put("HUD", "itemBadge", "Mira's badge", "Miras Abzeichen")
put("HUD", "itemBadgeText", "A courier's badge of brass and red enamel. Scratched on the back: for the one after me.",
    "Ein Botenabzeichen aus Messing und rotem Email. Hinten eingeritzt: für den, der nach mir kommt.")
put("HUD", "itemPliers", "Pliers", "Zange")
put("HUD", "itemPliersText", "Benzo's pliers, with red grips. They cut wire as if it were string.",
    "Benzos Zange mit roten Griffen. Sie schneidet Draht wie Bindfaden.")
